#include "screens/ScreenList.h"

namespace stolbik {

namespace {

constexpr ScreenEntry screens[] = {
    {.id = ScreenId::Vych, .menuPicture = "ImMin", .make = makeVych},
    {.id = ScreenId::Sum, .menuPicture = "ImSum", .make = makeSum},
    {.id = ScreenId::Umn, .menuPicture = "ImUmn", .make = makeUmn},
};

} // namespace

std::span<const ScreenEntry> screenList() {
    return screens;
}

} // namespace stolbik
