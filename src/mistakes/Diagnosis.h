#pragma once

#include "base/GivenAnswers.h"
#include "mistakes/Procedures.h"

#include <chrono>
#include <span>
#include <string>
#include <vector>

// Which wrong procedures explain a child's wrong answers on one operation. Plain C++.
namespace stolbik {

// A task the child solved, with the wrong answers given before the right one.
struct SolvedTask {
    ArithmeticTask task;
    std::chrono::local_seconds when{};
    int wrongAnswers = 0; // confirmed before the right one
    // What the child had written at those wrong answers, as kept: a view of the journal entry's, which
    // must stay where it is while the task is read.
    GivenAnswersView written;
    // Whether the wrong answers are known: none were given, or what was written is kept (older
    // journals counted the wrong answers without keeping them).
    bool answersKnown() const { return wrongAnswers == 0 || !written.empty(); }
};

// When a procedure is named: it reproduces at least leastWrong of the child's wrong answers on at least
// leastTasks tasks among the last recentChances tasks on which it would give a wrong answer, up to the
// latest task it explains, and on at least leastShare of those tasks. (The tasks after that one say
// whether it is overcome.) A child who follows a procedure does so on most tasks where it
// shows; a slip only now and then copies what a procedure would write.
struct DiagnosisRule {
    int recentChances = 20;
    int leastWrong = 3;
    int leastTasks = 2;
    double leastShare = 0.3;
};

struct NamedMistake {
    Procedure procedure;
    int wrongAnswers = 0; // of the child's wrong answers it reproduces, among the recent chances
    int tasks = 0;        // on how many tasks
    int chances = 0; // the recent tasks on which it would give a wrong answer, answers known, up to lastSeen
    std::chrono::local_seconds firstSeen{}, lastSeen{}; // the first and the latest task it explains
    std::size_t example = 0;      // the index, among the tasks given, of the latest task it explains
    int chancesSinceLastSeen = 0; // later tasks on which it would have shown and the child was right
    int rightFirstTryInARow = 0;  // the latest tasks on which it would have shown, all right at the first try
};

// A named procedure not seen on this many of the latest tasks where it would show is overcome; with
// practice on, also once this many such tasks in a row were right at the first try.
inline constexpr int overcomeAfter = 10;
inline constexpr int overcomeByPractice = 5;
bool overcome(const NamedMistake& mistake, bool practising);

// The procedures named for one child's tasks of one operation, given oldest first (the whole journal,
// the older file included). When the wrong answers that one procedure explains are all explained by
// another, on at least as large a share of its chances, and that other explains more of them or on a
// larger share, only the other is named. Most wrong answers explained first.
std::vector<NamedMistake> diagnose(std::span<const SolvedTask> tasks, Arithmetic operation,
                                   const DiagnosisRule& rule = {});

} // namespace stolbik
