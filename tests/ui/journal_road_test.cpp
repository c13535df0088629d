// The journal through the real program: tasks played with real pointer events on both column screens
// (right at once, wrong then right, with the help line) leave one line each in "journal.csv".
#include "Driver.h"
#include "Fakes.h"
#include "app/Program.h"
#include "journal/JournalReader.h"
#include "journal/TaskJournal.h"
#include "screens/ColumnScreen.h"
#include "screens/ScreenList.h"

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace stolbik;
using namespace std::chrono_literals;

namespace {

// A clock that moves only when the test says so.
struct ScriptedClock final : TaskClock {
    std::chrono::local_seconds localNow() const override { return local; }
    std::chrono::steady_clock::time_point steadyNow() const override { return steady; }
    // Wall time takes whole seconds only, steady time keeps the milliseconds: pass(12400ms) moves
    // local by 12 s and steady by 12.4 s. The cut is made on each call, so the lost fractions
    // never add up in local.
    void pass(std::chrono::milliseconds time) {
        local += std::chrono::floor<std::chrono::seconds>(time);
        steady += time;
    }
    std::chrono::local_seconds local = *parseDateTime("2026-12-16 17:05:00");
    std::chrono::steady_clock::time_point steady{};
};

// Runs the program against a clock the test moves by hand. start() brings a chosen player and
// level to the first task, play() finishes one task and moves on to the next, and journal() reads
// back what was written.
class JournalRoad : public ScratchFolderTest {
  protected:
    // The program goes first, while the fakes it points to still exist and before the base class
    // tears down.
    void TearDown() override {
        program.reset();
        ScratchFolderTest::TearDown();
    }
    // Call it once per test: the menu entry is clicked on whatever screen names, which must still
    // be Vych. A failed ASSERT here leaves only start(), not the test that called it.
    void start(ScreenId id, const char* menuEntry, const char* player, const char* level) {
        // No random source is given, so the tests cannot know the numbers beforehand; play() takes
        // them from state().
        program.emplace(ProgramOverrides{&dialogs, &sound, nullptr, &clock});
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window(ScreenId::Vych)));
        click(menuEntry);
        screen = id;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window(screen)));
        click(player);
        click(level);
        click("ImZd");
    }
    ControlSet& controls() const { return program->screen(screen).controls(); }
    const ExerciseState& state() const {
        return dynamic_cast<ColumnScreen&>(program->screen(screen)).state();
    }
    void click(std::string_view name) const {
        driver::click(program->window(screen), program->screen(screen).controls(), name);
    }

    // Plays the task on the board: the help line if asked, some wrong answers, then the right one
    // after the given time; waits for the coin and asks for the next task. Returns the task's numbers.
    JournalEntry play(std::chrono::milliseconds time, int wrong, bool help) {
        JournalEntry task;
        // Copied before Continue, because state() is a reference and shows the next task's numbers
        // afterwards.
        task.first = state().firstNumber;
        task.second = state().secondNumber;
        task.answer = state().expectedResult;
        if (help) click("ImHalp");
        const int units = task.answer % 10;
        driver::typeNumber(program->window(screen), controls(), task.answer);
        for (int i = 0; i < wrong; ++i) {
            // Steps up from the right digit and wraps: units 8 with two wrong answers gives 9,
            // then 0. Nine wrong answers are the limit, as the tenth would be the right digit
            // again.
            const int wrongUnits = (units + 1 + i) % 10;
            driver::typeDigit(program->window(screen), controls(), 0, wrongUnits);
            click("ImVv");
            // Only the units differ from the answer: for 348 the entries are 349 and 340.
            task.wrongGiven.push_back(std::to_string(task.answer - units + wrongUnits));
        }
        driver::typeDigit(program->window(screen), controls(), 0, units);
        // All the task's time passes just before the right answer is confirmed, so wrong tries
        // take none of it.
        clock.pass(time);
        click("ImVv");
        EXPECT_TRUE(driver::waitFor([this] { return controls().visible("ImContin"); }));
        click("ImContin");
        return task;
    }

    std::vector<JournalEntry> journal() const { return readJournal(".").entries; }

    // The fakes are declared before program, so they outlive it.
    ScriptedDialogs dialogs;
    SilentSound sound;
    ScriptedClock clock;
    std::optional<Program> program;
    ScreenId screen = ScreenId::Vych;
};

