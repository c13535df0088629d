#pragma once

#include "journal/JournalEntry.h"
#include "progress/TaskKinds.h"

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace stolbik {

inline constexpr int daysShown = 28; // the points chart: the last four weeks, today included
inline constexpr int weeksShown = 8; // the time chart
inline constexpr int lastTasksShown = 12;
inline constexpr int wrongTasksShown = 30;

// An operation of the journal as the progress window shows it: one tab for each player. A new
// operation is one more row of progressOperations() in ProgressModel.cpp.
struct OperationInfo {
    char sign;                   // as in the journal's lines
    const char* name;            // "вычитание" (UTF-8), the tab's word
    const char* shown;           // "−", the sign in the tasks shown
    std::span<const int> levels; // the levels its screen offers
    // The captions of its screen's level buttons, one per level in the same order: the child knows
    // addition's Level 5 as the button «999».
    std::span<const char* const> levelCaptions;
};
std::span<const OperationInfo> progressOperations();
const OperationInfo* operationInfo(char sign);
inline constexpr char progressPlayers[] = {'A', 'E'};

struct DayFigures {
    std::chrono::local_days day;
    int tasks = 0;
    int points = 0;

    bool operator==(const DayFigures&) const = default;
};

struct LevelFigures {
    int level = 0;
    int tasks = 0;
    int withoutWrong = 0; // right at the first confirm
    int withoutHelp = 0;

    bool operator==(const LevelFigures&) const = default;
};

// Per kind of task: how many, and how many right at the first confirm.
struct KindFigures {
    TaskKind kind;
    int tasks = 0;
    int withoutWrong = 0;

    bool operator==(const KindFigures&) const = default;
};

// A week of seven days ending on lastDay.
struct WeekFigures {
    std::chrono::local_days lastDay;
    int tasks = 0;
    std::optional<double> medianSeconds;

    bool operator==(const WeekFigures&) const = default;
};

enum class Trend { Unknown, Faster, Same, Slower };

// One player's figures on one operation, as the progress window shows them.
struct Progress {
    int tasks = 0;
    long long points = 0;
    int daysPractised = 0;
    std::optional<std::chrono::local_days> lastDay;
    // The charts begin at the first day with a task, or daysShown days / weeksShown weeks ago when
    // that is earlier, and end today; without tasks they are empty.
    std::vector<DayFigures> days;        // at most daysShown days, oldest first
    std::vector<LevelFigures> levels;    // every level of the operation, and any other found
    std::optional<double> medianSeconds; // of all tasks
    std::vector<WeekFigures> weeks;      // at most weeksShown weeks, oldest first
    // The latest week with tasks against the week with tasks before it; a change under a tenth
    // of the earlier median counts as the same.
    Trend trend = Trend::Unknown;
    std::optional<double> trendFrom, trendTo;
    std::vector<KindFigures> kinds;       // every kind of the operation, from the easiest
    std::vector<JournalEntry> lastTasks;  // newest first
    std::vector<JournalEntry> wrongTasks; // tasks with a wrong answer before the right one, newest first

    bool operator==(const Progress&) const = default;
};

Progress progressOf(std::span<const JournalEntry> entries, char player, char operation,
                    std::chrono::local_days today);
// Every player's figures on every operation at once, in one pass over the journal: progressOf of
// progressPlayers[i] and progressOperations()[o] at progressIndex, i * progressOperations().size() + o.
std::vector<Progress> progressOfEach(std::span<const JournalEntry> entries, std::chrono::local_days today);
// How many tasks each player has on each operation, at progressIndex: the tasks of progressOfEach alone.
std::vector<int> tasksOfEach(std::span<const JournalEntry> entries);
// The index of a player's operation in progressOfEach; -1 for a player or an operation not shown.
int progressIndex(char player, char operation);

std::optional<double> median(std::vector<int> values);

// The levels the screens offer: 1, 2 and 5 on addition, 1 to 5 on subtraction and division.
std::span<const int> levelsOf(char operation);
// A level as its screen's button says it ("999" for addition's Level 5); the number for a level the
// screen does not offer (UTF-8).
std::string levelCaption(char operation, int level);

} // namespace stolbik
