#pragma once

#include "app/ScoreText.h"
#include "screens/Services.h"

#include <cstdint>
#include <string>

namespace stolbik {

// What a score file's name stands for when it is read.
struct LoadedScore {
    ScoreToken token;
    bool found = false; // a regular file (through a link too) that could be opened
};

// Reads a score file by name without ever blocking or reading without end: only a regular file is
// opened (a FIFO, device, socket or directory, after following links, counts as missing), and no
// more than its first 4 KiB are read: a file with nothing but blanks there, or a token that may go
// on past them, holds no number.
LoadedScore readScoreFile(const std::string& fileName);

// Score files by bare name in the working directory.
// Reading: a missing, unreadable or non-regular file gives 0 and is not touched; a file that holds
// no number gives 0 too.
// Writing: the score goes into a new file beside the old one ("NAME.XXXXXX"), written, flushed and
// synced with every step checked, which then replaces the old name in one step: a link is replaced
// itself, never written through. A failed save leaves the old file as it was and puts a message
// naming the file, the folder and the reason into error. Only where the folder refuses new files is a
// writable old file overwritten in place. A file that holds no number is first renamed NAME.bad (a
// link is renamed itself, nothing is copied), so nothing in it is lost by the save; should the save
// then fail, it gets its name back. A file the program may not read is not touched: the save fails. A FIFO, device, socket or
// directory under the name is refused. New files left by a save that was killed are removed.
class FileScores final : public ScoreFiles {
  public:
    std::int32_t load(const std::string& fileName) override;
    bool save(const std::string& fileName, std::int32_t score, std::string& error) override;
};

// The name an unreadable score file is kept under: NAME.bad, or NAME.2.bad and so on if taken.
std::string backupName(const std::string& fileName);

// Whether name is one of the new files a save of fileName makes: NAME. and six letters or digits.
bool isSaveTemporary(const std::string& fileName, const std::string& name);

} // namespace stolbik
