#include "ExerciseState.h"
