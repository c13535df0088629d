#include "journal/KeptReading.h"

#include "base/Checksum.h"
#include "base/KeptFile.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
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

// A record of a kept file that is what put() wrote of a line the reader accepts, beginning at `at`: its
// fields and wrong answers given; the record's end, or nullptr for anything else.
// Made in place in each loop over the records, so that the fields stay in registers.
[[gnu::always_inline]] inline const char* checkRecord(const char* at, const char* end, Fixed& f,
                                                      std::string_view& given) {
    if (std::size_t(end - at) < sizeof f) return nullptr;
    std::memcpy(&f, at, sizeof f);
    at += sizeof f;
    // What the line reader accepts, and nothing else reaches the figures.
    const bool operation =
        f.operation == '+' || f.operation == '-' || f.operation == ':' || f.operation == multiplicationSign;
    if (!operation || (f.player != 'A' && f.player != 'E') || unsigned(f.level - 1) > 8u || f.help > 1 ||
        f.points > 9 || f.given > maxWrongGiven ||
        (f.first | f.second | f.remainder | f.wrongAnswers | f.seconds) < 0 || f.given > f.wrongAnswers)
        return nullptr;
    given = {};
    if (f.given == 0) return at;
    std::uint32_t size = 0;
    if (std::size_t(end - at) < sizeof size) return nullptr;
    std::memcpy(&size, at, sizeof size);
    at += sizeof size;
    if (std::size_t(end - at) < size || !givenFits({at, size}, f.given)) return nullptr;
    given = {at, size};
    return at + size;
}

// The entry of a record checkRecord took, made in its place from the fields in their order, each field
// written once.
void makeEntry(const Fixed& f, std::string_view given, std::vector<JournalEntry>& entries) {
    JournalEntry& e =
        entries.emplace_back(std::chrono::local_seconds{std::chrono::seconds{f.when}}, f.player, f.operation,
                             int(f.level), f.first, f.second, f.answer, f.remainder, f.wrongAnswers,
                             f.help == 1, f.seconds, int(f.points), f.scoreAfter);
    if (f.given != 0) e.wrongGiven.assignJoined(given, f.given);
}

// The damaged lines and the records of a kept file's bytes after its key; nullopt unless the count of
// records is one the bytes may hold.
struct KeptRecords {
    std::int32_t damaged = 0;
    std::uint64_t count = 0;
    const char* at = nullptr; // the first record
};
std::optional<KeptRecords> keptRecords(std::string_view bytes) {
    KeptRecords kept;
    if (bytes.size() < sizeof kept.damaged + sizeof kept.count) return std::nullopt;
    std::memcpy(&kept.damaged, bytes.data(), sizeof kept.damaged);
    std::memcpy(&kept.count, bytes.data() + sizeof kept.damaged, sizeof kept.count);
    kept.at = bytes.data() + sizeof kept.damaged + sizeof kept.count;
    if (kept.damaged < 0 || kept.count > std::size_t(bytes.data() + bytes.size() - kept.at) / sizeof(Fixed))
        return std::nullopt;
    return kept;
}

// The entries of a kept file's bytes after its key, appended to reading with room for `room` more; false,
// with reading as it was, for anything that is not what put() wrote of lines the reader accepts.
// Walked with a pointer, each entry made in place from its record in one go: the start-up of a kept
// journal of many lines is mostly this loop.
bool readEntries(std::string_view bytes, JournalReading& reading, std::size_t room) {
    const std::optional<KeptRecords> kept = keptRecords(bytes);
    if (!kept) return false;
    const char* at = kept->at;
    const char* const end = bytes.data() + bytes.size();
    const std::size_t before = reading.entries.size();
    std::vector<JournalEntry>& entries = reading.entries;
    entries.reserve(before + std::size_t(kept->count) + room); // room for the lines read after them
    for (std::uint64_t i = 0; i < kept->count; ++i) {
        Fixed f;
        std::string_view given;
        at = checkRecord(at, end, f, given);
        if (at == nullptr) {
            entries.resize(before);
            return false;
        }
        makeEntry(f, given, entries);
    }
    if (at != end) {
        entries.resize(before);
        return false;
    }
    reading.damagedLines += kept->damaged;
    return true;
}

} // namespace

