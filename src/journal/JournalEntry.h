#pragma once

#include "base/GivenAnswers.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stolbik {

// The operation of a multiplication task in memory; the file writes it "×" (UTF-8), both in the operation
// field and between the numbers of the task ("47 × 3").
inline constexpr char multiplicationSign = 'x';

// One solved task as the journal keeps it.
struct JournalEntry {
    std::chrono::local_seconds when{}; // local wall-clock date and time of the right answer
    char player = 'A';                 // 'A' or 'E'
    char operation = '+'; // '+' addition, '-' subtraction, multiplicationSign multiplication, ':' division
    int level = 1;
    std::int32_t first = 0; // the task is "first operation second"
    std::int32_t second = 0;
    std::int32_t answer = 0;
    std::int32_t remainder = 0; // division: the answer field reads "24 ост. 1"; 0 writes "24" alone
    int wrongAnswers = 0;       // wrong answers confirmed before the right one
    bool helpUsed = false;
    int seconds = 0; // from the task appearing to the right answer, whole seconds
    int points = 0;  // earned by this answer
    std::int32_t scoreAfter = 0;
    // The wrong answers confirmed before the right one, in their order, at most maxWrongGiven of them,
    // each as the child wrote it: the answer row's digits from the first one written, an empty cell as
    // "_" ("2_536"), for division the quotient and "ост." and the remainder joined ("23ост.5").
    // Lines written before the journal kept them have none, however many wrongAnswers says. Held as the
    // line writes them, separated by spaces.
    GivenAnswers wrongGiven;

    bool operator==(const JournalEntry&) const = default;
};

// The file format: UTF-8 with a byte-order mark, a header row, fields separated by semicolons,
// the operation "+", "-" or "×",
// one line per task ending in "\n". No field ever holds a separator, a quote or a line break, so
// nothing is quoted. The date is "YYYY-MM-DD HH:MM:SS" (ISO 8601 with a space, which spreadsheets
// read as a date and time; the reader also takes the "T" form). The last field, the wrong answers
// given, holds them separated by spaces ("655 6_5 23ост.5"), or nothing; lines of the first format end before
// it, with one field less, and are read as ever.
inline constexpr std::string_view journalFileName = "journal.csv";
inline constexpr std::string_view journalOldFileName = "journal-old.csv";
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
inline constexpr char fieldSeparator = ';';
extern const std::string_view journalHeader; // the header row, without its line break
// The header row of the first format, still met at the top of journals begun before the last field.
extern const std::string_view journalHeaderBeforeWrongGiven;
inline constexpr std::size_t maxWrongGiven = 20;

// The local wall-clock time now, to the second.
std::chrono::local_seconds localNow();

std::string formatDateTime(std::chrono::local_seconds when);
std::optional<std::chrono::local_seconds> parseDateTime(std::string_view text);

std::string formatLine(const JournalEntry& entry); // ends in "\n"
// A line as formatLine writes it (its "\n" or "\r\n" may be there or not); nullopt for anything else, the
// header row included: a field missing or extra, a number out of range, a task whose answer is wrong.
std::optional<JournalEntry> parseLine(std::string_view line);

// Reads the lines of a journal in their order, each as parseLine does, and each straight into its
// place: the date of a line is worked out once for all the lines of its day that follow.
class JournalLineReader {
  public:
    // The line's entry appended to entries; false, with entries as they were, for anything else.
    bool append(std::string_view line, std::vector<JournalEntry>& entries);
    // The line that begins at `line`, read in one pass with its line break where it is written as the
    // game writes it: its entry appended, and the start of the next line returned. nullptr, with
    // entries as they were, for any other line, which append then reads. The line must end in a "\n"
    // at or before lastBreak: the reading stops at that "\n" without checking where the text ends.
    const char* appendWritten(const char* line, const char* lastBreak, std::vector<JournalEntry>& entries);

    struct Day {
        char text[10] = {}; // "YYYY-MM-DD"
        std::chrono::local_days day{};
        bool known = false;
    };

  private:
    Day day_;
};

} // namespace stolbik
