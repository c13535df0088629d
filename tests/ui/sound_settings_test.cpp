// The settings' sound in the game: switched off, nothing plays and no sound device is opened while a
// wrong answer still shows on the screen; the volume goes to the player.
#include "Driver.h"
#include "Fakes.h"
#include "ScratchFolder.h"
#include "app/Program.h"
#include "platform/Canvas.h"
#include "platform/ScreenWindow.h"
#include "platform/SdlSoundPlayer.h"
#include "screens/ColumnScreen.h"
#include "settings/Settings.h"
#include "screens/ScreenList.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <SDL.h>

#include <gtest/gtest.h>

#include <optional>

using namespace stolbik;

namespace {

Settings withSound(bool enabled, int volume = 100) {
    Settings s;
    s.soundEnabled = enabled;
    s.volume = volume;
    return s;
}

class SoundSettings : public ScratchFolderTest {
  protected:
    // The game's sounds in the working folder, where the player finds them.
    void SetUp() override {
        ScratchFolderTest::SetUp();
        ASSERT_TRUE(QDir().mkdir("Sounds"));
        for (const QString& name : QDir(STOLBIK_SOUNDS_DIR).entryList({"*.wav"}))
            ASSERT_TRUE(QFile::copy(QString(STOLBIK_SOUNDS_DIR) + "/" + name, "Sounds/" + name));
    }
    void TearDown() override {
        program.reset();
        ScratchFolderTest::TearDown();
    }

    // Starts the program on the subtraction screen with player A, a task on the board.
    void start(const Settings& settings, WavPlayer* sound) {
        program.emplace(ProgramOverrides{.dialogs = &dialogs, .sound = sound, .settings = &settings});
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        click("ImMin");
        click("ImA");
        click("ImZd");
        ASSERT_EQ(column().phase(), Phase::Task);
    }

    // Confirms a wrong answer, then the right one.
    void answerWrongThenRight() {
        const int answer = column().state().expectedResult;
        driver::typeNumber(window(), controls(), answer);
        driver::typeDigit(window(), controls(), 0, (answer + 1) % 10);
        click("ImVv");
        EXPECT_TRUE(window().canvas()->echoShowing()) << "the wrong answer shows";
        driver::typeDigit(window(), controls(), 0, answer % 10);
        click("ImVv");
        EXPECT_EQ(column().phase(), Phase::Falling);
    }

    ScreenWindow& window() const { return program->window(ScreenId::Vych); }
    ControlSet& controls() const { return program->screen(ScreenId::Vych).controls(); }
    const ColumnScreen& column() const {
        return dynamic_cast<ColumnScreen&>(program->screen(ScreenId::Vych));
    }
    void click(std::string_view name) const { driver::click(window(), controls(), name); }

    ScriptedDialogs dialogs;
    std::optional<Program> program;
};

} // namespace

TEST_F(SoundSettings, SoundOffPlaysNothingEvenThroughAGivenPlayer) {
    SilentSound recorder;
    start(withSound(false), &recorder);
    answerWrongThenRight();
    EXPECT_TRUE(recorder.played.empty());
}

// SDL's dummy driver (the tests' environment) starts the audio subsystem as a real one does.
TEST_F(SoundSettings, SoundOffOpensNoSoundDeviceWhereSoundOnDoes) {
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "sound on" : "sound off");
        ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        start(withSound(enabled), nullptr);
        answerWrongThenRight();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, enabled);
        EXPECT_EQ(dynamic_cast<SdlSoundPlayer*>(&program->soundOutput()) != nullptr, enabled);
        program.reset();
    }
}

TEST_F(SoundSettings, TheVolumeGoesToTheSoundPlayer) {
    for (const auto& [volume, expected] :
         {std::pair{40, 40}, std::pair{100, 100}, std::pair{0, 0}, std::pair{250, 100}}) {
        const Settings settings = withSound(true, volume);
        program.emplace(ProgramOverrides{.dialogs = &dialogs, .settings = &settings});
        const auto* player = dynamic_cast<SdlSoundPlayer*>(&program->soundOutput());
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->volume(), expected) << volume;
        program.reset();
    }
}
