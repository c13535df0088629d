#pragma once

namespace stolbik {

// `stolbik --progress` opens the progress window "Успехи": the program "stolbik-progress" from the
// folder this program is in replaces the running process, so the child's start never loads its code.
bool asksForProgress(int argc, char** argv);
// Returns only when the progress program cannot be started (status 1, with one line on stderr).
int execProgressWindow(int argc, char** argv);

} // namespace stolbik
