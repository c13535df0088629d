#pragma once

#include "journal/JournalEntry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stolbik {

struct JournalReading {
    std::vector<JournalEntry> entries; // in the order they were written, the older file first
    int damagedLines = 0;              // lines skipped because they are not a journal line
    bool found = false;                // a journal file was there to read
    bool partial = false;              // a file was too large: only its last readLimitBytes were read
    std::string unreadable;            // the name of a journal file that is there but may not be read
    unsigned unreadableOwner = 0;      // that file's owner
};

// Reads "journal-old.csv" and then "journal.csv" of a folder, never writing anything. A missing
// file is no error, one that may not be read is named in unreadable; a damaged line is skipped and counted;
// the header row and blank lines are neither. Anything but a regular file is not read (a FIFO would block),
// and of a file larger than readLimitBytes only the last readLimitBytes are read.
JournalReading readJournal(const std::string& folder);

// A journal file's text as readJournal reads it, before its lines are read.
struct JournalFileText {
    std::unique_ptr<char[]> data;
    std::string_view text; // of a file cut (too large), from its first full line on
    bool found = false;    // the file was there and could be read
    bool cut = false;      // only its last readLimitBytes were read
};
struct JournalTexts {
    std::array<JournalFileText, 2> files; // "journal-old.csv", then "journal.csv"
    std::string unreadable;               // as in JournalReading
    unsigned unreadableOwner = 0;
};
// The texts of the folder's journal files, as readJournal reads them.
JournalTexts readJournalTexts(const std::string& folder);
// Their lines: readJournal(folder) is readJournal(readJournalTexts(folder)).
JournalReading readJournal(const JournalTexts& texts);

inline constexpr std::int64_t readLimitBytes = 8 * 1024 * 1024;

// The lines of one file's contents, appended to a reading. fileStart: the text is the file's from its
// start, where a byte-order mark may stand (not a part of it that follows a line break).
void readJournalText(std::string_view text, JournalReading& reading, bool fileStart = true);

} // namespace stolbik
