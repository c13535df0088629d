#pragma once

#include "journal/JournalEntry.h"

namespace stolbik {

// Where the column screens note each solved task: the journal file in the program, a recorder in tests.
class TaskJournal {
  public:
    virtual ~TaskJournal() = default;
    virtual void record(const JournalEntry& entry) = 0;
};

} // namespace stolbik
