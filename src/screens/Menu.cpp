/*
 * Sets which pictures of the operation menu take clicks, and turns a click into a move to another
 * screen or into the choice of a player.
 */
#include "screens/Menu.h"

#include "screens/Names.h"
#include "screens/ScreenList.h"

namespace stolbik {

void enableMenu(ControlSet& controls, const Settings* settings) {
    for (name::Name picture : menuPictures)
        controls.setEnabled(picture, menuEnabled(picture, settings));
}

bool menuClick(std::string_view picture, ScreenId self, ControlSet& controls, ScreenHost& host) {
    const ScreenEntry* target = menuEntry(picture);
    if (target == nullptr) return false;

    if (target->id != self) {
        // Shown before the old one is hidden, so at no point are both screens hidden.
        host.show(target->id);
        host.hide(self);
        return true;
    }
    controls.show(name::ImA);
    controls.show(name::ImE);
    controls.disable(picture);
    for (name::Name other : menuPictures)
        if (picture != other) controls.hide(other);
    return true;
}

} // namespace stolbik
