/*
 * Turns a child's solved tasks into notes for parents on the wrong procedures behind the mistakes.
 * mistakeNotes picks the tasks of one player and operation, has diagnose name the procedures, and
 * for each works an example task both the child's way and the right way. The helpers above it make
 * the texts; describe supplies the sentence. Notes on mistakes not yet overcome end up first.
 */
#include "progress/MistakeNotes.h"

#include "base/UserText.h"

#include "progress/ChildSummary.h"
#include "progress/ProgressModel.h"

#include <algorithm>

namespace stolbik {

namespace {

// A remainder is shown only for a division that leaves one: 17 by 5 gives 3 with "ост. 2", 15 by 5
// just 3.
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
    // For 47 × 35 the rows are 235 and 141: unshifted they add to 376, shifted to 235 + 1410 =
    // 1645. Widened before multiplying so the product cannot overflow an int.
    const std::int64_t units = std::int64_t(task.first) * (task.second % 10);
    const std::int64_t tens = std::int64_t(task.first) * (task.second / 10);
    const std::int64_t second = shifted ? tens * 10 : tens;
    return std::to_string(units) + " + " + std::to_string(second) + " = " + std::to_string(units + second);
}

} // namespace

std::string describe(Procedure procedure) {
    switch (procedure) {
    case Procedure::SmallerFromLarger:
        return userText("Mistakes",
                        "В каждом разряде вычитает из большей цифры меньшую, какая бы ни стояла сверху, и не "
                        "занимает десяток.");
    // 63 − 29 done so: 13 − 9 = 4, then 6 − 2 = 4, giving 44 instead of 34.
    case Procedure::BorrowNoDecrement:
        return userText(
            "Mistakes",
            "Занимает десяток, но не уменьшает на один цифру соседнего разряда, у которого занял.");
    // 305 − 127 done so: 15 − 7 = 8, 9 − 2 = 7, 3 − 1 = 2, giving 278 instead of 178.
    case Procedure::BorrowAcrossZero:
        return userText("Mistakes",
                        "Занимая у нуля, пишет на его месте 9, но не уменьшает цифру левее нуля.");
    case Procedure::ZeroMinusDigit:
        return userText("Mistakes",
                        "Когда сверху ноль, пишет в ответ нижнюю цифру (0 − 1 = 1), не занимая десяток.");
    case Procedure::CarryForgotten:
        return userText("Mistakes",
                        "Забывает перенести десяток в следующий разряд, когда сумма разряда больше 9.");
    // 47 + 38 done so gives 715; with the carry merely forgotten, as in the case above, 75.
    case Procedure::CarryWrittenInPlace:
        return userText(
            "Mistakes",
            "Записывает всю сумму разряда (например, 15) в ответ, не перенося десяток в следующий "
            "разряд.");
    case Procedure::PartialNotShifted:
        return userText(
            "Mistakes",
            "Второе неполное произведение записывает под первым, не сдвигая его на разряд влево.");
    case Procedure::CarryNotAdded:
        return userText("Mistakes", "Не прибавляет запомненное число к следующему произведению.");
    // 47 × 3 done so: 21 leaves 1 and carries 2, then (4 + 2) × 3 = 18, giving 181 instead of 141.
    case Procedure::CarryBeforeMultiplying:
        return userText("Mistakes",
                        "Прибавляет запомненное число к цифре до умножения, а не к произведению.");
    // 612 by 6 done so gives 12 instead of 102.
    case Procedure::QuotientZeroMissed:
        return userText("Mistakes",
                        "Пропускает ноль в частном, когда очередная цифра делимого меньше делителя.");
    // 17 by 5 done so gives 2 with 7 left, instead of 3 with 2 left.
    case Procedure::RemainderNotLess:
        return userText(
            "Mistakes",
            "Останавливается, когда остаток ещё не меньше делителя: в частном на один меньше, чем "
            "нужно.");
    }
    // Reached only by a value outside the listed procedures; a new one needs its own case, or its
    // note has an empty sentence.
    return {};
}

std::vector<MistakeNote> mistakeNotes(std::span<const JournalEntry> entries, char player, char operation,
                                      bool practising) {
    std::vector<MistakeNote> notes;
    const std::vector<SolvedTask> tasks = solvedTasks(entries, player, operation);
    // front() below needs at least one task.
    if (tasks.empty()) return notes;
    const Arithmetic arithmetic = tasks.front().task.operation;
    for (const NamedMistake& m : diagnose(tasks, arithmetic)) {
        // The example is an index into the very list given to diagnose, so tasks must keep its
        // order until the loop ends.
        const ArithmeticTask& task = tasks[m.example].task;
        MistakeNote note{.procedure = m.procedure,
                         .what = describe(m.procedure),
                         .task = taskText(task, operation),
                         .childs = answerText(applyProcedure(m.procedure, task), arithmetic),
                         .right = answerText(rightAnswer(task), arithmetic),
                         .childRows = {},
                         .rightRows = {},
                         .since = m.firstSeen,
                         .last = m.lastSeen,
                         .overcome = overcome(m, practising),
                         .overcomeWhy = MistakeNote::Why::None};
        // A multiplier below 10 has no second row to shift, so both texts stay empty.
        if (m.procedure == Procedure::PartialNotShifted && task.second >= 10) {
            note.childRows = partialRows(task, false);
            note.rightRows = partialRows(task, true);
        }
        // Where both reasons hold, not having been seen lately is the one given.
        if (note.overcome)
            note.overcomeWhy = m.chancesSinceLastSeen >= overcomeAfter ? MistakeNote::Why::NotSeenLately
                                                                       : MistakeNote::Why::Practised;
        notes.push_back(std::move(note));
    }
    // Stable, so that within each group the order diagnose gave is kept.
    std::stable_partition(notes.begin(), notes.end(), [](const MistakeNote& n) { return !n.overcome; });
    return notes;
}

} // namespace stolbik
