// The journal file: its lines, how it is appended to, what a failure does, and how it is read back.
#include "JournalEntries.h"
#include "JournalFolder.h"
#include "journal/JournalFile.h"
#include "journal/JournalReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace stolbik;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace chr = std::chrono;

namespace {

const std::string header = std::string(byteOrderMark) + std::string(journalHeader) + "\n";

// The error stream of a journal, kept in a temporary file.
struct ErrorStream {
    ErrorStream() : file(std::tmpfile()) {}
    ~ErrorStream() { std::fclose(file); }
    std::string text() const {
        std::fflush(file);
        std::string all;
        std::rewind(file);
        for (int c; (c = std::fgetc(file)) != EOF;)
            all += char(c);
        return all;
    }
    int lines() const {
        const std::string all = text();
        return int(std::count(all.begin(), all.end(), '\n'));
    }
    std::FILE* file;
};

} // namespace

TEST(JournalLine, HoldsTheFieldsInTheirOrderSeparatedBySemicolons) {
    auto e = entryAt(at("2026-12-16 10:15:03"), 'A', '-', 3, 47, 38, 2, false, 14, 3, 57);
    e.wrongGiven = {"19", "1_9"};
    EXPECT_EQ(formatLine(e), "2026-12-16 10:15:03;A;-;3;47 - 38;9;2;0;14;3;57;19 1_9\n");
    EXPECT_EQ(parseLine(formatLine(e)), e);
    const auto helped = entryAt(at("2027-01-02 08:05:09"), 'E', '+', 5, 450, 275, 0, true, 61, 0, 2147483647);
    EXPECT_EQ(formatLine(helped), "2027-01-02 08:05:09;E;+;5;450 + 275;725;0;1;61;0;2147483647;\n");
    EXPECT_EQ(parseLine(formatLine(helped)), helped);
    const auto times =
        entryAt(at("2027-01-03 09:00:00"), 'A', multiplicationSign, 5, 405, 36, 2, false, 95, 5, 300);
    EXPECT_EQ(formatLine(times), "2027-01-03 09:00:00;A;×;5;405 × 36;14580;2;0;95;5;300;\n");
    EXPECT_EQ(parseLine(formatLine(times)), times);
}

TEST(JournalLine, ADivisionKeepsItsRemainderInTheAnswerField) {
    auto e = entryAt(at("2026-12-16 10:15:03"), 'A', ':', 3, 97, 4, 0, false, 40, 3, 60);
    e.answer = 24;
    e.remainder = 1;
    EXPECT_EQ(formatLine(e), "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост. 1;0;0;40;3;60;\n");
    EXPECT_EQ(parseLine(formatLine(e)), e);
    // The wrong answers as written: the quotient, "ост." and the remainder, a gap as "_".
    e.wrongAnswers = 3;
    e.wrongGiven = {"23ост.5", "2_ост.1", "24ост._"};
    EXPECT_EQ(formatLine(e),
              "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост. 1;3;0;40;3;60;23ост.5 2_ост.1 24ост._\n");
    EXPECT_EQ(parseLine(formatLine(e)), e);
    // Each answer read back on its own, from a line alone and from a journal's text.
    JournalReading reading;
    readJournalText(std::string(byteOrderMark) + std::string(journalHeader) + "\n" + formatLine(e), reading);
    ASSERT_EQ(reading.entries.size(), 1u);
    for (const GivenAnswers& given : {parseLine(formatLine(e))->wrongGiven, reading.entries[0].wrongGiven})
        EXPECT_THAT(std::vector<std::string_view>(given.begin(), given.end()),
                    ::testing::ElementsAre("23ост.5", "2_ост.1", "24ост._"));
    e.wrongAnswers = 0;
    e.wrongGiven.clear();
    e.first = 96;
    e.remainder = 0;
    EXPECT_EQ(formatLine(e), "2026-12-16 10:15:03;A;:;3;96 : 4;24;0;0;40;3;60;\n");
    EXPECT_EQ(parseLine(formatLine(e)), e);
    for (const char* line : {
             "2026-12-16 10:15:03;A;:;3;97 : 4;24;0;0;40;3;60",        // the remainder left out
             "2026-12-16 10:15:03;A;:;3;97 : 4;23 ост. 5;0;0;40;3;60", // a remainder not below the divisor
             "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост. 0;0;0;40;3;60", // "ост. 0" is never written
             "2026-12-16 10:15:03;A;:;3;0 : 0;0;0;0;40;3;60",          // by zero
             "2026-12-16 10:15:03;A;-;3;97 - 4;93 ост. 1;0;0;40;3;60", // a remainder on a subtraction
             "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост. 1;1;0;40;3;60;23 ост. 5", // spaces inside an answer
             "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост. 1;1;0;40;3;60;2x",        // not digits and gaps
             "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост. 1;1;0;40;3;60;ост.5",     // no quotient
         })
        EXPECT_FALSE(parseLine(line)) << line;
}

