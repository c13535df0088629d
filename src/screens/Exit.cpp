/*
 * Carries a screen through its exit: askExitAndSave asks and saves, and closeScreens is for when
 * that returned true.
 */
#include "screens/Exit.h"
#include "screens/ScreenList.h"

#include <string>

namespace stolbik {

bool askExitAndSave(const Services& services, const Screen& screen) {
    const bool yes = services.dialogs.askExit(exitQuestion);
    for (;;) {
        // Read at each try: the question and the error box let coin ticks run.
        const auto pending = screen.pendingScore();
        if (!pending) return yes;
        std::string error;
        if (services.scores.save(pending->file, pending->score, error)) return yes;
        if (!yes) {
            services.dialogs.showError(error);
            return false;
        }
        // Agreeing to retry loops back to a fresh read of the score; refusing leaves with it
        // unsaved.
        if (!services.dialogs.askRetry(error)) return true;
    }
}

void closeScreens(const Services& services, ScreenId self) {
    for (ScreenId id : exitOrder(self))
        services.host.close(id);
}

std::optional<Screen::PendingScore> pendingScore(std::uint8_t profile, std::int32_t score,
                                                 const std::array<const char*, 2>& scoreFiles) {
    // Guards the index below: profile 2 reads scoreFiles[1], while 0 would read before the first
    // name.
    if (profile != 1 && profile != 2) return std::nullopt;
    return Screen::PendingScore{scoreFiles[profile - 1], score};
}

} // namespace stolbik
