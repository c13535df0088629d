/*
 * Answers questions about the fixed table of screens: which one a menu picture opens, whether the
 * settings let that picture take clicks, and which screens an exit closes. Nothing is stored here;
 * the answers come from the table and the settings passed in.
 */
#include "screens/ScreenList.h"

#include "settings/Settings.h"

namespace stolbik {

bool multiplicationOn(const Settings* settings) {
    return settings != nullptr ? settings->multiplication : Settings().multiplication;
}

std::span<const ScreenEntry> screenList() {
    return screenEntries;
}

const ScreenEntry* menuEntry(std::string_view picture) {
    for (const ScreenEntry& e : screenEntries)
        if (e.menuPicture.name == picture) return &e;
    return nullptr;
}

bool menuEnabled(const ScreenEntry& entry, const Settings* settings) {
    if (entry.switchedOnBy.empty()) return true;
    const Settings defaults;
    const Settings& values = settings != nullptr ? *settings : defaults;
    // The row's field holds a pointer to a member of Settings, and only a bool member counts as a
    // switch; values.**on reads the flag it points to.
    for (const SettingRow& row : settingRows)
        if (row.key == entry.switchedOnBy)
            if (const auto* on = std::get_if<bool Settings::*>(&row.field)) return values.**on;
    return false;
}

bool menuEnabled(std::string_view picture, const Settings* settings) {
    const ScreenEntry* e = menuEntry(picture);
    return e != nullptr && menuEnabled(*e, settings);
}

// An id not in the table gives an empty list. With the present table Sum gives Sum, Vych, and Umn
// gives Vych, Sum, Umn.
std::vector<ScreenId> exitOrder(ScreenId self) {
    const ScreenEntry* own = nullptr;
    for (const ScreenEntry& e : screenEntries)
        if (e.id == self) own = &e;
    std::vector<ScreenId> order;
    if (own == nullptr) return order;
    if (own->exitCloses == ExitCloses::UpToItself) {
        // A screen added later to the list leaves the orders of the screens before it as they were.
        for (const ScreenEntry& e : screenEntries) {
            order.push_back(e.id);
            if (e.id == self) break;
        }
        return order;
    }
    order.push_back(self);
    for (const ScreenEntry& e : screenEntries)
        if (e.id != self && e.exitCloses == ExitCloses::ItselfFirst) order.push_back(e.id);
    return order;
}

} // namespace stolbik
