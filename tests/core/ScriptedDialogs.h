#pragma once

#include "screens/Services.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stolbik::testing {

// The exit question, the error box and the try-again box answered from a script, with what they
// were asked written down. Shared by the screens' tests and the program's tests on a display.
struct ScriptedDialogs final : Dialogs {
    explicit ScriptedDialogs(bool answer = false) : answer(answer) {}

    std::deque<bool> answers; // to the exit question, in turn
    bool answer;              // to the exit question once `answers` has run out
    std::deque<bool> retries; // to the try-again box; when they run out, leave without saving
    std::vector<std::string> questions, errors, retryQuestions;
    std::function<void()> whileAsking;   // what the event loop of the modal question delivers
    std::function<void()> whileRetrying; // what happens while the try-again box is up

    bool askExit(std::string_view text) override {
        questions.emplace_back(text);
        if (whileAsking) whileAsking();
        return next(answers, answer);
    }
    void showError(std::string_view text) override { errors.emplace_back(text); }
    bool askRetry(std::string_view text) override {
        retryQuestions.emplace_back(text);
        if (whileRetrying) whileRetrying();
        return next(retries, false);
    }

  private:
    static bool next(std::deque<bool>& script, bool otherwise) {
        if (script.empty()) return otherwise;
        const bool a = script.front();
        script.pop_front();
        return a;
    }
};

} // namespace stolbik::testing
