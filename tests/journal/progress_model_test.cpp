// The figures of the progress window, from journals as the program writes them and as they may be found.
#include "JournalEntries.h"
#include "JournalFolder.h"
#include "journal/JournalFile.h"
#include "journal/JournalReader.h"
#include "progress/ProgressModel.h"
#include "screens/Levels.h"
#include "screens/ProductLayout.h"
#include "screens/ScreenList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace stolbik;
using namespace std::chrono_literals;
namespace chr = std::chrono;
using ::testing::ElementsAre;

namespace {

const chr::local_days today = chr::floor<chr::days>(at("2026-12-16 00:00:00"));

chr::local_seconds daysAgo(int days, int hour = 17) {
    return today - chr::days{days} + chr::hours{hour};
}

} // namespace

TEST(Median, OfAnOddAndAnEvenCountAndOfNothing) {
    EXPECT_EQ(median({7, 1, 30}), 7.0);
    EXPECT_EQ(median({40, 10, 20, 30}), 25.0);
    EXPECT_EQ(median({5}), 5.0);
    EXPECT_EQ(median({}), std::nullopt);
}

class ThousandDays : public JournalFolder {};

// Every day for a thousand days, player A solves subtraction tasks: on day k (counted back from
// today) k % 3 + 1 tasks at level k % 5 + 1, taking 20 + k % 7 seconds; every fourth day's first task
// had a wrong answer, every tenth day's used the help line. Player E does addition on even days.
// The journal went through the real writer, with its bound, and some lines were damaged since.
TEST_F(ThousandDays, GiveTheirFiguresPerPlayerAndOperation) {
    {
        JournalFile file(folder);
        for (int k = 999; k >= 0; --k) {
            for (int t = 0; t < k % 3 + 1; ++t) {
                const int level = k % 5 + 1;
                file.record(entryAt(daysAgo(k) + chr::minutes{t}, 'A', '-', level, 90, 45,
                                    t == 0 && k % 4 == 0, t == 0 && k % 10 == 0, 20 + k % 7, level));
            }
            if (k % 2 == 0) file.record(entryAt(daysAgo(k, 18), 'E', '+', 2, 12, 30, 0, false, 15, 2));
        }
    }
    // Two damaged lines in the current journal.
    {
        std::ofstream out(path("journal.csv"), std::ios::app | std::ios::binary);
        out << "2026-12-16 19:00:00;A;-;3;47 - 38;10;0;0;14;3;57\n"
            << "nonsense\n";
    }

    const JournalReading reading = readJournal(folder);
    EXPECT_EQ(reading.damagedLines, 2);
    ASSERT_EQ(reading.entries.size(), 1999u + 500u); // A: 333 times 1 + 2 + 3, and 1 on day 999; E: 500
    const Progress a = progressOf(reading.entries, 'A', '-', today);

    EXPECT_EQ(a.tasks, 1999);
    EXPECT_EQ(a.daysPractised, 1000);
    EXPECT_EQ(a.lastDay, today);
    // Day k earns (k % 3 + 1) * (k % 5 + 1) points; the chart ends today.
    ASSERT_EQ(a.days.size(), std::size_t(daysShown));
    EXPECT_EQ(a.days.back().day, today);
    EXPECT_EQ(a.days.front().day, today - chr::days{daysShown - 1});
    for (int k = 0; k < daysShown; ++k)
        EXPECT_EQ(a.days[std::size_t(daysShown - 1 - k)].points, (k % 3 + 1) * (k % 5 + 1)) << k;

    // Level n is the days with k % 5 == n - 1; a fifth of them have k % 4 == 0 (a wrong answer, 50
    // days each), and only level 1 has the days with k % 10 == 0 (help, 100 days).
    ASSERT_EQ(a.levels.size(), 5u);
    int levelTasks = 0;
    for (const LevelFigures& l : a.levels) {
        levelTasks += l.tasks;
        EXPECT_EQ(l.tasks - l.withoutWrong, 50) << l.level;
        EXPECT_EQ(l.tasks - l.withoutHelp, l.level == 1 ? 100 : 0) << l.level;
    }
    EXPECT_EQ(levelTasks, 1999);

    // Seconds 20..26: each week holds every k % 7 once per day of its seven; the median is 23.
    ASSERT_EQ(a.weeks.size(), std::size_t(weeksShown));
    EXPECT_EQ(a.weeks.back().lastDay, today);
    for (const WeekFigures& w : a.weeks)
        EXPECT_TRUE(w.medianSeconds.has_value());
    EXPECT_EQ(a.trend, Trend::Same);

    ASSERT_EQ(a.lastTasks.size(), std::size_t(lastTasksShown));
    EXPECT_EQ(a.lastTasks.front().when, daysAgo(0)); // today: one task
    EXPECT_EQ(a.lastTasks[1].when, daysAgo(1) + 1min);

    const Progress e = progressOf(reading.entries, 'E', '+', today);
    EXPECT_EQ(e.tasks, 500);
    EXPECT_EQ(e.points, 1000);
    EXPECT_THAT(e.levels, ::testing::SizeIs(3)); // 1, 2 and 5, the addition screen's levels
    EXPECT_EQ(e.levels[1].tasks, 500);
    EXPECT_EQ(e.medianSeconds, 15.0);
    EXPECT_EQ(progressOf(reading.entries, 'E', '-', today).tasks, 0);
}

