/*
 * Chooses where the random draws of a screen's next task come from. The journal's entries become
 * solved tasks, diagnose names the mistakes in them, and the first one not yet overcome is
 * practised on alternate tasks by recording the draws of a suitable task and handing back a source
 * that replays them. The screen then makes its ordinary draw and arrives at that same task.
 */
#include "screens/TaskSource.h"

#include "exercise/Division.h"
#include "exercise/Multiplication.h"
#include "journal/TaskJournal.h"
#include "mistakes/Diagnosis.h"
#include "mistakes/JournalOperations.h"
#include "screens/Services.h"
#include "settings/Settings.h"

namespace stolbik {

namespace {

// Writes down every draw it passes on.
class Recording final : public RandomSource {
  public:
    explicit Recording(RandomSource& base) : base_(base) {}
    void seedFromClock() override { base_.seedFromClock(); }
    // emplace_back returns a reference to the new element, so the number is kept and passed on in
    // one step.
    int next(int n) override { return draws.emplace_back(base_.next(n)); }
    std::vector<int> draws;

  private:
    RandomSource& base_;
};

} // namespace

// The returned function must not outlive the rule it refers to.
LevelDraw columnDraw(Operation op, const TaskRule& rule) {
    const Arithmetic arithmetic = op == Operation::Addition ? Arithmetic::Addition : Arithmetic::Subtraction;
    return [arithmetic, &rule](RandomSource& random) {
        const TaskNumbers n = drawNumbers(rule, random);
        return ArithmeticTask{arithmetic, n.first, n.second};
    };
}

LevelDraw multiplicationDraw(std::uint8_t level) {
    return [level](RandomSource& random) {
        const MultiplicationTask t = drawMultiplication(level, random);
        return ArithmeticTask{Arithmetic::Multiplication, t.first, t.second};
    };
}

LevelDraw divisionDraw(std::uint8_t level) {
    return [level](RandomSource& random) {
        const DivisionTask t = drawDivision(level, random);
        return ArithmeticTask{Arithmetic::Division, t.dividend, t.divisor};
    };
}

TaskSource::TaskSource(const Services& services, char operation)
    : services_(services), operation_(operation), replay_(services.random) {}

bool TaskSource::practising() const {
    return services_.settings != nullptr && services_.settings->practiceMistakes &&
           services_.journal != nullptr && arithmeticOf(operation_).has_value();
}

std::optional<Procedure> TaskSource::practised(char player) {
    if (!practising() || (player != 'A' && player != 'E')) return std::nullopt;
    // Entries of both players are kept and the player is filtered further down, so a change of
    // player needs no new read of the journal.
    if (!entries_) {
        entries_.emplace();
        for (JournalEntry& e : services_.journal->entries())
            if (e.operation == operation_) entries_->push_back(std::move(e));
    }
    const Arithmetic arithmetic = *arithmeticOf(operation_);
    std::vector<SolvedTask> tasks;
    for (const JournalEntry& e : *entries_) {
        if (e.player != player) continue;
        SolvedTask& t = tasks.emplace_back();
        t.task = {arithmetic, e.first, e.second};
        t.when = e.when;
        t.wrongAnswers = e.wrongAnswers;
        t.written = e.wrongGiven; // as the child wrote them
    }
    for (const NamedMistake& m : diagnose(tasks, arithmetic))
        if (!overcome(m, true)) return m.procedure;
    return std::nullopt;
}

RandomSource& TaskSource::next(char player, const LevelDraw& levelDraw) {
    const auto procedure = practised(player);
    if (!procedure) return services_.random;
    // The flag starts true and flips only when a procedure is named, so the first such task
    // practises, the second is the level's own and the third practises again. Both players share
    // the one flag.
    const bool practise = practiceNext_;
    practiceNext_ = !practiceNext_;
    if (!practise) return services_.random;
    // The draws of the last of the level's tasks that drawPractice drew, which is the one it gives.
    Recording recording(services_.random);
    const LevelDraw recorded = [&](RandomSource& random) {
        // Each try starts a fresh record: if one try draws 3, 7 and the next 5, 2, only 5, 2 are
        // replayed.
        recording.draws.clear();
        return levelDraw(random);
    };
    // The returned task is not needed: the screen must draw with the same levelDraw, which turns
    // the replayed numbers back into it.
    drawPractice(*procedure, recorded, recording);
    replay_.load(std::move(recording.draws));
    return replay_;
}

void TaskSource::noted(const JournalEntry& entry) {
    // Before the first read the entry is left to the journal; starting the list here would make
    // practised() skip that read and miss the older entries.
    if (entries_ && entry.operation == operation_) entries_->push_back(entry);
}

} // namespace stolbik
