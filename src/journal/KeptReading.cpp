#include "journal/KeptReading.h"

#include "base/Checksum.h"
#include "base/KeptFile.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

namespace stolbik {

namespace {

// The file: the key (the folder and the journal file's name, how many bytes of its text were read and
// their checksum), then the damaged lines and the entries read from them, then a checksum of all that.
constexpr char magic[8] = {'S', 'T', 'L', 'B', 'J', 'R', 'N', '1'};
constexpr std::uint32_t formatVersion = 2; // 2: the wrong answers given kept as one text
constexpr std::uint64_t textSeed = 0x4b45'5054'5445'5854ULL;
constexpr std::uint64_t fileSeed = 0x4b45'5054'4a52'4e31ULL;
// Past any journal's entries: the reader takes at most readLimitBytes of a file, a line of over 40 bytes.
constexpr std::size_t largestKept = 64 * 1024 * 1024;

// Where a journal file is: its folder made absolute, and its name.
std::string placeOf(const std::string& folder, std::string_view fileName) {
    return absoluteFolder(folder) + "/" + std::string(fileName);
}

std::string keyOf(const std::string& place, std::string_view read) {
    std::string key(magic, sizeof magic);
    const auto put = [&](auto value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(formatVersion);
    put(std::uint32_t(place.size()));
    key += place;
    put(std::uint64_t(read.size()));
    put(checksum(read.data(), read.size(), textSeed));
    return key;
}

// The kept file's name for a journal file.
std::string keptName(const std::string& place) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.entries",
                  static_cast<unsigned long long>(checksum(place.data(), place.size())));
    return name;
}

// One entry as kept: its fixed fields, then where it has wrong answers given, their length and their text
// as the journal's field writes them ("655 6_5").
struct Fixed {
    std::int64_t when; // seconds since the epoch, local time
    char player, operation;
    std::uint8_t level, help, points, given;
    std::int32_t first, second, answer, remainder, wrongAnswers, seconds, scoreAfter;
};

void put(std::string& bytes, const JournalEntry& e) {
    Fixed f;
    std::memset(&f, 0, sizeof f); // the padding too: a kept file is the same for the same entries
    f.when = e.when.time_since_epoch().count();
    f.player = e.player;
    f.operation = e.operation;
    f.level = std::uint8_t(e.level);
    f.help = std::uint8_t(e.helpUsed);
    f.points = std::uint8_t(e.points);
    f.given = std::uint8_t(e.wrongGiven.size());
    f.first = e.first;
    f.second = e.second;
    f.answer = e.answer;
    f.remainder = e.remainder;
    f.wrongAnswers = e.wrongAnswers;
    f.seconds = e.seconds;
    f.scoreAfter = e.scoreAfter;
    bytes.append(reinterpret_cast<const char*>(&f), sizeof f);
    if (e.wrongGiven.empty()) return;
    const std::string_view given = e.wrongGiven.joined();
    const auto size = std::uint32_t(given.size());
    bytes.append(reinterpret_cast<const char*>(&size), sizeof size);
    bytes += given;
}

// Whether a kept text holds `count` answers, none of them empty, one space apart.
bool givenFits(std::string_view text, unsigned count) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return false;
    unsigned spaces = 0;
    for (std::size_t at = 0; (at = text.find(' ', at)) != std::string_view::npos; ++at) {
        if (text[at + 1] == ' ') return false;
        ++spaces;
    }
    return spaces + 1 == count;
}

// The entries of a kept file's bytes after its key, appended to reading with room for `room` more; false,
// with reading as it was, for anything that is not what put() wrote of lines the reader accepts.
// Walked with a pointer, each entry made in place from its record in one go: the start-up of a kept
// journal of many lines is mostly this loop.
bool readEntries(std::string_view bytes, JournalReading& reading, std::size_t room) {
    std::int32_t damaged = 0;
    std::uint64_t count = 0;
    if (bytes.size() < sizeof damaged + sizeof count) return false;
    std::memcpy(&damaged, bytes.data(), sizeof damaged);
    std::memcpy(&count, bytes.data() + sizeof damaged, sizeof count);
    const char* at = bytes.data() + sizeof damaged + sizeof count;
    const char* const end = bytes.data() + bytes.size();
    if (damaged < 0 || count > std::size_t(end - at) / sizeof(Fixed)) return false;
    const std::size_t before = reading.entries.size();
    std::vector<JournalEntry>& entries = reading.entries;
    entries.reserve(before + std::size_t(count) + room); // room for the lines read after them
    const auto fail = [&] {
        entries.resize(before);
        return false;
    };
    for (std::uint64_t i = 0; i < count; ++i) {
        Fixed f;
        if (std::size_t(end - at) < sizeof f) return fail();
        std::memcpy(&f, at, sizeof f);
        at += sizeof f;
        // What the line reader accepts, and nothing else reaches the figures.
        const bool operation =
            f.operation == '+' || f.operation == '-' || f.operation == ':' || f.operation == multiplicationSign;
        if (!operation || (f.player != 'A' && f.player != 'E') || unsigned(f.level - 1) > 8u || f.help > 1 ||
            f.points > 9 || f.given > maxWrongGiven || (f.first | f.second | f.remainder | f.wrongAnswers | f.seconds) < 0 ||
            f.given > f.wrongAnswers)
            return fail();
        // Made in its place from the fields in their order, each field written once.
        JournalEntry& e =
            entries.emplace_back(std::chrono::local_seconds{std::chrono::seconds{f.when}}, f.player,
                                 f.operation, int(f.level), f.first, f.second, f.answer, f.remainder,
                                 f.wrongAnswers, f.help == 1, f.seconds, int(f.points), f.scoreAfter);
        if (f.given == 0) continue;
        std::uint32_t size = 0;
        if (std::size_t(end - at) < sizeof size) return fail();
        std::memcpy(&size, at, sizeof size);
        at += sizeof size;
        if (std::size_t(end - at) < size || !givenFits({at, size}, f.given)) return fail();
        e.wrongGiven.assignJoined({at, size}, f.given);
        at += size;
    }
    if (at != end) return fail();
    reading.damagedLines += damaged;
    return true;
}

