/*
 * Helpers for journal tests: entries built from a few readable arguments, times parsed from text,
 * and entries printed as journal lines when a comparison fails.
 */
#pragma once

#include "journal/JournalEntry.h"

#include <chrono>
#include <ostream>
#include <string>

namespace stolbik {
// Failures show an entry as its journal line.
inline void PrintTo(const JournalEntry& entry, std::ostream* out) {
    *out << formatLine(entry);
}
} // namespace stolbik

// A journal entry written the way a test reads best; the answer is worked out.
inline stolbik::JournalEntry entryAt(std::chrono::local_seconds when, char player, char op, int level,
                                     int first, int second, int wrong = 0, bool help = false,
                                     int seconds = 20, int points = -1, int score = 0) {
    stolbik::JournalEntry e;
    e.when = when;
    e.player = player;
    e.operation = op;
    e.level = level;
    e.first = first;
    e.second = second;
    // Any sign other than the three named counts as subtraction. Division is whole: 97 : 4 gives
    // 24 and, below, remainder 1; a zero divisor gives 0 for both.
    e.answer = op == '+'                           ? first + second
               : op == stolbik::multiplicationSign ? first * second
               : op == ':'                         ? (second != 0 ? first / second : 0)
                                                   : first - second;
    e.remainder = op == ':' && second != 0 ? first % second : 0;
    e.wrongAnswers = wrong;
    e.helpUsed = help;
    e.seconds = seconds;
    // Negative points stand for the level's number; 0 stays 0.
    e.points = points < 0 ? level : points;
    e.scoreAfter = score;
    return e;
}

// The text must be one parseDateTime accepts, as its result is dereferenced at once.
inline std::chrono::local_seconds at(const std::string& text) {
    return *stolbik::parseDateTime(text);
}
