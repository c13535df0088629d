// The multiplication exercise without a screen: the draws of the five levels, the carries, the entry
// into the rows, the check that says which row is wrong, and the help lines.

#include "Draws.h"
#include "exercise/Multiplication.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

namespace stolbik {
namespace {

// Hands out the same place of every range: 0 for the lowest digits, -1 for the highest.
struct EdgeRandom : RandomSource {
    bool highest;
    explicit EdgeRandom(bool h) : highest(h) {}
    void seedFromClock() override {}
    int next(int n) override { return highest ? n - 1 : 0; }
};

int digitCount(int n) {
    return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}
bool hasZero(int n) {
    for (; n > 0; n /= 10)
        if (n % 10 == 0) return true;
    return false;
}

struct LevelShape {
    int level;
    int firstDigits, secondDigits;
    bool zeroInside; // the multiplicand has a 0 in its tens or units; without it no number has a 0
};

TEST(MultiplicationLevels, EveryDrawHasItsLevelsShape) {
    const LevelShape shapes[] = {
        {1, 2, 1, false}, {2, 3, 1, false}, {3, 2, 2, false}, {4, 3, 2, false}, {5, 3, 2, true}};
    ASSERT_EQ(multiplicationRanges().size(), std::size(shapes));
    for (const LevelShape& shape : shapes) {
        std::set<int> zeroPlaces;
        for (unsigned seed = 0; seed < 3000; ++seed) {
            SeededRandom random(seed);
            const MultiplicationTask t = drawMultiplication(std::uint8_t(shape.level), random);
            SCOPED_TRACE(std::to_string(shape.level) + ": " + std::to_string(t.first) + " x " +
                         std::to_string(t.second));
            ASSERT_EQ(digitCount(t.first), shape.firstDigits);
            ASSERT_EQ(digitCount(t.second), shape.secondDigits);
            ASSERT_GE(t.second, 2);
            ASSERT_NE(t.second % 10, 0) << "a partial row of zeros";
            ASSERT_EQ(hasZero(t.second), false);
            ASSERT_EQ(hasZero(t.first), shape.zeroInside);
            if (shape.zeroInside) {
                ASSERT_FALSE(t.first % 10 == 0 && t.first / 10 % 10 == 0) << "not both zeros";
                zeroPlaces.insert(t.first % 10 == 0 ? 0 : 1);
            }
            ASSERT_LE(t.product(), 99999) << "fits the five columns";
        }
        if (shape.zeroInside) {
            EXPECT_EQ(zeroPlaces.size(), 2u) << "zeros both in the tens and the units";
        }
    }
}

TEST(MultiplicationLevels, TheRangesEndsAreReached) {
    // level: lowest task, highest task
    const std::map<int, std::pair<std::pair<int, int>, std::pair<int, int>>> ends{
        {1, {{11, 2}, {99, 9}}},     {2, {{111, 2}, {999, 9}}},   {3, {{11, 11}, {99, 99}}},
        {4, {{111, 11}, {999, 99}}}, {5, {{101, 11}, {990, 99}}},
    };
    for (const auto& [level, e] : ends) {
        EdgeRandom low(false), high(true);
        const MultiplicationTask lo = drawMultiplication(std::uint8_t(level), low);
        const MultiplicationTask hi = drawMultiplication(std::uint8_t(level), high);
        EXPECT_EQ(std::pair(lo.first, lo.second), e.first) << "level " << level;
        EXPECT_EQ(std::pair(hi.first, hi.second), e.second) << "level " << level;
    }
    EdgeRandom any(false);
    EXPECT_EQ(drawMultiplication(6, any).second, 0) << "no such level, no task";
}

// A board of strings: what the exercise drew on it.
struct FakeBoard : ProductBoard {
    std::map<std::pair<ProductRow, Column>, std::string> cells;
    std::map<std::pair<bool, Column>, std::string> operands;
    std::set<ProductRow> shownRows, wrongRows;
    std::optional<std::pair<ProductRow, Column>> marker;
    struct Carry {
        bool forSum;
        Column over;
        int digit;
    };
    std::optional<Carry> carry;

