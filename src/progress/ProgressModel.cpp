#include "progress/ProgressModel.h"

#include <algorithm>
#include <array>
#include <set>

namespace stolbik {

namespace chr = std::chrono;

namespace {

constexpr std::array<int, 3> additionLevels{1, 2, 5};
constexpr std::array<int, 5> subtractionLevels{1, 2, 3, 4, 5};

LevelFigures& levelRow(std::vector<LevelFigures>& levels, int level) {
    auto it =
        std::find_if(levels.begin(), levels.end(), [&](const LevelFigures& l) { return l.level == level; });
    if (it != levels.end()) return *it;
    levels.push_back({.level = level});
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    return levelRow(levels, level);
}

} // namespace

std::span<const int> levelsOf(char operation) {
    if (operation == '+') return additionLevels;
    // Division has the five levels of subtraction.
    return subtractionLevels;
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
    for (int i = daysShown - 1; i >= 0; --i)
        p.days.push_back({.day = today - chr::days{i}});
    const chr::local_days firstWeekDay = today - chr::days{7 * weeksShown - 1};
    std::vector<std::vector<int>> weekSeconds(weeksShown);

    std::vector<int> allSeconds;
    std::set<chr::local_days> practised;
    for (const JournalEntry& e : entries) {
        if (e.player != player || e.operation != operation) continue;
        const auto day = chr::floor<chr::days>(e.when);
        ++p.tasks;
        p.points += e.points;
        practised.insert(day);
        allSeconds.push_back(e.seconds);

        LevelFigures& level = levelRow(p.levels, e.level);
        ++level.tasks;
        level.withoutWrong += e.wrongAnswers == 0;
        level.withoutHelp += !e.helpUsed;

        const auto sinceFirstDay = (day - p.days.front().day).count();
        if (sinceFirstDay >= 0 && sinceFirstDay < daysShown) {
            ++p.days[std::size_t(sinceFirstDay)].tasks;
            p.days[std::size_t(sinceFirstDay)].points += e.points;
        }
        const auto week = (day - firstWeekDay).count() / 7;
        if (day >= firstWeekDay && week < weeksShown) weekSeconds[std::size_t(week)].push_back(e.seconds);
    }
    p.daysPractised = int(practised.size());
    if (!practised.empty()) p.lastDay = *practised.rbegin();
    p.medianSeconds = median(allSeconds);

    for (int w = 0; w < weeksShown; ++w) {
        const auto& seconds = weekSeconds[std::size_t(w)];
        p.weeks.push_back({.lastDay = firstWeekDay + chr::days{7 * w + 6},
                           .tasks = int(seconds.size()),
                           .medianSeconds = median(seconds)});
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

    for (auto it = entries.rbegin(); it != entries.rend() && int(p.lastTasks.size()) < lastTasksShown; ++it)
        if (it->player == player && it->operation == operation) p.lastTasks.push_back(*it);
    return p;
}

} // namespace stolbik
