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

// A board of strings: rows written as the child would, right-aligned from each row's lowest column.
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
    const std::string& cell(ProductRow row, Column c) const override {
        static const std::string empty;
        auto it = cells.find({row, c});
        return it == cells.end() ? empty : it->second;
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

    void write(ProductRow row, const std::string& digits) {
        int column = index(lowestColumn(row));
        for (auto it = digits.rbegin(); it != digits.rend(); ++it)
            cells[{row, allColumns[std::size_t(column++)]}] = *it == '.' ? "" : std::string(1, *it);
    }
};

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
    setUpTask(e, b, {405, 36});
    b.write(Second, "1215");
    selectCell(e, b, Second, C::S);
    eraseProductCell(e, b);
    EXPECT_EQ(b.cell(Second, C::S), "1") << "the thousands and ten-thousands hold digits";
    selectCell(e, b, Second, C::DT);
    eraseProductCell(e, b);
    selectCell(e, b, Second, C::T);
    eraseProductCell(e, b);
    selectCell(e, b, Second, C::S);
    eraseProductCell(e, b);
    EXPECT_EQ(readProductRow(b, Second), 5);
    selectCell(e, b, Second, C::D);
    eraseProductCell(e, b);
    EXPECT_EQ(b.cell(Second, C::D), "5") << "the row's lowest cell is replaced, never erased";
    b.write(First, "0");
    b.write(Sum, "7");
    selectCell(e, b, First, C::E);
    eraseProductCell(e, b);
    EXPECT_EQ(b.cell(First, C::E), "0");
}

TEST(MultiplicationCheck, JudgesTheLastRowAndSaysWhichRowIsWrong) {
    struct Case {
        int first, second;
        std::string firstRow, secondRow, sum; // as written; "." an empty cell
        bool right;
        std::set<ProductRow> wrong;
    };
    const Case cases[] = {
        {47, 3, "141", "", "", true, {}},
        {47, 3, "0141", "", "", true, {}}, // a leading zero reads as the number without it
        {47, 3, "131", "", "", false, {First}},
        {47, 3, "", "", "", false, {First}},
        {47, 3, "", "", "141", false, {First}}, // only the result row counts
        {405, 36, "2430", "1215", "14580", true, {}},
        {405, 36, "", "", "14580", true, {}},                    // the product written straight away is right
        {405, 36, "2430", "1215", "14480", false, {Sum}},        // the adding slipped
        {405, 36, "2420", "1215", "14570", false, {First}},      // adds up what stands above
        {405, 36, "2430", "1205", "14480", false, {Second}},     // the zero inside
        {405, 36, "2420", "1215", "99999", false, {First, Sum}}, // both
        {405, 36, "", "", "", false, {First, Second, Sum}},      // nothing written
        {320, 17, "2240", "320", "5440", true, {}},
        {320, 17, "224", "32", "544", false, {First, Second}}, // the zeros forgotten, consistently
        {99, 99, "891", "891", "98901", false, {Sum}},         // 891 + 8910 is 9801
        {999, 99, "8991", "8991", "98901", true, {}},          // five digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " x " + std::to_string(c.second) + ": " + c.firstRow + " / " +
                     c.secondRow + " / " + c.sum);
        FakeBoard b;
        const MultiplicationTask t{c.first, c.second};
        b.write(First, c.firstRow);
        b.write(Second, c.secondRow);
        b.write(Sum, c.sum);
        const ProductVerdict v = checkProduct(t, b);
        EXPECT_EQ(v.right, c.right);
        EXPECT_EQ(std::set(v.wrongRows.begin(), v.wrongRows.end()), c.wrong);
    }
    FakeBoard empty;
    EXPECT_FALSE(checkProduct({}, empty).right) << "no task on the board";
}

TEST(MultiplicationEntry, TypingIntoAWrongRowTakesItsMarkAway) {
    FakeBoard b;
    ProductEntry e;
    setUpTask(e, b, {405, 36});
    b.markWrong(First, true);
    b.markWrong(Sum, true);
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
    EXPECT_EQ(partialProductsHelp({405, 36}), "  405 × 6 = 2430,  405 × 30 = 12150");
}

} // namespace
} // namespace stolbik
