/*
 * Builds the program and takes it down again. The constructor settles the settings first, then
 * picks an override or a real object for each service, and then makes a timer, a screen and a
 * window for each entry of the screen list, tied together by callbacks that hold plain pointers.
 * Those pointers are why teardown has an order: timers stop and echo listeners are cleared before
 * windows and screens go. Leaving saves the pending scores and then ends the host, once.
 */
#include "app/Program.h"

#include "app/ClockRandom.h"
#include "app/QtCoinTimer.h"
#include "app/ScoreFile.h"
#include "app/SoundFiles.h"
#include "app/WindowHost.h"
#include "base/Language.h"
#include "journal/JournalFile.h"
#include "platform/DesktopIdentity.h"
#include "platform/Fonts.h"
#include "platform/MessageDialogs.h"
#include "platform/ScreenWindow.h"
#include "platform/SdlSoundPlayer.h"
#include "screens/ScreenList.h"
#include "settings/Settings.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace stolbik {

namespace {

// The platform's message boxes as the screens' dialogs.
class BoxDialogs final : public Dialogs {
  public:
    explicit BoxDialogs(std::function<QWidget*()> owner) : boxes_(std::move(owner)) {}
    bool askExit(std::string_view text) override { return boxes_.askExit(text); }
    void showError(std::string_view text) override { boxes_.showError(text); }
    bool askRetry(std::string_view text) override { return boxes_.askRetry(text); }

  private:
    MessageDialogs boxes_;
};

// The sound switched off in the settings: nothing is read, opened or played, and nothing waits,
// so the game goes on at once where a sound would have held it.
class NoSound final : public WavPlayer {
  public:
    void play(std::string_view, PlayMode) override {}
};

} // namespace

// What the screens depend on, destroyed after them because parts_ is the first member of Program.
// Members go in reverse order, so services goes before the objects it was built from, and sound
// before its player.
struct Program::Parts {
    Settings settings;
    std::optional<SdlSoundPlayer> wavPlayer;
    NoSound noSound;
    // Not owned: points to wavPlayer, to noSound or to the caller's override, which must then
    // outlive the program.
    WavPlayer* output = nullptr;
    std::optional<SoundFiles> sound;
    ClockRandom random;
    std::optional<BoxDialogs> dialogs;
    FileScores scores;
    std::map<ScreenId, std::unique_ptr<QtCoinTimer>> timers;
    JournalFile journal{".", JournalFile::sizeLimitBytes, stderr, translatedText};
    SystemTaskClock clock;
    std::optional<Services> services;
};

Program::Program(ProgramOverrides overrides)
    : parts_(std::make_unique<Parts>()), host_(std::make_unique<WindowHost>()) {
    loadFonts();
    applyDesktopIdentity();
    // The program ends when the main window closes, not when the last window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    // Settings given by the caller are copied, and the settings file is then neither read nor
    // cleaned up after.
    if (overrides.settings != nullptr) {
        parts_->settings = *overrides.settings;
    } else {
        // A save of the parents' window killed midway leaves a temporary behind: gone at the next start.
        removeStaleTemporaries(settingsFileName);
        // Problems found while loading do not stop the start: the effective settings are used and
        // each problem becomes a line on stderr.
        const LoadedSettings loaded = loadSettings(settingsFileName, schoolSettingsPaths());
        parts_->settings = loaded.effective;
        for (const std::string& problem : describeProblems(loaded, translatedText))
            std::fprintf(stderr, "stolbik: %s\n", problem.c_str());
    }

    // Sound off: no sound device is opened and nothing plays; the screens' echoes still show.
    WavPlayer* wav = parts_->settings.soundEnabled ? overrides.sound : &parts_->noSound;
    // Null is left only when sound is on and no override was given. With sound off, noSound wins
    // even over an override.
    if (wav == nullptr) wav = &parts_->wavPlayer.emplace(parts_->settings.volume);
    parts_->output = wav;
    SoundPlayer& sound = parts_->sound.emplace(*wav);
    Dialogs* dialogs = overrides.dialogs;
    // The owner is passed as a function because no window exists yet at this point.
    if (dialogs == nullptr) dialogs = &parts_->dialogs.emplace([this] { return host_->visibleWindow(); });
    RandomSource* random = overrides.random != nullptr ? overrides.random : &parts_->random;
    const TaskClock* clock = overrides.clock != nullptr ? overrides.clock : &parts_->clock;
    const Services& services = parts_->services.emplace(Services{
        sound, *random, *dialogs, parts_->scores, *host_, &parts_->journal, clock, &parts_->settings});

    host_->setEnding([this] { leave(); });
    for (const ScreenEntry& entry : screenList()) {
        // The timer comes first because the screen's maker takes it. The tick can be set only once
        // the screen exists.
        auto& timer = parts_->timers[entry.id] = std::make_unique<QtCoinTimer>();
        // The plain pointer s stays good while the map grows, since the screen itself is held by a
        // unique_ptr and does not move.
        Screen* s = (screens_[entry.id] = entry.make(entry.layout(), services, *timer)).get();
        timer->setTick([s] { s->tick(); });

        auto window = std::make_unique<ScreenWindow>(
            s->controls(), QString::fromUtf8(s->title().data(), qsizetype(s->title().size())),
            [s](std::string_view name) { s->click(name); });
        window->setKeyAction([s](Key key) { return s->keyControl(key); });
        // The canvas belongs to the window, so the destructor clears this listener before the
        // windows go.
        s->setEchoListener([canvas = window->canvas()](const Echo& echo) { canvas->showEcho(echo); });
        window->setCloseHandler([this, id = entry.id] { return host_->windowClosing(id); });
        // The host gets a plain pointer. Moving the unique_ptr into windows_ on the next line does
        // not change the window's address.
        host_->add(entry.id, window.get());
        windows_[entry.id] = std::move(window);
    }
}

WavPlayer& Program::soundOutput() const {
    return *parts_->output;
}

Program::~Program() {
    // The timers outlive the screens, and their ticks hold plain pointers to them, so they are
    // stopped first.
    for (auto& [id, timer] : parts_->timers)
        timer->stop();
    for (auto& [id, screen] : screens_)
        screen->setEchoListener({});
    windows_.clear(); // before the screens whose controls they show
}

void Program::nameFolder(const std::string& name) {
    for (auto& [id, window] : windows_) {
        // The title is built afresh from the screen's own, so a second call replaces the earlier
        // name instead of adding to it.
        const std::string_view title = screens_.at(id)->title();
        window->setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())) + " — " +
                               QString::fromStdString(name));
    }
}

void Program::start() {
    host_->show(screenList().front().id);
}

bool Program::saveScores() {
    bool all = true;
    for (const auto& [id, screen] : screens_) {
        const auto pending = screen->pendingScore();
        std::string error;
        // A screen with no pending score counts as a success, and a failure does not keep the
        // remaining screens from being saved.
        if (!pending || parts_->scores.save(pending->file, pending->score, error)) continue;
        all = false;
        // The error text may span several lines; joined with spaces, each failure stays one line
        // on stderr.
        std::replace(error.begin(), error.end(), '\n', ' ');
        std::fprintf(
            stderr, "%s\n",
            translated("Messages", QT_TRANSLATE_NOOP("Messages", "stolbik: очки %1 не сохранены: %2"))
                .arg(QString::number(pending->score), QString::fromStdString(error))
                .toUtf8()
                .constData());
    }
    return all;
}

void Program::leave() {
    if (host_->ended()) return;
    // The result is not looked at: a failed save is reported on stderr but does not hold up the
    // end.
    saveScores();
    host_->end();
}

} // namespace stolbik
