#pragma once

#include "journal/JournalEntry.h"

#include <chrono>
#include <vector>

namespace stolbik {

// Where the column screens note each solved task: the journal file in the program, a recorder in tests.
class TaskJournal {
  public:
    virtual ~TaskJournal() = default;
    virtual void record(const JournalEntry& entry) = 0;
    // The tasks noted so far, the older file's included, oldest first; none where nothing can be read.
    virtual std::vector<JournalEntry> entries() const { return {}; }
};

// The time as a task's journal line needs it: the local date and time of the right answer, and a
// steady clock for how long the task took (a clock set back meanwhile does not make it negative).
class TaskClock {
  public:
    virtual ~TaskClock() = default;
    virtual std::chrono::local_seconds localNow() const = 0;
    virtual std::chrono::steady_clock::time_point steadyNow() const = 0;
};

class SystemTaskClock final : public TaskClock {
  public:
    std::chrono::local_seconds localNow() const override { return stolbik::localNow(); }
    std::chrono::steady_clock::time_point steadyNow() const override {
        return std::chrono::steady_clock::now();
    }
};

} // namespace stolbik
