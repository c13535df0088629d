#include "journal/JournalEntry.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

namespace stolbik {

namespace chr = std::chrono;

const std::string_view journalHeader = "Дата и время;Игрок;Действие;Уровень;Пример;Ответ;Ошибок до ответа;"
                                       "Подсказка;Секунд;Очков получено;Очков всего;Неверные ответы";
const std::string_view journalHeaderBeforeWrongGiven =
    journalHeader.substr(0, journalHeader.rfind(fieldSeparator));

namespace {

// Exactly n digits.
std::optional<int> digits(std::string_view text, std::size_t n) {
    if (text.size() != n) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Between a division's quotient and its remainder in the answer field.
constexpr std::string_view remainderMark = " ост. ";

std::string_view operationText(char operation) {
    if (operation == multiplicationSign) return "×";
    if (operation == ':') return ":";
    return operation == '-' ? "-" : "+";
}

std::optional<char> operationOf(std::string_view text) {
    if (text == "+" || text == "-" || text == ":") return text[0];
    if (text == "×") return multiplicationSign;
    return std::nullopt;
}

constexpr std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minInt = std::numeric_limits<std::int32_t>::min();

// One answer as written: digits and gaps ("2_536"; a minus first in lines of old journals), for division
// also "ост." and the remainder's digits and gaps ("23ост.5").
bool writtenAnswer(std::string_view text) {
    auto digitsAndGaps = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789_") == std::string_view::npos;
    };
    constexpr std::string_view remainderWord = "ост.";
    if (const std::size_t at = text.find(remainderWord); at != std::string_view::npos)
        return digitsAndGaps(text.substr(0, at)) && digitsAndGaps(text.substr(at + remainderWord.size()));
    if (text.starts_with('-')) text.remove_prefix(1);
    return digitsAndGaps(text);
}

// Answers separated by single spaces, at most `most` of them; empty text is none.
std::optional<std::vector<std::string>> wrongGivenList(std::string_view text, std::size_t most) {
    std::vector<std::string> answers;
    while (!text.empty()) {
        const std::size_t at = text.find(' ');
        const std::string_view answer = text.substr(0, at);
        if (!writtenAnswer(answer) || answers.size() == most) return std::nullopt;
        answers.emplace_back(answer);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
        if (text.empty()) return std::nullopt; // a trailing space
    }
    return answers;
}

} // namespace

chr::local_seconds localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const chr::year_month_day date{chr::year{local.tm_year + 1900}, chr::month(unsigned(local.tm_mon + 1)),
                                   chr::day(unsigned(local.tm_mday))};
    // tm_sec may be 60 in a leap second; the journal has no use for it.
    return chr::local_days{date} + chr::hours{local.tm_hour} + chr::minutes{local.tm_min} +
           chr::seconds{std::min(local.tm_sec, 59)};
}

