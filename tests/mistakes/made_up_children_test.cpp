// The diagnosis measured on made-up children. A child who follows a procedure writes its answer on the
// tasks where it shows (on a share of them: its consistency), answers the other tasks right and now and
// then slips (a digit off by one, then the right answer). A child who only slips follows nothing.
// The figures are printed; the README quotes them.
#include "Draws.h"
#include "LevelDraws.h"
#include "mistakes/Diagnosis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>

using namespace stolbik;

namespace {

constexpr double slipRate = 0.1; // of the tasks, a first answer with a digit off by one

// The right answer with one digit (of the quotient or the remainder) off by one.
WrittenAnswer slip(const WrittenAnswer& right, RandomSource& random) {
    WrittenAnswer wrong = right;
    const bool inRemainder = right.remainder > 0 && random.next(3) == 0;
    std::int64_t& number = inRemainder ? wrong.remainder : wrong.value;
    const int digits = int(std::to_string(number).size());
    std::int64_t place = 1;
    for (int i = random.next(digits); i > 0; --i)
        place *= 10;
    const int digit = int(number / place % 10);
    const bool leading = place * 10 > number;
    const bool up = digit == 0 || (digit < 9 && random.next(2) == 0) || (leading && digit == 1);
    number += up ? place : -place;
    return wrong;
}

struct ChildTasks {
    std::vector<SolvedTask> tasks;
    std::deque<GivenAnswers> written; // what the tasks' wrong answers refer to
    int followed = 0;                 // wrong answers written by the procedure followed
};

// One task of a child: the procedure's answer with the given consistency where it shows, else
// right or a slip.
void solve(ChildTasks& child, const ArithmeticTask& task, std::optional<Procedure> follows,
           double consistency, RandomSource& random) {
    SolvedTask s;
    GivenAnswers& written = child.written.emplace_back();
    s.task = task;
    s.when = std::chrono::local_seconds{std::chrono::hours{int(child.tasks.size())}};
    auto write = [&](const WrittenAnswer& a) {
        written.push_back(writtenText(a));
        ++s.wrongAnswers;
    };
    if (follows && showsOn(*follows, task) && random.next(1000) < consistency * 1000) {
        write(applyProcedure(*follows, task));
        ++child.followed;
    } else if (random.next(1000) < slipRate * 1000) {
        write(slip(rightAnswer(task), random));
        if (random.next(5) == 0) write(slip(rightAnswer(task), random));
    }
    s.written = written;
    child.tasks.push_back(std::move(s));
}

std::vector<Level> levelsWhereItShows(Procedure procedure) {
    std::vector<Level> found;
    for (Level& level : levelsOf(infoOf(procedure).operation)) {
        SeededRandom random(1);
        bool shows = false;
        for (int i = 0; i < 500 && !shows; ++i)
            shows = showsOn(procedure, level.draw(random));
        if (shows) found.push_back(std::move(level));
    }
    return found;
}

struct Outcome {
    int named = 0;      // the procedure followed is named
    int namedOther = 0; // another procedure is named too
};

// Children following the procedure, each at a level where it shows, until it has written `wrong` of
// their wrong answers: is it named then?
Outcome following(Procedure procedure, double consistency, int wrong, int children, unsigned seed) {
    const auto levels = levelsWhereItShows(procedure);
    SeededRandom random(seed);
    Outcome outcome;
    for (int c = 0; c < children; ++c) {
        const Level& level = levels[std::size_t(random.next(int(levels.size())))];
        ChildTasks child;
        while (child.followed < wrong)
            solve(child, level.draw(random), procedure, consistency, random);
        const auto named = diagnose(child.tasks, infoOf(procedure).operation);
        const bool found = std::any_of(named.begin(), named.end(),
                                       [&](const NamedMistake& m) { return m.procedure == procedure; });
        outcome.named += found ? 1 : 0;
        outcome.namedOther += int(named.size()) > (found ? 1 : 0) ? 1 : 0;
    }
    return outcome;
}

constexpr int childrenEach = 200;

TEST(MadeUpChildren, AConsistentProcedureIsNamedFromThreeWrongAnswers) {
    std::printf("%-26s %s\n", "procedure",
                "named at the 3rd wrong answer (another named too), of 200 children, "
                "consistency 1.0 / 0.7 / 0.5");
    for (const ProcedureInfo& p : allProcedures()) {
        const Outcome always = following(p.procedure, 1.0, 3, childrenEach, 11);
        const Outcome mostly = following(p.procedure, 0.7, 3, childrenEach, 12);
        const Outcome half = following(p.procedure, 0.5, 3, childrenEach, 13);
        std::printf("%-26s %3d (%d) / %3d (%d) / %3d (%d)\n", std::string(p.id).c_str(), always.named,
                    always.namedOther, mostly.named, mostly.namedOther, half.named, half.namedOther);
        EXPECT_EQ(always.named, childrenEach) << p.id;
        EXPECT_EQ(following(p.procedure, 1.0, 2, childrenEach, 14).named, 0) << p.id << " named from two";
    }
}

// 1,000 children who follow nothing, each doing 40 tasks of every operation at levels drawn at random.
TEST(MadeUpChildren, SlipsAloneNameNothing) {
    constexpr int children = 1000, tasksEach = 40;
    SeededRandom random(21);
    int falselyNamed = 0, wrongAnswers = 0;
    for (int c = 0; c < children; ++c) {
        bool named = false;
        for (Arithmetic op : {Arithmetic::Addition, Arithmetic::Subtraction, Arithmetic::Multiplication,
                              Arithmetic::Division}) {
            const auto levels = levelsOf(op);
            ChildTasks child;
            for (int t = 0; t < tasksEach; ++t)
                solve(child, levels[std::size_t(random.next(int(levels.size())))].draw(random), std::nullopt,
                      0, random);
            for (const SolvedTask& s : child.tasks)
                wrongAnswers += s.wrongAnswers;
            named = named || !diagnose(child.tasks, op).empty();
        }
        falselyNamed += named ? 1 : 0;
    }
    std::printf(
        "children who only slip: %d, tasks each %d, wrong answers %d, named something: %d (%.1f %%)\n",
        children, 4 * tasksEach, wrongAnswers, falselyNamed, 100.0 * falselyNamed / children);
    EXPECT_LT(falselyNamed, children / 100);
}

} // namespace
