#pragma once

#include "platform/WavPlayer.h"
#include "screens/Services.h"

#include <deque>
#include <string>
#include <vector>

// The exit question answered from a script, and sounds only written down.
struct ScriptedDialogs final : stolbik::Dialogs {
    bool askExit(std::string_view text) override {
        questions.emplace_back(text);
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void showError(std::string_view text) override { errors.emplace_back(text); }

    std::deque<bool> answers;
    std::vector<std::string> questions;
    std::vector<std::string> errors;
};

struct SilentSound final : stolbik::WavPlayer {
    void play(std::string_view file, stolbik::PlayMode mode) override {
        played.push_back(std::string(file) + (mode == stolbik::PlayMode::Sync ? " sync" : " async"));
    }
    std::vector<std::string> played;
};
