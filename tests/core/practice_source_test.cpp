// The tasks a screen draws while the child's wrong procedure is practised: every other one aimed at it
// with the parents' switch on, exactly the level's own draws with it off.
#include "Draws.h"
#include "Recorders.h"
#include "exercise/Division.h"
#include "exercise/Multiplication.h"
#include "exercise/Tasks.h"
#include "journal/TaskJournal.h"
#include "screens/ColumnScreen.h"
#include "screens/Levels.h"
#include "screens/MultiplicationScreen.h"
#include "screens/ScreenList.h"
#include "screens/DivisionScreen.h"
#include "screens/TaskSource.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <string>

using namespace stolbik;
using namespace stolbik::testing;

namespace {

// A journal that keeps what is noted and counts its readings.
struct KeptJournal final : TaskJournal {
    std::vector<JournalEntry> kept;
    mutable int readings = 0;
    void record(const JournalEntry& e) override { kept.push_back(e); }
    std::vector<JournalEntry> entries() const override {
        ++readings;
        return kept;
    }
};

JournalEntry solved(char player, char op, int first, int second, const std::string& written = {}) {
    JournalEntry e;
    e.player = player;
    e.operation = op;
    e.first = first;
    e.second = second;
    if (!written.empty()) {
        e.wrongAnswers = 1;
        e.wrongGiven = {written};
    }
    return e;
}

LevelDraw columns(Arithmetic op, const ColumnLevel& level) {
    return [op, &rule = level.tasks](RandomSource& r) {
        const TaskNumbers n = drawNumbers(rule, r);
        return ArithmeticTask{op, n.first, n.second};
    };
}

struct Case {
    const char* says;
    char op;
    std::vector<JournalEntry> journal; // player A's wrong answers, naming the procedure
    Procedure procedure;
    LevelDraw draw;
};

std::vector<Case> cases() {
    const char x = multiplicationSign;
    return {
        {"subtraction",
         '-',
         {solved('A', '-', 143, 28, "125"), solved('A', '-', 152, 37, "125"),
          solved('A', '-', 261, 45, "226")},
         Procedure::BorrowNoDecrement,
         columns(Arithmetic::Subtraction, subtractionLevels[3])},
        {"addition",
         '+',
         {solved('A', '+', 57, 68, "115"), solved('A', '+', 38, 47, "75"), solved('A', '+', 29, 36, "55")},
         Procedure::CarryForgotten,
         columns(Arithmetic::Addition, additionLevels[2])},
        {"multiplication",
         x,
         {solved('A', x, 58, 7, "356"), solved('A', x, 36, 8, "248"), solved('A', x, 79, 6, "424")},
         Procedure::CarryNotAdded,
         [](RandomSource& r) {
             const MultiplicationTask t = drawMultiplication(3, r);
             return ArithmeticTask{Arithmetic::Multiplication, t.first, t.second};
         }},
        {"division",
         ':',
         {solved('A', ':', 816, 4, "24"), solved('A', ':', 612, 3, "24"), solved('A', ':', 927, 3, "39")},
         Procedure::QuotientZeroMissed,
         [](RandomSource& r) {
             const DivisionTask t = drawDivision(3, r);
             return ArithmeticTask{Arithmetic::Division, t.dividend, t.divisor};
         }},
    };
}

struct Practice {
    Rig rig;
    SeededRandom random{5};
    KeptJournal journal;
    Settings settings;
    Services services{rig.sound, random, rig.dialogs, rig.scores, rig.host, &journal, nullptr, &settings};
};

constexpr int draws = 1000;

// Over 1,000 tasks: switched on, at least half are ones the named procedure gets wrong (a practice task
// every other time); off, or for the other player, the very tasks the level draws on its own.
TEST(PracticeSource, AimsEveryOtherTaskOnlyWhenSwitchedOn) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.says);
        for (const bool on : {true, false}) {
            Practice p;
            p.settings.practiceMistakes = on;
            p.journal.kept = c.journal;
            TaskSource source(p.services, c.op);
            SeededRandom own(5);
            int shows = 0, ownShows = 0, same = 0, otherSame = 0;
            for (int i = 0; i < draws; ++i) {
                const ArithmeticTask task = c.draw(source.next('A', c.draw));
                const ArithmeticTask ownTask = c.draw(own);
                shows += showsOn(c.procedure, task) ? 1 : 0;
                ownShows += showsOn(c.procedure, ownTask) ? 1 : 0;
                same += task == ownTask ? 1 : 0;
            }
            if (on) {
                EXPECT_GE(shows, draws / 2);
                EXPECT_GT(shows, ownShows);
                EXPECT_EQ(source.practised('A'), c.procedure);
            } else {
                EXPECT_EQ(same, draws);
                EXPECT_EQ(shows, ownShows);
                EXPECT_EQ(p.journal.readings, 0); // off, the journal is not even read
            }
            // Player E has nothing named: the level's own tasks, in the same order.
            Practice other;
            other.settings.practiceMistakes = on;
            other.journal.kept = c.journal;
            TaskSource otherSource(other.services, c.op);
            SeededRandom otherOwn(5);
            for (int i = 0; i < 100; ++i)
                otherSame += c.draw(otherSource.next('E', c.draw)) == c.draw(otherOwn) ? 1 : 0;
            EXPECT_EQ(otherSame, 100);
        }
    }
}