TEST(JournalLine, KeepsAtMostTheFirstTwentyWrongAnswersGiven) {
    auto e = entryAt(at("2026-12-16 10:15:03"), 'A', '+', 1, 2, 3, 25);
    GivenAnswers first20;
    for (int i = 0; i < 25; ++i) {
        e.wrongGiven.push_back(std::to_string(i));
        if (i < 20) first20.push_back(std::to_string(i));
    }
    const auto read = parseLine(formatLine(e));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->wrongAnswers, 25);
    EXPECT_EQ(read->wrongGiven, first20);
}

// Journals written before the wrong answers were kept: their lines end one field earlier.
TEST(JournalLine, ReadsLinesWithoutTheWrongAnswersGivenAsEver) {
    const auto e = entryAt(at("2026-12-16 10:15:03"), 'A', '-', 3, 47, 38, 1, false, 14, 3, 57);
    EXPECT_EQ(parseLine("2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57"), e);
    JournalReading reading;
    readJournalText(std::string(byteOrderMark) +
                        "Дата и время;Игрок;Действие;Уровень;Пример;Ответ;Ошибок до ответа;Подсказка;Секунд;"
                        "Очков получено;Очков всего\n"
                        "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57\n" +
                        std::string(journalHeader) +
                        "\n2026-12-16 10:16:03;A;-;3;47 - 38;9;2;0;14;3;60;8 -8\n",
                    reading);
    EXPECT_EQ(reading.damagedLines, 0);
    ASSERT_EQ(reading.entries.size(), 2u);
    EXPECT_EQ(reading.entries[0], e);
    // Numbers as the journal kept them before the answers were kept as written, a minus included.
    EXPECT_EQ(reading.entries[1].wrongGiven, (GivenAnswers{"8", "-8"}));
}

TEST(JournalLine, ReadsNumbersToTheEndsOfTheirRanges) {
    auto e = entryAt(at("2026-12-16 10:15:03"), 'A', '-', 9, 47, 38, 1, false, 14, 3, -2147483647 - 1);
    EXPECT_EQ(parseLine("2026-12-16 10:15:03;A;-;9;47 - 38;9;1;0;14;3;-2147483648"), e);
    e.scoreAfter = 2147483647;
    EXPECT_EQ(parseLine("2026-12-16 10:15:03;A;-;9;0047 - 38;9;1;0;14;3;2147483647"), e);
}

TEST(JournalLine, AcceptsTheIsoTFormAndAWindowsLineEnd) {
    const auto e = entryAt(at("2026-12-16 10:15:03"), 'A', '-', 3, 47, 38, 1, false, 14, 3, 57);
    EXPECT_EQ(parseLine("2026-12-16T10:15:03;A;-;3;47 - 38;9;1;0;14;3;57"), e);
    EXPECT_EQ(parseLine("2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57\r"), e);
}