TEST(Progress, ANoneExistentJournalGivesEmptyFiguresThatStillHaveTheirLevelsAndKinds) {
    const Progress p = progressOf({}, 'A', '+', today);
    EXPECT_EQ(p.tasks, 0);
    EXPECT_EQ(p.lastDay, std::nullopt);
    EXPECT_TRUE(p.days.empty());
    EXPECT_TRUE(p.weeks.empty());
    EXPECT_EQ(p.kinds.size(), 3u);
    ASSERT_EQ(p.levels.size(), 3u);
    EXPECT_EQ(p.levels[2].level, 5);
    EXPECT_EQ(p.medianSeconds, std::nullopt);
    EXPECT_EQ(p.trend, Trend::Unknown);
    EXPECT_TRUE(p.lastTasks.empty());
}

TEST(Progress, DaysOutsideTheChartCountInTheTotalsOnly) {
    const std::vector<JournalEntry> entries{
        entryAt(daysAgo(daysShown), 'A', '-', 2, 10, 5), // a day before the chart
        entryAt(daysAgo(daysShown - 1), 'A', '-', 3, 10, 5),
        entryAt(daysAgo(-1), 'A', '-', 4, 10, 5),   // tomorrow: a clock set wrong
        entryAt(daysAgo(0, 0), 'A', '-', 1, 10, 5), // today at midnight
        entryAt(daysAgo(0, 23), 'A', '-', 5, 10, 5, 0, false, 20, 0),
        entryAt(daysAgo(0), 'A', '+', 5, 10, 5), // another operation
    };
    const Progress p = progressOf(entries, 'A', '-', today);
    EXPECT_EQ(p.tasks, 5);
    EXPECT_EQ(p.points, 2 + 3 + 4 + 1);
    EXPECT_EQ(p.days.front().points, 3);
    EXPECT_EQ(p.days.back().points, 1);
    EXPECT_EQ(p.days.back().tasks, 2);
}

// A journal out of order (a clock put back, the old journal read after the new) counts each day once,
// and each task lands in the week of its day: the weeks end today, 7 days apart.
TEST(Progress, DaysAndWeeksOfAJournalOutOfOrder) {
    std::vector<JournalEntry> entries;
    for (const auto& [ago, seconds] : std::vector<std::pair<int, int>>{
             {0, 10}, {6, 20}, {0, 30}, {7, 40}, {13, 50}, {14, 60}, {6, 70}, {-1, 80}})
        entries.push_back(entryAt(daysAgo(ago), 'A', '-', 1, 10, 5, 0, false, seconds));
    const Progress p = progressOf(entries, 'A', '-', today);
    EXPECT_EQ(p.daysPractised, 6);
    EXPECT_EQ(p.lastDay, today + chr::days{1});
    ASSERT_EQ(p.weeks.size(), 3u);
    EXPECT_EQ(p.weeks[2].lastDay, today);
    EXPECT_EQ(p.weeks[2].tasks, 4);          // days 0 to 6 ago
    EXPECT_EQ(p.weeks[2].medianSeconds, 25); // 10 20 30 70
    EXPECT_EQ(p.weeks[1].tasks, 2);          // 7 and 13 days ago
    EXPECT_EQ(p.weeks[0].tasks, 1);          // 14 days ago
}

