#include "progress/ProgressModel.h"

#include "base/UserText.h"
#include <algorithm>
#include <array>

namespace stolbik {

namespace chr = std::chrono;

namespace {

constexpr std::array<int, 3> additionLevels{1, 2, 5};
constexpr std::array<int, 5> subtractionLevels{1, 2, 3, 4, 5};
// The level buttons' captions, as the layouts of the column screens write them.
constexpr std::array<const char*, 3> additionCaptions{"9", "99", "999"};
constexpr std::array<const char*, 5> numberedCaptions{"1", "2", "3", "4", "5"};

LevelFigures& levelRow(std::vector<LevelFigures>& levels, int level) {
    auto it =
        std::find_if(levels.begin(), levels.end(), [&](const LevelFigures& l) { return l.level == level; });
    if (it != levels.end()) return *it;
    levels.push_back({.level = level});
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    return levelRow(levels, level);
}

// Multiplication and division have the five levels of subtraction.
constexpr std::array<OperationInfo, 4> operations{{
    {.sign = '-',
     .name = userText("Operations", "вычитание"),
     .shown = "−",
     .levels = subtractionLevels,
     .levelCaptions = numberedCaptions},
    {.sign = '+',
     .name = userText("Operations", "сложение"),
     .shown = "+",
     .levels = additionLevels,
     .levelCaptions = additionCaptions},
    {.sign = multiplicationSign,
     .name = userText("Operations", "умножение"),
     .shown = "×",
     .levels = subtractionLevels,
     .levelCaptions = numberedCaptions},
    {.sign = ':',
     .name = userText("Operations", "деление"),
     .shown = ":",
     .levels = subtractionLevels,
     .levelCaptions = numberedCaptions},
}};

} // namespace

std::span<const OperationInfo> progressOperations() {
    return operations;
}

const OperationInfo* operationInfo(char sign) {
    for (const OperationInfo& o : operations)
        if (o.sign == sign) return &o;
    return nullptr;
}

std::span<const int> levelsOf(char operation) {
    const OperationInfo* o = operationInfo(operation);
    return o != nullptr ? o->levels : std::span<const int>{};
}

std::string levelCaption(char operation, int level) {
    if (const OperationInfo* o = operationInfo(operation))
        for (std::size_t i = 0; i < o->levels.size() && i < o->levelCaptions.size(); ++i)
            if (o->levels[i] == level) return o->levelCaptions[i];
    return std::to_string(level);
}

std::optional<double> median(std::vector<int> values) {
    if (values.empty()) return std::nullopt;
    const std::size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(mid), values.end());
    const double upper = values[mid];
    if (values.size() % 2 == 1) return upper;
    const double lower = *std::max_element(values.begin(), values.begin() + std::ptrdiff_t(mid));
    return (lower + upper) / 2;
}

namespace {

// One tab's figures, counted entry by entry in the journal's order; the latest tasks are found
// afterwards, from the end (latestTasks).
class ProgressCounter {
  public:
    ProgressCounter(char operation, chr::local_days today) : operation_(operation), today_(today) {
        for (int level : levelsOf(operation))
            p_.levels.push_back({.level = level});
        for (TaskKind kind : kindsOf(operation))
            p_.kinds.push_back({.kind = kind});
    }

    void add(const JournalEntry& e) {
        const auto day = chr::floor<chr::days>(e.when);
        firstDay_ = std::min(firstDay_.value_or(chr::local_days::max()), day);
        ++p_.tasks;
        p_.points += e.points;
        // The days with tasks, each once where the journal is in order (as the game writes it); sorted
        // and made unique at the end for a journal that is not.
        if (practised_.empty() || practised_.back() != day) practised_.push_back(day);
        allSeconds_.push_back(e.seconds);

        LevelFigures& level = levelRow(p_.levels, e.level);
        ++level.tasks;
        level.withoutWrong += e.wrongAnswers == 0;
        level.withoutHelp += !e.helpUsed;

        if (!p_.kinds.empty())
            if (const auto kind = kindOf(operation_, e.first, e.second))
                for (KindFigures& k : p_.kinds)
                    if (k.kind == *kind) {
                        ++k.tasks;
                        k.withoutWrong += e.wrongAnswers == 0;
                    }

        // The charts end today: the points chart's daysShown days, the time chart's weeksShown weeks
        // of seven days. A task is on them whenever its day is; where they begin later (at the first
        // task) there are no tasks before.
        const auto beforeToday = (today_ - day).count();
        if (beforeToday >= 0 && beforeToday < daysShown) {
            DayFigures& shown = days_[std::size_t(daysShown - 1 - beforeToday)];
            ++shown.tasks;
            shown.points += e.points;
        }
        if (beforeToday >= 0 && beforeToday / 7 < weeksShown)
            weekSeconds_[std::size_t(beforeToday / 7)].push_back(e.seconds);
    }

