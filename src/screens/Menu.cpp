#include "screens/Menu.h"

#include "screens/Layout.h"
#include "screens/ScreenList.h"

namespace stolbik {

bool menuClick(std::string_view picture, ScreenId self, ControlSet& controls, ScreenHost& host) {
    const ScreenEntry* target = nullptr;
    for (const ScreenEntry& e : screenList())
        if (picture == e.menuPicture) target = &e;
    if (target == nullptr) return false;

    if (target->id != self) {
        host.show(target->id);
        host.hide(self);
        return true;
    }
    controls.show("ImA");
    controls.show("ImE");
    controls.disable(picture);
    for (const char* other : layout::menuPictures)
        if (picture != other) controls.hide(other);
    return true;
}

} // namespace stolbik
