#pragma once

#include <string>
#include <string_view>

// The parents' settings, kept in "settings.ini" in the points folder. Every setting is declared here
// once, with its default; the file's groups and keys are listed in SettingsFile.cpp. With every default
// the program behaves as it always has.
namespace stolbik {

struct Settings {
    bool multiplication =
        false; // [Operations] Multiplication: the multiplication entry opens column multiplication
    bool division = false;    // [Operations] Division: the division entry opens long division
    bool soundEnabled = true; // [Sound] Enabled: false opens no sound device and plays nothing
    int volume = 100;         // [Sound] Volume: the sounds' gain in per cent, 0 to 100
    std::string playerA;      // [Players] A: the name of the girl's picture (player "A"), UTF-8
    std::string playerE;      // [Players] E: the name of the boy's picture (player "E"), UTF-8

    bool operator==(const Settings&) const = default;
};

inline constexpr const char* settingsFileName = "settings.ini";
inline constexpr int maxVolume = 100;

// The file's text, in the INI format that QSettings reads and writes.
std::string formatSettings(const Settings& settings);
// Parses the file's text. A missing key keeps its default; a line or value that cannot be read gives all
// the defaults, with the reason in error (empty when the text was sound).
Settings parseSettings(std::string_view text, std::string& error);

// Reads the settings file at path. Only a regular file is read (a FIFO, device, socket or directory,
// after following links, counts as damaged), and no more than a small bound. A missing file gives the
// defaults with no error; a damaged one gives the defaults and the reason in error.
Settings readSettings(const std::string& path, std::string& error);

// Writes the settings file at path in one step: a new file beside it, written, synced and renamed over
// the old name. A link under the name is replaced itself, never written through; a FIFO, device,
// socket or directory under the name is refused. On failure the old file stays as it was, and error
// says what went wrong.
bool writeSettings(const std::string& path, const Settings& settings, std::string& error);

} // namespace stolbik
