#pragma once

#include "journal/JournalEntry.h"
#include "mistakes/Procedures.h"

#include <chrono>
#include <span>
#include <string>
#include <vector>

// What the parents' window says of a child's named wrong procedures: the sentences in plain Russian,
// marked for the translation (the window shows them in the user's language). Plain C++.
namespace stolbik {

struct MistakeNote {
    Procedure procedure;
    std::string what;   // what the child does: one sentence
    std::string task;   // the child's own task it explains, the latest: "63 − 29"
    std::string childs; // that task worked the child's way: "46"
    std::string right;  // and the right way: "34"
    // How the child's answer comes about on that task, where the sum alone does not show it: the rows
    // added as the child adds them ("63 + 126 = 189") and as they are to be added ("63 + 1260 = 1323").
    std::string childRows, rightRows;
    std::chrono::local_seconds since{}, last{}; // the first and the latest task it explains
    bool overcome = false;
    enum class Why {
        None,
        NotSeenLately, // not in the last overcomeAfter tasks where it would show
        Practised,     // overcomeByPractice such tasks in a row right at the first try
    };
    Why overcomeWhy = Why::None; // why it counts as overcome
    bool operator==(const MistakeNote&) const = default;
};

// What a child following the procedure does, as a sentence for parents (Russian, marked for the
// translation in the context "Mistakes").
std::string describe(Procedure procedure);

// The named procedures of the player's tasks of the operation, the ones still seen first, then the
// overcome ones; most wrong answers first within each.
std::vector<MistakeNote> mistakeNotes(std::span<const JournalEntry> entries, char player, char operation,
                                      bool practising);

} // namespace stolbik