std::string formatDateTime(chr::local_seconds when) {
    const auto day = chr::floor<chr::days>(when);
    const chr::year_month_day date{day};
    const chr::hh_mm_ss time{when - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

std::optional<chr::local_seconds> parseDateTime(std::string_view text) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto y = digits(text.substr(0, 4), 4), mo = digits(text.substr(5, 2), 2),
               d = digits(text.substr(8, 2), 2);
    const auto h = digits(text.substr(11, 2), 2), mi = digits(text.substr(14, 2), 2),
               s = digits(text.substr(17, 2), 2);
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    const chr::year_month_day date{chr::year{*y}, chr::month(unsigned(*mo)), chr::day(unsigned(*d))};
    if (!date.ok()) return std::nullopt;
    return chr::local_days{date} + chr::hours{*h} + chr::minutes{*mi} + chr::seconds{*s};
}

std::string formatLine(const JournalEntry& e) {
    const char sep = fieldSeparator;
    std::string line = formatDateTime(e.when);
    line += sep;
    line += e.player;
    line += sep;
    line += operationText(e.operation);
    for (const std::string& field :
         {std::to_string(e.level),
          std::to_string(e.first) + ' ' + std::string(operationText(e.operation)) + ' ' +
              std::to_string(e.second),
          std::to_string(e.answer) +
              (e.remainder != 0 ? std::string(remainderMark) + std::to_string(e.remainder) : ""),
          std::to_string(e.wrongAnswers), std::string(e.helpUsed ? "1" : "0"), std::to_string(e.seconds),
          std::to_string(e.points), std::to_string(e.scoreAfter)}) {
        line += sep;
        line += field;
    }
    line += sep;
    const std::size_t given = std::min(e.wrongGiven.size(), maxWrongGiven);
    for (std::size_t i = 0; i < given; ++i) {
        if (i > 0) line += ' ';
        line += e.wrongGiven[i];
    }
    line += '\n';
    return line;
}

namespace {

// Reads a line field by field from its start, each field where the one before it ended: a journal
// holds a hundred thousand lines a year, and each is read once per opening of the window.
class LineReader {
  public:
    explicit LineReader(std::string_view line) : p_(line.data()), end_(line.data() + line.size()) {}

    bool atEnd() const { return p_ == end_; }
    // The text up to the next separator (or the end), which is passed.
    std::string_view field() {
        const char* start = p_;
        while (p_ != end_ && *p_ != fieldSeparator)
            ++p_;
        const std::string_view text(start, std::size_t(p_ - start));
        if (p_ != end_) ++p_;
        return text;
    }
    // Passes exactly this text.
    bool expect(std::string_view text) {
        if (std::size_t(end_ - p_) < text.size() || std::string_view(p_, text.size()) != text) return false;
        p_ += text.size();
        return true;
    }
    // Passes a separator, or tells that the line ends here.
    bool separator() { return p_ != end_ && *p_ == fieldSeparator && (++p_, true); }
    char peek() const { return p_ != end_ ? *p_ : '\0'; }
    // The rest of the line, which is passed.
    std::string_view rest() {
        const std::string_view text(p_, std::size_t(end_ - p_));
        p_ = end_;
        return text;
    }
    // A decimal integer within [low, high], with no sign other than a leading minus, ending where the
    // digits end.
    template <typename T> std::optional<T> number(T low, T high) {
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        const char* start = p_;
        std::int64_t value = 0;
        while (p_ != end_) {
            const unsigned digit = unsigned(*p_) - unsigned('0');
            if (digit > 9) break;
            value = value * 10 + digit;
            if (value > (std::int64_t(1) << 32)) return std::nullopt; // beyond any 32-bit bound
            ++p_;
        }
        if (p_ == start) return std::nullopt;
        if (negative) value = -value;
        if (value < std::int64_t(low) || value > std::int64_t(high)) return std::nullopt;
        return T(value);
    }
    // A number that is the whole of its field: the separator (or the line's end) follows.
    template <typename T> std::optional<T> numberField(T low, T high) {
        const auto value = number<T>(low, high);
        if (!value || (!atEnd() && !separator())) return std::nullopt;
        return value;
    }

  private:
    const char* p_;
    const char* end_;
};

} // namespace

std::optional<JournalEntry> parseLine(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    LineReader r(line);

    JournalEntry e;
    const auto when = parseDateTime(r.field());
    const std::string_view player = r.field();
    const std::string_view operationField = r.field();
    const auto operation = operationOf(operationField);
    if (!when || (player != "A" && player != "E") || !operation || r.atEnd()) return std::nullopt;
    e.when = *when;
    e.player = player[0];
    e.operation = *operation;

    const auto level = r.numberField<int>(1, 9);
    // The task: "first op second" with the line's own operation.
    const auto first = r.number<std::int32_t>(0, maxInt);
    if (!level || !first || !r.expect(" ") || !r.expect(operationField) || !r.expect(" "))
        return std::nullopt;
    const auto second = r.numberField<std::int32_t>(0, maxInt);
    if (!second || r.atEnd()) return std::nullopt;
    const auto answer = r.number<std::int32_t>(minInt, maxInt);
    std::optional<std::int32_t> remainder = 0;
    if (answer && e.operation == ':' && r.peek() == ' ') {
        if (!r.expect(remainderMark)) return std::nullopt;
        remainder = r.number<std::int32_t>(1, maxInt);
    }
    if (!answer || !remainder || r.atEnd() || !r.separator()) return std::nullopt;
    const auto wrong = r.numberField<int>(0, std::numeric_limits<int>::max());
    const auto help = r.numberField<int>(0, 1);
    const auto seconds = r.numberField<int>(0, std::numeric_limits<int>::max());
    const auto points = r.numberField<int>(0, 9);
    if (!wrong || !help || !seconds || !points || r.atEnd()) return std::nullopt;
    const auto score = r.number<std::int32_t>(minInt, maxInt);
    if (!score) return std::nullopt;
    if (e.operation == ':') {
        if (*second == 0 || *remainder >= *second ||
            std::int64_t(*answer) * *second + *remainder != std::int64_t(*first))
            return std::nullopt;
    } else {
        const std::int64_t right = e.operation == '+'                  ? std::int64_t(*first) + *second
                                   : e.operation == multiplicationSign ? std::int64_t(*first) * *second
                                                                       : std::int64_t(*first) - *second;
        if (right != *answer) return std::nullopt;
    }

    e.level = *level;
    e.first = *first;
    e.second = *second;
    e.answer = *answer;
    e.remainder = *remainder;
    e.wrongAnswers = *wrong;
    e.helpUsed = *help == 1;
    e.seconds = *seconds;
    e.points = *points;
    e.scoreAfter = *score;
    // Lines of the first format end after the score; the others hold the wrong answers given.
    if (r.atEnd()) return e;
    if (!r.separator()) return std::nullopt;
    auto given = wrongGivenList(r.rest(), std::min<std::size_t>(maxWrongGiven, std::size_t(e.wrongAnswers)));
    if (!given) return std::nullopt;
    e.wrongGiven = std::move(*given);
    return e;
}

} // namespace stolbik
