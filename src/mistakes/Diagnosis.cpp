#include "mistakes/Diagnosis.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace stolbik {

namespace {

// One wrong answer: the task's index and the answer's place among its wrong answers.
using AnswerAt = std::pair<std::size_t, std::size_t>;

struct Evidence {
    NamedMistake found;
    std::set<AnswerAt> explained; // among the recent chances
    bool seen = false;
    double share() const { return found.chances > 0 ? double(found.tasks) / found.chances : 0; }
};

// What the child wrote at each wrong answer, read once for all the procedures: the answers of task i
// are answers[start[i]] to answers[start[i + 1]].
struct ReadAnswers {
    std::vector<std::optional<WrittenAnswer>> answers;
    std::vector<std::size_t> start;

    explicit ReadAnswers(std::span<const SolvedTask> tasks) {
        start.reserve(tasks.size() + 1);
        for (const SolvedTask& solved : tasks) {
            start.push_back(answers.size());
            for (const std::string_view written : solved.written)
                answers.push_back(readWritten(written));
        }
        start.push_back(answers.size());
    }
    std::span<const std::optional<WrittenAnswer>> of(std::size_t task) const {
        return std::span(answers).subspan(start[task], start[task + 1] - start[task]);
    }
};

// The wrong answers of a task, by their place, that the procedure's wrong answer there reproduces.
template <typename F> void forExplained(std::span<const std::optional<WrittenAnswer>> read,
                                        const WrittenAnswer& wrong, F&& f) {
    for (std::size_t at = 0; at < read.size(); ++at)
        if (read[at] == wrong) f(at);
}

// Whether the procedure explains any wrong answer of the task.
bool explainsAny(Procedure procedure, const SolvedTask& solved, std::span<const std::optional<WrittenAnswer>> read) {
    if (read.empty()) return false;
    const WrittenAnswer wrong = applyProcedure(procedure, solved.task);
    if (wrong == rightAnswer(solved.task)) return false;
    return std::find(read.begin(), read.end(), wrong) != read.end();
}

Evidence evidenceFor(Procedure procedure, std::span<const SolvedTask> tasks, const ReadAnswers& read,
                     const DiagnosisRule& rule) {
    Evidence e;
    e.found.procedure = procedure;
    // A procedure that explains no wrong answer at all has nothing to count, unless the rule names one
    // on no evidence.
    const bool namedOnNothing = rule.leastWrong <= 0 && rule.leastTasks <= 0 && rule.leastShare <= 0;
    bool explainsSome = namedOnNothing;
    for (std::size_t i = tasks.size(); i-- > 0 && !explainsSome;)
        explainsSome = tasks[i].answersKnown() && explainsAny(procedure, tasks[i], read.of(i));
    if (!explainsSome) return e;

    bool recent = true;
    bool inARow = true;
    for (std::size_t i = tasks.size(); i-- > 0;) {
        const SolvedTask& solved = tasks[i];
        if (!solved.answersKnown()) continue;
        // Once the recent chances are counted and a wrong answer has broken the row, only a task with
        // answers written can change anything: it may be the first the procedure explains.
        if (e.seen && !recent && !inARow && solved.written.empty()) continue;
        const WrittenAnswer wrong = applyProcedure(procedure, solved.task);
        if (wrong == rightAnswer(solved.task)) continue;
        std::size_t explained = 0;
        forExplained(read.of(i), wrong, [&](std::size_t) { ++explained; });
        inARow = inARow && solved.wrongAnswers == 0;
        e.found.rightFirstTryInARow += inARow ? 1 : 0;
        if (explained > 0) {
            if (!e.seen) {
                e.found.lastSeen = solved.when;
                e.found.example = i;
            }
            e.seen = true;
            e.found.firstSeen = solved.when;
        } else if (!e.seen) {
            ++e.found.chancesSinceLastSeen;
        }
        // The chances counted end at the latest task it explains: the tasks since then say whether it
        // is overcome, and do not make it unnamed.
        if (!e.seen || !recent) continue;
        ++e.found.chances;
        if (explained > 0) {
            ++e.found.tasks;
            e.found.wrongAnswers += int(explained);
            forExplained(read.of(i), wrong, [&](std::size_t at) { e.explained.insert({i, at}); });
        }
        recent = e.found.chances < rule.recentChances;
    }
    return e;
}

bool named(const Evidence& e, const DiagnosisRule& rule) {
    return e.found.wrongAnswers >= rule.leastWrong && e.found.tasks >= rule.leastTasks &&
           e.share() >= rule.leastShare;
}

// Whether `other` explains every wrong answer that `one` explains, on at least as large a share of its
// chances, and explains more of them or on a larger share. A slip that happens to copy one procedure
// makes it explain more, but on tasks where the child was otherwise right, so on a smaller share.
bool explainsBetter(const Evidence& other, const Evidence& one) {
    if (!std::includes(other.explained.begin(), other.explained.end(), one.explained.begin(),
                       one.explained.end()) ||
        other.share() < one.share())
        return false;
    return other.explained.size() > one.explained.size() || other.share() > one.share();
}

} // namespace

bool overcome(const NamedMistake& mistake, bool practising) {
    return mistake.chancesSinceLastSeen >= overcomeAfter ||
           (practising && mistake.rightFirstTryInARow >= overcomeByPractice);
}

std::vector<NamedMistake> diagnose(std::span<const SolvedTask> tasks, Arithmetic operation,
                                   const DiagnosisRule& rule) {
    std::vector<Evidence> candidates;
    const ReadAnswers read(tasks);
    for (const ProcedureInfo& p : allProcedures()) {
        if (p.operation != operation) continue;
        Evidence e = evidenceFor(p.procedure, tasks, read, rule);
        if (named(e, rule)) candidates.push_back(std::move(e));
    }
    std::vector<NamedMistake> result;
    for (const Evidence& e : candidates) {
        const bool beaten = std::any_of(candidates.begin(), candidates.end(), [&](const Evidence& other) {
            return &other != &e && explainsBetter(other, e);
        });
        if (!beaten) result.push_back(e.found);
    }
    std::stable_sort(result.begin(), result.end(), [](const NamedMistake& a, const NamedMistake& b) {
        return a.wrongAnswers > b.wrongAnswers;
    });
    return result;
}

} // namespace stolbik