TEST(Progress, TheTrendComparesTheLatestTwoWeeksWithTasks) {
    struct Case {
        std::vector<std::pair<int, int>> tasks; // days ago, seconds
        Trend trend;
    };
    const std::vector<Case> cases{
        {{{8, 40}, {1, 30}}, Trend::Faster},
        {{{8, 40}, {1, 37}}, Trend::Same}, // under a tenth
        {{{8, 40}, {1, 36}}, Trend::Faster},
        {{{8, 30}, {1, 40}}, Trend::Slower},
        {{{30, 50}, {29, 60}, {2, 30}}, Trend::Faster}, // weeks without tasks between
        {{{1, 30}, {2, 60}}, Trend::Unknown},           // one week only
        {{{70, 30}, {1, 60}}, Trend::Unknown},          // the earlier week is out of the chart
        {{{8, 0}, {1, 0}}, Trend::Same},
    };
    for (const Case& c : cases) {
        std::vector<JournalEntry> entries;
        for (const auto& [ago, seconds] : c.tasks)
            entries.push_back(entryAt(daysAgo(ago), 'A', '-', 1, 10, 5, 0, false, seconds));
        EXPECT_EQ(progressOf(entries, 'A', '-', today).trend, c.trend) << c.tasks.size() << " tasks";
    }
}

TEST(Progress, LevelsOfTheOperationComeFirstAndAStrayLevelGetsItsOwnRow) {
    const std::vector<JournalEntry> entries{entryAt(daysAgo(0), 'E', '+', 3, 1, 2),
                                            entryAt(daysAgo(0), 'E', '+', 5, 1, 2, 2, true)};
    const Progress p = progressOf(entries, 'E', '+', today);
    std::vector<int> levels;
    for (const LevelFigures& l : p.levels)
        levels.push_back(l.level);
    EXPECT_THAT(levels, ElementsAre(1, 2, 3, 5));
    EXPECT_EQ(p.levels[3].tasks, 1);
    EXPECT_EQ(p.levels[3].withoutWrong, 0);
    EXPECT_EQ(p.levels[3].withoutHelp, 0);
}

// Levels a journal line cannot hold (a program's own entries) still get their rows, in order among the
// others, each with its own counts.
TEST(Progress, EveryLevelFoundGetsItsRowInOrder) {
    std::vector<JournalEntry> entries;
    for (int level : {12, 0, -1, 3, 12, 9})
        entries.push_back(entryAt(daysAgo(0), 'E', '+', level, 1, 2, level == 12 ? 1 : 0));
    const Progress p = progressOf(entries, 'E', '+', today);
    std::vector<std::vector<int>> levels;
    for (const LevelFigures& l : p.levels)
        levels.push_back({l.level, l.tasks, l.withoutWrong});
    EXPECT_THAT(levels, ElementsAre(std::vector{-1, 1, 1}, std::vector{0, 1, 1}, std::vector{1, 0, 0},
                                    std::vector{2, 0, 0}, std::vector{3, 1, 1}, std::vector{5, 0, 0},
                                    std::vector{9, 1, 1}, std::vector{12, 2, 0}));
}

// The medians of the time chart and of all tasks are those of the seconds themselves, a task of over
// ten minutes or a value no clock gives included.
TEST(Progress, MediansAreThoseOfTheSecondsThemselves) {
    const std::vector<std::vector<int>> cases{
        {5, 599, 600},     {599, 600},          {600, 601, 7, 3},         {-4, 10},
        {-4, -9, 3, 2000}, {2147483647, 0, 2}, {0},                      {700, 900, 650, 30},
        {601, 602},        {30, 30, 31, 1000, 1000, 1000}, {-2147483647 - 1, 5, 599, 599},
    };
    for (const std::vector<int>& seconds : cases) {
        std::vector<JournalEntry> entries;
        for (std::size_t i = 0; i < seconds.size(); ++i)
            entries.push_back(entryAt(daysAgo(int(i % 3)), 'A', '-', 1, 9, 4, 0, false, seconds[i]));
        const Progress p = progressOf(entries, 'A', '-', today);
        EXPECT_EQ(p.medianSeconds, median(seconds)) << ::testing::PrintToString(seconds);
        ASSERT_EQ(p.weeks.size(), 1u);
        EXPECT_EQ(p.weeks.front().tasks, int(seconds.size()));
        EXPECT_EQ(p.weeks.front().medianSeconds, median(seconds)) << ::testing::PrintToString(seconds);
    }
}

