#include "Draws.h"
#include "exercise/Division.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace stolbik;

namespace {

constexpr int drawsPerLevel = 20000;

struct Shape {
    std::uint8_t level;
    std::int32_t dividendLo, dividendHi, divisorLo, divisorHi;
    bool remainder;
};

// The shape of every level, as the README states it.
const Shape shapes[] = {
    {1, 20, 99, 2, 9, false},     {2, 100, 999, 2, 9, false},    {3, 100, 9999, 2, 9, true},
    {4, 100, 999, 11, 99, false}, {5, 1000, 9999, 11, 99, true},
};

TEST(DivisionLevels, EveryDrawIsInRangeAndOfItsLevelsShape) {
    for (const Shape& shape : shapes) {
        SCOPED_TRACE("level " + std::to_string(shape.level));
        SeededRandom random(shape.level);
        int zeroInsideQuotients = 0, threeDigit = 0, fourDigit = 0, withRemainder = 0;
        for (int i = 0; i < drawsPerLevel; ++i) {
            const DivisionTask t = drawDivision(shape.level, random);
            ASSERT_EQ(t.dividend, t.divisor * t.quotient + t.remainder);
            ASSERT_GE(t.dividend, shape.dividendLo);
            ASSERT_LE(t.dividend, shape.dividendHi);
            ASSERT_GE(t.divisor, shape.divisorLo);
            ASSERT_LE(t.divisor, shape.divisorHi);
            ASSERT_GE(t.quotient, 2);
            ASSERT_GE(t.remainder, 0);
            ASSERT_LT(t.remainder, t.divisor);
            if (shape.level == 1 || shape.level == 4) {
                // Two steps at least: 672 : 32, never the one step of 360 : 90.
                ASSERT_GE(digitCount(t.quotient), 2) << t.dividend << " : " << t.divisor;
            }
            zeroInsideQuotients += zeroInside(t.quotient);
            withRemainder += t.remainder > 0;
            threeDigit += digitCount(t.dividend) == 3;
            fourDigit += digitCount(t.dividend) == 4;
        }
        // Remainders only where the level has them, and there in every task.
        EXPECT_EQ(withRemainder, shape.remainder ? drawsPerLevel : 0);
        if (shape.level == 2) {
            // "Sometimes": about one task in three is made with a 0 inside, more come by chance.
            EXPECT_GT(zeroInsideQuotients, drawsPerLevel / 4);
            EXPECT_LT(zeroInsideQuotients, drawsPerLevel / 2);
        }
        if (shape.level == 3) {
            EXPECT_GT(threeDigit, drawsPerLevel / 3);
            EXPECT_GT(fourDigit, drawsPerLevel / 3);
        }
    }
}

TEST(DivisionLevels, ALevelWithoutARowDrawsNoTask) {
    SeededRandom random(1);
    for (std::uint8_t level : {0, 6, 9})
        EXPECT_FALSE(drawDivision(level, random).onBoard());
}

TEST(DivisionLevels, ZeroInsideMeansNeitherFirstNorLastDigit) {
    EXPECT_TRUE(zeroInside(102));
    EXPECT_TRUE(zeroInside(1050));
    EXPECT_FALSE(zeroInside(120));
    EXPECT_FALSE(zeroInside(10));
    EXPECT_FALSE(zeroInside(111));
}

// Working lines as "P8@0": P a product, R what is left with the digits brought down, @ the dividend digit
// under which the line ends.
std::string written(const DivisionTask& t) {
    std::string text;
    for (const WorkingRow& row : workingRows(t)) {
        if (!text.empty()) text += ' ';
        text += (row.kind == WorkingRow::Kind::Product ? "P" : "R") + std::to_string(row.value) + "@" +
                std::to_string(row.lastDigit);
    }
    return text;
}

TEST(DivisionWorking, LinesAreWrittenAsAtSchool) {
    struct Case {
        DivisionTask task;
        const char* lines;
    } cases[] = {
        {{96, 4, 24, 0}, "P8@0 R16@1 P16@1 R0@1"},
        {{97, 4, 24, 1}, "P8@0 R17@1 P16@1 R1@1"},
        // The first incomplete dividend takes two digits when the first is smaller than the divisor.
        {{156, 6, 26, 0}, "P12@1 R36@2 P36@2 R0@2"},
        // A 0 inside the quotient writes no product: the next digit comes down into the same line.
        {{816, 4, 204, 0}, "P8@0 R16@2 P16@2 R0@2"},
        {{2007, 2, 1003, 1}, "P2@0 R7@3 P6@3 R1@3"},
        // A 0 at the end of the quotient: the last digit comes down and is the remainder line.
        {{720, 8, 90, 0}, "P72@1 R0@2"},
        {{120, 12, 10, 0}, "P12@1 R0@2"},
        {{5207, 52, 100, 7}, "P52@1 R7@3"},
        {{9999, 99, 101, 0}, "P99@1 R99@3 P99@3 R0@3"},
        {{4321, 37, 116, 29}, "P37@1 R62@2 P37@2 R251@3 P222@3 R29@3"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.task.dividend, c.task.divisor * c.task.quotient + c.task.remainder);
        EXPECT_EQ(written(c.task), c.lines) << c.task.dividend << " : " << c.task.divisor;
    }
}

TEST(DivisionWorking, EveryDrawnTaskEndsInItsRemainderAndFitsTheBoard) {
    for (const DivisionLevel& level : divisionDraws()) {
        SeededRandom random(100 + level.level);
        for (int i = 0; i < 2000; ++i) {
            const DivisionTask t = drawDivision(level.level, random);
            const std::vector<WorkingRow> rows = workingRows(t);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.back().value, t.remainder) << t.dividend << " : " << t.divisor;
            EXPECT_EQ(rows.back().lastDigit, digitCount(t.dividend) - 1);
            EXPECT_LE(rows.size(), 8u); // the board has eight working lines
            for (const WorkingRow& row : rows)
                EXPECT_GE(row.firstDigit(), 0) << t.dividend << " : " << t.divisor;
        }
    }
}

