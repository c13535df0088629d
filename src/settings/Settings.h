#pragma once

#include "base/UserText.h"
#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The parents' settings, kept in "settings.ini" in the points folder. A setting is a field of
// Settings and one row of settingRows below: its group and key in the file, its default, its range
// and its label on the settings page. The reader, the writer, the page and the defaults all go by
// the rows; with every default the program behaves as it always has.
namespace stolbik {

struct Settings {
    Settings(); // every setting at its row's default

    bool multiplication;   // the multiplication entry opens column multiplication
    bool division;         // the division entry opens long division
    bool soundEnabled;     // false opens no sound device and plays nothing
    int volume;            // the sounds' gain in per cent
    std::string playerA;   // the name of the girl's picture (player "A"), UTF-8
    std::string playerE;   // the name of the boy's picture (player "E"), UTF-8
    bool practiceMistakes; // every other new task aimed at the child's named wrong procedure

    bool operator==(const Settings&) const = default;
};

// Where a row's value lives in Settings; its alternative is the setting's type.
using SettingField = std::variant<bool Settings::*, int Settings::*, std::string Settings::*>;

struct SettingRow {
    std::string_view group{};
    std::string_view key{};
    SettingField field{};
    int byDefault = 0; // a switch's (0 off, 1 on) or a number's; a text's default is empty
    int min = 0;       // a number's range; a number outside it is held at the nearest end
    int max = 0;
    std::string_view label{};    // the settings page's label, UTF-8
    std::string_view unit{};     // shown after a number on the page
    std::string_view onlyWith{}; // a switch of the same group without which the page greys this row out
};

inline constexpr std::array settingRows{
    SettingRow{.group = "Operations",
               .key = "Multiplication",
               .field = &Settings::multiplication,
               .byDefault = 0,
               .label = userText("Settings", "Умножение")},
    SettingRow{.group = "Operations",
               .key = "Division",
               .field = &Settings::division,
               .byDefault = 0,
               .label = userText("Settings", "Деление")},
    SettingRow{.group = "Practice",
               .key = "Mistakes",
               .field = &Settings::practiceMistakes,
               .byDefault = 0,
               .label = userText("Settings", "Чаще давать примеры на ошибки ребёнка")},
    SettingRow{.group = "Sound",
               .key = "Enabled",
               .field = &Settings::soundEnabled,
               .byDefault = 1,
               .label = userText("Settings", "Звук включён")},
    SettingRow{.group = "Sound",
               .key = "Volume",
               .field = &Settings::volume,
               .byDefault = 100,
               .min = 0,
               .max = 100,
               .label = userText("Settings", "Громкость"),
               .unit = "%",
               .onlyWith = "Enabled"},
    SettingRow{.group = "Players",
               .key = "A",
               .field = &Settings::playerA,
               .label = userText("Settings", "Имя игрока А")},
    SettingRow{.group = "Players",
               .key = "E",
               .field = &Settings::playerE,
               .label = userText("Settings", "Имя игрока Е")},
};
inline constexpr std::size_t settingCount = settingRows.size();
using SettingMask = std::bitset<settingCount>; // one bit per row of settingRows

inline constexpr const char* settingsFileName = "settings.ini";

// One line of a settings file that was not taken, and why. The key, where the line names one of
// ours, keeps its default (or the school's value); every other key of the file still counts.
struct SettingsLineProblem {
    enum class Kind {
        OpenGroup,   // "[Group" without its closing bracket: the keys up to the next group are skipped
        NotAKeyLine, // neither a group nor key=value
        BadValue,    // a value that is not of the key's type: not a switch, a whole number or UTF-8 text
        BadEscape,   // an unfinished quote or backslash escape
    };
    int line = 0; // from 1
    Kind kind = Kind::NotAKeyLine;
    std::string text; // the line as it stands
    int row = -1;     // the row of settingRows the line was for, or -1
    bool operator==(const SettingsLineProblem&) const = default;
};

// Why a settings file could not be read at all (its settings are then the defaults), or written.
struct SettingsFileProblem {
    enum class Kind { None, NotRegular, TooLarge, Unreadable, Unwritable };
    Kind kind = Kind::None;
    int error = 0; // errno, for Unreadable and Unwritable
    explicit operator bool() const { return kind != Kind::None; }
};

// What one settings file says.
struct SettingsFileRead {
    std::string path;
    bool exists = false;
    Settings values; // the keys it sets, every other key at its default
    SettingMask set; // the rows it sets
    std::vector<SettingsLineProblem> problems;
    SettingsFileProblem file;
};

// The file's text, in the INI format that QSettings reads and writes.
std::string formatSettings(const Settings& settings);
// A value as the file holds it: quoted and escaped as QSettings does, so that every text comes back
// byte for byte (a control character before a hex digit included).
std::string escapedSettingValue(std::string_view value);
// Parses a settings file's text: each key that reads well is set, each line that does not is a problem.
SettingsFileRead parseSettingsText(std::string_view text);
// The text with the rows of changed set to their values in settings: a key's line is rewritten where
// the file has it, added to its group where it does not; every other line stays as it was.
std::string editSettingsText(std::string_view text, const Settings& settings, SettingMask changed);

// Reads the settings file at path. Only a regular file is read (a FIFO, device, socket or directory,
// after following links, is not), and no more than a small bound. A missing file sets nothing.
SettingsFileRead readSettingsFile(const std::string& path);

// The files that give every child's defaults: stolbik/settings.ini in each folder of
// $XDG_CONFIG_DIRS (default /etc/xdg), most important first. Relative folders are ignored.
std::vector<std::string> schoolSettingsPaths();

// The settings of a child: the school's files key by key (the first that sets a key gives it), then
// the child's own file over them.
struct LoadedSettings {
    Settings effective;
    SettingMask fromSchool; // the rows whose value a school file gives and the child's own file does not
    SettingsFileRead own;
    std::vector<SettingsFileRead> school; // in the order of schoolSettingsPaths()
};
LoadedSettings loadSettings(const std::string& ownPath, const std::vector<std::string>& schoolPaths);

// What is wrong with the files, in the settings page's words: Russian, or the user's language through
// language. Why a file could not be read or written ("нет прав на этот файл или папку"):
std::string fileReason(const SettingsFileProblem& problem, Translator language = keepRussian);
// One line per problem of a load, the school's files first ("Файл настроек: строка 3 («Volume=1e99») не
// прочитана: ... Для настройки «Громкость» взято значение по умолчанию."); empty when every file read
// well. The settings page shows them; the game writes them on stderr.
std::vector<std::string> describeProblems(const LoadedSettings& loaded, Translator language = keepRussian);
// The lines of one child's own file alone.
std::vector<std::string> problemLines(const SettingsFileRead& read, Translator language = keepRussian);

// Writes the rows of changed, as settings has them, on top of the file at path as it is on disk now,
// in one step: a new file beside it, written, synced and renamed over the old name. A link under the
// name is replaced itself, never written through; a FIFO, device, socket or directory under the name
// is refused, and so is a file that cannot be read (it would be lost). On failure the old file stays
// as it was, and problem says what went wrong. Temporaries of saves that were killed midway, older
// than a minute, are removed first.
bool saveSettings(const std::string& path, const Settings& settings, SettingMask changed,
                  SettingsFileProblem& problem);
// Every row; error is the problem, as fileReason gives it.
bool writeSettings(const std::string& path, const Settings& settings, std::string& error);

// Removes what a save killed midway leaves beside path ("settings.ini.XXXXXX"), once older than
// a minute: a younger one may be another window's save in progress.
void removeStaleTemporaries(const std::string& path);

// The settings of the single file at path, as the game read them before school files existed; error
// is the file's first problem (in the user's language through language), empty when it read well.
Settings readSettings(const std::string& path, std::string& error, Translator language = keepRussian);

} // namespace stolbik
