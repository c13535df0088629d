#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The wrong procedures that children follow in column arithmetic, each as the answer it makes a child
// write. A procedure that has nothing to go wrong on a task gives the right answer there. Plain C++.
namespace stolbik {

enum class Arithmetic : std::uint8_t { Addition, Subtraction, Multiplication, Division };

// "first operation second", with first >= second for a subtraction and second > 0 for a division.
struct ArithmeticTask {
    Arithmetic operation = Arithmetic::Addition;
    std::int32_t first = 0;
    std::int32_t second = 0;

    bool operator==(const ArithmeticTask&) const = default;
};

// An answer as a number: a division's quotient with its remainder, any other result with remainder 0.
struct WrittenAnswer {
    std::int64_t value = 0;
    std::int64_t remainder = 0;

    bool operator==(const WrittenAnswer&) const = default;
};

enum class Procedure : std::uint8_t {
    SmallerFromLarger,
    BorrowNoDecrement,
    BorrowAcrossZero,
    ZeroMinusDigit,
    CarryForgotten,
    CarryWrittenInPlace,
    PartialNotShifted,
    CarryNotAdded,
    CarryBeforeMultiplying,
    QuotientZeroMissed,
    RemainderNotLess,
};

struct ProcedureInfo {
    Procedure procedure;
    std::string_view id; // stable: reports and stored notes name a procedure by it
    Arithmetic operation;
    std::string_view description; // what the child does, for a parent or a teacher (Russian, UTF-8)
};

std::span<const ProcedureInfo> allProcedures();
const ProcedureInfo& infoOf(Procedure procedure);
std::optional<Procedure> procedureById(std::string_view id);

WrittenAnswer rightAnswer(const ArithmeticTask& task);
// What a child following the procedure writes; the right answer on a task of another operation.
WrittenAnswer applyProcedure(Procedure procedure, const ArithmeticTask& task);
// Whether the procedure leads to a wrong answer on the task.
bool showsOn(Procedure procedure, const ArithmeticTask& task);

// What the child wrote, as the journal keeps it: digits, "_" for a cell left empty, and for a division
// the remainder after "ост." ("23ост.5"; " ост. " with spaces is read too). The empty cells are left
// out of the number, so "24_" reads as the 24 of a quotient whose 0 was missed. Nothing for text that
// holds no digits, anything else, or more digits than an answer can have.
std::optional<WrittenAnswer> readWritten(std::string_view text);
// The answer as the journal writes what the child wrote: "115", "23ост.5".
std::string writtenText(const WrittenAnswer& answer);

} // namespace stolbik
