#pragma once

#include "journal/JournalReader.h"

#include <cstdint>
#include <string>
#include <string_view>

// The journal's lines as read, kept on disk between runs, so that a journal the game has only added
// lines to since the last reading is read from where that reading ended. Plain C++.
namespace stolbik {

// The folder of what is kept of the journals: "stolbik/journals" in the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache); empty where there is neither.
std::string journalCacheFolder();

// readJournal(texts) of the folder's journal files, the same in every way. For each file (unless cut),
// keptFolder holds the entries and the damaged lines of its text up to its last line break, with the
// size and checksum of that text: where the file's text still begins with it, only what follows is
// read; otherwise the whole file is. What was read is kept again when the file has grown or changed. A
// kept file that is missing, of another text, cut short, too long or damaged is not used; a folder that
// cannot be written keeps nothing. An empty keptFolder keeps nothing.
JournalReading readJournal(const JournalTexts& texts, const std::string& folder, const std::string& keptFolder);
JournalReading readJournal(const std::string& folder, const std::string& keptFolder);

// The name of the file kept for a journal file of a folder in keptFolder, and the checksum a kept file ends
// with, of all its bytes before it (for the tests).
std::string keptReadingPath(const std::string& keptFolder, const std::string& folder, std::string_view fileName);
std::uint64_t keptReadingChecksum(std::string_view bytes);

} // namespace stolbik