// One journal file's text into reading, as readJournalText reads it, from what was kept of it where its
// text begins with what that was read from.
void readKept(const std::string& place, std::string_view text, const std::string& keptFolder,
              JournalReading& reading) {
    const std::string path = keptFolder + "/" + keptName(place);
    // What is kept ends at a line break: a line still being written is read again.
    const std::size_t lastBreak = text.rfind('\n');
    const std::string_view whole = text.substr(0, lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
    const std::size_t start = reading.entries.size();
    const int damagedAtStart = reading.damagedLines;
    std::size_t read = 0; // the bytes of the text whose entries came from the kept file
    if (const std::optional<KeptBytes> kept = readKeptFile(path, largestKept, fileSeed)) {
        // The key says how many bytes it was made from; the text must begin with those very bytes.
        std::uint64_t size = 0;
        const std::size_t sizeAt = sizeof magic + sizeof formatVersion + sizeof(std::uint32_t) + place.size();
        if (kept->size >= sizeAt + sizeof size) std::memcpy(&size, kept->data.get() + sizeAt, sizeof size);
        if (size > 0 && size <= whole.size()) {
            const std::string key = keyOf(place, whole.substr(0, std::size_t(size)));
            if (kept->view().starts_with(key) &&
                readEntries(kept->view().substr(key.size()), reading,
                            (text.size() - std::size_t(size)) / 40 + 2))
                read = std::size_t(size);
        }
    }
    // Split at a line break, the text reads as it does whole; only its start may begin with the byte-order mark.
    readJournalText(whole.substr(read), reading, read == 0);
    const std::size_t wholeEnd = reading.entries.size();
    const int wholeDamaged = reading.damagedLines - damagedAtStart;
    readJournalText(text.substr(whole.size()), reading, whole.empty());
    if (whole.size() == read) return; // nothing new to keep

    std::string bytes = keyOf(place, whole);
    const auto count = std::uint64_t(wholeEnd - start);
    bytes.append(reinterpret_cast<const char*>(&wholeDamaged), sizeof wholeDamaged);
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
    bytes.reserve(bytes.size() + std::size_t(count) * (sizeof(Fixed) + 8));
    for (std::size_t i = start; i < wholeEnd; ++i)
        put(bytes, reading.entries[i]);
    writeKeptFile(keptFolder, path, std::move(bytes), fileSeed);
}

} // namespace

std::uint64_t keptReadingChecksum(std::string_view bytes) {
    return checksum(bytes.data(), bytes.size(), fileSeed);
}

std::string journalCacheFolder() {
    return cacheFolder("journals");
}

std::string keptReadingPath(const std::string& keptFolder, const std::string& folder, std::string_view fileName) {
    return keptFolder + "/" + keptName(placeOf(folder, fileName));
}

JournalReading readJournal(const JournalTexts& texts, const std::string& folder, const std::string& keptFolder) {
    if (keptFolder.empty()) return readJournal(texts);
    JournalReading reading;
    reading.unreadable = texts.unreadable;
    reading.unreadableOwner = texts.unreadableOwner;
    const std::string_view names[] = {journalOldFileName, journalFileName};
    for (std::size_t i = 0; i < texts.files.size(); ++i) {
        const JournalFileText& file = texts.files[i];
        if (!file.found) continue;
        reading.found = true;
        reading.partial = reading.partial || file.cut;
        // A file cut begins at another line as it grows: it is read whole.
        if (file.cut)
            readJournalText(file.text, reading);
        else
            readKept(placeOf(folder, names[i]), file.text, keptFolder, reading);
    }
    return reading;
}

JournalReading readJournal(const std::string& folder, const std::string& keptFolder) {
    return readJournal(readJournalTexts(folder), folder, keptFolder);
}

} // namespace stolbik
