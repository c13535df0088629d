#include "journal/JournalEntry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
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
bool wrongGivenFits(std::string_view text, std::size_t most) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t at = text.find(' ');
        if (!writtenAnswer(text.substr(0, at)) || count == most) return false;
        ++count;
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
        if (text.empty()) return false; // a trailing space
    }
    return true;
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
// holds a hundred thousand lines a year, and each is read once per opening of the window, so nothing
// here allocates or copies.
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
    bool expect(char c) { return p_ != end_ && *p_ == c && (++p_, true); }
    // Passes a separator, or tells that the line ends here.
    bool separator() { return expect(fieldSeparator); }
    char peek() const { return p_ != end_ ? *p_ : '\0'; }
    // The rest of the line, which is passed.
    std::string_view rest() {
        const std::string_view text(p_, std::size_t(end_ - p_));
        p_ = end_;
        return text;
    }
    // A decimal integer within [low, high], with no sign other than a leading minus, ending where the
    // digits end.
    template <typename T> [[gnu::always_inline]] bool number(T low, T high, T& value) {
        const char* p = p_;
        const bool negative = p != end_ && *p == '-';
        if (negative) ++p;
        const char* start = p;
        std::int64_t read = 0;
        for (unsigned digit; p != end_ && (digit = unsigned(*p) - unsigned('0')) < 10; ++p) {
            read = read * 10 + digit;
            if (read > (std::int64_t(1) << 32)) return false; // beyond any 32-bit bound
        }
        if (p == start) return false;
        if (negative) read = -read;
        if (read < std::int64_t(low) || read > std::int64_t(high)) return false;
        p_ = p;
        value = T(read);
        return true;
    }
    // A number that is the whole of its field: the separator (or the line's end) follows.
    template <typename T> [[gnu::always_inline]] bool numberField(T low, T high, T& value) {
        return number<T>(low, high, value) && (atEnd() || separator());
    }

  private:
    const char* p_;
    const char* end_;
};

int twoDigits(const char* p) {
    const unsigned high = unsigned(p[0]) - unsigned('0'), low = unsigned(p[1]) - unsigned('0');
    return high < 10 && low < 10 ? int(high * 10 + low) : -1;
}

// "YYYY-MM-DD HH:MM:SS" (or with a "T"), read in place.
std::optional<chr::local_seconds> readDateTime(std::string_view text, JournalLineReader::Day& cache) {
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const char* p = text.data();
    if (!cache.known || std::memcmp(cache.text, p, sizeof cache.text) != 0) {
        const int century = twoDigits(p), year = twoDigits(p + 2), month = twoDigits(p + 5),
                  day = twoDigits(p + 8);
        if (century < 0 || year < 0 || month < 0 || day < 0) return std::nullopt;
        const chr::year_month_day date{chr::year{century * 100 + year}, chr::month(unsigned(month)),
                                       chr::day(unsigned(day))};
        if (!date.ok()) return std::nullopt;
        std::memcpy(cache.text, p, sizeof cache.text);
        cache.day = chr::local_days{date};
        cache.known = true;
    }
    const int h = twoDigits(p + 11), mi = twoDigits(p + 14), s = twoDigits(p + 17);
    if (h < 0 || mi < 0 || s < 0 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return cache.day + chr::seconds{h * 3600 + mi * 60 + s};
}

// A line into e, which is left as it was given where the line is not a journal line.
bool readLine(std::string_view line, JournalEntry& entry, JournalLineReader::Day& days) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The date and time are 19 characters and a separator: any other first field is no date.
    if (line.size() < 20 || line[19] != fieldSeparator) return false;
    LineReader r(line.substr(20));

    const auto when = readDateTime(line.substr(0, 19), days);
    const std::string_view player = r.field();
    const std::string_view operationField = r.field();
    const auto operation = operationOf(operationField);
    if (!when || player.size() != 1 || (player[0] != 'A' && player[0] != 'E') || !operation || r.atEnd())
        return false;

    int level = 0;
    std::int32_t first = 0, second = 0, answer = 0, remainder = 0, score = 0;
    int wrong = 0, help = 0, seconds = 0, points = 0;
    // The task: "first op second" with the line's own operation.
    if (!r.numberField<int>(1, 9, level) || !r.number<std::int32_t>(0, maxInt, first) || !r.expect(' ') ||
        !r.expect(operationField) || !r.expect(' ') || !r.numberField<std::int32_t>(0, maxInt, second) ||
        r.atEnd() || !r.number<std::int32_t>(minInt, maxInt, answer))
        return false;
    if (*operation == ':' && r.peek() == ' ' &&
        (!r.expect(remainderMark) || !r.number<std::int32_t>(1, maxInt, remainder)))
        return false;
    if (r.atEnd() || !r.separator() || !r.numberField<int>(0, std::numeric_limits<int>::max(), wrong) ||
        !r.numberField<int>(0, 1, help) || !r.numberField<int>(0, std::numeric_limits<int>::max(), seconds) ||
        !r.numberField<int>(0, 9, points) || r.atEnd() || !r.number<std::int32_t>(minInt, maxInt, score))
        return false;
    if (*operation == ':') {
        if (second == 0 || remainder >= second ||
            std::int64_t(answer) * second + remainder != std::int64_t(first))
            return false;
    } else {
        const std::int64_t right = *operation == '+'                  ? std::int64_t(first) + second
                                   : *operation == multiplicationSign ? std::int64_t(first) * second
                                                                      : std::int64_t(first) - second;
        if (right != answer) return false;
    }
    // Lines of the first format end after the score; the others hold the wrong answers given.
    std::string_view given;
    if (!r.atEnd()) {
        if (!r.separator()) return false;
        given = r.rest();
        if (!wrongGivenFits(given, std::min<std::size_t>(maxWrongGiven, std::size_t(wrong)))) return false;
    }

    entry.when = *when;
    entry.player = player[0];
    entry.operation = *operation;
    entry.level = level;
    entry.first = first;
    entry.second = second;
    entry.answer = answer;
    entry.remainder = remainder;
    entry.wrongAnswers = wrong;
    entry.helpUsed = help == 1;
    entry.seconds = seconds;
    entry.points = points;
    entry.scoreAfter = score;
    entry.wrongGiven.clear();
    if (!given.empty()) {
        entry.wrongGiven.reserve(std::size_t(std::count(given.begin(), given.end(), ' ')) + 1);
        for (std::size_t at; (at = given.find(' ')) != std::string_view::npos; given.remove_prefix(at + 1))
            entry.wrongGiven.emplace_back(given.substr(0, at));
        entry.wrongGiven.emplace_back(given);
    }
    return true;
}

} // namespace

std::optional<chr::local_seconds> parseDateTime(std::string_view text) {
    JournalLineReader::Day day;
    return readDateTime(text, day);
}

std::optional<JournalEntry> parseLine(std::string_view line) {
    JournalEntry entry;
    JournalLineReader::Day day;
    if (!readLine(line, entry, day)) return std::nullopt;
    return entry;
}

bool JournalLineReader::append(std::string_view line, std::vector<JournalEntry>& entries) {
    if (readLine(line, entries.emplace_back(), day_)) return true;
    entries.pop_back();
    return false;
}

} // namespace stolbik
