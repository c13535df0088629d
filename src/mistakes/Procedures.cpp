#include "mistakes/Procedures.h"

#include "base/UserText.h"
#include <algorithm>
#include <array>
#include <limits>
#include <cstdlib>
#include <vector>

namespace stolbik {

namespace {

using P = Procedure;
using A = Arithmetic;

constexpr std::array<ProcedureInfo, 11> procedures{{
    {P::SmallerFromLarger, "smaller-from-larger", A::Subtraction,
     userText("Procedures", "в каждом разряде вычитает из большей цифры меньшую, какая бы ни стояла сверху")},
    {P::BorrowNoDecrement, "borrow-no-decrement", A::Subtraction,
     userText("Procedures", "занимает десяток, но не уменьшает соседний разряд")},
    {P::BorrowAcrossZero, "borrow-across-zero", A::Subtraction,
     userText("Procedures", "занимая у нуля, пишет там 9, но не уменьшает цифру левее")},
    {P::ZeroMinusDigit, "zero-minus-digit", A::Subtraction,
     userText("Procedures", "ноль сверху: пишет нижнюю цифру (0 − 1 = 1)")},
    {P::CarryForgotten, "carry-forgotten", A::Addition,
     userText("Procedures", "теряет перенос в следующий разряд")},
    {P::CarryWrittenInPlace, "carry-written-in-place", A::Addition,
     userText("Procedures", "записывает всю сумму разряда, не перенося десяток")},
    {P::PartialNotShifted, "partial-not-shifted", A::Multiplication,
     userText("Procedures", "второе неполное произведение не сдвигает влево")},
    {P::CarryNotAdded, "carry-not-added", A::Multiplication,
     userText("Procedures", "не прибавляет перенос к следующему произведению")},
    {P::CarryBeforeMultiplying, "carry-before-multiplying", A::Multiplication,
     userText("Procedures", "прибавляет перенос к цифре до умножения")},
    {P::QuotientZeroMissed, "quotient-zero-missed", A::Division,
     userText("Procedures", "пропускает ноль в частном")},
    {P::RemainderNotLess, "remainder-not-less", A::Division,
     userText("Procedures", "останавливается раньше: остаток не меньше делителя")},
}};

// The digits of a number, units first; 0 has one digit. Held in place: the diagnosis works every
// procedure on every task of a journal.
// Only the first `size` digits are ever read (digitAt), so the rest are left as they are.
struct Digits {
    std::array<int, 20> digit;
    std::size_t size = 0;
    int operator[](std::size_t i) const { return digit[i]; }
};

Digits digitsOf(std::int64_t value) {
    Digits digits;
    if (value >= 0 && value <= std::numeric_limits<std::uint32_t>::max()) {
        // A task's numbers: the digits in 32-bit arithmetic.
        auto v = std::uint32_t(value);
        do {
            digits.digit[digits.size++] = int(v % 10);
            v /= 10;
        } while (v > 0);
        return digits;
    }
    do {
        digits.digit[digits.size++] = int(value % 10);
        value /= 10;
    } while (value > 0);
    return digits;
}

int digitAt(const Digits& digits, std::size_t i) {
    return i < digits.size ? digits[i] : 0;
}

// What is written column by column, units first, at most one column per digit of a 32-bit number and
// one more; a column may hold more than one digit (a whole sum written in place), so the columns are
// read as the text they make together, as large as a number can be.
class Columns {
  public:
    void push_back(std::int64_t column) { column_[size_++] = column; }
    std::int64_t joined() const {
        // As strtoll reads the text: a number beyond the largest reads as the largest.
        constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
        std::int64_t value = 0;
        // Columns of at most two digits each (what sums, differences and products of digits write), 18
        // digits in all at most, cannot go past the largest: joined without checking.
        if (size_ <= 9 && std::all_of(column_.begin(), column_.begin() + std::ptrdiff_t(size_),
                                      [](std::int64_t column) { return column >= 0 && column < 100; })) {
            for (std::size_t i = size_; i-- > 0;)
                value = value * (column_[i] < 10 ? 10 : 100) + column_[i];
            return value;
        }
        for (std::size_t i = size_; i-- > 0;) {
            std::int64_t shift = 10;
            while (shift <= column_[i])
                shift *= 10;
            if (__builtin_mul_overflow(value, shift, &value) || __builtin_add_overflow(value, column_[i], &value))
                return largest;
        }
        return value;
    }

