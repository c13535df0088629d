#pragma once

#include "journal/JournalReader.h"
#include "journal/KeptReading.h"
#include "progress/ChildSummary.h"

#include <chrono>
#include <cstdint>
#include <string_view>
#include <string>
#include <vector>

// A child's rows of the report and the class view kept on disk between runs, so that a class whose
// journals have not changed since the last look is not read line by line again. Plain C++.
namespace stolbik {

// What the report and the class view take from one child's folder.
struct FolderSummaries {
    bool found = false;     // a journal file was there to read
    int damagedLines = 0;   // lines of it skipped
    std::vector<ChildSummary> rows; // as childSummaries gives them

    bool operator==(const FolderSummaries&) const = default;
};

// The folder's rows as childSummaries works them out from its journal (readJournal), with names and the
// folder filled in. Where keptFolder (journalCacheFolder) holds a file kept for this folder made from the
// same texts of both journal files (their sizes and checksums), on the same day and with the same practice
// setting, the rows are taken from it; otherwise they are worked out from the journal, read as far as it
// was kept there (KeptReading.h), and kept there for the next time. A kept file that is
// missing, of another folder, day, setting or text, cut short, too long or damaged is not used; a folder
// that cannot be written keeps nothing. An empty keptFolder keeps nothing.
FolderSummaries folderSummaries(const std::string& folder, const PlayerNames& names, std::chrono::local_days today,
                                bool practising, const std::string& keptFolder);

// The name of the file kept for a folder in keptFolder, and the checksum a kept file ends with, of all its
// bytes before it (for the tests).
std::string keptSummaryPath(const std::string& keptFolder, const std::string& folder);
std::uint64_t keptSummaryChecksum(std::string_view bytes);

} // namespace stolbik
