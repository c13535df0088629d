#pragma once

#include "journal/JournalEntry.h"

#include <chrono>
#include <optional>
#include <span>
#include <vector>

namespace stolbik {

inline constexpr int daysShown = 28; // the points chart: the last four weeks, today included
inline constexpr int weeksShown = 8; // the time chart
inline constexpr int lastTasksShown = 12;

struct DayFigures {
    std::chrono::local_days day;
    int tasks = 0;
    int points = 0;
};

struct LevelFigures {
    int level = 0;
    int tasks = 0;
    int withoutWrong = 0; // right at the first confirm
    int withoutHelp = 0;
};

// A week of seven days ending on lastDay.
struct WeekFigures {
    std::chrono::local_days lastDay;
    int tasks = 0;
    std::optional<double> medianSeconds;
};

enum class Trend { Unknown, Faster, Same, Slower };

// One player's figures on one operation, as the progress window shows them.
struct Progress {
    int tasks = 0;
    long long points = 0;
    int daysPractised = 0;
    std::optional<std::chrono::local_days> lastDay;
    std::vector<DayFigures> days;        // daysShown days, oldest first, ending today
    std::vector<LevelFigures> levels;    // every level of the operation, and any other found
    std::optional<double> medianSeconds; // of all tasks
    std::vector<WeekFigures> weeks;      // weeksShown weeks, oldest first, ending today
    // The latest week with tasks against the week with tasks before it; a change under a tenth
    // of the earlier median counts as the same.
    Trend trend = Trend::Unknown;
    std::optional<double> trendFrom, trendTo;
    std::vector<JournalEntry> lastTasks; // newest first
};

Progress progressOf(std::span<const JournalEntry> entries, char player, char operation,
                    std::chrono::local_days today);

std::optional<double> median(std::vector<int> values);

// The levels the screens offer: 1, 2 and 5 on addition, 1 to 5 on subtraction and division.
std::span<const int> levelsOf(char operation);

} // namespace stolbik
