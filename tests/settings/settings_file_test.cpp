// "settings.ini": what the program reads and the parents' window writes.
#include "settings/Settings.h"

#include "scores/Scratch.h"

#include <QSettings>
#include <QString>

#include <chrono>
#include <cstdlib>
#include <tuple>

#include <sys/stat.h>

namespace {

using scorestest::readFile;
using scorestest::writeFile;
using stolbik::Settings;

Settings changed() {
    Settings s;
    s.multiplication = true;
    s.division = true;
    s.soundEnabled = false;
    s.volume = 35;
    s.playerA = "Маша";
    s.playerE = "Петя";
    s.practiceMistakes = true;
    return s;
}

// Names a parent might type, with everything the format has to quote or escape.
const char* const names[] = {"",         "Маша",        "Аня, 2 «Б»", " Лена ",        "a=b; c",
                             "\"Ваня\"", "back\\slash", "tab\there",  "Маша  и  Петя", "@Variant(x)"};

using SettingsFile = scorestest::ScratchFolderTest;

TEST_F(SettingsFile, WhatIsWrittenIsReadBackTheSame) {
    for (const char* name : names) {
        Settings s = changed();
        s.playerA = name;
        std::string error;
        ASSERT_TRUE(stolbik::writeSettings("settings.ini", s, error)) << error;
        EXPECT_EQ(stolbik::readSettings("settings.ini", error), s) << name;
        EXPECT_EQ(error, "") << name;
    }
    EXPECT_EQ(scorestest::entries("."), std::vector<std::string>{"settings.ini"}) << "no temporary left";
}

TEST_F(SettingsFile, QSettingsReadsWhatIsWrittenAndTheOtherWayRound) {
    for (const char* name : names) {
        Settings s = changed();
        s.playerE = name;
        std::string error;
        ASSERT_TRUE(stolbik::writeSettings("settings.ini", s, error)) << error;
        {
            QSettings ini("settings.ini", QSettings::IniFormat);
            EXPECT_EQ(ini.status(), QSettings::NoError);
            EXPECT_TRUE(ini.value("Operations/Multiplication").toBool());
            EXPECT_TRUE(ini.value("Operations/Division").toBool());
            EXPECT_FALSE(ini.value("Sound/Enabled").toBool());
            EXPECT_EQ(ini.value("Sound/Volume").toInt(), 35);
            EXPECT_EQ(ini.value("Players/A").toString(), QString::fromUtf8("Маша"));
            EXPECT_EQ(ini.value("Players/E").toString(), QString::fromUtf8(name)) << name;
            EXPECT_TRUE(ini.value("Practice/Mistakes").toBool());
        }
        std::filesystem::remove("settings.ini");
        {
            QSettings ini("settings.ini", QSettings::IniFormat);
            ini.setValue("Operations/Multiplication", true);
            ini.setValue("Sound/Volume", 60);
            ini.setValue("Players/E", QString::fromUtf8(name));
        }
        Settings expected;
        expected.multiplication = true;
        expected.volume = 60;
        expected.playerE = name;
        EXPECT_EQ(stolbik::readSettings("settings.ini", error), expected) << name << "\n"
                                                                          << readFile("settings.ini");
        EXPECT_EQ(error, "");
        std::filesystem::remove("settings.ini");
    }
}

TEST_F(SettingsFile, MissingFileOrKeysGiveTheDefaults) {
    std::string error = "stale";
    EXPECT_EQ(stolbik::readSettings("settings.ini", error), Settings{});
    EXPECT_EQ(error, "") << "a missing file is not a fault";

    writeFile("settings.ini",
              "\xEF\xBB\xBF; kept by hand\n[Operations]\nDivision = TRUE\n\n[Other]\nMultiplication=true\n");
    Settings expected;
    expected.division = true;
    EXPECT_EQ(stolbik::readSettings("settings.ini", error), expected) << "a key of another group is not ours";
    EXPECT_EQ(error, "");
}

TEST_F(SettingsFile, VolumeOutsideItsRangeIsHeldAtTheNearestEnd) {
    for (const auto& [text, volume] : {std::pair{"150", 100}, {"-5", 0}, {"0", 0}, {"99999999999999", 100}}) {
        writeFile("settings.ini", std::string("[Sound]\nVolume=") + text + "\n");
        std::string error;
        EXPECT_EQ(stolbik::readSettings("settings.ini", error).volume, volume) << text;
        EXPECT_EQ(error, "") << text;
    }
}

// A line that cannot be read spoils its own key, never the others'.
TEST_F(SettingsFile, ABadLineSpoilsOnlyItsOwnKeyAndIsNamed) {
    using Kind = stolbik::SettingsLineProblem::Kind;
    const std::string start = "[Operations]\nMultiplication=true\n[Players]\nA=Маша\n";
    Settings kept;
    kept.multiplication = true;
    kept.playerA = "Маша";
    for (const auto& [damage, kind, line] : std::initializer_list<std::tuple<const char*, Kind, int>>{
             {"[Sound]\nVolume=1e99\n", Kind::BadValue, 6},
             {"[Sound]\nVolume=\n", Kind::BadValue, 6},
             {"[Operations]\nDivision=maybe\n", Kind::BadValue, 6},
             {"[Players]\nE=\"open quote\n", Kind::BadEscape, 6},
             {"[Players]\nE=\xD0\n", Kind::BadValue, 6},
             {"[Players]\nE=bad \\x\n", Kind::BadEscape, 6},
             {"just words\n", Kind::NotAKeyLine, 5},
             {"[Sound\nVolume=5\n", Kind::OpenGroup, 5}}) {
        SCOPED_TRACE(damage);
        writeFile("settings.ini", start + damage);
        const stolbik::SettingsFileRead read = stolbik::readSettingsFile("settings.ini");
        EXPECT_EQ(read.values, kept);
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_EQ(read.problems[0].kind, kind);
        EXPECT_EQ(read.problems[0].line, line);
    }
    // The last line of a key counts: a bad one after a good one spoils it.
    writeFile("settings.ini", "[Sound]\nVolume=40\nVolume=loud\n");
    EXPECT_EQ(stolbik::readSettingsFile("settings.ini").values.volume, 100);
}

// Every byte of a name comes back as it was, whatever follows it: a control character before a
// hex digit is where a short escape is read as a longer one.
TEST_F(SettingsFile, EveryByteOfANameComesBackTheSame) {
    int written = 0;
    for (int byte = 0; byte < 0x80; ++byte)
        for (const char* after : {"", "a", "0", "7", "F", "g", "\x01", " ", "Ж"}) {
            Settings s;
            s.playerA = std::string(1, static_cast<char>(byte)) + after + "f";
            s.playerE = "@" + s.playerA;
            // A file name of its own each time: QSettings keeps what it read of a path and reads it
            // again only when the file's time or size changed, which a rewrite within a second may not.
            const std::string path = "settings-" + std::to_string(written++) + ".ini";
            std::string error;
            ASSERT_TRUE(stolbik::writeSettings(path, s, error)) << error;
            EXPECT_EQ(stolbik::readSettings(path, error), s) << byte << " " << after;
            QSettings ini(QString::fromStdString(path), QSettings::IniFormat);
            EXPECT_EQ(ini.value("Players/A").toString().toStdString(), s.playerA) << byte << " " << after;
            EXPECT_EQ(ini.value("Players/E").toString().toStdString(), s.playerE) << byte << " " << after;
        }
}

// A save writes what was changed into the file as it is on disk now: comments, another program's
// keys, a line it cannot read and the keys not changed stay as they stand.
TEST_F(SettingsFile, ASaveRewritesOnlyTheChangedKeysOfTheFileAsItIsNow) {
    const std::string before = "; kept by hand\r\n[Sound]\r\nVolume = 40 ; quieter\r\nEnabled=maybe\r\n\r\n"
                               "[Other]\r\nKey=1\r\n[Players]\r\nA=Маша";
    writeFile("settings.ini", before);
    Settings page; // what a page opened on another file would hold: only the changed rows count
    page.volume = 70;
    page.division = true;
    page.playerE = "Петя";
    stolbik::SettingMask changed;
    for (std::size_t r = 0; r < stolbik::settingCount; ++r)
        changed.set(r, stolbik::settingRows[r].key == "Volume" || stolbik::settingRows[r].key == "E" ||
                           stolbik::settingRows[r].key == "Division");
    stolbik::SettingsFileProblem problem;
    ASSERT_TRUE(stolbik::saveSettings("settings.ini", page, changed, problem));
    EXPECT_EQ(readFile("settings.ini"), "; kept by hand\r\n[Sound]\r\nVolume = 70\r\nEnabled=maybe\r\n\r\n"
                                        "[Other]\r\nKey=1\r\n[Players]\r\nA=Маша\nE=Петя\n"
                                        "\n[Operations]\nDivision=true\n");
}

// A save killed midway leaves its temporary; the next save removes it once it is a minute old, and
// nothing else: not a younger one (another window's save in progress), not a name of another pattern.
TEST_F(SettingsFile, TemporariesOfKilledSavesAreRemovedOnceAMinuteOld) {
    for (const char* name :
         {"settings.ini.aB3xY9", "settings.ini.fresh1", "settings.ini.bak", "other.ini.aB3xY9"})
        writeFile(name, "[Sound]\n");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const char* name : {"settings.ini.aB3xY9", "settings.ini.bak", "other.ini.aB3xY9"})
        std::filesystem::last_write_time(name, old);
    std::string error;
    ASSERT_TRUE(stolbik::writeSettings("settings.ini", changed(), error)) << error;
    EXPECT_EQ(scorestest::entries("."),
              (std::vector<std::string>{"other.ini.aB3xY9", "settings.ini", "settings.ini.bak",
                                        "settings.ini.fresh1"}));
}