// Five tasks in a row where it shows, right at the first try, and the procedure is overcome: the
// journal is read once and then followed by the tasks noted.
TEST(PracticeSource, FiveRightAtTheFirstTryInARowOvercomeIt) {
    const Case c = cases()[0];
    Practice p;
    p.settings.practiceMistakes = true;
    p.journal.kept = c.journal;
    TaskSource source(p.services, c.op);
    // As a screen notes a task: in the journal, then to the source.
    const auto note = [&](const JournalEntry& e) {
        p.journal.record(e);
        source.noted(e);
    };
    EXPECT_EQ(source.practised('A'), c.procedure);
    for (int i = 0; i < 4; ++i)
        note(solved('A', '-', 152, 37));
    note(solved('A', '+', 57, 68)); // another operation's task changes nothing
    EXPECT_EQ(source.practised('A'), c.procedure);
    note(solved('A', '-', 152, 37, "135")); // a slip breaks the row
    for (int i = 0; i < 4; ++i)
        note(solved('A', '-', 152, 37));
    EXPECT_EQ(source.practised('A'), c.procedure);
    note(solved('A', '-', 152, 37));
    EXPECT_EQ(source.practised('A'), std::nullopt);
    EXPECT_EQ(p.journal.readings, 1);
}

// Every screen draws its new tasks through the source: with the switch on and a procedure named, the
// first new task is the level's task that drawPractice gives from the same draws; off, the level's own.
TEST(PracticeSource, EveryScreenDrawsThroughIt) {
    struct Screen_ {
        ScreenId id;
        const char* level;
        int journalCase; // of cases()
    };
    const Screen_ screens[] = {{ScreenId::Vych, "bB994", 0},
                               {ScreenId::Sum, "bB999", 1},
                               {ScreenId::Umn, "bB999", 2},
                               {ScreenId::Delen, "bB993", 3}};
    for (const Screen_& each : screens) {
        const Case c = cases()[std::size_t(each.journalCase)];
        for (const bool on : {true, false}) {
            SCOPED_TRACE(std::string(c.says) + (on ? ", on" : ", off"));
            Practice p;
            p.settings.practiceMistakes = on;
            p.settings.multiplication = p.settings.division = true;
            p.journal.kept = c.journal;
            std::unique_ptr<Screen> screen;
            for (const ScreenEntry& e : screenList())
                if (e.id == each.id) screen = e.make(e.layout(), p.services, p.rig.timer);
            ASSERT_TRUE(screen);
            if (each.id == ScreenId::Vych) screen->click("ImMin");
            screen->click("ImA");
            screen->click(each.level);
            screen->click("ImZd");
            ArithmeticTask shown;
            std::uint8_t level = 0;
            if (auto* column = dynamic_cast<ColumnScreen*>(screen.get())) {
                shown = {each.id == ScreenId::Sum ? Arithmetic::Addition : Arithmetic::Subtraction,
                         column->state().firstNumber, column->state().secondNumber};
                level = column->state().level;
            } else if (auto* product = dynamic_cast<MultiplicationScreen*>(screen.get())) {
                shown = {Arithmetic::Multiplication, product->task().first, product->task().second};
                level = product->state().level;
            } else {
                auto& division = dynamic_cast<DivisionScreen&>(*screen);
                shown = {Arithmetic::Division, division.task().dividend, division.task().divisor};
                level = division.state().level;
            }
            const auto columnLevel = [&](std::span<const ColumnLevel> levels) {
                for (const ColumnLevel& l : levels)
                    if (l.level == level) return &l.tasks;
                return static_cast<const TaskRule*>(nullptr);
            };
            const TaskRule* rule =
                columnLevel(each.id == ScreenId::Sum ? std::span<const ColumnLevel>(additionLevels)
                                                     : std::span<const ColumnLevel>(subtractionLevels));
            const LevelDraw draw = each.id == ScreenId::Umn     ? multiplicationDraw(level)
                                   : each.id == ScreenId::Delen ? divisionDraw(level)
                                   : each.id == ScreenId::Sum   ? columnDraw(Operation::Addition, *rule)
                                                                : columnDraw(Operation::Subtraction, *rule);
            SeededRandom same(5);
            const ArithmeticTask expected = on ? drawPractice(c.procedure, draw, same) : draw(same);
            EXPECT_EQ(shown, expected) << shown.first << ", " << shown.second;
            if (on) {
                EXPECT_TRUE(showsOn(c.procedure, shown));
            }
        }
    }
}

} // namespace
