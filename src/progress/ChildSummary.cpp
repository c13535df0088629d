/*
 * Counts journal entries into one row per player and operation, and writes such rows out as a CSV
 * report. writeReport drives the report: reportFolders turns each folder given into the children's
 * folders, folderSummaries supplies their rows, and reportLine makes a line of each. summariesOf
 * does the counting in one pass, finding an entry's row by progressIndex, and then has the
 * collected tasks diagnosed. Nothing is shared between calls, so each function depends only on its
 * arguments and the files it reads.
 */
#include "progress/ChildSummary.h"

#include "base/SystemReason.h"
#include "base/UserText.h"
#include "mistakes/JournalOperations.h"
#include "progress/KeptSummaries.h"
#include "progress/ProgressModel.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace stolbik {

namespace chr = std::chrono;
namespace fs = std::filesystem;

namespace {

// A journal line as the diagnosis reads it; what the child wrote is kept as written: "2_536", "23ост.5".
SolvedTask solvedTask(const JournalEntry& e, Arithmetic arithmetic) {
    return {.task = {arithmetic, e.first, e.second},
            .when = e.when,
            .wrongAnswers = e.wrongAnswers,
            .written = e.wrongGiven};
}

// Keeps the order in which diagnose names the mistakes. practising only affects which of them
// count as overcome, not the diagnosis itself.
std::vector<std::string> namedIds(std::span<const SolvedTask> tasks, Arithmetic arithmetic, bool practising) {
    std::vector<std::string> ids;
    for (const NamedMistake& m : diagnose(tasks, arithmetic))
        if (!overcome(m, practising)) ids.emplace_back(infoOf(m.procedure).id);
    return ids;
}

// Either file is enough, so a folder with nothing but the old journal still counts. Through the
// error code a folder that cannot be looked into gives false instead of an exception.
bool holdsJournal(const fs::path& folder) {
    std::error_code ec;
    return fs::exists(folder / std::string(journalFileName), ec) ||
           fs::exists(folder / std::string(journalOldFileName), ec);
}

// Text without a separator, quote or line break is returned untouched. Otherwise it is wrapped in
// quotes and each inner quote is doubled: a;"b" becomes "a;""b""".
std::string csvField(const std::string& text) {
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// The day is handed over as its midnight and the time is cut off again. This relies on
// formatDateTime beginning with a date of exactly ten characters.
std::string dayText(chr::local_days day) {
    return formatDateTime(day).substr(0, 10);
}

} // namespace

// Filters without reordering, so the tasks come in the order of the entries. An operation with no
// arithmetic gives an empty list.
std::vector<SolvedTask> solvedTasks(std::span<const JournalEntry> entries, char player, char operation) {
    std::vector<SolvedTask> tasks;
    const auto arithmetic = arithmeticOf(operation);
    if (!arithmetic) return tasks;
    for (const JournalEntry& e : entries)
        if (e.player == player && e.operation == operation) tasks.push_back(solvedTask(e, *arithmetic));
    return tasks;
}

std::vector<std::string> namedMistakes(std::span<const JournalEntry> entries, char player, char operation,
                                       bool practising) {
    const auto arithmetic = arithmeticOf(operation);
    if (!arithmetic) return {};
    return namedIds(solvedTasks(entries, player, operation), *arithmetic, practising);
}

// Rounded to the nearest whole: 2 of 3 is 66.67 and gives 67. Without tasks the answer is 0, which
// avoids dividing by zero.
int ChildSummary::rightFirstTryPercent() const {
    return tasks > 0 ? int(std::lround(100.0 * rightFirstTry / tasks)) : 0;
}

namespace {

// childSummaries; the tasks refer to what the child wrote in the entries.
std::vector<ChildSummary> summariesOf(const std::string& folder, std::span<const JournalEntry> entries,
                                      const PlayerNames& names, chr::local_days today, bool practising) {
    // Every player's operations in one pass over the journal, at progressIndex.
    std::vector<ChildSummary> all;
    // Runs parallel to all: tasks[i] belongs to the row all[i].
    std::vector<std::vector<SolvedTask>> tasks;
    for (char player : progressPlayers)
        for (const OperationInfo& op : progressOperations()) {
            // Rows are made for every pair, players outside and operations inside. progressIndex
            // must number them in this same order, or entries would be counted in another row.
            ChildSummary& row = all.emplace_back();
            row.folder = folder;
            row.player = player;
            row.name = player == 'A' ? names.A : names.E;
            row.operation = op.sign;
            tasks.emplace_back();
        }
    // Room for each tab's tasks at once.
    const std::vector<int> counts = tasksOfEach(entries);
    // counts is read by the same index as the rows. Reserving only saves reallocations; the
    // counting below does not depend on it.
    for (std::size_t i = 0; i < all.size(); ++i)
        tasks[i].reserve(std::size_t(counts[i]));
    for (const JournalEntry& e : entries) {
        const int index = progressIndex(e.player, e.operation);
        // A negative index means the entry belongs to none of the rows, so it enters no figure.
        if (index < 0) continue;
        ChildSummary& row = all[std::size_t(index)];
        const auto day = chr::floor<chr::days>(e.when);
        ++row.tasks;
        // The week is today and the six days before it. With today the 10th, the 4th to the 10th
        // count, the 3rd does not, and neither does an entry dated the 11th.
        row.thisWeek += day > today - chr::days{7} && day <= today ? 1 : 0;
        row.rightFirstTry += e.wrongAnswers == 0 ? 1 : 0;
        row.levelReached = std::max(row.levelReached, e.level);
        // The first entry is compared with itself, since lastDay is still empty. Taking the
        // maximum makes the result independent of the order of the entries.
        row.lastDay = std::max(row.lastDay.value_or(day), day);
        // An operation without an arithmetic still has its tasks counted above, but brings nothing
        // to the diagnosis.
        if (const auto arithmetic = arithmeticOf(e.operation)) {
            tasks[std::size_t(index)].push_back(solvedTask(e, *arithmetic));
        }
    }
    std::vector<ChildSummary> rows;
    for (std::size_t i = 0; i < all.size(); ++i) {
        ChildSummary& row = all[i];
        // Empty rows can be dropped only now: during the pass every index needed its place.
        if (row.tasks == 0) continue;
        if (const auto arithmetic = arithmeticOf(row.operation))
            row.mistakes = namedIds(tasks[i], *arithmetic, practising);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

std::vector<ChildSummary> childSummaries(const std::string& folder, std::span<const JournalEntry> entries,
                                         const PlayerNames& names, chr::local_days today, bool practising) {
    return summariesOf(folder, entries, names, today, practising);
}

std::vector<std::string> reportFolders(const std::string& given, std::string& error, Translator language) {
    std::error_code ec;
    // A set error code means the lookup itself failed and gives the system's reason; without one
    // the path was found but is no folder.
    if (!fs::is_directory(given, ec)) {
        error =
            ec ? systemReason(ec.value(), language) : language("Report", userText("Report", "это не папка"));
        return {};
    }
    // The folder's own journal wins: its subfolders are then not looked at.
    if (holdsJournal(given)) return {given};
    std::vector<std::string> children;
    fs::directory_iterator it(given, ec);
    // A failed iterator equals the end. Without this check an unreadable folder would pass for one
    // without children and be returned as itself.
    if (ec) {
        error = systemReason(ec.value(), language);
        return {};
    }
    for (const fs::directory_entry& entry : it) {
        // One entry that cannot be examined is passed over and does not spoil the whole folder.
        std::error_code ignored;
        if (entry.is_directory(ignored) && holdsJournal(entry.path()))
            children.push_back(entry.path().filename().string());
    }
    // The folder itself is returned, so an empty result is left to mean an error, and writeReport
    // can say that there is no journal here.
    if (children.empty()) return {given};
    // A directory is read in no particular order; sorting keeps the report the same from run to
    // run.
    std::sort(children.begin(), children.end());
    // "class" and "class/" both lead to "class/Anna". ClassView::fill joins paths the same way and
    // compares them as text, so the two must stay alike.
    const std::string base = given.ends_with('/') ? given : given + '/';
    for (std::string& child : children)
        child = base + child;
    return children;
}

// The ten titles stand in the order of the fields in reportLine; a column is added or moved in
// both.
std::string reportHeader() {
    return "Папка;Игрок;Имя;Действие;Примеров;За неделю;С первой попытки;Уровень;Последний день;Ошибки\n";
}

std::string reportLine(const ChildSummary& row) {
    std::string mistakes;
    for (const std::string& id : row.mistakes)
        mistakes += (mistakes.empty() ? "" : " ") + id;
    const OperationInfo* op = operationInfo(row.operation);
    // Only the folder and the name pass through csvField, so mistake ids must stay free of
    // separators and quotes. Subtraction is written as a plain "-", and an operation that
    // operationInfo does not know leaves its field empty.
    const std::string fields[] = {csvField(row.folder),
                                  std::string(1, row.player),
                                  csvField(row.name),
                                  row.operation == '-' ? "-"
                                  : op != nullptr      ? op->shown
                                                       : "",
                                  std::to_string(row.tasks),
                                  std::to_string(row.thisWeek),
                                  std::to_string(row.rightFirstTryPercent()),
                                  std::to_string(row.levelReached),
                                  row.lastDay ? dayText(*row.lastDay) : "",
                                  mistakes};
    std::string line;
    for (std::size_t i = 0; i < std::size(fields); ++i)
        line += (i > 0 ? ";" : "") + fields[i];
    return line + '\n';
}

int writeReport(std::span<const std::string> folders, chr::local_days today, std::FILE* out, std::FILE* err,
                Translator language, const std::string& keptFolder) {
    // The pattern is translated before its places are filled, so the lookup sees the same text
    // whatever the values are.
    const auto say = [&](const char* russian, std::initializer_list<std::string_view> values) {
        const std::string line =
            "stolbik-progress: " + filledText(language("Report", russian), values) + "\n";
        std::fputs(line.c_str(), err);
    };
    int status = 0;
    // The table is gathered in memory and written once at the end, while problems go to err as
    // they are met.
    std::string text = std::string(byteOrderMark) + reportHeader();
    for (const std::string& given : folders) {
        std::string error;
        const auto children = reportFolders(given, error, language);
        // An unreadable folder makes the status 1, but the folders after it are still reported.
        if (children.empty()) {
            say(userText("Report", "%1: %2"), {given, error});
            status = 1;
        }
        for (const std::string& folder : children) {
            const std::string settingsPath = (fs::path(folder) / settingsFileName).string();
            const Settings settings = readSettings(settingsPath, error, language);
            const FolderSummaries summaries = folderSummaries(
                folder, {settings.playerA, settings.playerE}, today, settings.practiceMistakes, keptFolder);
            // A missing journal, damaged lines or a settings problem are only mentioned; they
            // leave the status as it is.
            if (!summaries.found) say(userText("Report", "%1: журнала нет"), {folder});
            if (summaries.damagedLines > 0)
                say(userText("Report", "%1: пропущено повреждённых строк журнала: %2"),
                    {folder, std::to_string(summaries.damagedLines)});
            if (!error.empty()) say(userText("Report", "%1: %2"), {settingsPath, error});
            for (const ChildSummary& row : summaries.rows)
                text += reportLine(row);
        }
    }
    // The output is buffered, so a full disk may show only at the flush; both results are needed
    // to know that the table was written.
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
        say(userText("Report", "таблицу не удалось записать"), {});
        status = 1;
    }
    return status;
}

} // namespace stolbik
