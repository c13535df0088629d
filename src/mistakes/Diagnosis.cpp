#include "mistakes/Diagnosis.h"

#include <algorithm>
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

// The wrong answers of a task that the procedure reproduces.
std::vector<std::size_t> explainedAnswers(Procedure procedure, const SolvedTask& solved) {
    std::vector<std::size_t> at;
    const WrittenAnswer wrong = applyProcedure(procedure, solved.task);
    for (std::size_t i = 0; i < solved.written.size(); ++i)
        if (readWritten(solved.written[i]) == wrong) at.push_back(i);
    return at;
}

Evidence evidenceFor(Procedure procedure, std::span<const SolvedTask> tasks, const DiagnosisRule& rule) {
    Evidence e;
    e.found.procedure = procedure;
    bool recent = true;
    for (std::size_t i = tasks.size(); i-- > 0;) {
        const SolvedTask& solved = tasks[i];
        if (!solved.answersKnown() || !showsOn(procedure, solved.task)) continue;
        const auto explained = explainedAnswers(procedure, solved);
        if (!explained.empty()) {
            if (!e.seen) {
                e.found.lastSeen = solved.when;
                e.found.example = i;
            }
            e.seen = true;
            e.found.firstSeen = solved.when;
        } else if (!e.seen) {
            ++e.found.chancesSinceLastSeen;
        }
        if (!recent) continue;
        ++e.found.chances;
        if (!explained.empty()) {
            ++e.found.tasks;
            e.found.wrongAnswers += int(explained.size());
            for (std::size_t at : explained)
                e.explained.insert({i, at});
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

std::vector<NamedMistake> diagnose(std::span<const SolvedTask> tasks, Arithmetic operation,
                                   const DiagnosisRule& rule) {
    std::vector<Evidence> candidates;
    for (const ProcedureInfo& p : allProcedures()) {
        if (p.operation != operation) continue;
        Evidence e = evidenceFor(p.procedure, tasks, rule);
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
