#include "screens/ScreenList.h"

#include "screens/TFDelen.h"

namespace stolbik {

namespace {

constexpr ScreenEntry screens[] = {
    {.id = ScreenId::Vych, .menuPicture = "ImMin", .make = makeVych},
    {.id = ScreenId::Sum, .menuPicture = "ImSum", .make = makeSum},
    {.id = ScreenId::Umn, .menuPicture = "ImUmn", .make = makeUmn},
    {.id = ScreenId::Delen, .menuPicture = "ImDelen", .make = makeDelen},
};

} // namespace

std::span<const ScreenEntry> screenList() {
    return screens;
}

} // namespace stolbik