// The numbers and the wrong answers come from what play() returned; the rest is spelled out by the
// test.
void expectLine(const JournalEntry& line, const JournalEntry& task, const char* when, char player, char op,
                int level, int wrong, bool help, int seconds, int points, int score) {
    EXPECT_EQ(formatDateTime(line.when), when);
    EXPECT_EQ(line.player, player);
    EXPECT_EQ(line.operation, op);
    EXPECT_EQ(line.level, level);
    EXPECT_EQ(line.first, task.first);
    EXPECT_EQ(line.second, task.second);
    EXPECT_EQ(line.answer, task.answer);
    EXPECT_EQ(line.wrongAnswers, wrong);
    EXPECT_EQ(line.wrongGiven, task.wrongGiven) << "the wrong answers given, in their order";
    EXPECT_EQ(line.helpUsed, help);
    EXPECT_EQ(line.seconds, seconds);
    EXPECT_EQ(line.points, points);
    EXPECT_EQ(line.scoreAfter, score);
}

} // namespace

TEST_F(JournalRoad, SubtractionRightWrongThenRightAndWithHelp) {
    QFile score("AV.txt");
    ASSERT_TRUE(score.open(QIODevice::WriteOnly) && score.write("20") == 2);
    // Closing flushes the score to disk before the program starts.
    score.close();
    start(ScreenId::Vych, "ImMin", "ImA", "bB993");
    const JournalEntry first = play(12400ms, 0, false);
    const JournalEntry second = play(30s, 2, false);
    const JournalEntry third = play(47600ms, 0, true);

    const std::vector<JournalEntry> lines = journal();
    ASSERT_EQ(lines.size(), 3u);
    expectLine(lines[0], first, "2026-12-16 17:05:12", 'A', '-', 3, 0, false, 12, 3, 23);
    expectLine(lines[1], second, "2026-12-16 17:05:42", 'A', '-', 3, 2, false, 30, 3, 26);
    // 47.6 s shows both clocks: the time of day moves 47 s, from 17:05:42 to 17:06:29, while the
    // duration is rounded to 48.
    expectLine(lines[2], third, "2026-12-16 17:06:29", 'A', '-', 3, 0, true, 48, 3, 29); // help is free here
    EXPECT_TRUE(read("journal.csv")
                    .startsWith("\xEF\xBB\xBF"
                                "Дата и время;Игрок;Действие;Уровень;Пример;"));
}

TEST_F(JournalRoad, AdditionWithHelpEarnsNothingAndSaysSo) {
    start(ScreenId::Sum, "ImSum", "ImE", "bB999");
    const JournalEntry helped = play(20s, 1, true);
    const JournalEntry plain = play(9s, 0, false);

    const std::vector<JournalEntry> lines = journal();
    ASSERT_EQ(lines.size(), 2u);
    // Help brings 0 points here, so the score stays 0 until the plain task adds 5.
    expectLine(lines[0], helped, "2026-12-16 17:05:20", 'E', '+', 5, 1, true, 20, 0, 0);
    expectLine(lines[1], plain, "2026-12-16 17:05:29", 'E', '+', 5, 0, false, 9, 5, 5);
}

TEST_F(JournalRoad, AJournalThatCannotBeWrittenLeavesTheGameAsItIs) {
    // A folder of that name cannot be opened as a file, so every write to the journal fails.
    QDir().mkdir("journal.csv"); // a folder where the journal should be
    start(ScreenId::Vych, "ImMin", "ImE", "bB9");
    play(5s, 0, false);
    // The point is still counted, and no error dialog appears.
    EXPECT_EQ(controls().text("LBall"), " 1 ");
    EXPECT_TRUE(controls().enabled("Ik5")) << "the next task is on the board";
    EXPECT_TRUE(dialogs.errors.empty());
}