// The school's files give every child's defaults key by key, the first folder of $XDG_CONFIG_DIRS
// before the next; the child's own file overrides them.
TEST_F(SettingsFile, SchoolFilesGiveTheDefaultsAndTheChildsOwnFileOverridesThem) {
    const std::string here = std::filesystem::current_path().string();
    for (const char* dir : {"first/stolbik", "second/stolbik"})
        std::filesystem::create_directories(dir);
    writeFile("first/stolbik/settings.ini", "[Sound]\nVolume=40\n");
    writeFile("second/stolbik/settings.ini",
              "[Sound]\nVolume=70\nEnabled=false\n[Operations]\nDivision=true\n");
    writeFile("settings.ini", "[Operations]\nDivision=false\n");
    ::setenv("XDG_CONFIG_DIRS", ("relative/ignored:" + here + "/first/:" + here + "/second").c_str(), 1);
    const std::vector<std::string> paths = stolbik::schoolSettingsPaths();
    EXPECT_EQ(paths, (std::vector<std::string>{here + "/first/stolbik/settings.ini",
                                               here + "/second/stolbik/settings.ini"}));
    const stolbik::LoadedSettings loaded = stolbik::loadSettings("settings.ini", paths);
    Settings expected;
    expected.volume = 40;
    expected.soundEnabled = false;
    EXPECT_EQ(loaded.effective, expected);
    for (std::size_t r = 0; r < stolbik::settingCount; ++r)
        EXPECT_EQ(loaded.fromSchool.test(r), stolbik::settingRows[r].group == "Sound")
            << stolbik::settingRows[r].key;

    for (const char* unset : {static_cast<const char*>(""), static_cast<const char*>(nullptr)}) {
        unset ? ::setenv("XDG_CONFIG_DIRS", unset, 1) : ::unsetenv("XDG_CONFIG_DIRS");
        EXPECT_EQ(stolbik::schoolSettingsPaths(), std::vector<std::string>{"/etc/xdg/stolbik/settings.ini"});
    }
}

