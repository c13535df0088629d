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

Progress progressOf(std::span<const JournalEntry> entries, char player, char operation,
                    chr::local_days today) {
    Progress p;
    for (int level : levelsOf(operation))
        p.levels.push_back({.level = level});
    for (TaskKind kind : kindsOf(operation))
        p.kinds.push_back({.kind = kind});
    auto ours = [&](const JournalEntry& e) { return e.player == player && e.operation == operation; };

    // The charts begin at the first task, unless that is before their whole span.
    std::optional<chr::local_days> firstDay;
    for (const JournalEntry& e : entries)
        if (ours(e))
            firstDay = std::min(firstDay.value_or(chr::local_days::max()), chr::floor<chr::days>(e.when));
    if (firstDay) {
        for (auto day = std::max(*firstDay, today - chr::days{daysShown - 1}); day <= today;
             day += chr::days{1})
            p.days.push_back({.day = day});
        for (auto last = today; last >= today - chr::days{7 * (weeksShown - 1)} && last >= *firstDay;
             last -= chr::days{7})
            p.weeks.insert(p.weeks.begin(),
                           WeekFigures{.lastDay = last, .tasks = 0, .medianSeconds = std::nullopt});
    }
    std::vector<std::vector<int>> weekSeconds(p.weeks.size());

    std::vector<int> allSeconds;
    // The days with tasks, each once where the journal is in order (as the game writes it); sorted
    // and made unique after the loop for a journal that is not.
    std::vector<chr::local_days> practised;
    for (const JournalEntry& e : entries) {
        if (!ours(e)) continue;
        const auto day = chr::floor<chr::days>(e.when);
        ++p.tasks;
        p.points += e.points;
        if (practised.empty() || practised.back() != day) practised.push_back(day);
        allSeconds.push_back(e.seconds);

        LevelFigures& level = levelRow(p.levels, e.level);
        ++level.tasks;
        level.withoutWrong += e.wrongAnswers == 0;
        level.withoutHelp += !e.helpUsed;

        if (const auto kind = kindOf(operation, e.first, e.second))
            for (KindFigures& k : p.kinds)
                if (k.kind == *kind) {
                    ++k.tasks;
                    k.withoutWrong += e.wrongAnswers == 0;
                }

        if (!p.days.empty()) {
            const auto sinceFirstDay = (day - p.days.front().day).count();
            if (sinceFirstDay >= 0 && sinceFirstDay < std::ssize(p.days)) {
                ++p.days[std::size_t(sinceFirstDay)].tasks;
                p.days[std::size_t(sinceFirstDay)].points += e.points;
            }
        }
        // The weeks are seven days each, one after the other, the last ending with the last's lastDay.
        if (!p.weeks.empty()) {
            const auto beforeEnd = (p.weeks.back().lastDay - day).count();
            if (beforeEnd >= 0 && beforeEnd / 7 < std::ssize(p.weeks))
                weekSeconds[p.weeks.size() - 1 - std::size_t(beforeEnd / 7)].push_back(e.seconds);
        }
    }
    std::sort(practised.begin(), practised.end());
    practised.erase(std::unique(practised.begin(), practised.end()), practised.end());
    p.daysPractised = int(practised.size());
    if (!practised.empty()) p.lastDay = practised.back();
    p.medianSeconds = median(allSeconds);

    for (std::size_t w = 0; w < p.weeks.size(); ++w) {
        p.weeks[w].tasks = int(weekSeconds[w].size());
        p.weeks[w].medianSeconds = median(weekSeconds[w]);
    }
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

    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!ours(*it)) continue;
        if (int(p.lastTasks.size()) < lastTasksShown) p.lastTasks.push_back(*it);
        if (it->wrongAnswers > 0 && int(p.wrongTasks.size()) < wrongTasksShown) p.wrongTasks.push_back(*it);
        if (int(p.lastTasks.size()) == lastTasksShown && int(p.wrongTasks.size()) == wrongTasksShown) break;
    }
    return p;
}

} // namespace stolbik