// A child who began ten days ago: the charts show those days and weeks, not empty ones before them.
TEST(Progress, TheChartsBeginAtTheFirstTask) {
    const std::vector<JournalEntry> entries{entryAt(daysAgo(10), 'A', '-', 1, 10, 5, 0, false, 30),
                                            entryAt(daysAgo(0), 'A', '-', 1, 10, 5, 0, false, 20),
                                            entryAt(daysAgo(60), 'E', '-', 1, 10, 5)};
    const Progress p = progressOf(entries, 'A', '-', today);
    ASSERT_EQ(p.days.size(), 11u);
    EXPECT_EQ(p.days.front().day, today - chr::days{10});
    EXPECT_EQ(p.days.front().points, 1);
    EXPECT_EQ(p.days.back().day, today);
    ASSERT_EQ(p.weeks.size(), 2u); // the days 13..7 ago and 6..0 ago
    EXPECT_EQ(p.weeks.front().lastDay, today - chr::days{7});
    EXPECT_EQ(p.weeks.front().medianSeconds, 30.0);
    EXPECT_EQ(p.weeks.back().medianSeconds, 20.0);
    EXPECT_EQ(p.trend, Trend::Faster);

    const Progress started = progressOf(entries, 'A', '-', today - chr::days{10});
    EXPECT_EQ(started.days.size(), 1u);
    EXPECT_EQ(started.weeks.size(), 1u);
    EXPECT_EQ(progressOf(entries, 'E', '-', today).weeks.size(), std::size_t(weeksShown));
}

// The kinds of task, each named by a task that is of that kind and of no other.
TEST(TaskKinds, EachTaskHasTheKindOfItsHardestStep) {
    struct Case {
        char op;
        int first, second;
        TaskKind kind;
    };
    for (const Case& c : std::initializer_list<Case>{
             {'+', 23, 45, TaskKind::NoCarry},
             {'+', 0, 0, TaskKind::NoCarry},
             {'+', 500, 499, TaskKind::NoCarry},
             {'+', 28, 45, TaskKind::Carry},
             {'+', 155, 67, TaskKind::Carry},           // two carries, the number stays three digits
             {'+', 405, 95, TaskKind::Carry},           // the carry goes into the hundreds 4
             {'+', 5, 7, TaskKind::CarryIntoNewColumn}, // 12: the tens are new
             {'+', 75, 48, TaskKind::CarryIntoNewColumn},
             {'+', 95, 7, TaskKind::CarryIntoNewColumn}, // carried twice, the second into a new column
             {'+', 999, 1, TaskKind::CarryIntoNewColumn},
             {'+', 90, 10, TaskKind::CarryIntoNewColumn}, // no carry in the units
             {'-', 68, 45, TaskKind::NoBorrow},
             {'-', 7, 7, TaskKind::NoBorrow},
             {'-', 63, 45, TaskKind::Borrow},
             {'-', 40, 5, TaskKind::Borrow}, // the upper units are 0, the tens lend
             {'-', 15, 8, TaskKind::Borrow},
             {'-', 623, 145, TaskKind::SeveralBorrows},
             {'-', 1000, 999, TaskKind::BorrowAcrossZero},
             {'-', 603, 45, TaskKind::BorrowAcrossZero},
             {'-', 100, 1, TaskKind::BorrowAcrossZero},
             {'-', 305, 7, TaskKind::BorrowAcrossZero},
             {'-', 305, 17, TaskKind::BorrowAcrossZero}, // the tens borrow across their own 0 too
             {'-', 310, 5, TaskKind::Borrow},            // the tens lend 1 of their 1
             // Carries and borrows passed on from the tens to the hundreds and further.
             {'+', 150, 50, TaskKind::Carry},
             {'+', 9950, 50, TaskKind::CarryIntoNewColumn},
             {'+', 1, 99999, TaskKind::CarryIntoNewColumn},
             {'-', 1234, 195, TaskKind::SeveralBorrows},
             {'-', 10000, 1, TaskKind::BorrowAcrossZero},
         })
        EXPECT_EQ(kindOf(c.op, c.first, c.second), c.kind) << c.first << ' ' << c.op << ' ' << c.second;
    EXPECT_EQ(kindOf('-', 5, 7), std::nullopt);
    EXPECT_EQ(kindOf('*', 5, 7), std::nullopt);
}