    std::set<std::pair<ProductRow, Column>> hiddenCells;

    void showCell(ProductRow row, Column c, bool shown) override {
        if (shown)
            hiddenCells.erase({row, c});
        else
            hiddenCells.insert({row, c});
    }
    void setOperand(bool multiplier, Column c, std::string text) override {
        operands[{multiplier, c}] = text;
    }
    void showOperand(bool, Column, bool) override {}
    void showRow(ProductRow row, bool shown) override {
        if (shown)
            shownRows.insert(row);
        else
            shownRows.erase(row);
    }
    void setCell(ProductRow row, Column c, std::string text) override { cells[{row, c}] = std::move(text); }
    void showMarker(ProductRow row, Column c) override { marker = {row, c}; }
    void hideMarker() override { marker.reset(); }
    void showCarry(bool forSum, Column over, int digit) override { carry = Carry{forSum, over, digit}; }
    void hideCarry() override { carry.reset(); }
    void markWrong(ProductRow row, bool wrong) override {
        if (wrong)
            wrongRows.insert(row);
        else
            wrongRows.erase(row);
    }
};

ProductEntry entryFor(const MultiplicationTask& task) {
    ProductEntry e;
    e.task = task;
    return e;
}

// Writes a row as the child would, right-aligned from the row's lowest column; "." an empty cell.
void write(ProductEntry& e, ProductRow row, const std::string& digits) {
    int column = index(e.task.lowest(row));
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        e.cells[std::size_t(row)][std::size_t(column++)] = *it == '.' ? "" : std::string(1, *it);
}

constexpr auto First = ProductRow::First;
constexpr auto Second = ProductRow::Second;
constexpr auto Sum = ProductRow::Sum;
using C = Column;

TEST(MultiplicationCarries, FollowTheDigitsAndCanBeMoreThanOne) {
    struct Case {
        int first, second;
        ProductRow row;
        Column cell;
        int carry;
        Column over;
    };
    const Case cases[] = {
        {47, 3, First, C::E, 2, C::D},   // 7 x 3 = 21
        {58, 7, First, C::D, 4, C::S},   // 5 x 7 + 5 = 40: the carry that came in counts
        {158, 7, First, C::D, 4, C::S},  // the same, over the 1
        {47, 3, First, C::D, 1, C::S},   // 4 x 3 + 2 = 14: the carry goes on over the empty hundreds
        {47, 3, First, C::S, 0, C::T},   // nothing left
        {99, 9, First, C::E, 8, C::D},   // 81
        {99, 9, First, C::D, 8, C::S},   // 9 x 9 + 8 = 89
        {405, 36, First, C::E, 3, C::D}, // 5 x 6 = 30
        {405, 36, First, C::D, 0, C::S}, // 0 x 6 + 3 = 3: the zero inside swallows the carry
        {405, 36, First, C::S, 2, C::T}, // 24
        // The second row starts in the tens; its carry stands over the multiplicand's next digit.
        {405, 36, Second, C::D, 1, C::D}, // 5 x 3 = 15, carried to the 0 of 405
        {405, 36, Second, C::S, 0, C::S}, // 0 x 3 + 1
        {405, 36, Second, C::T, 1, C::T}, // 4 x 3 = 12
        // 99 x 99: 891 + 8910
        {99, 99, Sum, C::E, 0, C::D},
        {99, 99, Sum, C::D, 1, C::S}, // 9 + 1
        {99, 99, Sum, C::S, 1, C::T}, // 8 + 9 + 1
        {99, 99, Sum, C::T, 0, C::DT},
        // 47 x 36: 282 + 1410 carries nothing; added unshifted (282 + 141) the tens would carry
        {47, 36, Sum, C::E, 0, C::D},
        {47, 36, Sum, C::D, 0, C::S},
        {47, 36, Sum, C::S, 0, C::T},
        // 999 x 99: 8991 + 89910 = 98901, the thousands carry into the ten-thousands
        {999, 99, Sum, C::S, 1, C::T},
        {999, 99, Sum, C::T, 1, C::DT},
        // 720 x 78, written 72 x 78 with the 0 to the right: 72 x 8 = 576 from the tens
        {720, 78, First, C::D, 1, C::S},  // 2 x 8 = 16, carried to the 7
        {720, 78, First, C::S, 5, C::T},  // 7 x 8 + 1 = 57
        {720, 78, Second, C::S, 1, C::S}, // 2 x 7 = 14, carried to the 7 of 72
        {720, 78, Sum, C::E, 0, C::D},    // the 0 appended
        {720, 78, Sum, C::S, 1, C::T},    // 5760 + 50400: 7 + 4 = 11
    };
    for (const Case& c : cases) {
        const MultiplicationTask t{c.first, c.second};
        SCOPED_TRACE(std::to_string(c.first) + " x " + std::to_string(c.second) + " cell " + code(c.cell));
        EXPECT_EQ(t.carryOut(c.row, c.cell), c.carry);
        if (c.carry > 0) {
            EXPECT_EQ(t.carryColumn(c.row, c.cell), c.over);
        }
    }
}

TEST(MultiplicationEntry, TheCarryShowsWhileItMatters) {
    FakeBoard b;
    ProductEntry e;
    setUpTask(e, b, {405, 36});
    EXPECT_EQ(b.shownRows, (std::set{First, Second, Sum}));
    EXPECT_FALSE(typeProductDigit(e, b, 0)) << "no cell picked: the wrong sound";

    selectCell(e, b, First, C::E);
    ASSERT_TRUE(typeProductDigit(e, b, 0));
    ASSERT_TRUE(b.carry);
    EXPECT_EQ(b.carry->digit, 3);
    EXPECT_EQ(b.carry->over, C::D);
    EXPECT_FALSE(b.carry->forSum);
    selectCell(e, b, First, C::D);
    typeProductDigit(e, b, 7); // a wrong digit gives the same carry: the task's, not the key's
    EXPECT_FALSE(b.carry) << "3 is used up in the tens";

    selectCell(e, b, Second, C::T);
    typeProductDigit(e, b, 2);
    ASSERT_TRUE(b.carry);
    EXPECT_EQ(b.carry->over, C::T);

    FakeBoard nine;
    ProductEntry e9;
    setUpTask(e9, nine, {99, 99});
    selectCell(e9, nine, Sum, C::S);
    typeProductDigit(e9, nine, 8);
    ASSERT_TRUE(nine.carry);
    EXPECT_TRUE(nine.carry->forSum);
    EXPECT_EQ(nine.carry->over, C::T);
}

TEST(MultiplicationEntry, OneDigitMultiplierHasOneRowAndNoOtherCells) {
    FakeBoard b;
    ProductEntry e;
    setUpTask(e, b, {47, 3});
    EXPECT_EQ(b.shownRows, (std::set{First}));
    selectCell(e, b, Sum, C::E);
    selectCell(e, b, First, C::DT); // the first row has no ten-thousands cell
    EXPECT_FALSE(b.marker);
    selectCell(e, b, First, C::S);
    EXPECT_EQ(b.marker, std::pair(First, C::S));
    // The numbers stand right-aligned; places they do not reach stay empty.
    EXPECT_EQ(b.operands[std::pair(false, C::E)], "7");
    EXPECT_EQ(b.operands[std::pair(false, C::D)], "4");
    EXPECT_EQ(b.operands[std::pair(false, C::S)], "");
    EXPECT_EQ(b.operands[std::pair(true, C::E)], "3");
    EXPECT_EQ(b.operands[std::pair(true, C::D)], "");
}

TEST(MultiplicationEntry, ErasesFromTheLeftAndNeverTheLowestCell) {
    FakeBoard b;
    ProductEntry e;
    const MultiplicationTask t{405, 36};
    setUpTask(e, b, t);
    write(e, Second, "1215");
    selectCell(e, b, Second, C::S);
    eraseProductCell(e, b);
    EXPECT_EQ(e.cell(Second, C::S), "1") << "the thousands and ten-thousands hold digits";
    selectCell(e, b, Second, C::DT);
    eraseProductCell(e, b);
    selectCell(e, b, Second, C::T);
    eraseProductCell(e, b);
    selectCell(e, b, Second, C::S);
    eraseProductCell(e, b);
    EXPECT_EQ(writtenRow(e, Second), "5");
    selectCell(e, b, Second, C::D);
    eraseProductCell(e, b);
    EXPECT_EQ(e.cell(Second, C::D), "5") << "the row's lowest cell is replaced, never erased";
    write(e, First, "0");
    write(e, Sum, "7");
    selectCell(e, b, First, C::E);
    eraseProductCell(e, b);
    EXPECT_EQ(e.cell(First, C::E), "0");
}

TEST(MultiplicationEntry, TheCursorMovesOnTheWayARowIsWritten) {
    FakeBoard b;
    ProductEntry e;
    const MultiplicationTask t{405, 36};
    setUpTask(e, b, t);
    selectCell(e, b, First, C::E);
    typeProductDigit(e, b, 0);
    EXPECT_EQ(b.marker, std::pair(First, C::D)) << "a row is written from the right";
    typeProductDigit(e, b, 3);
    typeProductDigit(e, b, 4);
    typeProductDigit(e, b, 2);
    EXPECT_EQ(b.marker, std::pair(First, C::T)) << "and stays on its last cell";
    EXPECT_EQ(writtenRow(e, First), "2430");
    // Erase on the empty cell the pick moved to takes back the digit just typed.
    selectCell(e, b, Second, C::D);
    typeProductDigit(e, b, 5);
    typeProductDigit(e, b, 7);
    eraseProductCell(e, b);
    EXPECT_EQ(writtenRow(e, Second), "5") << "erase steps back from the empty cell and empties it";
    EXPECT_EQ(b.marker, std::pair(Second, C::S));
    // Where a row is written next: its lowest empty cell, its highest when full.
    EXPECT_EQ(nextCell(e, Second), C::S);
    EXPECT_EQ(nextCell(e, Sum), C::E);
    EXPECT_EQ(nextCell(e, First), C::T);
    EXPECT_EQ(nextCell(entryFor({720, 78}), First), C::D) << "past the multiplicand's zero";
}

TEST(MultiplicationEntry, AMultiplicandEndingInZeroStandsWithItsZeroToTheRight) {
    FakeBoard b;
    ProductEntry e;
    const MultiplicationTask t{720, 78};
    setUpTask(e, b, t);
    EXPECT_EQ(t.zeros(), 1);
    EXPECT_EQ(b.operands[std::pair(false, C::S)] + b.operands[std::pair(false, C::D)] +
                  b.operands[std::pair(false, C::E)],
              "720");
    EXPECT_EQ(b.operands[std::pair(true, C::S)] + b.operands[std::pair(true, C::D)], "78")
        << "the multiplier under 72";
    EXPECT_EQ(b.operands[std::pair(true, C::E)], "");
    EXPECT_EQ(b.hiddenCells, (std::set{std::pair(First, C::E), std::pair(Second, C::D)}))
        << "the rows do not write the zero";
    selectCell(e, b, First, C::E);
    EXPECT_FALSE(b.marker);
    EXPECT_EQ(t.rowValue(First), 576);
    EXPECT_EQ(t.rowValue(Second), 504);
    EXPECT_EQ(MultiplicationTask({405, 36}).zeros(), 0) << "a zero inside stays where it is";
    EXPECT_EQ(MultiplicationTask({320, 7}).zeros(), 0) << "one row: the product is written whole";
}

TEST(MultiplicationCheck, EveryRowMustBeWrittenAndRightAndTheFirstWrongIsMarked) {
    struct Case {
        int first, second;
        std::string firstRow, secondRow, sum; // as written; "." an empty cell
        bool right;
        std::set<ProductRow> wrong;
    };
    const Case cases[] = {
        {47, 3, "141", "", "", true, {}},
        {47, 3, "0141", "", "", false, {First}}, // a leading zero is not written
        {47, 3, "131", "", "", false, {First}},
        {47, 3, "", "", "", false, {First}},
        {47, 3, "", "", "141", false, {First}}, // only the result row counts
        {405, 36, "2430", "1215", "14580", true, {}},
        {405, 36, "", "", "14580", false, {First}},          // the product without the working
        {405, 36, "2430", "", "14580", false, {Second}},     // a row left out
        {405, 36, "2430", "1215", "14480", false, {Sum}},    // the adding slipped
        {405, 36, "2420", "1215", "14580", false, {First}},  // wrong working, right answer
        {358, 63, "1064", "2148", "22554", false, {First}},  // 358 x 3 is 1074
        {405, 36, "2430", "1205", "14480", false, {Second}}, // the zero inside
        {405, 36, "2420", "1215", "99999", false, {First}},  // the first wrong row is marked
        {302, 68, "2416", "1812", "2.536", false, {Sum}},    // a gap inside is not a 0
        {720, 78, "576", "504", "5616.", false, {Sum}},      // nor a gap at the end
        {720, 78, "576", "504", "56160", true, {}},          // the rows without the zero, then the zero
        {320, 17, "224", "32", "5440", true, {}},
        {47, 36, "0282", "141", "1692", false, {First}}, // a leading zero in a partial row
        {99, 99, "891", "891", "98901", false, {Sum}},   // 891 + 8910 is 9801
        {999, 99, "8991", "8991", "98901", true, {}},    // five digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " x " + std::to_string(c.second) + ": " + c.firstRow + " / " +
                     c.secondRow + " / " + c.sum);
        ProductEntry e = entryFor({c.first, c.second});
        write(e, First, c.firstRow);
        write(e, Second, c.secondRow);
        write(e, Sum, c.sum);
        const ProductVerdict v = checkProduct(e);
        EXPECT_EQ(v.right, c.right);
        EXPECT_EQ(std::set(v.wrongRows.begin(), v.wrongRows.end()), c.wrong);
    }
    EXPECT_FALSE(checkProduct(ProductEntry{}).right) << "no task on the board";
}

TEST(MultiplicationEntry, TypingIntoAWrongRowTakesItsMarkAway) {
    FakeBoard b;
    ProductEntry e;
    setUpTask(e, b, {405, 36});
    markWrong(e, b, First, true);
    markWrong(e, b, Sum, true);
    selectCell(e, b, First, C::D);
    typeProductDigit(e, b, 3);
    EXPECT_EQ(b.wrongRows, (std::set{Sum}));
    setUpTask(e, b, {12, 4});
    EXPECT_TRUE(b.wrongRows.empty()) << "a new task starts clean";
    EXPECT_FALSE(b.marker);
}

TEST(MultiplicationHelp, TheWholeTaskInOneLineAndThePartialProducts) {
    EXPECT_EQ(multiplicationHelp({47, 3}), "  47 × 3 = 141");
    EXPECT_EQ(partialProductsHelp({47, 3}), "");
    EXPECT_EQ(multiplicationHelp({405, 36}), "  405 × 36 = 14580");
    // The partial rows as they are written: the second one shifted, the multiplicand's zeros left out.
    EXPECT_EQ(partialProductsHelp({405, 36}), "  405 × 6 = 2430,  405 × 3 = 1215");
    EXPECT_EQ(multiplicationHelp({720, 78}), "  720 × 78 = 56160");
    EXPECT_EQ(partialProductsHelp({720, 78}), "  72 × 8 = 576,  72 × 7 = 504");
}

} // namespace
} // namespace stolbik