struct TabbedReading::KeptPart {
    KeptBytes bytes;
};

namespace {

// The slots of the operations, by the operation's byte: -1 for any other.
constexpr std::array<std::int8_t, 256> operationSlots = [] {
    std::array<std::int8_t, 256> slots{};
    slots.fill(-1);
    slots[std::uint8_t('+')] = 0;
    slots[std::uint8_t('-')] = 1;
    slots[std::uint8_t(multiplicationSign)] = 2;
    slots[std::uint8_t(':')] = 3;
    return slots;
}();

// The slot of a player's operation among a tabbed reading's eight; -1 for one no journal line has.
int slotIndex(char player, char operation) {
    const int o = operationSlots[std::uint8_t(operation)];
    if (o < 0 || (player != 'A' && player != 'E')) return -1;
    return (player == 'E' ? 4 : 0) + o;
}

// Where a journal's lines go as one file's text is read: all made into a JournalReading, or into a
// TabbedReading with what was kept left to make.
struct Sink {
    JournalReading* reading = nullptr;
    TabbedReading* tabbed = nullptr;
};

// The records of a kept file's bytes after its key, each checked, into tabbed: where each player's
// operation's records begin; false, with tabbed as it was, for anything that is not what put() wrote of
// lines the reader accepts.
bool placeEntries(std::shared_ptr<TabbedReading::KeptPart> part, std::size_t keyEnd, TabbedReading& tabbed) {
    const std::string_view bytes = part->bytes.view().substr(keyEnd);
    const std::optional<KeptRecords> kept = keptRecords(bytes);
    if (!kept) return false;
    const char* const begin = part->bytes.data.get();
    const char* at = kept->at;
    const char* const end = bytes.data() + bytes.size();
    std::array<std::vector<std::uint32_t>, 8> records;
    char lastPlayer = 0, lastOperation = 0;
    for (std::uint64_t i = 0; i < kept->count; ++i) {
        Fixed f;
        std::string_view given;
        const char* const record = at;
        at = checkRecord(at, end, f, given);
        if (at == nullptr) return false;
        // checkRecord took only the players and operations of the slots.
        records[std::size_t((f.player == 'E' ? 4 : 0) + operationSlots[std::uint8_t(f.operation)])].push_back(
            std::uint32_t(record - begin));
        lastPlayer = f.player;
        lastOperation = f.operation;
    }
    if (at != end) return false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].empty()) continue;
        TabbedReading::Slot& slot = *tabbed.slotOf("AE"[i / 4], "+-x:"[i % 4]);
        slot.count += int(records[i].size());
        slot.pieces.push_back({.kept = part, .records = std::move(records[i]), .made = {}});
    }
    if (kept->count > 0) tabbed.setLast(lastPlayer, lastOperation);
    tabbed.damagedLines += kept->damaged;
    return true;
}

