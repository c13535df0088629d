// Which procedures a child's wrong answers name. A child's tasks are written as the journal would show
// them: "143-28" right at the first try, "143-28=125 116" two wrong answers before the right one,
// "143-28=?" a wrong answer of an older journal that kept no answers.
#include "mistakes/Diagnosis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <sstream>

using namespace stolbik;
using ::testing::ElementsAreArray;

namespace {

namespace chr = std::chrono;

// The answers the tasks below refer to, as a journal's entries hold them, kept for the whole program.
GivenAnswers& keptAnswers() {
    // A deque leaves its elements where they are when one is added at the end, so the references
    // handed out earlier stay valid. A vector would move them as it grows.
    static std::deque<GivenAnswers> answers;
    return answers.emplace_back();
}

// Reads one line of the notation. "143-28=125 116" gives 143, 28, two wrong answers and both texts
// kept. The day is counted from 1 December 2026, so larger numbers are later tasks.
SolvedTask solved(const std::string& text, int day) {
    SolvedTask s;
    s.when = chr::local_days{chr::year{2026} / 12 / 1} + chr::days{day};
    // The search starts at the second character, for a number has to stand before the sign.
    const std::size_t op = text.find_first_of("+-x:", 1);
    const std::size_t eq = text.find('=');
    s.task.operation = text[op] == '+'   ? Arithmetic::Addition
                       : text[op] == '-' ? Arithmetic::Subtraction
                       : text[op] == 'x' ? Arithmetic::Multiplication
                                         : Arithmetic::Division;
    s.task.first = std::stoi(text.substr(0, op));
    // Without "=" the length computed here wraps to a huge number, and substr then stops at the
    // end of the text: "68-45" still gives 45.
    s.task.second = std::stoi(text.substr(op + 1, eq - op - 1));
    if (eq == std::string::npos) return s;
    std::istringstream answers(text.substr(eq + 1));
    GivenAnswers& written = keptAnswers();
    // Each word counts as a wrong answer, but "?" leaves no text. So "143-28=?" has one wrong
    // answer and an empty list, which is how an older journal's line looks.
    for (std::string answer; answers >> answer; ++s.wrongAnswers)
        if (answer != "?") written.push_back(answer);
    s.written = written;
    return s;
}

// The position in the list serves as the day, so the tasks are in order of time. The operation is
// taken from the first task, so a child's list must keep to one operation.
std::vector<std::string> namedIds(const std::vector<std::string>& child) {
    std::vector<SolvedTask> tasks;
    for (const std::string& t : child)
        tasks.push_back(solved(t, int(tasks.size())));
    std::vector<std::string> ids;
    if (tasks.empty()) return ids;
    // diagnose can still return a mistake that the child has since overcome, so those are left out
    // here, judged as without practice.
    for (const NamedMistake& m : diagnose(tasks, tasks.front().task.operation))
        if (!overcome(m, false)) ids.emplace_back(infoOf(m.procedure).id);
    return ids;
}

std::vector<std::string> times(int n, const std::string& task) {
    return std::vector<std::string>(std::size_t(n), task);
}

// The left list is taken by value and extended, so neither argument changes. In the tables one
// operand has to be a spelled-out vector, since a bare braced list cannot stand beside a plus.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Child {
    const char* says;
    std::vector<std::string> tasks;
    std::vector<std::string> named;
};

