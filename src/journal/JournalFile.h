#pragma once

#include "base/UserText.h"
#include "journal/TaskJournal.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace stolbik {

// The journal in "journal.csv" of a folder (the working folder in the program).
//
// Each task is one line appended with one write() as soon as it is solved, so a crash loses at most
// the task in progress. A new file starts with the byte-order mark and the header row. A line left
// unfinished by a full disk is cut off again; should one survive (a crash mid-write), the next line
// starts on a line of its own, so that only the broken line is lost.
//
// Past sizeLimitBytes the file is renamed "journal-old.csv" (replacing an older one) and a new
// journal begins; the progress window reads both. At about 60 bytes a line, one file holds some
// 17,000 tasks, several years of daily play. Where the folder refuses the rename, the file grows
// on up to four times the limit, and then takes no more lines.
//
// The journal never disturbs play: a failure (full disk, read-only folder, "journal.csv" a link,
// a folder or anything but a regular file) writes one line on the error stream and the task goes
// on as always; a run of failures is reported once, until a line is written again. Links are never
// written through, the same rule as for the score files.
class JournalFile final : public TaskJournal {
  public:
    static constexpr std::int64_t sizeLimitBytes = 1024 * 1024;

    // language gives the line on the error stream in the user's language.
    explicit JournalFile(std::string folder = ".", std::int64_t limitBytes = sizeLimitBytes,
                         std::FILE* errors = stderr, Translator language = keepRussian);

    void record(const JournalEntry& entry) override;
    std::vector<JournalEntry> entries() const override; // as readJournal reads the folder

    // The work of record(): false with the reason when the line could not be written.
    bool append(const JournalEntry& entry, std::string& error);

  private:
    std::string folder_;
    std::string path_;
    std::string oldPath_;
    std::int64_t limitBytes_;
    std::FILE* errors_;
    Translator language_;
    bool failing_ = false;
};

} // namespace stolbik