TEST(JournalLine, RejectsEveryDamagedLine) {
    for (const char* line : {
             "",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3",            // a field missing
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57;8;1",     // one too many
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57;8 7",     // more given than wrong answers
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;2;0;14;3;57;8  7",    // two blanks
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57;8 ",      // a blank at the end
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57;x",       // not a number
             "2026-12-16 10:15;A;-;3;47 - 38;9;1;0;14;3;57",            // no seconds
             "2026-02-30 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57",         // no such day
             "2026-12-16 24:15:03;A;-;3;47 - 38;9;1;0;14;3;57",         // no such hour
             "2026-12-16 10:15:03;B;-;3;47 - 38;9;1;0;14;3;57",         // no such player
             "2026-12-16 10:15:03;A;*;3;47 * 38;9;1;0;14;3;57",         // no such operation
             "2026-12-16 10:15:03;A;-;3;47 + 38;9;1;0;14;3;57",         // the task's sign is not the line's
             "2026-12-16 10:15:03;A;×;3;47 × 38;85;1;0;14;3;57",        // a sum is no product
             "2026-12-16 10:15:03;A;x;3;47 x 38;1786;1;0;14;3;57",      // the letter is not the sign
             "2026-12-16 10:15:03;A;-;3;47 - 38;10;1;0;14;3;57",        // a wrong answer
             "2026-12-16 10:15:03;A;-;0;47 - 38;9;1;0;14;3;57",         // level 0
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;-1;0;14;3;57",        // wrong answers below 0
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;2;14;3;57",         // help neither 0 nor 1
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;-4;3;57",         // seconds below 0
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;9999999999", // beyond 32 bits
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;18446744073709551673", // 57 beyond 64 bits
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;2147483648",           // one past the largest
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;+57",                  // a plus sign
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;-",                    // a sign alone
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;;57",                    // a number left out
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14 ;3;57",                  // a blank in a number
             "2026-12-16 10:15:03;A;-;3;4x - 38;9;1;0;14;3;57",                   // not a number
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57\"",                 // a stray quote
             "2026-12-16 10:15:03,A,-,3,47 - 38,9,1,0,14,3,57",                   // commas
         })
        EXPECT_FALSE(parseLine(line)) << line;
    EXPECT_FALSE(parseLine(journalHeader));
}

namespace {

// A journal's text read line by line with parseLine: what reading it whole is to give.
JournalReading lineByLine(std::string_view text) {
    JournalReading reading;
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line == journalHeader || line == journalHeaderBeforeWrongGiven) continue;
        if (const auto entry = parseLine(line))
            reading.entries.push_back(*entry);
        else
            ++reading.damagedLines;
    }
    return reading;
}

// The text read whole from a buffer that goes on after it with a digit and a line break, as a part of a
// larger one may:
// nothing after the text's end is to be read.
JournalReading readWhole(const std::string& text) {
    const std::string buffer = text + "1\n";
    JournalReading reading;
    readJournalText(std::string_view(buffer.data(), text.size()), reading);
    return reading;
}

} // namespace