TEST(Diagnosis, NamesWhatExplainsTheWrongAnswers) {
    // Some rows differ only in the evidence that separates two procedures. 140-21=121, 230-14=224
    // and 507-32=535 fit both zero-minus-digit and smaller-from-larger. 63-29 decides: right for
    // the one child, 46 for the other, who took 3 from 9. The slips are one off in a digit, as 116
    // for 115, where borrow-no-decrement would give 125.
    const Child children[] = {
        {"three wrong answers on three tasks name it",
         {"143-28=125", "68-45", "152-37=125", "261-45=226"},
         {"borrow-no-decrement"}},
        {"two do not", {"143-28=125", "68-45", "152-37=125"}, {}},
        {"three on one task do not", {"143-28=125 125 125", "68-45"}, {}},
        {"three on two tasks do", {"143-26=127 127", "152-38=124"}, {"borrow-no-decrement"}},
        {"slips, a digit off by one, name nothing",
         {"143-28=116", "63-29=24", "152-37=114 105", "261-45=217", "503-127=366"},
         {}},
        {"three copies among many right answers where it shows are slips",
         std::vector<std::string>{"143-28=125", "152-37=125", "261-45=226"} + times(8, "143-28") +
             times(2, "152-37"),
         {}},
        {"older lines without their answers neither count for it nor against it",
         times(10, "143-28=?") + std::vector<std::string>{"143-28=125", "152-37=125", "261-45=226"},
         {"borrow-no-decrement"}},
        {"only the recent chances count: right twenty times since, it is gone",
         std::vector<std::string>{"143-28=125", "152-37=125", "261-45=226"} + times(20, "143-28"),
         {}},
        {"a 0 on top: zero-minus-digit, for the child borrows right elsewhere",
         {"140-21=121", "63-29", "230-14=224", "52-17", "507-32=535"},
         {"zero-minus-digit"}},
        {"the larger digit from the smaller everywhere: smaller-from-larger alone",
         {"140-21=121", "63-29=46", "230-14=224", "507-32=535"},
         {"smaller-from-larger"}},
        {"a borrow across a 0 not carried on, where other borrows are right",
         {"503-127=476", "143-28", "604-238=466", "702-415=387"},
         {"borrow-across-zero"}},
        {"a gap left for the quotient's 0", {"816:4=24_", "612:3=2_4", "927:3=39"}, {"quotient-zero-missed"}},
        {"a wrong answer it does not explain leaves it named",
         {"57+68=115", "38+47=75", "29+36=55", "46+27=99"},
         {"carry-forgotten"}},
        {"two procedures of one operation at once",
         {"58x7=356", "47x36=423", "36x8=248", "52x43=364", "79x6=424", "63x21=189"},
         {"partial-not-shifted", "carry-not-added"}},
    };
    // The match is in order, so the row with two procedures also fixes the order in which diagnose
    // returns them.
    for (const Child& c : children)
        EXPECT_THAT(namedIds(c.tasks), ElementsAreArray(c.named)) << c.says;
}

TEST(Diagnosis, SaysSinceWhenAndTheLatestExample) {
    const std::vector<SolvedTask> tasks{solved("143-28=125", 0), solved("152-37=125", 3),
                                        solved("261-45=226", 5), solved("68-45", 6), solved("143-28", 8)};
    const auto named = diagnose(tasks, Arithmetic::Subtraction);
    // The checks below read the first element, so the test must stop here if there is none.
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].firstSeen, tasks[0].when);
    EXPECT_EQ(named[0].lastSeen, tasks[2].when);
    // The example is an index into the tasks: 2 is 261-45, the latest wrong answer.
    EXPECT_EQ(named[0].example, 2u);
    EXPECT_EQ(named[0].wrongAnswers, 3);
    EXPECT_EQ(named[0].tasks, 3);
    EXPECT_EQ(named[0].chances, 3); // 68 - 45 has no borrow; the last 143 - 28 is after the latest seen
    EXPECT_EQ(named[0].chancesSinceLastSeen, 1);
}

} // namespace

// A named procedure is overcome when the child has not followed it on the last 10 tasks where it would
// show; with practice on, also after 5 such tasks in a row right at the first try.
TEST(Diagnosis, OvercomeByTasksWhereItWouldShow) {
    // Three wrong answers on three tasks are enough to be named, so each case starts from a named
    // mistake and differs only in what follows.
    const std::vector<std::string> named{"143-28=125", "152-37=125", "261-45=226"};
    struct Case {
        const char* says;
        std::vector<std::string> later;
        bool practising;
        bool overcome;
    };
    // 152-37 is 115, and the procedure would give 125. The answer 135 is therefore wrong without
    // following it: ten of these overcome the mistake, but one breaks a row of right first tries.
    // Two right, a slip and two right leave a longest row of two, not five.
    const Case cases[] = {
        {"9 tasks right since", times(9, "152-37=135"), false, false},
        {"10 tasks right since, slips allowed", times(10, "152-37=135"), false, true},
        {"tasks where it cannot show do not count", times(9, "152-37") + times(5, "68-45"), false, false},
        {"5 in a row at the first try, practising", times(5, "152-37"), true, true},
        {"5 in a row at the first try, not practising", times(5, "152-37"), false, false},
        {"4 in a row at the first try", times(4, "152-37"), true, false},
        {"a slip breaks the row", times(2, "152-37") + times(1, "152-37=135") + times(2, "152-37"), true,
         false},
        {"followed again after the row", times(5, "152-37") + times(1, "143-28=125"), true, false},
    };
    for (const Case& c : cases) {
        std::vector<SolvedTask> tasks;
        for (const std::string& t : named + c.later)
            tasks.push_back(solved(t, int(tasks.size())));
        const auto found = diagnose(tasks, Arithmetic::Subtraction);
        // The mistake is expected here even in the cases that count as overcome: diagnose reports
        // it, and overcome judges it separately.
        ASSERT_EQ(found.size(), 1u) << c.says;
        EXPECT_EQ(overcome(found[0], c.practising), c.overcome) << c.says;
    }
}
