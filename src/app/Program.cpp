#include "Program.h"

#include "ClockRandom.h"
#include "Fonts.h"
#include "MessageDialogs.h"
#include "QtCoinTimer.h"
#include "ScoreFile.h"
#include "ScreenWindow.h"
#include "SdlSoundPlayer.h"
#include "WindowHost.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace stolbik {

struct Program::Parts {
    std::optional<SdlSoundPlayer> sound;
    ClockRandom random;
    std::optional<MessageDialogs> dialogs;
    FileScores scores;
    QtCoinTimer vychTimer;
    QtCoinTimer sumTimer;
    std::optional<Services> services;
};

Program::Program(const ScreenFactories& factories, ProgramOverrides overrides)
    : parts_(std::make_unique<Parts>()), host_(std::make_unique<WindowHost>()) {
    loadFonts();
    // The program ends when the main window closes, not when the last window happens to be hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    SoundPlayer* sound = overrides.sound;
    if (sound == nullptr) sound = &parts_->sound.emplace();
    Dialogs* dialogs = overrides.dialogs;
    if (dialogs == nullptr) dialogs = &parts_->dialogs.emplace([this] { return host_->visibleWindow(); });
    RandomSource* random = overrides.random != nullptr ? overrides.random : &parts_->random;
    const Services& services =
        parts_->services.emplace(Services{*sound, *random, *dialogs, parts_->scores, *host_});

    screens_[ScreenId::Vych] = factories.vych(services, parts_->vychTimer);
    screens_[ScreenId::Sum] = factories.sum(services, parts_->sumTimer);
    screens_[ScreenId::Umn] = factories.umn(services);
    parts_->vychTimer.setTick([s = screens_[ScreenId::Vych].get()] { s->tick(); });
    parts_->sumTimer.setTick([s = screens_[ScreenId::Sum].get()] { s->tick(); });

    host_->setEnding([this] { leave(); });
    for (auto& [id, screen] : screens_) {
        Screen* s = screen.get();
        auto window = std::make_unique<ScreenWindow>(
            s->controls(), QString::fromUtf8(s->title().data(), qsizetype(s->title().size())),
            [s](std::string_view name) { s->click(name); });
        window->setCloseHandler([this, id = id] { return host_->windowClosing(id); });
        host_->add(id, window.get());
        windows_[id] = std::move(window);
    }
}

Program::~Program() {
    parts_->vychTimer.stop();
    parts_->sumTimer.stop();
    windows_.clear(); // before the screens whose controls they show
}

void Program::start() {
    host_->show(ScreenId::Vych);
}

bool Program::saveScores() {
    bool all = true;
    for (const auto& [id, screen] : screens_) {
        const auto pending = screen->pendingScore();
        std::string error;
        if (!pending || parts_->scores.save(pending->file, pending->score, error)) continue;
        all = false;
        std::replace(error.begin(), error.end(), '\n', ' ');
        std::fprintf(stderr, "stolbik: score %d not saved: %s\n", pending->score, error.c_str());
    }
    return all;
}

void Program::leave() {
    if (host_->ended()) return;
    saveScores();
    host_->end();
}

} // namespace stolbik