// Lines written as the game writes them are read in one pass each, any other line on its own: each
// line, wherever it stands (between others, with a Windows line end, last with or without its break),
// reads as that line alone does.
TEST(JournalText, ReadsEveryLineAsThatLineAlone) {
    const std::string good = "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57;19\n";
    const std::string division = "2026-12-16 10:15:04;E;:;3;97 : 4;24 ост. 1;2;0;40;3;60;23ост.5 2_ост.1\n";
    const std::string lines[] = {
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;0;0;14;3;57;",         // no wrong answer
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;0;0;14;3;57",          // the first format
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;2;0;14;3;57;8 -8",     // an old journal's minus
             "2026-12-31 23:59:59;E;+;5;450 + 275;725;0;1;61;0;2147483647;", // a year's last second
             "2027-01-01 00:00:00;E;+;5;450 + 275;725;0;1;61;0;-2147483648;",
             "2024-02-29 12:00:00;A;×;5;405 × 36;14580;2;0;95;5;300;1_580 14480",
             "2025-02-29 12:00:00;A;-;3;47 - 38;9;0;0;14;3;57;",         // no such day
             "2026-04-31 12:00:00;A;-;3;47 - 38;9;0;0;14;3;57;",
             "2026-12-16T10:15:03;A;-;3;47 - 38;9;0;0;14;3;57;",
             "2026-12-16 10:15:60;A;-;3;47 - 38;9;0;0;14;3;57;",
             "2026-12-16 1O:15:03;A;-;3;47 - 38;9;0;0;14;3;57;",
             "2026-12-16 10:15.03;A;-;3;47 - 38;9;0;0;14;3;57;",
             "2026-12-16 10:15:03 A;-;3;47 - 38;9;0;0;14;3;57;",
             "2026-12-16 10:15:03;A;:;1;7 : 7;1;0;0;5;1;1;",
             "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост. 1;1;0;40;3;60;-23ост.5",
             "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост. 1;1;0;40;3;60;23ост.",
             "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост 1;1;0;40;3;60;",
             "2026-12-16 10:15:03;A;:;3;97 : 4;24 ост. 01;1;0;40;3;60;",
             "2026-12-16 10:15:03;A;-;3;0000000000047 - 38;9;0;0;14;3;57;", // long numbers
             "2026-12-16 10:15:03;A;-;03;47 - 38;9;0;0;14;3;57;",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;0;0;14;3;0000000000000000057",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;0;0;14;3;18446744073709551673",
             "2026-12-16 10:15:03;A;-;3;4294967343 - 4294967334;9;0;0;14;3;57",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;0;0;14;3;-0",
             "2026-12-16 10:15:03;A;-;3;38 - 47;-9;0;0;14;3;57;",
             "2026-12-16 10:15:03;A;-;3;47 - 38;-0009;0;0;14;3;57;",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;21;0;14;3;57;1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;21;0;14;3;57;1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;2;0;14;3;57;8 7 6",     // more given than wrong answers
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;2;0;14;3;57;8  7",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;2;0;14;3;57;8 ",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;2;0;14;3;57; 8",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;2;0;14;3;57;8\t7",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57;;",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57\r",          // a break of its own left over
             "2026-12-16 10:15:03;A;-;3;47 + 38;9;1;0;14;3;57;",
             "2026-12-16 10:15:03;A;×;3;47 x 38;1786;1;0;14;3;57;",
             "2026-12-16 10:15:03;A;\xC3;3;47 \xC3 38;1786;1;0;14;3;57;",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;2;14;3;57;",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;10;57;",
             "2026-12-16 10:15:03;A;-;10;47 - 38;9;1;0;14;3;57;",
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57;8",        // where the text ends:
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3",             //   at any field
             "2026-12-16 10:15:03;A;-;3;47 - 3",
             "2026-12-16 10:15:03;A",
             "2026-12-16 10:1",
             std::string("2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57;1\0", 51),
             "2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57;1ост.2",
             "x",
             ";",
    };
    for (const std::string& line : lines) {
        for (const std::string& text :
             {good + line + "\n" + division, good + line + "\r\n" + good, good + line + "\r\r\n" + division,
              division + line, line, std::string(journalHeader) + "\n" + line + "\n"}) {
            const JournalReading expected = lineByLine(text), read = readWhole(text);
            EXPECT_EQ(read.entries, expected.entries) << text;
            EXPECT_EQ(read.damagedLines, expected.damagedLines) << text;
        }
    }
}

