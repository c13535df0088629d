#pragma once

#include "journal/JournalEntry.h"
#include "mistakes/Procedures.h"

#include <chrono>
#include <span>
#include <string>
#include <vector>

// What the parents' window says of a child's named wrong procedures, in plain Russian. Plain C++.
namespace stolbik {

struct MistakeNote {
    Procedure procedure;
    std::string what;                           // what the child does: one sentence
    std::string task;                           // the child's own task it explains, the latest: "63 − 29"
    std::string childs;                         // that task worked the child's way: "46"
    std::string right;                          // and the right way: "34"
    std::string working;                        // how the child's answer comes about on that task, or empty
    std::chrono::local_seconds since{}, last{}; // the first and the latest task it explains
    bool overcome = false;
    std::string overcomeWhy; // why it counts as overcome, or empty
};

// What a child following the procedure does, as a sentence for parents.
std::string describe(Procedure procedure);

// The named procedures of the player's tasks of the operation, the ones still seen first, then the
// overcome ones; most wrong answers first within each.
std::vector<MistakeNote> mistakeNotes(std::span<const JournalEntry> entries, char player, char operation,
                                      bool practising);

} // namespace stolbik
