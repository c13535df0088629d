// "settings.ini": what the program reads and the parents' window writes.
#include "settings/Settings.h"

#include "scores/Scratch.h"

#include <QSettings>
#include <QString>

#include <chrono>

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
    return s;
}

// Names a parent might type, with everything the format has to quote or escape.
const char* const names[] = {"",       "Маша",     "Аня, 2 «Б»",  " Лена ",
                             "a=b; c", "\"Ваня\"", "back\\slash", "tab\there"};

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

TEST_F(SettingsFile, DamagedFileGivesEveryDefaultAndSaysWhy) {
    // A switch that was read before the damage must not stay on.
    const std::string start = "[Operations]\nMultiplication=true\n";
    for (const char* damage : {"[Sound\n", "just words\n", "[Operations]\nDivision=maybe\n",
                               "[Sound]\nVolume=loud\n", "[Sound]\nVolume=\n", "[Players]\nA=\"open quote\n",
                               "[Players]\nA=\xD0\n", "[Players]\nE=bad \\x\n"}) {
        writeFile("settings.ini", start + damage);
        std::string error;
        EXPECT_EQ(stolbik::readSettings("settings.ini", error), Settings{}) << damage;
        EXPECT_NE(error, "") << damage;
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
