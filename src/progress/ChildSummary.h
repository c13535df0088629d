#pragma once

#include "base/UserText.h"
#include "journal/JournalReader.h"
#include "mistakes/Diagnosis.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One child's figures per player and operation, as the report and the class view show them. Plain C++.
namespace stolbik {

// The tasks of one player on one operation, oldest first, as the diagnosis reads them.
std::vector<SolvedTask> solvedTasks(std::span<const JournalEntry> entries, char player, char operation);
// The procedures named for them that are not overcome, by their ids (practising: the practice of
// named mistakes is on, so five right answers in a row also overcome one).
std::vector<std::string> namedMistakes(std::span<const JournalEntry> entries, char player, char operation,
                                       bool practising = false);

struct ChildSummary {
    std::string folder; // the child's folder as the report names it
    char player = 'A';
    std::string name; // the player's name from the folder's settings, or empty
    char operation = '+';
    int tasks = 0;
    int thisWeek = 0;      // in the seven days ending today
    int rightFirstTry = 0; // right at the first confirm
    int levelReached = 0;  // the highest level with a task
    std::optional<std::chrono::local_days> lastDay;
    std::vector<std::string> mistakes; // the ids of the named procedures
    int rightFirstTryPercent() const;

    bool operator==(const ChildSummary&) const = default;
};

struct PlayerNames {
    std::string A, E;
};

// One summary per player and operation with at least one task: players A then E, operations in the
// order of the progress tabs. practising: the folder's settings have the practice of named mistakes on.
std::vector<ChildSummary> childSummaries(const std::string& folder, std::span<const JournalEntry> entries,
                                         const PlayerNames& names, std::chrono::local_days today,
                                         bool practising = false);

// The folders a report covers for one folder given: itself when it holds a journal; else each of its
// folders that holds one, by name (a class, one folder per child); else itself. The names of a class's
// folders are the given folder joined with theirs. Empty when the folder cannot be read, with the reason
// in error.
std::vector<std::string> reportFolders(const std::string& given, std::string& error,
                                       Translator language = keepRussian);

// The report as CSV in the journal's style: a byte order mark, a header row, fields separated by ";",
// a field quoted only when it holds a separator, a quote or a line break.
std::string reportHeader(); // ends in "\n", after the byte order mark
std::string reportLine(const ChildSummary& row);

// `--report FOLDER...`: the report to out, the problems met (a folder that cannot be read, damaged
// journal lines, a settings file that cannot be read) one line each to err, in the user's language
// through language. Status 0, or 1 when a folder could not be read or out could not be written.
// keptFolder: where each folder's rows and journal are kept between runs (folderSummaries in
// KeptSummaries.h); empty keeps nothing.
int writeReport(std::span<const std::string> folders, std::chrono::local_days today, std::FILE* out,
                std::FILE* err, Translator language = keepRussian, const std::string& keptFolder = {});

} // namespace stolbik
