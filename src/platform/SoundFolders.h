#pragma once

#include <filesystem>
#include <optional>

namespace stolbik {

// Where the sound named relative (such as "Sounds/boing.wav") is read from: the working folder
// first, so a folder of the player's own sounds wins; then the data folder installed with the
// program, found from the program's own folder so that a staged or moved installation works; then
// the program's own folder, where a build keeps its copy. Nothing when no place has the file.
std::optional<std::filesystem::path> findSoundFile(const std::filesystem::path& relative,
                                                   const std::filesystem::path& programDir);

// The installed data folder as seen from the program's folder ("../../share/stolbik").
std::filesystem::path dataDirFromProgram();

} // namespace stolbik
