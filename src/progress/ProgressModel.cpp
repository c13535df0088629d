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

// Seconds as their median needs them: how many tasks took each number of seconds under countedSeconds,
// and any other value as it is. The median is median()'s of the same values.
class SecondsCount {
  public:
    void add(int seconds) {
        if (unsigned(seconds) < counts_.size()) {
            ++counts_[unsigned(seconds)];
            ++counted_;
        } else {
            others_.push_back(seconds);
        }
    }
    int size() const { return counted_ + int(others_.size()); }
    std::optional<double> median() {
        const std::size_t n = std::size_t(size());
        if (n == 0) return std::nullopt;
        std::sort(others_.begin(), others_.end());
        const double upper = at(n / 2);
        if (n % 2 == 1) return upper;
        const double lower = at(n / 2 - 1);
        return (lower + upper) / 2;
    }

  private:
    static constexpr std::size_t countedSeconds = 600; // ten minutes: a child's task takes less

    // The k-th smallest value, from 0 (others_ sorted).
    int at(std::size_t k) const {
        // The values not counted are below all counted ones (negative) or above them.
        const std::size_t below =
            std::size_t(std::lower_bound(others_.begin(), others_.end(), 0) - others_.begin());
        if (k < below) return others_[k];
        k -= below;
        for (std::size_t seconds = 0; seconds < counts_.size(); ++seconds) {
            if (k < std::size_t(counts_[seconds])) return int(seconds);
            k -= std::size_t(counts_[seconds]);
        }
        return others_[below + k];
    }

    std::array<int, countedSeconds> counts_{};
    int counted_ = 0;
    std::vector<int> others_;
};

// One tab's figures, counted entry by entry in the journal's order; the latest tasks are found
// afterwards, from the end (latestTasks).
class ProgressCounter {
  public:
    ProgressCounter(char operation, chr::local_days today) : operation_(operation), today_(today) {
        for (int level : levelsOf(operation))
            p_.levels.push_back({.level = level});
        kindAt_.fill(-1);
        for (TaskKind kind : kindsOf(operation)) {
            kindAt_[std::size_t(kind)] = static_cast<signed char>(p_.kinds.size());
            p_.kinds.push_back({.kind = kind});
        }
        for (std::size_t level = 0; level < levels_.size(); ++level)
            levels_[level].level = int(level);
    }

    void add(const JournalEntry& e) {
        const auto day = chr::floor<chr::days>(e.when);
        firstDay_ = std::min(firstDay_, day);
        ++p_.tasks;
        p_.points += e.points;
        // The days with tasks, each once where the journal is in order (as the game writes it); sorted
        // and made unique at the end for a journal that is not.
        if (practised_.empty() || practised_.back() != day) practised_.push_back(day);
        allSeconds_.add(e.seconds);

        // The levels a line can hold counted in place; any other found in the list.
        LevelFigures& level =
            unsigned(e.level) < levels_.size() ? levels_[std::size_t(e.level)] : levelRow(p_.levels, e.level);
        ++level.tasks;
        level.withoutWrong += e.wrongAnswers == 0;
        level.withoutHelp += !e.helpUsed;

        if (!p_.kinds.empty())
            if (const auto kind = kindOf(operation_, e.first, e.second))
                if (const int at = kindAt_[std::size_t(*kind)]; at >= 0) {
                    KindFigures& k = p_.kinds[std::size_t(at)];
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
        if (beforeToday >= 0 && beforeToday / 7 < weeksShown) weekSeconds_[std::size_t(beforeToday / 7)].add(e.seconds);
    }

    Progress finish() && {
        Progress p = std::move(p_);
        for (const LevelFigures& counted : levels_)
            if (counted.tasks > 0) {
                LevelFigures& level = levelRow(p.levels, counted.level);
                level.tasks += counted.tasks;
                level.withoutWrong += counted.withoutWrong;
                level.withoutHelp += counted.withoutHelp;
            }
        if (p.tasks > 0) {
            // The charts begin at the first task, unless that is before their whole span.
            const auto start = std::max(firstDay_, today_ - chr::days{daysShown - 1});
            for (auto day = start; day <= today_; day += chr::days{1}) {
                DayFigures shown = days_[std::size_t(daysShown - 1 - (today_ - day).count())];
                shown.day = day;
                p.days.push_back(shown);
            }
            for (int week = weeksShown - 1; week >= 0; --week) {
                const auto last = today_ - chr::days{7 * week};
                if (last < firstDay_) continue;
                SecondsCount& seconds = weekSeconds_[std::size_t(week)];
                p.weeks.push_back({.lastDay = last, .tasks = seconds.size(), .medianSeconds = seconds.median()});
            }
        }
        std::sort(practised_.begin(), practised_.end());
        practised_.erase(std::unique(practised_.begin(), practised_.end()), practised_.end());
        p.daysPractised = int(practised_.size());
        if (!practised_.empty()) p.lastDay = practised_.back();
        p.medianSeconds = allSeconds_.median();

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
    chr::local_days firstDay_ = chr::local_days::max(); // with a task, that of the earliest
    std::vector<chr::local_days> practised_;
    SecondsCount allSeconds_;
    std::array<LevelFigures, 10> levels_{};               // at levels_[level], the levels a line can hold
    std::array<signed char, std::size_t(TaskKind::SeveralBorrows) + 1> kindAt_{}; // each kind's place in p_.kinds, or -1
    std::array<DayFigures, daysShown> days_{};            // the last daysShown days, today last
    std::array<SecondsCount, weeksShown> weekSeconds_{}; // the last weeksShown weeks, this week first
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

namespace {

// The tab of every player and operation sign, looked up rather than searched for: a journal's every
// entry asks.
class TabTable {
  public:
    TabTable() {
        players_.fill(-1);
        operations_.fill(-1);
        for (std::size_t i = 0; i < std::size(progressPlayers); ++i)
            players_[std::uint8_t(progressPlayers[i])] = static_cast<signed char>(i);
        for (std::size_t o = 0; o < operations.size(); ++o)
            operations_[std::uint8_t(operations[o].sign)] = static_cast<signed char>(o);
    }
    int index(char player, char operation) const {
        const int i = players_[std::uint8_t(player)], o = operations_[std::uint8_t(operation)];
        return i < 0 || o < 0 ? -1 : i * int(operations.size()) + o;
    }

  private:
    std::array<signed char, 256> players_, operations_;
};

const TabTable& tabTable() {
    static const TabTable table;
    return table;
}

} // namespace

int progressIndex(char player, char operation) {
    return tabTable().index(player, operation);
}

std::vector<int> tasksOfEach(std::span<const JournalEntry> entries) {
    std::vector<int> tasks(std::size(progressPlayers) * progressOperations().size());
    const TabTable& tabs = tabTable();
    for (const JournalEntry& e : entries)
        if (const int index = tabs.index(e.player, e.operation); index >= 0) ++tasks[std::size_t(index)];
    return tasks;
}

std::vector<Progress> progressOfEach(std::span<const JournalEntry> entries, chr::local_days today) {
    const auto operations = progressOperations();
    std::vector<ProgressCounter> counters;
    counters.reserve(std::size(progressPlayers) * operations.size());
    for (std::size_t i = 0; i < std::size(progressPlayers); ++i)
        for (const OperationInfo& o : operations)
            counters.emplace_back(o.sign, today);
    // The entries' player and operation as an index, found once per entry.
    const TabTable& tabs = tabTable();
    std::vector<signed char> indices(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = tabs.index(entries[i].player, entries[i].operation);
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