TEST(Progress, ShareRightAtTheFirstTryByKindAndTheWrongTasksWithTheirAnswers) {
    auto wrong = entryAt(daysAgo(1), 'A', '-', 3, 603, 45, 2);
    wrong.wrongGiven = {"568", "658"};
    const std::vector<JournalEntry> entries{
        entryAt(daysAgo(3), 'A', '-', 3, 68, 45),          entryAt(daysAgo(3), 'A', '-', 3, 63, 45, 1),
        entryAt(daysAgo(2), 'A', '-', 3, 64, 45),          wrong,
        entryAt(daysAgo(0), 'A', '-', 3, 100, 1, 0, true), entryAt(daysAgo(0), 'E', '-', 3, 63, 45, 1),
    };
    const Progress p = progressOf(entries, 'A', '-', today);
    std::vector<std::tuple<TaskKind, int, int>> kinds;
    for (const KindFigures& k : p.kinds)
        kinds.emplace_back(k.kind, k.tasks, k.withoutWrong);
    EXPECT_THAT(kinds, ElementsAre(std::tuple{TaskKind::NoBorrow, 1, 1}, std::tuple{TaskKind::Borrow, 2, 1},
                                   std::tuple{TaskKind::SeveralBorrows, 0, 0},
                                   std::tuple{TaskKind::BorrowAcrossZero, 2, 1}));
    ASSERT_EQ(p.wrongTasks.size(), 2u);
    EXPECT_EQ(p.wrongTasks[0], wrong); // newest first
    EXPECT_EQ(p.wrongTasks[1].first, 63);
}

// A parent reads a level as the child's button says it: the captions the progress window uses are the
// ones on each column screen's level buttons, and a level no screen offers is its number.
TEST(Progress, NamesEachLevelAsItsScreensButtonDoes) {
    struct Screen {
        char operation;
        ControlSet layout;
        std::span<const ColumnLevel> levels;
    };
    const Screen screens[] = {{'+', layout::sum(), additionLevels},
                              {'-', layout::vych(), subtractionLevels},
                              {multiplicationSign, layout::umnColumns(), multiplicationLevels},
                              {':', layout::delen(), divisionLevels}};
    for (const Screen& screen : screens) {
        ASSERT_EQ(levelsOf(screen.operation).size(), screen.levels.size()) << screen.operation;
        for (const ColumnLevel& level : screen.levels)
            EXPECT_EQ(levelCaption(screen.operation, level.level), screen.layout.text(level.button))
                << screen.operation << " level " << int(level.level);
    }
    EXPECT_EQ(levelCaption('+', 5), "999");
    EXPECT_EQ(levelCaption('+', 3), "3") << "a level addition does not offer";
}

// Every tab's figures in one pass over the journal, and every tab's count of tasks (the parents' window
// counts them when it reads the journal, and works out a tab's figures when it is first shown):
// they are each tab's own, on the sample journals and on one with what a journal may hold (lines out
// of order, a day to come, a level no screen offers, a tab with more wrong tasks than are shown while
// another has few), on a day before, within and long after them.
TEST(Progress, EveryTabsFiguresInOnePassAreEachTabsOwn) {
    std::vector<std::vector<JournalEntry>> journals;
    for (const char* path : {SAMPLE_JOURNAL, MISTAKES_JOURNAL}) {
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        JournalReading reading;
        readJournalText(text, reading);
        ASSERT_GT(reading.entries.size(), 50u) << path;
        journals.push_back(reading.entries);
    }
    std::vector<JournalEntry> mixed;
    for (int k = 60; k >= 0; --k) {
        mixed.push_back(entryAt(daysAgo(k), 'E', '+', k % 3 == 0 ? 7 : 2, 10 + k, 25, k % 2, k % 5 == 0, 10 + k));
        if (k % 9 == 0) mixed.push_back(entryAt(daysAgo(k, 9), 'A', ':', 3, 100 + k, 7, 0, false, 30));
    }
    mixed.push_back(entryAt(daysAgo(-2), 'A', ':', 1, 12, 4));     // a day to come
    mixed.push_back(entryAt(daysAgo(40), 'E', '+', 1, 3, 4, 1));   // written after newer ones
    mixed.push_back(entryAt(daysAgo(3), 'A', multiplicationSign, 2, 12, 3));
    journals.push_back(mixed);

    for (const std::vector<JournalEntry>& entries : journals)
        for (const chr::local_days day : {today - chr::days{45}, today, today + chr::days{400}}) {
            const std::vector<Progress> each = progressOfEach(entries, day);
            ASSERT_EQ(each.size(), std::size(progressPlayers) * progressOperations().size());
            const std::vector<int> tasks = tasksOfEach(entries);
            ASSERT_EQ(tasks.size(), each.size());
            for (std::size_t i = 0; i < each.size(); ++i)
                EXPECT_EQ(tasks[i], each[i].tasks) << "tab " << i;
            for (char player : progressPlayers)
                for (const OperationInfo& o : progressOperations())
                    EXPECT_EQ(each.at(std::size_t(progressIndex(player, o.sign))),
                              progressOf(entries, player, o.sign, day))
                        << player << ' ' << o.name << " on day " << (day - today).count();
        }
}