// One journal file's text, as readJournalText reads it, from what was kept of it where its text begins
// with what that was read from.
void readKept(const std::string& place, std::string_view text, const std::string& keptFolder, Sink sink) {
    const std::string path = keptFolder + "/" + keptName(place);
    // What is kept ends at a line break: a line still being written is read again.
    const std::size_t lastBreak = text.rfind('\n');
    const std::string_view whole = text.substr(0, lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
    std::size_t read = 0;             // the bytes of the text whose entries came from the kept file
    std::string_view keptRecordBytes; // those entries' records and what the kept file held of them
    std::int32_t keptDamaged = 0;
    std::uint64_t keptCount = 0;
    std::shared_ptr<TabbedReading::KeptPart> part;
    std::optional<KeptBytes> kept = readKeptFile(path, largestKept, fileSeed);
    if (kept) {
        // The key says how many bytes it was made from; the text must begin with those very bytes.
        std::uint64_t size = 0;
        const std::size_t sizeAt = sizeof magic + sizeof formatVersion + sizeof(std::uint32_t) + place.size();
        if (kept->size >= sizeAt + sizeof size) std::memcpy(&size, kept->data.get() + sizeAt, sizeof size);
        if (size > 0 && size <= whole.size()) {
            const std::string key = keyOf(place, whole.substr(0, std::size_t(size)));
            if (kept->view().starts_with(key)) {
                bool used = false;
                if (sink.reading != nullptr) {
                    used = readEntries(kept->view().substr(key.size()), *sink.reading,
                                       (text.size() - std::size_t(size)) / 40 + 2);
                } else {
                    part =
                        std::make_shared<TabbedReading::KeptPart>(TabbedReading::KeptPart{std::move(*kept)});
                    used = placeEntries(part, key.size(), *sink.tabbed);
                    kept = std::nullopt;
                }
                if (used) {
                    read = std::size_t(size);
                    const std::string_view bytes =
                        (part ? part->bytes.view() : kept->view()).substr(key.size());
                    const KeptRecords records = *keptRecords(bytes);
                    keptDamaged = records.damaged;
                    keptCount = records.count;
                    keptRecordBytes = bytes.substr(std::size_t(records.at - bytes.data()));
                }
            }
        }
    }
    // Split at a line break, the text reads as it does whole; only its start may begin with the byte-order
    // mark. The lines after what was kept are few: each made as it is read.
    JournalReading own;
    JournalReading& lines = sink.reading != nullptr ? *sink.reading : own;
    const std::size_t start = lines.entries.size();
    const int damagedAtStart = lines.damagedLines;
    readJournalText(whole.substr(read), lines, read == 0);
    const std::size_t wholeEnd = lines.entries.size();
    const int wholeDamaged = lines.damagedLines - damagedAtStart;
    readJournalText(text.substr(whole.size()), lines, whole.empty());
    if (whole.size() != read) {
        // What was kept, its records as they were, then the whole lines read after it.
        std::string bytes = keyOf(place, whole);
        const std::int32_t damaged = keptDamaged + wholeDamaged;
        const std::uint64_t count = keptCount + std::uint64_t(wholeEnd - start);
        bytes.append(reinterpret_cast<const char*>(&damaged), sizeof damaged);
        bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
        bytes.reserve(bytes.size() + keptRecordBytes.size() + (wholeEnd - start) * (sizeof(Fixed) + 8));
        bytes += keptRecordBytes;
        for (std::size_t i = start; i < wholeEnd; ++i)
            put(bytes, lines.entries[i]);
        writeKeptFile(keptFolder, path, std::move(bytes), fileSeed);
    }
    if (sink.tabbed != nullptr) {
        sink.tabbed->damagedLines += own.damagedLines;
        sink.tabbed->add(std::move(own.entries));
    }
}

} // namespace

std::uint64_t keptReadingChecksum(std::string_view bytes) {
    return checksum(bytes.data(), bytes.size(), fileSeed);
}

std::string journalCacheFolder() {
    return cacheFolder("journals");
}

std::string keptReadingPath(const std::string& keptFolder, const std::string& folder,
                            std::string_view fileName) {
    return keptFolder + "/" + keptName(placeOf(folder, fileName));
}

namespace {

// The folder's journal files in their order into reading (a JournalReading or a TabbedReading): each one
// found noted, one cut (too large) read whole by `whole`, any other from what was kept of it by `kept`.
template <class Reading, class Whole, class Kept>
void readFiles(const JournalTexts& texts, const std::string& folder, Reading& reading, Whole whole,
               Kept kept) {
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
            whole(file.text);
        else
            kept(placeOf(folder, names[i]), file.text);
    }
}

} // namespace

JournalReading readJournal(const JournalTexts& texts, const std::string& folder,
                           const std::string& keptFolder) {
    if (keptFolder.empty()) return readJournal(texts);
    JournalReading reading;
    readFiles(
        texts, folder, reading, [&](std::string_view text) { readJournalText(text, reading); },
        [&](const std::string& place, std::string_view text) {
            readKept(place, text, keptFolder, Sink{.reading = &reading});
        });
    return reading;
}

JournalReading readJournal(const std::string& folder, const std::string& keptFolder) {
    return readJournal(readJournalTexts(folder), folder, keptFolder);
}

