// What the parents' window says of a child's repeated mistakes: the child's own latest task worked both
// ways, since when, and the overcome ones after the ones still seen.
#include "JournalEntries.h"
#include "progress/MistakeNotes.h"

#include <gtest/gtest.h>

using namespace stolbik;
namespace chr = std::chrono;

namespace {

// Builds a task of player A at level 3 with one wrong answer repeated. The count given to entryAt
// and the length of wrongGiven both come from times, so the two agree.
JournalEntry wrong(const std::string& when, char op, int first, int second, const std::string& written,
                   int times = 1) {
    JournalEntry e = entryAt(at(when), 'A', op, 3, first, second, times);
    for (int i = 0; i < times; ++i)
        e.wrongGiven.push_back(written);
    return e;
}

TEST(MistakeNotes, TheChildsOwnLatestTaskBothWaysAndSinceWhen) {
    // A's three answers lower no digit after the borrow: 143 - 28 is 115, written 125. The last
    // task, 68 - 45, needs no borrow, so it is no chance to make the mistake.
    const std::vector<JournalEntry> entries{
        wrong("2026-12-01 10:00:00", '-', 143, 28, "125"), wrong("2026-12-03 10:00:00", '-', 152, 37, "125"),
        entryAt(at("2026-12-04 10:00:00"), 'E', '-', 3, 152, 37), // the other player's
        wrong("2026-12-05 10:00:00", '-', 261, 45, "226"),
        entryAt(at("2026-12-06 10:00:00"), 'A', '-', 3, 68, 45)};
    const auto notes = mistakeNotes(entries, 'A', '-', false);
    // Stops the test here if the count differs, since reading notes[0] of an empty list is
    // undefined.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].procedure, Procedure::BorrowNoDecrement);
    EXPECT_EQ(notes[0].what, describe(Procedure::BorrowNoDecrement));
    // The sign expected here is the typographic minus, not the hyphen that stands for the
    // operation in the entries.
    EXPECT_EQ(notes[0].task, "261 − 45");
    EXPECT_EQ(notes[0].childs, "226");
    EXPECT_EQ(notes[0].right, "216");
    // The dates are those of the first and the newest wrong answer; the right task of 6 December
    // moves neither.
    EXPECT_EQ(notes[0].since, at("2026-12-01 10:00:00"));
    EXPECT_EQ(notes[0].last, at("2026-12-05 10:00:00"));
    EXPECT_FALSE(notes[0].overcome);
    EXPECT_TRUE(mistakeNotes(entries, 'E', '-', false).empty());
    EXPECT_TRUE(mistakeNotes(entries, 'A', '+', false).empty());
}

TEST(MistakeNotes, DivisionWithItsRemainderAndTheRowsOfAMultiplication) {
    // 97 : 4 = 23 ост. 5, kept as written.
    const std::vector<JournalEntry> division{wrong("2026-12-01 10:00:00", ':', 97, 4, "23ост.5"),
                                             wrong("2026-12-02 10:00:00", ':', 87, 4, "20ост.7"),
                                             wrong("2026-12-03 10:00:00", ':', 59, 4, "13ост.7")};
    const auto divided = mistakeNotes(division, 'A', ':', false);
    ASSERT_EQ(divided.size(), 1u);
    // Each written answer still adds up, 13 * 4 + 7 = 59, but its remainder is not below the
    // divisor 4.
    EXPECT_EQ(divided[0].procedure, Procedure::RemainderNotLess);
    EXPECT_EQ(divided[0].task, "59 : 4");
    EXPECT_EQ(divided[0].childs, "13 ост. 7");
    EXPECT_EQ(divided[0].right, "14 ост. 3");

    // The second row is added without its shift: 47 * 36 gives 282 + 141 = 423 instead of 282 +
    // 1410 = 1692.
    const std::vector<JournalEntry> product{wrong("2026-12-01 10:00:00", multiplicationSign, 47, 36, "423"),
                                            wrong("2026-12-02 10:00:00", multiplicationSign, 52, 43, "364"),
                                            wrong("2026-12-03 10:00:00", multiplicationSign, 63, 21, "189")};
    const auto notes = mistakeNotes(product, 'A', multiplicationSign, false);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].task, "63 × 21");
    EXPECT_EQ(notes[0].childs, "189");
    EXPECT_EQ(notes[0].right, "1323");
    // The entry holds only the answer 189, so both rows have to be worked out from the task.
    EXPECT_EQ(notes[0].childRows, "63 + 126 = 189");
    EXPECT_EQ(notes[0].rightRows, "63 + 1260 = 1323");
}

TEST(MistakeNotes, OvercomeOnesComeAfterTheOnesStillSeen) {
    // The carry dropped, three times on each task: more wrong answers than the one still seen.
    std::vector<JournalEntry> entries{wrong("2026-12-01 10:00:00", '+', 57, 68, "115", 3),
                                      wrong("2026-12-01 10:01:00", '+', 38, 47, "75", 3),
                                      wrong("2026-12-01 10:02:00", '+', 29, 36, "55", 3)};
    // 48 + 35 carries from the units (8 + 5 = 13), so each of these ten right answers is a carry
    // not forgotten.
    for (int i = 0; i < 10; ++i)
        entries.push_back(entryAt(at("2026-12-02 10:00:00") + chr::minutes{i}, 'A', '+', 3, 48, 35));
    // Then the whole sum of each column written, on most tasks since (a share of its chances enough to
    // name it).
    for (int i = 0; i < 7; ++i)
        entries.push_back(wrong("2026-12-03 10:0" + std::to_string(i) + ":00", '+', 57, 68, "1115"));
    const auto notes = mistakeNotes(entries, 'A', '+', false);
    ASSERT_EQ(notes.size(), 2u);
    // Nine answers dropped the carry and seven wrote 1115 (units 15, tens 11), so ordering by
    // count alone would turn these two round.
    EXPECT_EQ(notes[0].procedure, Procedure::CarryWrittenInPlace);
    EXPECT_FALSE(notes[0].overcome);
    EXPECT_EQ(notes[1].procedure, Procedure::CarryForgotten);
    EXPECT_TRUE(notes[1].overcome);
    EXPECT_NE(notes[1].overcomeWhy, MistakeNote::Why::None);
}

} // namespace
