#pragma once

#include "exercise/Random.h"
#include "mistakes/Procedures.h"

#include <functional>

// Tasks to practise on: drawn within a level's ranges so that a named wrong procedure would fail on them.
namespace stolbik {

using LevelDraw = std::function<ArithmeticTask(RandomSource&)>;

// How many of the level's own tasks are drawn at most to find one that the procedure gets wrong.
inline constexpr int practiceTries = 500;

// A task of the level's own draw on which the procedure gives a wrong answer. A level where the
// procedure shows on none of practiceTries draws (it has nothing for it to go wrong on) gives the last
// task drawn, so the child still gets a task of the level.
ArithmeticTask drawPractice(Procedure procedure, const LevelDraw& levelDraw, RandomSource& random);

} // namespace stolbik