namespace {

std::string textsKeyOf(const JournalTexts& texts, const std::string& folder) {
    std::string key = absoluteFolder(folder);
    const auto put = [&](auto value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    put(std::uint32_t(key.size()));
    for (const JournalFileText& file : texts.files) {
        put(std::uint8_t(file.found));
        put(std::uint8_t(file.cut));
        put(std::uint64_t(file.text.size()));
        put(file.found ? checksum(file.text.data(), file.text.size(), textSeed) : std::uint64_t(0));
    }
    put(std::uint32_t(texts.unreadable.size()));
    key += texts.unreadable;
    put(std::uint32_t(texts.unreadableOwner));
    return key;
}

} // namespace

TabbedReading readJournalTabbed(const std::string& folder, const std::string& keptFolder) {
    if (keptFolder.empty()) return readJournal(folder);
    const JournalTexts texts = readJournalTexts(folder);
    TabbedReading reading;
    readFiles(
        texts, folder, reading,
        [&](std::string_view text) {
            JournalReading cut;
            readJournalText(text, cut);
            reading.damagedLines += cut.damagedLines;
            reading.add(std::move(cut.entries));
        },
        [&](const std::string& place, std::string_view text) {
            readKept(place, text, keptFolder, Sink{.tabbed = &reading});
        });
    reading.keptFolder = keptFolder;
    reading.folder = folder;
    reading.textsKey = textsKeyOf(texts, folder);
    return reading;
}

TabbedReading::TabbedReading(JournalReading reading)
    : damagedLines(reading.damagedLines), found(reading.found), partial(reading.partial),
      unreadable(std::move(reading.unreadable)), unreadableOwner(reading.unreadableOwner) {
    add(std::move(reading.entries));
}

TabbedReading::Slot* TabbedReading::slotOf(char player, char operation) {
    const int index = slotIndex(player, operation);
    return index >= 0 ? &slots_[std::size_t(index)] : nullptr;
}

const TabbedReading::Slot* TabbedReading::slotOf(char player, char operation) const {
    const int index = slotIndex(player, operation);
    return index >= 0 ? &slots_[std::size_t(index)] : nullptr;
}

void TabbedReading::add(std::vector<JournalEntry> entries) {
    if (entries.empty()) return;
    last_ = {entries.back().player, entries.back().operation};
    std::array<std::size_t, 8> counts{};
    for (const JournalEntry& e : entries)
        if (const int index = slotIndex(e.player, e.operation); index >= 0) ++counts[std::size_t(index)];
    std::array<std::vector<JournalEntry>, 8> made;
    for (std::size_t i = 0; i < made.size(); ++i)
        made[i].reserve(counts[i]);
    for (JournalEntry& e : entries)
        if (const int index = slotIndex(e.player, e.operation); index >= 0)
            made[std::size_t(index)].push_back(std::move(e));
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (made[i].empty()) continue;
        Slot& slot = slots_[i];
        slot.count += int(made[i].size());
        // Entries already made take the new ones after them; otherwise they wait with the rest.
        if (slot.entries)
            slot.entries->insert(slot.entries->end(), std::make_move_iterator(made[i].begin()),
                                 std::make_move_iterator(made[i].end()));
        else
            slot.pieces.push_back({.kept = nullptr, .records = {}, .made = std::move(made[i])});
    }
}

int TabbedReading::count(char player, char operation) const {
    const Slot* slot = slotOf(player, operation);
    return slot != nullptr ? slot->count : 0;
}

const std::vector<JournalEntry>& TabbedReading::entriesOf(char player, char operation) {
    static const std::vector<JournalEntry> none;
    Slot* slot = slotOf(player, operation);
    if (slot == nullptr) return none;
    if (!slot->entries) {
        std::vector<JournalEntry> entries;
        entries.reserve(std::size_t(slot->count));
        for (Piece& piece : slot->pieces) {
            if (piece.kept == nullptr) {
                entries.insert(entries.end(), std::make_move_iterator(piece.made.begin()),
                               std::make_move_iterator(piece.made.end()));
                continue;
            }
            // Each record was checked when the kept file was read.
            const char* const begin = piece.kept->bytes.data.get();
            const char* const end = begin + piece.kept->bytes.size;
            for (const std::uint32_t at : piece.records) {
                Fixed f;
                std::string_view given;
                checkRecord(begin + at, end, f, given);
                makeEntry(f, given, entries);
            }
        }
        slot->entries = std::move(entries);
        slot->pieces.clear(); // all made now: what is added later goes straight after them
    }
    return *slot->entries;
}

} // namespace stolbik
