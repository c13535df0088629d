/*
 * Turns the level tables of the four operations into one kind of list, so that a test can draw a
 * task from a level without knowing how its operation makes tasks. Addition and subtraction levels
 * carry a rule that drawNumbers samples, while multiplication and division levels are drawn by
 * their level number. The random source is passed in at each draw, so the caller chooses the seed
 * and may share one source among levels.
 */
#pragma once

// Each level's own draw of tasks, as the screens draw them, for every operation.
#include "exercise/Division.h"
#include "exercise/Multiplication.h"
#include "exercise/Tasks.h"
#include "mistakes/Practice.h"
#include "screens/Levels.h"

#include <vector>

namespace stolbik {

struct Level {
    int level;
    LevelDraw draw;
};

inline std::vector<Level> levelsOf(Arithmetic operation) {
    std::vector<Level> levels;
    auto columns = [&](Arithmetic op, const auto& table) {
        // The draw runs after this lambda has returned, so it holds copies of the operation and
        // the rule instead of references.
        for (const ColumnLevel& l : table)
            levels.push_back({l.level, [op, rule = l.tasks](RandomSource& r) {
                                  const TaskNumbers n = drawNumbers(rule, r);
                                  return ArithmeticTask{op, n.first, n.second};
                              }});
    };
    switch (operation) {
    case Arithmetic::Addition:
        columns(operation, additionLevels);
        break;
    case Arithmetic::Subtraction:
        columns(operation, subtractionLevels);
        break;
    case Arithmetic::Multiplication:
        for (const MultiplicationLevel& l : multiplicationRanges())
            levels.push_back({l.level, [level = l.level](RandomSource& r) {
                                  const MultiplicationTask t = drawMultiplication(level, r);
                                  return ArithmeticTask{Arithmetic::Multiplication, t.first, t.second};
                              }});
        break;
    case Arithmetic::Division:
        for (const DivisionLevel& l : divisionDraws())
            levels.push_back({l.level, [level = l.level](RandomSource& r) {
                                  const DivisionTask t = drawDivision(level, r);
                                  return ArithmeticTask{Arithmetic::Division, t.dividend, t.divisor};
                              }});
        break;
    }
    return levels;
}

} // namespace stolbik
