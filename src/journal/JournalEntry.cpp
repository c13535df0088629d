#include "journal/JournalEntry.h"

#include <algorithm>
#include <bit>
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
    if (e.wrongGiven.size() <= maxWrongGiven) {
        line += e.wrongGiven.joined();
    } else {
        std::size_t written = 0;
        for (std::string_view given : e.wrongGiven) {
            if (written == maxWrongGiven) break;
            if (written++ > 0) line += ' ';
            line += given;
        }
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
    if (given.empty())
        entry.wrongGiven.clear();
    else
        entry.wrongGiven.assignJoined(given, std::uint32_t(std::count(given.begin(), given.end(), ' ')) + 1);
    return true;
}

// The quick reading of a line written as the game writes it (JournalLineReader::appendWritten). It
// accepts only what readLine accepts, reading it as readLine does, and gives up on anything else, which
// readLine then decides. It never asks where the text ends: each step passes only the characters it
// expects, a line break never among them, and compares text a character at a time, so it stops at the
// line's "\n" at the latest.
class WrittenLine {
  public:
    explicit WrittenLine(const char* p) : p_(p) {}

    const char* at() const { return p_; }
    char peek() const { return *p_; }
    bool pass(char c) { return *p_ == c && (++p_, true); }
    // Digits as a number: 10 of them at most (more are leading zeros or beyond any bound: readLine
    // decides).
    [[gnu::always_inline]] bool digits(std::uint64_t& value) {
        const char* p = p_;
        unsigned digit = unsigned(*p) - unsigned('0');
        if (digit >= 10) return false;
        std::uint64_t read = digit;
        while ((digit = unsigned(*++p) - unsigned('0')) < 10)
            read = read * 10 + digit;
        if (p - p_ > 10) return false;
        p_ = p;
        value = read;
        return true;
    }
    // A number from 0 to the largest int.
    template <typename T> [[gnu::always_inline]] bool count(T& value) {
        std::uint64_t read = 0;
        if (!digits(read) || read > std::uint64_t(maxInt)) return false;
        value = T(read);
        return true;
    }
    // Any 32-bit number, a minus before it or not.
    [[gnu::always_inline]] bool anyNumber(std::int32_t& value) {
        const bool negative = pass('-');
        std::uint64_t read = 0;
        if (!digits(read) || read > std::uint64_t(maxInt) + (negative ? 1 : 0)) return false;
        value = std::int32_t(negative ? -std::int64_t(read) : std::int64_t(read));
        return true;
    }
    // A field of one digit from low to high.
    [[gnu::always_inline]] bool digitField(unsigned low, unsigned high, int& value) {
        const unsigned digit = unsigned(*p_) - unsigned('0');
        if (digit < low || digit > high || p_[1] != fieldSeparator) return false;
        value = int(digit);
        p_ += 2;
        return true;
    }
    // Digits and gaps, one at least.
    bool digitsAndGaps() {
        const char* start = p_;
        while ((unsigned(*p_) - unsigned('0') < 10) || *p_ == '_')
            ++p_;
        return p_ != start;
    }
    // "ост." (UTF-8), between a division's quotient and its remainder in an answer as written.
    bool remainderWord() {
        const char* p = p_;
        if (p[0] == '\xD0' && p[1] == '\xBE' && p[2] == '\xD1' && p[3] == '\x81' && p[4] == '\xD1' &&
            p[5] == '\x82' && p[6] == '.') {
            p_ += 7;
            return true;
        }
        return false;
    }
    // The line break ending the line ("\n" or "\r\n"), passed.
    bool lineBreak() {
        if (p_[0] == '\n') return ++p_, true;
        if (p_[0] == '\r' && p_[1] == '\n') return p_ += 2, true;
        return false;
    }

  private:
    const char* p_;
};

// "HH:MM:SS" at p as seconds into the day, all eight characters read at once; -1 for anything else.
[[gnu::always_inline]] inline int timeOfDay(const char* p) {
    if constexpr (std::endian::native != std::endian::little) return -1;
    std::uint64_t t;
    std::memcpy(&t, p, sizeof t);
    // The colons at 2 and 5; the digits' bytes 0x30 to 0x39 each: their high half 3, and still 3 with
    // 6 added (0x3A to 0x3F become 0x40 to 0x45).
    constexpr std::uint64_t colons = 0x0000FF0000FF0000, digits = ~colons, highHalves = 0xF0F0F0F0F0F0F0F0 & digits;
    constexpr std::uint64_t threes = 0x3030303030303030 & digits;
    const std::uint64_t d = t & digits;
    if ((t & colons) != 0x00003A00003A0000 || (d & highHalves) != threes ||
        ((d + (0x0606060606060606 & digits)) & highHalves) != threes)
        return -1;
    // Each byte the digit's value; then each pair's first byte the pair's value.
    std::uint64_t v = d & 0x0F0F0F0F0F0F0F0F;
    v = v * 10 + (v >> 8);
    const int h = int(v & 0xFF), mi = int((v >> 24) & 0xFF), s = int((v >> 48) & 0xFF);
    if (h > 23 || mi > 59 || s > 59) return -1;
    return h * 3600 + mi * 60 + s;
}

} // namespace

