#pragma once

#include "platform/WavPlayer.h"
#include "screens/Services.h"

#include <deque>
#include <functional>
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
    bool askRetry(std::string_view text) override {
        retryQuestions.emplace_back(text);
        if (whileRetrying) whileRetrying();
        if (retries.empty()) return false;
        const bool again = retries.front();
        retries.pop_front();
        return again;
    }

    std::deque<bool> answers;
    std::vector<std::string> questions;
    std::vector<std::string> errors;
    std::deque<bool> retries; // when they run out: leave without saving
    std::vector<std::string> retryQuestions;
    std::function<void()> whileRetrying; // what happens while the try-again box is up
};

struct SilentSound final : stolbik::WavPlayer {
    void play(std::string_view file, stolbik::PlayMode mode) override {
        played.push_back(std::string(file) + (mode == stolbik::PlayMode::Sync ? " sync" : " async"));
    }
    std::vector<std::string> played;
};
