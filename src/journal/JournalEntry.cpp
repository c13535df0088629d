#include "journal/JournalEntry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>

namespace stolbik {

namespace chr = std::chrono;

const std::string_view journalHeader = "Дата и время;Игрок;Действие;Уровень;Пример;Ответ;Ошибок до ответа;"
                                       "Подсказка;Секунд;Очков получено;Очков всего;Неверные ответы";
const std::string_view journalHeaderBeforeWrongGiven =
    journalHeader.substr(0, journalHeader.rfind(fieldSeparator));

namespace {

constexpr std::size_t fieldCount = 12;
constexpr std::size_t fieldCountBeforeWrongGiven = 11;

// A whole field as a decimal integer within [low, high]; no sign other than a leading minus.
template <typename T> std::optional<T> number(std::string_view text, T low, T high) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value < low || value > high) return std::nullopt;
    return value;
}

// Exactly n digits.
std::optional<int> digits(std::string_view text, std::size_t n) {
    if (text.size() != n) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return number<int>(text, 0, std::numeric_limits<int>::max());
}

std::array<std::string_view, fieldCount + 1> split(std::string_view line, std::size_t& count) {
    std::array<std::string_view, fieldCount + 1> fields{};
    count = 0;
    while (count < fields.size()) {
        const std::size_t at = line.find(fieldSeparator);
        fields[count++] = line.substr(0, at);
        if (at == std::string_view::npos) return fields;
        line.remove_prefix(at + 1);
    }
    ++count; // more fields than any line has
    return fields;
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

std::optional<JournalEntry> parseLine(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::size_t count = 0;
    const auto f = split(line, count);
    if (count != fieldCount && count != fieldCountBeforeWrongGiven) return std::nullopt;

    JournalEntry e;
    const auto when = parseDateTime(f[0]);
    const auto operation = operationOf(f[2]);
    if (!when || (f[1] != "A" && f[1] != "E") || !operation) return std::nullopt;
    e.when = *when;
    e.player = f[1][0];
    e.operation = *operation;

    // The task: "first op second" with the line's own operation.
    const std::string_view task = f[4];
    const std::string middle = " " + std::string(f[2]) + ' ';
    const std::size_t at = task.find(middle);
    if (at == std::string_view::npos) return std::nullopt;
    const auto first = number<std::int32_t>(task.substr(0, at), 0, maxInt);
    const auto second = number<std::int32_t>(task.substr(at + middle.size()), 0, maxInt);

    const auto level = number<int>(f[3], 1, 9);
    std::string_view answerField = f[5];
    std::optional<std::int32_t> remainder = 0;
    if (const std::size_t mark = answerField.find(remainderMark);
        e.operation == ':' && mark != std::string_view::npos) {
        remainder = number<std::int32_t>(answerField.substr(mark + remainderMark.size()), 1, maxInt);
        answerField = answerField.substr(0, mark);
    }
    const auto answer = number<std::int32_t>(answerField, minInt, maxInt);
    const auto wrong = number<int>(f[6], 0, std::numeric_limits<int>::max());
    const auto help = number<int>(f[7], 0, 1);
    const auto seconds = number<int>(f[8], 0, std::numeric_limits<int>::max());
    const auto points = number<int>(f[9], 0, 9);
    const auto score = number<std::int32_t>(f[10], minInt, maxInt);
    if (!first || !second || !level || !answer || !remainder || !wrong || !help || !seconds || !points ||
        !score)
        return std::nullopt;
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
    if (count == fieldCount) {
        auto given = wrongGivenList(f[11], std::min<std::size_t>(maxWrongGiven, std::size_t(e.wrongAnswers)));
        if (!given) return std::nullopt;
        e.wrongGiven = std::move(*given);
    }
    return e;
}

} // namespace stolbik