  private:
    std::array<std::int64_t, 12> column_; // the first size_ written, the rest never read
    std::size_t size_ = 0;
};

std::int64_t smallerFromLarger(std::int32_t first, std::int32_t second) {
    const auto a = digitsOf(first), b = digitsOf(second);
    Columns columns;
    for (std::size_t i = 0; i < a.size; ++i)
        columns.push_back(std::abs(a[i] - digitAt(b, i)));
    return columns.joined();
}

// Column subtraction with a borrow rule that may go wrong. `columnRule` sees a column's digits and
// whether a borrow has touched its top digit, and may write a digit of its own (returns it) instead.
enum class BorrowFault { NoDecrement, StopAtZero, ZeroGivesLower };

std::int64_t subtractWith(BorrowFault fault, std::int32_t first, std::int32_t second) {
    Digits top = digitsOf(first);
    const auto b = digitsOf(second);
    std::array<bool, 21> touched{};
    top.digit[top.size++] = 0;
    Columns columns;
    for (std::size_t i = 0; i + 1 < top.size; ++i) {
        const int lower = digitAt(b, i);
        if (fault == BorrowFault::ZeroGivesLower && top[i] == 0 && !touched[i] && lower > 0) {
            columns.push_back(lower);
            continue;
        }
        if (top[i] < lower) {
            top.digit[i] += 10;
            if (fault != BorrowFault::NoDecrement) {
                for (std::size_t j = i + 1; j < top.size; ++j) {
                    touched[j] = true;
                    if (top[j] > 0) {
                        --top.digit[j];
                        break;
                    }
                    top.digit[j] = 9; // borrowed across a 0
                    if (fault == BorrowFault::StopAtZero) break;
                }
            }
        }
        columns.push_back(top[i] - lower);
    }
    return columns.joined();
}

// Column addition: with the carry dropped (the last column still writes its whole sum), or with each
// column's whole sum written.
// The digits are taken off both numbers as they go (both at least 0), up to the highest of either.
std::int64_t addWith(bool carryWrittenInPlace, std::int32_t first, std::int32_t second) {
    auto a = std::uint32_t(first), b = std::uint32_t(second);
    Columns columns;
    do {
        const std::uint32_t sum = a % 10 + b % 10;
        a /= 10;
        b /= 10;
        const bool last = a == 0 && b == 0;
        columns.push_back(carryWrittenInPlace || last ? sum : sum % 10);
    } while (a > 0 || b > 0);
    return columns.joined();
}

enum class CarryFault { None, NotAdded, BeforeMultiplying };

// One row of a column multiplication by a one-digit multiplier.
std::int64_t multiplyRow(CarryFault fault, std::int32_t first, int multiplier) {
    const auto a = digitsOf(first);
    Columns columns;
    int carry = 0;
    for (std::size_t i = 0; i < a.size; ++i) {
        int product = a[i] * multiplier + carry;
        if (fault == CarryFault::NotAdded) product = a[i] * multiplier;
        if (fault == CarryFault::BeforeMultiplying) product = (a[i] + carry) * multiplier;
        const bool last = i + 1 == a.size;
        columns.push_back(last ? product : product % 10);
        carry = product / 10;
    }
    return columns.joined();
}

std::int64_t multiplyWith(CarryFault fault, bool shifted, std::int32_t first, std::int32_t second) {
    if (second < 10) return multiplyRow(fault, first, second);
    const std::int64_t units = multiplyRow(fault, first, second % 10);
    const std::int64_t tens = multiplyRow(fault, first, second / 10 % 10);
    return units + (shifted ? 10 * tens : tens);
}

WrittenAnswer quotientZeroMissed(const ArithmeticTask& t) {
    const auto right = rightAnswer(t);
    const std::string quotient = std::to_string(right.value);
    std::string written = quotient.substr(0, 1);
    for (char c : quotient.substr(1))
        if (c != '0') written += c;
    return {std::strtoll(written.c_str(), nullptr, 10), right.remainder};
}

WrittenAnswer remainderNotLess(const ArithmeticTask& t) {
    const auto right = rightAnswer(t);
    if (right.value % 10 == 0 || right.value < 2) return right;
    return {right.value - 1, right.remainder + t.second};
}

} // namespace

std::span<const ProcedureInfo> allProcedures() {
    return procedures;
}

const ProcedureInfo& infoOf(Procedure procedure) {
    return procedures[std::size_t(procedure)];
}

std::optional<Procedure> procedureById(std::string_view id) {
    for (const ProcedureInfo& p : procedures)
        if (p.id == id) return p.procedure;
    return std::nullopt;
}

WrittenAnswer rightAnswer(const ArithmeticTask& t) {
    const std::int64_t a = t.first, b = t.second;
    switch (t.operation) {
    case A::Addition:
        return {a + b};
    case A::Subtraction:
        return {a - b};
    case A::Multiplication:
        return {a * b};
    case A::Division:
        return b != 0 ? WrittenAnswer{a / b, a % b} : WrittenAnswer{};
    }
    return {};
}

WrittenAnswer applyProcedure(Procedure procedure, const ArithmeticTask& t) {
    const bool fits = infoOf(procedure).operation == t.operation && t.first >= 0 && t.second >= 0 &&
                      (t.operation != A::Subtraction || t.first >= t.second) &&
                      (t.operation != A::Division || t.second > 0);
    if (!fits) return rightAnswer(t);
    switch (procedure) {
    case P::SmallerFromLarger:
        return {smallerFromLarger(t.first, t.second)};
    case P::BorrowNoDecrement:
        return {subtractWith(BorrowFault::NoDecrement, t.first, t.second)};
    case P::BorrowAcrossZero:
        return {subtractWith(BorrowFault::StopAtZero, t.first, t.second)};
    case P::ZeroMinusDigit:
        return {subtractWith(BorrowFault::ZeroGivesLower, t.first, t.second)};
    case P::CarryForgotten:
        return {addWith(false, t.first, t.second)};
    case P::CarryWrittenInPlace:
        return {addWith(true, t.first, t.second)};
    case P::PartialNotShifted:
        return {multiplyWith(CarryFault::None, false, t.first, t.second)};
    case P::CarryNotAdded:
        return {multiplyWith(CarryFault::NotAdded, true, t.first, t.second)};
    case P::CarryBeforeMultiplying:
        return {multiplyWith(CarryFault::BeforeMultiplying, true, t.first, t.second)};
    case P::QuotientZeroMissed:
        return quotientZeroMissed(t);
    case P::RemainderNotLess:
        return remainderNotLess(t);
    }
    return rightAnswer(t);
}

bool showsOn(Procedure procedure, const ArithmeticTask& task) {
    return applyProcedure(procedure, task) != rightAnswer(task);
}

namespace {

constexpr std::string_view remainderWord = "ост.";
constexpr std::size_t mostDigits = 18; // an int64 holds any 18 digits

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Digits and gaps; the gaps are left out. Nothing for any other character or too many digits; no
// number (-1) when there is no digit.
std::optional<std::int64_t> cellDigits(std::string_view text) {
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (char c : text) {
        if (c == '_') continue;
        if (c < '0' || c > '9' || digits == mostDigits) return std::nullopt;
        value = value * 10 + (c - '0');
        ++digits;
    }
    return digits > 0 ? value : -1;
}

} // namespace

std::optional<WrittenAnswer> readWritten(std::string_view text) {
    // Most answers are digits alone, some with gaps: read in one pass, anything else as below.
    if (!text.empty() && text.size() <= mostDigits) {
        std::int64_t value = 0;
        bool digit = false, plain = true;
        for (const char c : text) {
            if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
                digit = true;
            } else if (c != '_') {
                plain = false;
                break;
            }
        }
        if (plain) return digit ? std::optional(WrittenAnswer{value, 0}) : std::nullopt;
    }
    std::string_view main = trimmed(text), rest;
    const std::size_t mark = main.find(remainderWord);
    const bool hasRemainder = mark != std::string_view::npos;
    if (hasRemainder) {
        rest = trimmed(main.substr(mark + remainderWord.size()));
        main = trimmed(main.substr(0, mark));
    }
    const auto value = cellDigits(main);
    const auto remainder = cellDigits(rest);
    if (!value || *value < 0 || !remainder) return std::nullopt;
    return WrittenAnswer{*value, *remainder < 0 ? 0 : *remainder};
}

std::string writtenText(const WrittenAnswer& answer) {
    std::string text = std::to_string(answer.value);
    if (answer.remainder != 0) text += std::string(remainderWord) + std::to_string(answer.remainder);
    return text;
}

} // namespace stolbik