// A generated journal with a share of its lines damaged at random reads whole as line by line.
TEST(JournalText, AGeneratedJournalWithDamagedLinesReadsAsLineByLine) {
    std::uint32_t state = 29;
    const auto draw = [&state](std::uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    const char operations[] = {'-', '+', multiplicationSign, ':'};
    const std::string inserted[] = {"0", "9", "-", " ", ";", "\r", "\n", "_", ":", "×", "ост.", " ост. ", "A",
                                    "\xC3", "00000000000", "2147483648", std::string(1, '\0')};
    std::string text = std::string(byteOrderMark) + std::string(journalHeader) + "\n";
    for (int i = 0; i < 20000; ++i) {
        JournalEntry e;
        e.when = at("2026-12-31 20:00:00") + chr::seconds{i * 37};
        e.player = draw(2) == 0 ? 'A' : 'E';
        e.operation = operations[draw(4)];
        e.level = int(draw(9)) + 1;
        e.second = std::int32_t(draw(20)) + 1;
        e.answer = std::int32_t(draw(100000));
        e.remainder = e.operation == ':' ? std::int32_t(draw(std::uint32_t(e.second))) : 0;
        e.first = e.operation == '+'                  ? e.answer - e.second
                  : e.operation == '-'                ? e.answer + e.second
                  : e.operation == multiplicationSign ? e.answer
                                                      : e.answer * e.second + e.remainder;
        if (e.operation == multiplicationSign) e.second = 1;
        e.wrongAnswers = int(draw(4));
        for (int w = 0; w < e.wrongAnswers && draw(4) != 0; ++w)
            e.wrongGiven.push_back(e.operation == ':' ? "1_" + std::to_string(w) + "ост.2" : std::to_string(w) + "_5");
        e.helpUsed = draw(2) == 0;
        e.seconds = int(draw(1000));
        e.points = int(draw(10));
        e.scoreAfter = std::int32_t(draw(3000000)) - 1000;
        std::string line = formatLine(e);
        if (draw(3) == 0) {
            const std::size_t at = draw(std::uint32_t(line.size()));
            if (draw(2) == 0)
                line.erase(at, draw(3) + 1);
            else
                line.insert(at, inserted[draw(std::size(inserted))]);
        }
        if (draw(10) == 0) line.insert(line.size() - 1, "\r");
        text += line;
    }
    for (const std::size_t end : {text.size(), text.size() - 1, text.size() - 20}) {
        const std::string part = text.substr(0, end);
        const JournalReading expected = lineByLine(part), read = readWhole(part);
        EXPECT_GT(expected.entries.size(), 12000u);
        EXPECT_GT(expected.damagedLines, 3000);
        EXPECT_EQ(read.damagedLines, expected.damagedLines);
        ASSERT_EQ(read.entries.size(), expected.entries.size());
        for (std::size_t i = 0; i < read.entries.size(); ++i)
            ASSERT_EQ(read.entries[i], expected.entries[i]) << "entry " << i;
    }
}

class JournalWriting : public JournalFolder {
  protected:
    JournalFile journal(std::int64_t limit = JournalFile::sizeLimitBytes) {
        return JournalFile(folder, limit, errors.file);
    }
    ErrorStream errors;
    const JournalEntry first = entryAt(at("2026-12-16 10:15:03"), 'A', '-', 3, 47, 38, 1, false, 14, 3, 57);
    const JournalEntry second = entryAt(at("2026-12-16 10:16:00"), 'A', '-', 3, 60, 8, 0, true, 40, 3, 60);
};

TEST_F(JournalWriting, ANewJournalStartsWithTheMarkAndTheHeaderAndEachTaskAddsOneLine) {
    JournalFile file = journal();
    file.record(first);
    EXPECT_EQ(read("journal.csv"), header + formatLine(first));
    file.record(second);
    EXPECT_EQ(read("journal.csv"), header + formatLine(first) + formatLine(second));
    EXPECT_EQ(errors.text(), "");
}

TEST_F(JournalWriting, AppendsToWhatIsThereAndStartsALineOfItsOwnAfterABrokenOne) {
    write("journal.csv", header + formatLine(first) + "2026-12-16 10:15:40;A;-;3;8");
    journal().record(second);
    EXPECT_EQ(read("journal.csv"),
              header + formatLine(first) + "2026-12-16 10:15:40;A;-;3;8\n" + formatLine(second));
    const JournalReading reading = readJournal(folder);
    EXPECT_THAT(reading.entries, ElementsAre(first, second));
    EXPECT_EQ(reading.damagedLines, 1);
}

TEST_F(JournalWriting, AFullDiskLeavesTheJournalAsItWasAndSaysSoOnce) {
    JournalFile file = journal();
    file.record(first);
    const std::string before = read("journal.csv");

    // A file size limit makes a write fail the way a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = before.size() + 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    file.record(second);
    file.record(second);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);

    EXPECT_EQ(read("journal.csv"), before); // no half line left behind
    EXPECT_EQ(errors.lines(), 1);
    EXPECT_THAT(errors.text(), HasSubstr("journal.csv: пример не записан ("));

    file.record(second); // room again: written, and the next failure is reported anew
    EXPECT_EQ(read("journal.csv"), before + formatLine(second));
    EXPECT_EQ(errors.lines(), 1);
}

