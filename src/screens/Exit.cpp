#include "screens/Exit.h"

#include <string>

namespace stolbik {

bool saveScore(const Services& services, std::uint8_t profile, std::int32_t score,
               const std::array<const char*, 2>& scoreFiles) {
    if (profile != 1 && profile != 2) return true;
    std::string error;
    if (services.scores.save(scoreFiles[profile - 1], score, error)) return true;
    services.dialogs.showError(error);
    return false;
}

void closeScreens(const Services& services, std::span<const ScreenId> order) {
    for (ScreenId id : order)
        services.host.close(id);
}

} // namespace stolbik