TEST_F(SettingsFile, OnlyARegularFileOfSensibleSizeIsRead) {
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    std::filesystem::create_symlink("fifo", "settings.ini");
    std::string error;
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(stolbik::readSettings("settings.ini", error), Settings{});
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5)) << "a FIFO must not block";
    EXPECT_NE(error, "");

    for (const char* target : {"/dev/zero", "."}) {
        std::filesystem::remove("settings.ini");
        std::filesystem::create_symlink(target, "settings.ini");
        EXPECT_EQ(stolbik::readSettings("settings.ini", error), Settings{}) << target;
        EXPECT_NE(error, "") << target;
    }

    std::filesystem::remove("settings.ini");
    writeFile("settings.ini", "[Operations]\nMultiplication=true\n" + std::string(100 * 1024, ';') + "\n");
    EXPECT_EQ(stolbik::readSettings("settings.ini", error), Settings{});
    EXPECT_NE(error, "") << "too large to be a settings file";
}

TEST_F(SettingsFile, WriterReplacesALinkAndNeverWritesThroughIt) {
    writeFile("outside.txt", "someone else's file");
    std::filesystem::create_symlink("outside.txt", "settings.ini");
    std::string error;
    ASSERT_TRUE(stolbik::writeSettings("settings.ini", changed(), error)) << error;
    EXPECT_EQ(readFile("outside.txt"), "someone else's file");
    EXPECT_FALSE(std::filesystem::is_symlink("settings.ini"));
    EXPECT_EQ(stolbik::readSettings("settings.ini", error), changed());
}

TEST_F(SettingsFile, WriterRefusesAFifoOrFolderUnderTheNameAndLeavesIt) {
    ASSERT_EQ(::mkfifo("settings.ini", 0600), 0);
    std::string error;
    EXPECT_FALSE(stolbik::writeSettings("settings.ini", changed(), error));
    EXPECT_NE(error.find("settings.ini"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_fifo("settings.ini"));
    EXPECT_EQ(scorestest::entries("."), std::vector<std::string>{"settings.ini"}) << "no temporary left";
}

} // namespace
