#pragma once
// What both programs answer on the command line without opening a window: "--help" (or "-h") and
// "--version", printed in the user's language on stdout; the program then ends with status 0.

#include <optional>

namespace stolbik {

enum class CommandName { Game, Progress };

// The answer's exit status when the arguments ask for help or the version; nothing otherwise.
std::optional<int> answerCommandLine(int argc, char** argv, CommandName command);

// The program's version: the release, and the number of the build where it was built from the history.
const char* programVersion();

} // namespace stolbik
