// Each wrong procedure on the examples that name it, and on tasks where it has nothing to go wrong on.
#include "mistakes/Procedures.h"

#include <gtest/gtest.h>

#include <set>

using namespace stolbik;

namespace {

using A = Arithmetic;

// One example: the child who follows the procedure with this id writes this text for the task.
struct Case {
    const char* id;
    ArithmeticTask task;
    const char* written; // as the child writes it
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Case.
// Without it a failing parameter would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.id << " on " << c.task.first << " ? " << c.task.second << " writes " << c.written;
}

class ProcedureWrites : public testing::TestWithParam<Case> {};

TEST_P(ProcedureWrites, TheAnswerOfAChildFollowingIt) {
    const Case& c = GetParam();
    const auto procedure = procedureById(c.id);
    // An unknown id gives an empty optional, which must not be dereferenced below.
    ASSERT_TRUE(procedure) << c.id;
    EXPECT_EQ(writtenText(applyProcedure(*procedure, c.task)), c.written);
}

// Some answers traced: 503-127 with smaller-from-larger is 7-3, 2-0, 5-1, so 424. In 1003-5 the
// first 0 becomes 9 and the borrow stops there, giving 1098. 999+999 without carries writes 8, 8
// and then the last column's 18 whole. For 58x7 with the carry added first, 56 leaves 6 and
// carries 5, then (5+5)x7 is 70, so 706. 97:4 stops one short at 23 and leaves 5. 81:4 stays
// right, its quotient ending in 0.
INSTANTIATE_TEST_SUITE_P(
    Examples, ProcedureWrites,
    testing::Values(
        // The examples that describe each procedure.
        Case{"smaller-from-larger", {A::Subtraction, 63, 29}, "46"},
        Case{"borrow-no-decrement", {A::Subtraction, 143, 28}, "125"},
        Case{"borrow-across-zero", {A::Subtraction, 503, 127}, "476"},
        Case{"zero-minus-digit", {A::Subtraction, 140, 21}, "121"},
        Case{"carry-forgotten", {A::Addition, 57, 68}, "115"},
        Case{"carry-written-in-place", {A::Addition, 57, 68}, "1115"},
        Case{"partial-not-shifted", {A::Multiplication, 47, 36}, "423"},
        Case{"carry-not-added", {A::Multiplication, 58, 7}, "356"},
        Case{"carry-before-multiplying", {A::Multiplication, 58, 7}, "706"},
        Case{"quotient-zero-missed", {A::Division, 816, 4}, "24"},
        Case{"remainder-not-less", {A::Division, 97, 4}, "23ост.5"},
        // Where they meet what the examples do not show.
        Case{"smaller-from-larger", {A::Subtraction, 503, 127}, "424"},
        Case{"borrow-no-decrement", {A::Subtraction, 503, 127}, "486"},
        Case{"borrow-no-decrement", {A::Subtraction, 100, 99}, "111"},
        Case{"borrow-across-zero", {A::Subtraction, 1003, 5}, "1098"},
        Case{"zero-minus-digit", {A::Subtraction, 503, 127}, "376"}, // the 0 was borrowed across
        Case{"zero-minus-digit", {A::Subtraction, 400, 123}, "323"},
        Case{"carry-forgotten", {A::Addition, 999, 999}, "1888"},
        Case{"carry-written-in-place", {A::Addition, 905, 98}, "9913"},
        Case{"carry-not-added", {A::Multiplication, 47, 36}, "1452"},          // 242 + 1210
        Case{"carry-before-multiplying", {A::Multiplication, 47, 36}, "2292"}, // 482 + 1810
        Case{"quotient-zero-missed", {A::Division, 840, 4}, "21"},
        Case{"quotient-zero-missed", {A::Division, 6130, 3}, "243ост.1"},
        Case{"remainder-not-less", {A::Division, 96, 4}, "23ост.4"},
        // Nothing to go wrong on: the right answer.
        Case{"smaller-from-larger", {A::Subtraction, 68, 45}, "23"},
        Case{"borrow-across-zero", {A::Subtraction, 143, 28}, "115"},
        Case{"zero-minus-digit", {A::Subtraction, 63, 29}, "34"},
        Case{"carry-forgotten", {A::Addition, 23, 45}, "68"},
        Case{"partial-not-shifted", {A::Multiplication, 58, 7}, "406"},
        Case{"carry-not-added", {A::Multiplication, 21, 4}, "84"},
        Case{"quotient-zero-missed", {A::Division, 97, 4}, "24ост.1"},
        Case{"remainder-not-less", {A::Division, 81, 4}, "20ост.1"},
        Case{"carry-forgotten", {A::Subtraction, 57, 28}, "29"})); // another operation's task

TEST(Procedures, HaveDistinctStableIdsAndTheirOperation) {
    std::set<std::string_view> ids;
    for (const ProcedureInfo& p : allProcedures()) {
        EXPECT_TRUE(ids.insert(p.id).second) << p.id;
        EXPECT_EQ(procedureById(p.id), p.procedure);
        // The addresses are compared, so infoOf must return the table's own entry and not an equal
        // one.
        EXPECT_EQ(&infoOf(p.procedure), &p);
    }
    // Adding or removing a procedure means changing this count.
    EXPECT_EQ(ids.size(), 11u);
    EXPECT_EQ(procedureById("no-such-mistake"), std::nullopt);
}

// What the child wrote, as the journal keeps it.
TEST(WrittenAnswers, AreReadWithGapsLeftOutAndTheRemainderApart) {
    // A gap adds no digit, so "24_" is 24 and not 240. A remainder of gaps alone reads as 0, but a
    // quotient without digits is refused. Spaces may stand around the remainder's mark, not
    // between digits. Eighteen digits are the most accepted: the last row has nineteen and is
    // refused, though a 64-bit integer could hold it.
    const struct {
        const char* text;
        std::optional<WrittenAnswer> read;
    } cases[] = {
        {"115", WrittenAnswer{115}},
        {"0", WrittenAnswer{0}},
        {"23ост.5", WrittenAnswer{23, 5}},
        {"23 ост. 5", WrittenAnswer{23, 5}},
        {"23ост.__", WrittenAnswer{23, 0}},
        {"24_", WrittenAnswer{24}},
        {"2_536", WrittenAnswer{2536}},
        {"999999999999999999", WrittenAnswer{999999999999999999}},
        {"", std::nullopt},
        {"___", std::nullopt},
        {"ост.5", std::nullopt},
        {"-5", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"23ост.5ост.1", std::nullopt},
        {"1000000000000000000", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readWritten(c.text), c.read) << '"' << c.text << '"';
}

} // namespace