// A board written as text: the quotient, the remainder and the working lines separated by "|", an
// empty cell as ".", e.g. "24|1|8|17|16|1".
DivisionEntry board(const DivisionTask& t, bool withRemainder, const std::string& text) {
    DivisionEntry e = DivisionEntry::forTask(t, withRemainder);
    std::size_t row = 0, cell = 0;
    for (char c : text) {
        if (c == '|') {
            ++row;
            cell = 0;
            continue;
        }
        if (c != '.') e.rows.at(row).at(cell) = std::string(1, c);
        ++cell;
    }
    return e;
}

TEST(DivisionCheck, TheAnswerAndEveryLineOfTheWorkingDecide) {
    const DivisionTask exact{96, 4, 24, 0}, rest{97, 4, 24, 1}, zero{816, 4, 204, 0},
        twoDigits{5207, 52, 100, 7}, nineNinety{990, 5, 198, 0};
    struct Case {
        const DivisionTask& task;
        bool withRemainder;
        const char* entry;
        bool right;
        std::optional<int> marked; // the working line marked
    } cases[] = {
        {exact, false, "24||8|16|16|0", true, {}},
        {exact, false, "23||8|16|16|0", false, {}},
        {exact, false, "..||8|16|16|0", false, {}},
        {exact, false, ".4||8|16|16|0", false, {}},
        {rest, true, "24|1|8|17|16|1", true, {}},
        {rest, true, "24|.|8|17|16|1", false, {}}, // the remainder is part of the answer
        {rest, true, "24|2|8|17|16|1", false, {}},
        {zero, false, "204||8|16|16|0", true, {}},
        {zero, false, "2.4||8|16|16|0", false, {}}, // a gap is not the 0 inside
        {zero, false, "24.||8|16|16|0", false, {}},
        {twoDigits, true, "100|7.|52|7", true, {}}, // a one-digit remainder in the first of its two cells
        {twoDigits, true, "100|.7|52|7", true, {}},
        {twoDigits, true, "100|07|52|7", false, {}}, // a leading zero is not written
        {twoDigits, true, "10.|7.|52|7", false, {}},
        // A right answer on wrong or missing working is not right; the first such line is marked.
        {nineNinety, false, "198||5|49|44|50|40|0", false, 2}, // 49 - 44: the product should be 45
        {rest, true, "24|1|8|17|..|1", false, 2},              // a line left out
        {rest, true, "24|1|..|..|..|.", false, 0},             // the answer alone
        {rest, true, "24|1|8|1.|16|1", false, 1},              // an unfinished line
        {rest, true, "23|1|9|17|16|1", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const DivisionVerdict v = checkDivision(c.task, board(c.task, c.withRemainder, c.entry));
        EXPECT_EQ(v.right, c.right);
        EXPECT_EQ(v.wrongLine, c.marked);
    }
    EXPECT_FALSE(checkDivision(DivisionTask{}, DivisionEntry{}).right) << "no task on the board";
}

TEST(DivisionCheck, TheAnswerIsKeptAsWritten) {
    const DivisionTask rest{97, 4, 24, 1}, exact{816, 4, 204, 0}, twoDigits{5207, 52, 100, 7};
    EXPECT_EQ(writtenAnswer(board(exact, false, "2.4")), "2_4");
    EXPECT_EQ(writtenAnswer(board(exact, false, "...")), "___");
    EXPECT_EQ(writtenAnswer(board(rest, true, "23|5")), "23ост.5");
    EXPECT_EQ(writtenAnswer(board(rest, true, "23|.")), "23ост._");
    EXPECT_EQ(writtenAnswer(board(twoDigits, true, "100|.7")), "100ост.7");
    EXPECT_EQ(writtenAnswer(board(twoDigits, true, "100|07")), "100ост.07");
}

TEST(DivisionEntryMoves, ArrowsTypingAndErasing) {
    const DivisionTask t{97, 4, 24, 1};
    DivisionEntry e = DivisionEntry::forTask(t, true);
    EXPECT_FALSE(typeDivisionDigit(e, 5)) << "nothing picked: nothing written";

    moveCell(e, Move::Right); // the first arrow picks the quotient's first cell
    EXPECT_EQ(e.picked, (DivisionCell{quotientRow, 0}));
    EXPECT_TRUE(typeDivisionDigit(e, 2));
    EXPECT_EQ(e.picked, (DivisionCell{quotientRow, 1})) << "typing moves on along the quotient";
    typeDivisionDigit(e, 4);
    EXPECT_EQ(e.picked, (DivisionCell{quotientRow, 1})) << "and stays on its last cell";
    moveCell(e, Move::Right);
    EXPECT_EQ(e.picked, (DivisionCell{remainderRow, 0})) << "on from the quotient to the remainder";
    moveCell(e, Move::Left);
    EXPECT_EQ(e.picked, (DivisionCell{quotientRow, 1}));

    moveCell(e, Move::Down); // the product 8 under the dividend's first digit
    EXPECT_EQ(e.picked, (DivisionCell{workingRow(0), 0}));
    moveCell(e, Move::Down); // 17
    EXPECT_EQ(e.picked, (DivisionCell{workingRow(1), 0}));
    typeDivisionDigit(e, 1);
    moveCell(e, Move::Up);
    moveCell(e, Move::Down); // onto the cell where the line is written next
    EXPECT_EQ(e.picked, (DivisionCell{workingRow(1), 1}));
    moveCell(e, Move::Up);
    EXPECT_EQ(e.picked, (DivisionCell{workingRow(0), 0}));
    moveCell(e, Move::Up); // the quotient is full: its last cell
    EXPECT_EQ(e.picked, (DivisionCell{quotientRow, 1}));
    pickCell(e, {workingRow(1), 0});
    moveCell(e, Move::Down); // 16: a line is written from its first cell
    EXPECT_EQ(e.picked, (DivisionCell{workingRow(2), 0}));
    moveCell(e, Move::Down); // the remainder 1 has one cell, under the units
    EXPECT_EQ(e.picked, (DivisionCell{workingRow(3), 0}));
    moveCell(e, Move::Down);
    EXPECT_EQ(e.picked, (DivisionCell{workingRow(3), 0})) << "no line below the last";
    moveCell(e, Move::Right);
    EXPECT_EQ(e.picked, (DivisionCell{workingRow(3), 0})) << "nor right of the line's end";
    moveCell(e, Move::Up);
    EXPECT_EQ(e.picked, (DivisionCell{workingRow(2), 0}));

    pickCell(e, {quotientRow, 1});
    eraseDivisionCell(e);
    EXPECT_EQ(e.rows[quotientRow], (std::vector<std::string>{"2", ""}));
    eraseDivisionCell(e); // on an empty cell: back one and empty it
    EXPECT_EQ(e.rows[quotientRow], (std::vector<std::string>{"", ""}));
    EXPECT_EQ(e.picked, (DivisionCell{quotientRow, 0}));
    EXPECT_FALSE(pickCell(e, {remainderRow, 1})) << "the remainder of a one-digit divisor has one cell";
}

TEST(DivisionEntryMoves, NoRemainderCellOnExactLevels) {
    DivisionEntry e = DivisionEntry::forTask({96, 4, 24, 0}, false);
    pickCell(e, {quotientRow, 1});
    moveCell(e, Move::Right);
    EXPECT_EQ(e.picked, (DivisionCell{quotientRow, 1}));
    EXPECT_EQ(DivisionEntry::forTask({5207, 52, 100, 7}, true).rows[remainderRow].size(), 2u);
}

TEST(DivisionHelp, OneLineWithTheAnswer) {
    EXPECT_EQ(divisionHelpLine({96, 4, 24, 0}), "96 : 4 = 24");
    EXPECT_EQ(divisionHelpLine({97, 4, 24, 1}), "97 : 4 = 24 (ост. 1)");
    EXPECT_EQ(divisionAnswerText(24, 0), "24");
    EXPECT_EQ(divisionAnswerText(24, 1), "24 ост. 1");
}

} // namespace
