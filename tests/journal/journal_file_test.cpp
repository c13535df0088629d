// The journal file: its lines, how it is appended to, what a failure does, and how it is read back.
#include "JournalEntries.h"
#include "JournalFolder.h"
#include "journal/JournalFile.h"
#include "journal/JournalReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace stolbik;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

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
    for (int i = 0; i < 25; ++i)
        e.wrongGiven.push_back(std::to_string(i));
    const auto read = parseLine(formatLine(e));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->wrongAnswers, 25);
    EXPECT_EQ(read->wrongGiven, std::vector<std::string>(e.wrongGiven.begin(), e.wrongGiven.begin() + 20));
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
    EXPECT_EQ(reading.entries[1].wrongGiven, (std::vector<std::string>{"8", "-8"}));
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
