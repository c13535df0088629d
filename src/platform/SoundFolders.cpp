/*
 * Tries a sound's relative path in up to three places, in order, and gives back the first path
 * that names a regular file.
 */
#include "platform/SoundFolders.h"

#include <system_error>

namespace stolbik {

namespace fs = std::filesystem;

fs::path dataDirFromProgram() {
    return STOLBIK_DATA_FROM_PROGRAM;
}

std::optional<fs::path> findSoundFile(const fs::path& relative, const fs::path& programDir) {
    std::error_code ec;
    // With ec passed, a missing file or an unreadable folder counts as "not here" instead of
    // throwing, and the search goes on.
    if (fs::is_regular_file(relative, ec)) return relative;
    // With an empty program folder the joined paths would be looked up from the working folder, so
    // the search ends here.
    if (programDir.empty()) return std::nullopt;
    for (const fs::path& folder : {(programDir / dataDirFromProgram()).lexically_normal(), programDir}) {
        if (fs::is_regular_file(folder / relative, ec)) return folder / relative;
    }
    return std::nullopt;
}

} // namespace stolbik
