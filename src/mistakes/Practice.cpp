/*
 * Redraws a level's tasks until one trips the procedure.
 */
#include "mistakes/Practice.h"

namespace stolbik {

ArithmeticTask drawPractice(Procedure procedure, const LevelDraw& levelDraw, RandomSource& random) {
    ArithmeticTask task = levelDraw(random);
    // Starts at 1 for the draw above; the 500th goes back untested.
    for (int tries = 1; tries < practiceTries && !showsOn(procedure, task); ++tries)
        task = levelDraw(random);
    return task;
}

} // namespace stolbik
