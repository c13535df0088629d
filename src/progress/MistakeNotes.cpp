#include "progress/MistakeNotes.h"

#include "progress/ChildSummary.h"
#include "progress/ProgressModel.h"

#include <algorithm>

namespace stolbik {

namespace {

std::string answerText(const WrittenAnswer& answer, Arithmetic operation) {
    std::string text = std::to_string(answer.value);
    if (operation == Arithmetic::Division && answer.remainder != 0)
        text += " ост. " + std::to_string(answer.remainder);
    return text;
}

std::string taskText(const ArithmeticTask& task, char operation) {
    const OperationInfo* op = operationInfo(operation);
    return std::to_string(task.first) + " " + (op != nullptr ? op->shown : "?") + " " +
           std::to_string(task.second);
}

// The rows under the line of a two-digit multiplier, added as the child adds them.
std::string partialRows(const ArithmeticTask& task, bool shifted) {
    const std::int64_t units = std::int64_t(task.first) * (task.second % 10);
    const std::int64_t tens = std::int64_t(task.first) * (task.second / 10);
    const std::int64_t second = shifted ? tens * 10 : tens;
    return std::to_string(units) + " + " + std::to_string(second) + " = " + std::to_string(units + second);
}

} // namespace

std::string describe(Procedure procedure) {
    switch (procedure) {
    case Procedure::SmallerFromLarger:
        return "В каждом разряде вычитает из большей цифры меньшую, какая бы ни стояла сверху, и не "
               "занимает десяток.";
    case Procedure::BorrowNoDecrement:
        return "Занимает десяток, но не уменьшает на один цифру соседнего разряда, у которого занял.";
    case Procedure::BorrowAcrossZero:
        return "Занимая у нуля, пишет на его месте 9, но не уменьшает цифру левее нуля.";
    case Procedure::ZeroMinusDigit:
        return "Когда сверху ноль, пишет в ответ нижнюю цифру (0 − 1 = 1), не занимая десяток.";
    case Procedure::CarryForgotten:
        return "Забывает перенести десяток в следующий разряд, когда сумма разряда больше 9.";
    case Procedure::CarryWrittenInPlace:
        return "Записывает всю сумму разряда (например, 15) в ответ, не перенося десяток в следующий "
               "разряд.";
    case Procedure::PartialNotShifted:
        return "Второе неполное произведение записывает под первым, не сдвигая его на разряд влево.";
    case Procedure::CarryNotAdded:
        return "Не прибавляет запомненное число к следующему произведению.";
    case Procedure::CarryBeforeMultiplying:
        return "Прибавляет запомненное число к цифре до умножения, а не к произведению.";
    case Procedure::QuotientZeroMissed:
        return "Пропускает ноль в частном, когда очередная цифра делимого меньше делителя.";
    case Procedure::RemainderNotLess:
        return "Останавливается, когда остаток ещё не меньше делителя: в частном на один меньше, чем "
               "нужно.";
    }
    return {};
}

std::vector<MistakeNote> mistakeNotes(std::span<const JournalEntry> entries, char player, char operation,
                                      bool practising) {
    std::vector<MistakeNote> notes;
    const std::vector<SolvedTask> tasks = solvedTasks(entries, player, operation);
    if (tasks.empty()) return notes;
    const Arithmetic arithmetic = tasks.front().task.operation;
    for (const NamedMistake& m : diagnose(tasks, arithmetic)) {
        const ArithmeticTask& task = tasks[m.example].task;
        MistakeNote note{.procedure = m.procedure,
                         .what = describe(m.procedure),
                         .task = taskText(task, operation),
                         .childs = answerText(applyProcedure(m.procedure, task), arithmetic),
                         .right = answerText(rightAnswer(task), arithmetic),
                         .working = {},
                         .since = m.firstSeen,
                         .last = m.lastSeen,
                         .overcome = overcome(m, practising),
                         .overcomeWhy = {}};
        if (m.procedure == Procedure::PartialNotShifted && task.second >= 10)
            note.working =
                "ребёнок складывает " + partialRows(task, false) + ", а нужно " + partialRows(task, true);
        if (note.overcome)
            note.overcomeWhy =
                m.chancesSinceLastSeen >= overcomeAfter
                    ? "в последних " + std::to_string(overcomeAfter) +
                          " примерах, где она могла бы проявиться, её не было"
                    : std::to_string(overcomeByPractice) + " таких примеров подряд решены с первой попытки";
        notes.push_back(std::move(note));
    }
    std::stable_partition(notes.begin(), notes.end(), [](const MistakeNote& n) { return !n.overcome; });
    return notes;
}

} // namespace stolbik