    Progress finish() && {
        Progress p = std::move(p_);
        if (firstDay_) {
            // The charts begin at the first task, unless that is before their whole span.
            const auto start = std::max(*firstDay_, today_ - chr::days{daysShown - 1});
            for (auto day = start; day <= today_; day += chr::days{1}) {
                DayFigures shown = days_[std::size_t(daysShown - 1 - (today_ - day).count())];
                shown.day = day;
                p.days.push_back(shown);
            }
            for (int week = weeksShown - 1; week >= 0; --week) {
                const auto last = today_ - chr::days{7 * week};
                if (last < *firstDay_) continue;
                const std::vector<int>& seconds = weekSeconds_[std::size_t(week)];
                p.weeks.push_back({.lastDay = last, .tasks = int(seconds.size()), .medianSeconds = median(seconds)});
            }
        }
        std::sort(practised_.begin(), practised_.end());
        practised_.erase(std::unique(practised_.begin(), practised_.end()), practised_.end());
        p.daysPractised = int(practised_.size());
        if (!practised_.empty()) p.lastDay = practised_.back();
        p.medianSeconds = median(std::move(allSeconds_));

        std::vector<double> withTasks;
        for (const WeekFigures& w : p.weeks)
            if (w.medianSeconds) withTasks.push_back(*w.medianSeconds);
        if (withTasks.size() >= 2) {
            p.trendFrom = withTasks[withTasks.size() - 2];
            p.trendTo = withTasks.back();
            const double change = *p.trendTo - *p.trendFrom;
            const double band = *p.trendFrom / 10;
            p.trend = change < 0 && -change >= band  ? Trend::Faster
                      : change > 0 && change >= band ? Trend::Slower
                                                     : Trend::Same;
        }
        return p;
    }

  private:
    char operation_;
    chr::local_days today_;
    Progress p_;
    std::optional<chr::local_days> firstDay_;
    std::vector<chr::local_days> practised_;
    std::vector<int> allSeconds_;
    std::array<DayFigures, daysShown> days_{};                // the last daysShown days, today last
    std::array<std::vector<int>, weeksShown> weekSeconds_{}; // the last weeksShown weeks, this week first
};

// The latest tasks and the latest with a wrong answer, newest first, of each of the figures given, which
// `of` finds for an entry (or none).
template <typename Of> void latestTasks(std::span<const JournalEntry> entries, std::span<Progress> figures, Of&& of) {
    std::size_t full = 0; // figures with both lists full
    for (auto it = entries.rbegin(); it != entries.rend() && full < figures.size(); ++it) {
        Progress* p = of(*it);
        if (p == nullptr) continue;
        const bool wasFull =
            int(p->lastTasks.size()) == lastTasksShown && int(p->wrongTasks.size()) == wrongTasksShown;
        if (int(p->lastTasks.size()) < lastTasksShown) p->lastTasks.push_back(*it);
        if (it->wrongAnswers > 0 && int(p->wrongTasks.size()) < wrongTasksShown) p->wrongTasks.push_back(*it);
        if (!wasFull && int(p->lastTasks.size()) == lastTasksShown && int(p->wrongTasks.size()) == wrongTasksShown)
            ++full;
    }
}

} // namespace

Progress progressOf(std::span<const JournalEntry> entries, char player, char operation,
                    chr::local_days today) {
    ProgressCounter counter(operation, today);
    auto ours = [&](const JournalEntry& e) { return e.player == player && e.operation == operation; };
    for (const JournalEntry& e : entries)
        if (ours(e)) counter.add(e);
    Progress p = std::move(counter).finish();
    latestTasks(entries, std::span(&p, 1), [&](const JournalEntry& e) { return ours(e) ? &p : nullptr; });
    return p;
}

int progressIndex(char player, char operation) {
    const auto operations = progressOperations();
    for (std::size_t o = 0; o < operations.size(); ++o)
        if (operations[o].sign == operation)
            for (std::size_t i = 0; i < std::size(progressPlayers); ++i)
                if (progressPlayers[i] == player) return int(i * operations.size() + o);
    return -1;
}

std::vector<Progress> progressOfEach(std::span<const JournalEntry> entries, chr::local_days today) {
    const auto operations = progressOperations();
    std::vector<ProgressCounter> counters;
    for (std::size_t i = 0; i < std::size(progressPlayers); ++i)
        for (const OperationInfo& o : operations)
            counters.emplace_back(o.sign, today);
    // The entries' player and operation as an index, found once per entry.
    std::vector<signed char> indices(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = progressIndex(entries[i].player, entries[i].operation);
        indices[i] = static_cast<signed char>(index);
        if (index >= 0) counters[std::size_t(index)].add(entries[i]);
    }
    std::vector<Progress> figures;
    figures.reserve(counters.size());
    for (ProgressCounter& counter : counters)
        figures.push_back(std::move(counter).finish());
    latestTasks(entries, figures, [&](const JournalEntry& e) {
        const signed char index = indices[std::size_t(&e - entries.data())];
        return index >= 0 ? &figures[std::size_t(index)] : nullptr;
    });
    return figures;
}

} // namespace stolbik
