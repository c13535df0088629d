#pragma once

#include "exercise/ExerciseState.h"
#include "exercise/Random.h"
#include "exercise/Tasks.h"
#include "journal/JournalEntry.h"
#include "mistakes/Practice.h"

#include <optional>
#include <vector>

// Where a screen takes the random draws of its next new task from. Plain C++.
namespace stolbik {

struct Services;

// The level's own draw of each screen, as a task for the practice draw.
LevelDraw columnDraw(Operation op, const TaskRule& rule); // the rule is kept by reference
LevelDraw multiplicationDraw(std::uint8_t level);
LevelDraw divisionDraw(std::uint8_t level);
// The journal's player of a screen's profile: 'A', 'E', or 0 while none is chosen.
constexpr char playerOf(std::uint8_t profile) {
    return profile == 1 ? 'A' : profile == 2 ? 'E' : 0;
}

// With [Practice] Mistakes off (the default), or while no wrong procedure is named for the player on
// this operation, the program's own random source: the tasks come exactly as they always have. On, while
// one is named (diagnosed from the journal, read once and then followed task by task as the screen notes
// them), every other new task comes from a source that replays the draws of one of the level's own tasks
// on which that procedure goes wrong (drawPractice). A procedure stops being practised once it counts as
// overcome: five such tasks in a row right at the first try, as the journal shows.
class TaskSource {
  public:
    // operation: the journal's sign of the screen's tasks ('+', '-', multiplicationSign, ':').
    TaskSource(const Services& services, char operation);

    // The source to draw the player's next new task from with levelDraw, the level's own draw as the
    // screen makes it. player: 'A' or 'E'; anything else draws the level's own task.
    RandomSource& next(char player, const LevelDraw& levelDraw);
    // A task the screen has noted in the journal.
    void noted(const JournalEntry& entry);

    // The procedure practised now for the player, if any.
    std::optional<Procedure> practised(char player);

  private:
    // Replays the draws recorded for a task, then draws from the program's source.
    class Replay final : public RandomSource {
      public:
        explicit Replay(RandomSource& base) : base_(base) {}
        void seedFromClock() override { base_.seedFromClock(); }
        int next(int n) override { return at_ < draws_.size() ? draws_[at_++] : base_.next(n); }
        void load(std::vector<int> draws) {
            draws_ = std::move(draws);
            at_ = 0;
        }

      private:
        RandomSource& base_;
        std::vector<int> draws_;
        std::size_t at_ = 0;
    };

    bool practising() const;

    const Services& services_;
    char operation_;
    std::optional<std::vector<JournalEntry>> entries_; // this operation's, read at the first need
    Replay replay_;
    bool practiceNext_ = true; // while a procedure is named, every other task practises it
};

} // namespace stolbik
