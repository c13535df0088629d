#pragma once

#include "Wav.h"

namespace soundgen {

// The four sounds of the program. Each is soft, brief and ends in silence; the same call always
// gives the same samples, so the committed files can be checked against the generator.
Signal boing();     // a wrong answer: a springy "boing" that wobbles down in pitch
Signal drumShort(); // a right answer: three light strokes leading into a round final hit
Signal cuckoo();    // a right answer after help: the two falling notes of a cuckoo clock
Signal drumRoll();  // the completed picture: a growing roll with a last, big hit

} // namespace soundgen