TEST_F(JournalWriting, NeverWritesThroughALinkNorIntoAnythingButARegularFile) {
    write("elsewhere.txt", "keep me");
    std::filesystem::create_symlink(path("elsewhere.txt"), path("journal.csv"));
    journal().record(first);
    EXPECT_EQ(read("elsewhere.txt"), "keep me");
    EXPECT_THAT(errors.text(), HasSubstr("это ссылка, через неё журнал не пишется"));

    std::filesystem::remove(path("journal.csv"));
    ASSERT_EQ(::mkfifo(path("journal.csv").c_str(), 0600), 0);
    journal().record(first); // returns at once instead of waiting for a reader
    std::filesystem::remove(path("journal.csv"));
    std::filesystem::create_directory(path("journal.csv"));
    journal().record(first);
    EXPECT_EQ(errors.lines(), 3);
}

TEST_F(JournalWriting, PastTheBoundTheJournalBecomesTheOldOneAndANewOneBegins) {
    std::vector<JournalEntry> written;
    for (int i = 0; i < 7; ++i)
        written.push_back(entryAt(at("2026-12-16 10:15:03") + std::chrono::minutes{i}, 'E', '+', 1, i, 10));
    const std::int64_t limit = std::int64_t(header.size() + 2 * formatLine(written[0]).size());
    JournalFile file = journal(limit);
    for (const JournalEntry& e : written)
        file.record(e);
    // 2 lines fill a journal; the third starts a new one, the fifth and the seventh again.
    EXPECT_EQ(read("journal-old.csv"), header + formatLine(written[4]) + formatLine(written[5]));
    EXPECT_EQ(read("journal.csv"), header + formatLine(written[6]));
    EXPECT_THAT(readJournal(folder).entries, ElementsAre(written[4], written[5], written[6]));
    EXPECT_EQ(errors.text(), "");
}

TEST_F(JournalWriting, WhereTheOldJournalCannotBeReplacedItGrowsToAHardStop) {
    std::filesystem::create_directories(path("journal-old.csv/kept"));
    const std::int64_t limit = std::int64_t(header.size() + formatLine(first).size());
    JournalFile file = journal(limit);
    for (int i = 0; i < 30; ++i) // 4 times the bound is some 13 lines
        file.record(first);
    EXPECT_LE(std::int64_t(read("journal.csv").size()), 4 * limit + std::int64_t(formatLine(first).size()));
    EXPECT_THAT(errors.text(), HasSubstr("переименовать его в journal-old.csv не удаётся: под этим именем папка, а не файл"));
    EXPECT_EQ(errors.lines(), 1);
}

TEST_F(JournalWriting, AMissingJournalReadsAsNone) {
    const JournalReading reading = readJournal(folder);
    EXPECT_FALSE(reading.found);
    EXPECT_TRUE(reading.entries.empty());
    EXPECT_EQ(reading.damagedLines, 0);
}

TEST_F(JournalWriting, ReadingSkipsDamagedLinesAndKeepsTheRest) {
    write("journal.csv", header + formatLine(first) + "\n" + "garbage;;;\r\n" +
                             std::string("2026-12-16 10:15:03;A;-;3;47 - 38;9;1;0;14;3;57\r\n") +
                             std::string(journalHeader) + "\n" + std::string("\0\0\0", 3) + "\n" +
                             formatLine(second));
    const JournalReading reading = readJournal(folder);
    EXPECT_TRUE(reading.found);
    EXPECT_THAT(reading.entries, ElementsAre(first, first, second));
    EXPECT_EQ(reading.damagedLines, 2);
    EXPECT_FALSE(reading.partial);
}

TEST_F(JournalWriting, ReadingTakesOnlyRegularFilesAndTheTailOfAHugeOne) {
    ASSERT_EQ(::mkfifo(path("journal-old.csv").c_str(), 0600), 0); // would block a plain open
    std::string huge = header;
    while (huge.size() <= std::size_t(readLimitBytes) + 100)
        huge += formatLine(first);
    huge += formatLine(second);
    write("journal.csv", huge);
    const JournalReading reading = readJournal(folder);
    EXPECT_EQ(reading.damagedLines, 0); // the cut-off line at the start is not counted
    ASSERT_FALSE(reading.entries.empty());
    EXPECT_EQ(reading.entries.back(), second);
    EXPECT_TRUE(reading.partial) << "the reader says that it left out the start";
    EXPECT_LT(reading.entries.size() * formatLine(first).size(), std::size_t(readLimitBytes) + 1);
}
