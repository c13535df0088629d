// Tasks to practise a named procedure on: drawn within the level's ranges, at least half of them ones
// on which the procedure gives a wrong answer, wherever the level has such tasks at all.
#include "Draws.h"
#include "LevelDraws.h"
#include "exercise/Tasks.h"
#include "mistakes/Practice.h"
#include "screens/Levels.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace stolbik;

namespace {

constexpr int draws = 1000;

double share(Procedure procedure, const std::function<ArithmeticTask()>& next) {
    int shows = 0;
    for (int i = 0; i < draws; ++i)
        shows += showsOn(procedure, next()) ? 1 : 0;
    return double(shows) / draws;
}

// Every procedure at every level of its operation: the level's own share of tasks on which it fails,
// and with practice at least half, unless the level has none.
TEST(PracticeDraw, AimsAtTheProcedureAtEveryLevelThatHasTasksForIt) {
    for (const ProcedureInfo& p : allProcedures()) {
        bool somewhere = false;
        for (const Level& level : levelsOf(p.operation)) {
            SeededRandom own(7), practice(7);
            const double ownShare = share(p.procedure, [&] { return level.draw(own); });
            const double practiceShare =
                share(p.procedure, [&] { return drawPractice(p.procedure, level.draw, practice); });
            std::printf("%-26s level %d: own %5.1f %%, practice %5.1f %%\n", std::string(p.id).c_str(),
                        level.level, 100 * ownShare, 100 * practiceShare);
            if (ownShare > 0) {
                somewhere = true;
                EXPECT_GE(practiceShare, 0.5) << p.id << " level " << level.level;
            } else {
                EXPECT_EQ(practiceShare, 0) << p.id << " level " << level.level;
            }
        }
        EXPECT_TRUE(somewhere) << p.id << " shows at no level";
    }
}

// The practice task is one of the level's own draws: the digits stay within the level's ranges.
TEST(PracticeDraw, StaysWithinTheLevelsDigits) {
    const ColumnLevel& level = subtractionLevels[2]; // hundreds 4..8 over a hundreds of 1
    SeededRandom random(3);
    const LevelDraw draw = [&](RandomSource& r) {
        const TaskNumbers n = drawNumbers(level.tasks, r);
        return ArithmeticTask{Arithmetic::Subtraction, n.first, n.second};
    };
    for (int i = 0; i < draws; ++i) {
        const ArithmeticTask t = drawPractice(Procedure::BorrowAcrossZero, draw, random);
        ASSERT_TRUE(t.first / 100 >= 4 && t.first / 100 <= 8 && t.second / 100 == 1)
            << t.first << " - " << t.second;
        ASSERT_TRUE(showsOn(Procedure::BorrowAcrossZero, t)) << t.first << " - " << t.second;
    }
}

} // namespace