namespace {

// A line as the game writes it into entry, whose fields are left as they were read so far where it is not
// (WrittenLine); the wrong answers given are left to the caller, from where each begins and ends.
[[gnu::always_inline]] inline bool readWrittenLine(const char* line, const char* lastBreak, JournalEntry& entry,
                                                   JournalLineReader::Day& day, const char** given,
                                                   std::size_t& givenCount, const char*& next) {
    // The date and time and the separator after them are there to be read before the line break.
    if (lastBreak - line < 20 || line[19] != fieldSeparator) return false;
    const int time = timeOfDay(line + 11);
    if (day.known && std::memcmp(day.text, line, sizeof day.text) == 0 && (line[10] == ' ' || line[10] == 'T') &&
        time >= 0) {
        entry.when = day.day + chr::seconds{time};
    } else {
        // A new day is read as readLine reads it, and kept.
        const auto read = readDateTime(std::string_view(line, 19), day);
        if (!read) return false;
        entry.when = *read;
    }
    WrittenLine r(line + 20);
    const char player = r.peek();
    if ((player != 'A' && player != 'E') || (r.pass(player), !r.pass(fieldSeparator))) return false;
    entry.player = player;
    // The operation, and its text as the task writes it between the numbers.
    const char* operationText = r.at();
    char operation = r.peek();
    if (operation == '+' || operation == '-' || operation == ':') {
        r.pass(operation);
    } else if (r.pass('\xC3') && r.pass('\x97')) {
        operation = multiplicationSign;
    } else {
        return false;
    }
    entry.operation = operation;
    const bool twoBytes = operation == multiplicationSign;
    if (!r.pass(fieldSeparator)) return false;

    if (!r.digitField(1, 9, entry.level) || !r.count(entry.first) || !r.pass(' ') || !r.pass(operationText[0]) ||
        (twoBytes && !r.pass(operationText[1])) || !r.pass(' ') || !r.count(entry.second) ||
        !r.pass(fieldSeparator) || !r.anyNumber(entry.answer))
        return false;
    if (operation == ':' && r.peek() == ' ' &&
        (!r.pass(' ') || !r.remainderWord() || !r.pass(' ') || !r.count(entry.remainder) || entry.remainder == 0))
        return false;
    int help = 0;
    if (!r.pass(fieldSeparator) || !r.count(entry.wrongAnswers) || !r.pass(fieldSeparator) ||
        !r.digitField(0, 1, help) || !r.count(entry.seconds) || !r.pass(fieldSeparator) ||
        !r.digitField(0, 9, entry.points) || !r.anyNumber(entry.scoreAfter))
        return false;
    entry.helpUsed = help == 1;
    const std::int64_t first = entry.first, second = entry.second, answer = entry.answer;
    if (operation == ':') {
        if (second == 0 || entry.remainder >= second || answer * second + entry.remainder != first) return false;
    } else {
        const std::int64_t right = operation == '+'                  ? first + second
                                   : operation == multiplicationSign ? first * second
                                                                     : first - second;
        if (right != answer) return false;
    }
    // The wrong answers given, each digits and gaps, for division with "ост." and the remainder's.
    std::size_t count = 0;
    if (r.pass(fieldSeparator) && r.peek() != '\n' && r.peek() != '\r') {
        const std::size_t most = std::min(maxWrongGiven, std::size_t(entry.wrongAnswers));
        for (;;) {
            const char* start = r.at();
            if (!r.digitsAndGaps() || (r.remainderWord() && !r.digitsAndGaps()) || count == most) return false;
            given[2 * count] = start;
            given[2 * count + 1] = r.at();
            ++count;
            if (!r.pass(' ')) break;
        }
    }
    if (!r.lineBreak()) return false;
    givenCount = count;
    next = r.at();
    return true;
}

} // namespace

const char* JournalLineReader::appendWritten(const char* line, const char* lastBreak,
                                             std::vector<JournalEntry>& entries) {
    JournalEntry& entry = entries.emplace_back();
    const char* given[2 * maxWrongGiven]; // where each wrong answer given begins and ends
    std::size_t count = 0;
    const char* next = nullptr;
    if (!readWrittenLine(line, lastBreak, entry, day_, given, count, next)) {
        entries.pop_back();
        return nullptr;
    }
    // The answers stand one space apart, as the field holds them.
    if (count > 0)
        entry.wrongGiven.assignJoined(
            std::string_view(given[0], std::size_t(given[2 * count - 1] - given[0])), std::uint32_t(count));
    return next;
}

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
