#include "journal/KeptReading.h"

#include "base/Checksum.h"
#include "base/KeptFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <numeric>
#include <optional>
#include <span>

namespace stolbik {

namespace {

// The file: the key (the folder and the journal file's name, how many bytes of its text were read and
// their checksum); the head (the damaged lines, the group of the last entry, and of each group how many
// records it holds, where its bytes begin and end and their checksum) and the checksum of all bytes before
// it; then the groups' bytes one after another to the file's end. A group is the records of one player's
// operation in the order they were written; the last group is the order itself, a byte a record naming its
// group. The head is checked whole when read; a group when its entries are first made.
constexpr char magic[8] = {'S', 'T', 'L', 'B', 'J', 'R', 'N', '1'};
// 2: the wrong answers given kept as one text; 3: the records by player and operation.
constexpr std::uint32_t formatVersion = 3;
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

// The bytes put() writes of an entry.
std::size_t keptSize(const JournalEntry& e) {
    return sizeof(Fixed) + (e.wrongGiven.empty() ? 0 : sizeof(std::uint32_t) + e.wrongGiven.joined().size());
}

// Writes an entry's record at `at`, keptSize(e) bytes; where they end.
char* put(char* at, const JournalEntry& e) {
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
    std::memcpy(at, &f, sizeof f);
    at += sizeof f;
    if (e.wrongGiven.empty()) return at;
    const std::string_view given = e.wrongGiven.joined();
    const auto size = std::uint32_t(given.size());
    std::memcpy(at, &size, sizeof size);
    at += sizeof size;
    std::memcpy(at, given.data(), given.size());
    return at + given.size();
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

// The group of a player's operation, among the eight: -1 for one no journal line has.
int slotIndex(char player, char operation) {
    const int o = operationSlots[std::uint8_t(operation)];
    if (o < 0 || (player != 'A' && player != 'E')) return -1;
    return (player == 'E' ? 4 : 0) + o;
}

// The group of a record checkRecord took (it takes only the players and operations of the groups).
std::size_t groupOf(const Fixed& f) {
    return std::size_t((f.player == 'E' ? 4 : 0) + operationSlots[std::uint8_t(f.operation)]);
}

constexpr std::size_t groupCount = 8;

struct Section {
    std::uint64_t count, begin, end,
        sum; // records; where its bytes begin and end in the file; their checksum
};
struct Head {
    std::int32_t damaged;
    std::int32_t last;                // the group of the last entry; -1 for none
    Section sections[groupCount + 1]; // the groups, then the order
};
static_assert(sizeof(Head) == 8 + (groupCount + 1) * sizeof(Section)); // no padding: the same bytes each time

// The head of a kept file's bytes whose key is `keyEnd` bytes: nullopt unless its checksum is right, the
// groups lie one after another from the head's checksum to the file's end, each of room for its records,
// the order names as many records as the groups hold, and the last entry's group has some.
std::optional<Head> keptHead(std::string_view bytes, std::size_t keyEnd) {
    const std::size_t headEnd = keyEnd + sizeof(Head);
    std::uint64_t sum = 0;
    if (bytes.size() < headEnd + sizeof sum) return std::nullopt;
    Head head;
    std::memcpy(&head, bytes.data() + keyEnd, sizeof head);
    std::memcpy(&sum, bytes.data() + headEnd, sizeof sum);
    if (sum != checksum(bytes.data(), headEnd, fileSeed)) return std::nullopt;
    std::uint64_t at = headEnd + sizeof sum, records = 0;
    for (std::size_t i = 0; i < groupCount; ++i) {
        const Section& group = head.sections[i];
        if (group.begin != at || group.end < group.begin || group.end > bytes.size() ||
            (group.end - group.begin) / sizeof(Fixed) < group.count)
            return std::nullopt;
        at = group.end;
        records += group.count;
    }
    const Section& order = head.sections[groupCount];
    if (order.begin != at || order.end != bytes.size() || order.count != records ||
        order.end - order.begin != records || head.damaged < 0 || head.last < -1 ||
        head.last >= int(groupCount) || (head.last < 0) != (records == 0) ||
        (head.last >= 0 && head.sections[head.last].count == 0))
        return std::nullopt;
    return head;
}

bool sectionSound(std::string_view bytes, const Section& section) {
    return checksum(bytes.data() + section.begin, std::size_t(section.end - section.begin), fileSeed) ==
           section.sum;
}

// The entries of a group's records appended to entries; false, with entries as they were, for anything
// that is not what put() wrote of lines of the group's player and operation, as many as its count.
bool makeGroup(std::string_view bytes, const Section& group, std::size_t index,
               std::vector<JournalEntry>& entries) {
    if (!sectionSound(bytes, group)) return false;
    const char* at = bytes.data() + group.begin;
    const char* const end = bytes.data() + group.end;
    const std::size_t before = entries.size();
    entries.reserve(before + std::size_t(group.count));
    for (std::uint64_t i = 0; i < group.count; ++i) {
        Fixed f;
        std::string_view given;
        at = checkRecord(at, end, f, given);
        if (at == nullptr || groupOf(f) != index) {
            entries.resize(before);
            return false;
        }
        makeEntry(f, given, entries);
    }
    if (at == end) return true;
    entries.resize(before);
    return false;
}

// The entries of a kept file's groups in the order they were written, appended to reading with room for
// `room` more; false, with reading as it was, for anything that is not what put() wrote of lines the reader
// accepts, each group's in its place. The start-up of a kept journal of many lines is mostly this loop.
bool readEntries(std::string_view bytes, const Head& head, JournalReading& reading, std::size_t room) {
    for (const Section& section : head.sections)
        if (!sectionSound(bytes, section)) return false;
    std::array<const char*, groupCount> at, end;
    for (std::size_t i = 0; i < groupCount; ++i) {
        at[i] = bytes.data() + head.sections[i].begin;
        end[i] = bytes.data() + head.sections[i].end;
    }
    const Section& order = head.sections[groupCount];
    const std::size_t before = reading.entries.size();
    std::vector<JournalEntry>& entries = reading.entries;
    entries.reserve(before + std::size_t(order.count) + room); // room for the lines read after them
    const auto fail = [&] {
        entries.resize(before);
        return false;
    };
    std::array<std::uint64_t, groupCount> taken{};
    std::uint8_t group = 0;
    for (std::uint64_t i = 0; i < order.count; ++i) {
        group = std::uint8_t(bytes[std::size_t(order.begin + i)]);
        if (group >= groupCount) return fail();
        Fixed f;
        std::string_view given;
        const char* const next = checkRecord(at[group], end[group], f, given);
        if (next == nullptr || groupOf(f) != group) return fail();
        at[group] = next;
        ++taken[group];
        makeEntry(f, given, entries);
    }
    // Each group's records all taken, and no more: as many as the order names, ending where it ends.
    for (std::size_t i = 0; i < groupCount; ++i)
        if (at[i] != end[i] || taken[i] != head.sections[i].count) return fail();
    if (order.count > 0 && group != std::uint8_t(head.last)) return fail();
    reading.damagedLines += head.damaged;
    return true;
}

// The bytes of a kept file: the key, the head, each group's records kept before (of bytes with `old`'s
// head; none where `old` is null) and then those of the entries added, in their order; nullopt where an entry
// is of no group. Each record written once, in its place.
std::optional<KeptBytes> keptBytes(const std::string& key, std::string_view bytes, const Head* old,
                                   std::span<const JournalEntry> added, std::int32_t damaged) {
    Head head;
    std::memset(&head, 0, sizeof head);
    head.damaged = damaged;
    head.last = !added.empty() ? slotIndex(added.back().player, added.back().operation)
                : old          ? old->last
                               : -1;
    // Each group's size and count: what was kept of it, then the entries added.
    std::array<std::size_t, groupCount + 1> size{};
    for (std::size_t i = 0; i <= groupCount; ++i)
        if (old) {
            size[i] = std::size_t(old->sections[i].end - old->sections[i].begin);
            head.sections[i].count = old->sections[i].count;
        }
    // The order of the entries added: each one's group, worked out once.
    const auto order = std::make_unique_for_overwrite<char[]>(added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        const int group = slotIndex(added[i].player, added[i].operation);
        if (group < 0) return std::nullopt;
        order[i] = char(group);
        size[std::size_t(group)] += keptSize(added[i]);
        ++head.sections[group].count;
    }
    size[groupCount] += added.size();
    head.sections[groupCount].count += added.size();
    std::size_t at = key.size() + sizeof head + sizeof(std::uint64_t);
    std::array<char*, groupCount + 1> to;
    const std::size_t total = at + std::accumulate(size.begin(), size.end(), std::size_t(0));
    // Each byte written below.
    KeptBytes kept{.data = std::make_unique_for_overwrite<char[]>(total), .size = total};
    char* const file = kept.data.get();
    std::memcpy(file, key.data(), key.size());
    for (std::size_t i = 0; i <= groupCount; ++i) {
        head.sections[i].begin = at;
        head.sections[i].end = at += size[i];
        to[i] = file + head.sections[i].begin;
        if (!old) continue;
        const std::size_t before = std::size_t(old->sections[i].end - old->sections[i].begin);
        std::memcpy(to[i], bytes.data() + old->sections[i].begin, before);
        to[i] += before;
    }
    for (std::size_t i = 0; i < added.size(); ++i) {
        const auto group = std::size_t(order[i]);
        to[group] = put(to[group], added[i]);
    }
    std::memcpy(to[groupCount], order.get(), added.size());
    for (Section& section : head.sections)
        section.sum = checksum(file + section.begin, std::size_t(section.end - section.begin), fileSeed);
    std::memcpy(file + key.size(), &head, sizeof head);
    const std::uint64_t sum = checksum(file, key.size() + sizeof head, fileSeed);
    std::memcpy(file + key.size() + sizeof head, &sum, sizeof sum);
    return kept;
}

} // namespace

struct TabbedReading::KeptPart {
    KeptBytes bytes;
    std::size_t headAt = 0; // where its head begins, after the key

    // The entries of a group appended to entries; false, with entries as they were, for a group not sound.
    bool make(std::size_t group, std::vector<JournalEntry>& entries) const {
        Head head;
        std::memcpy(&head, bytes.data.get() + headAt, sizeof head);
        return makeGroup(bytes.view(), head.sections[group], group, entries);
    }
};

namespace {

// Where a journal's lines go as one file's text is read: all made into a JournalReading, or into a
// TabbedReading with what was kept left to make.
struct Sink {
    JournalReading* reading = nullptr;
    TabbedReading* tabbed = nullptr;
    std::string* textKey = nullptr; // where the text's key is added, with any unfinished line it ends with
};

// A kept file's groups into tabbed, each to be checked and made when its entries are first asked for.
void placeGroups(const std::shared_ptr<const TabbedReading::KeptPart>& part, const Head& head,
                 TabbedReading& tabbed) {
    for (std::size_t i = 0; i < groupCount; ++i) {
        if (head.sections[i].count == 0) continue;
        TabbedReading::Slot& slot = *tabbed.slotOf("AE"[i / 4], "+-x:"[i % 4]);
        slot.count += int(head.sections[i].count);
        slot.pieces.push_back({.kept = part, .group = i, .made = {}});
    }
    if (head.last >= 0) tabbed.setLast("AE"[head.last / 4], "+-x:"[head.last % 4]);
    tabbed.damagedLines += head.damaged;
}

// One journal file's text, as readJournalText reads it, from what was kept of it where its text begins
// with what that was read from.
void readKept(const std::string& place, std::string_view text, const std::string& keptFolder, Sink sink) {
    const std::string path = keptFolder + "/" + keptName(place);
    // What is kept ends at a line break: a line still being written is read again.
    const std::size_t lastBreak = text.rfind('\n');
    const std::string_view whole = text.substr(0, lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
    std::size_t read = 0;     // the bytes of the text whose entries came from the kept file
    std::optional<Head> head; // the head of the kept file used
    std::optional<KeptBytes> kept = readKeptBytes(path, largestKept);
    std::shared_ptr<TabbedReading::KeptPart> part;
    std::string wholeKey; // keyOf(place, whole), once worked out
    if (kept) {
        // The key says how many bytes it was made from; the text must begin with those very bytes.
        std::uint64_t size = 0;
        const std::size_t sizeAt = sizeof magic + sizeof formatVersion + sizeof(std::uint32_t) + place.size();
        if (kept->size >= sizeAt + sizeof size) std::memcpy(&size, kept->data.get() + sizeAt, sizeof size);
        if (size > 0 && size <= whole.size()) {
            const std::string key = keyOf(place, whole.substr(0, std::size_t(size)));
            if (size == whole.size()) wholeKey = key;
            if (kept->view().starts_with(key)) head = keptHead(kept->view(), key.size());
            bool used = false;
            if (head && sink.reading != nullptr) {
                used = readEntries(kept->view(), *head, *sink.reading,
                                   (text.size() - std::size_t(size)) / 40 + 2);
            } else if (head) {
                // Where the journal has grown, every group is written again with the lines added: each
                // checked now, so that a damaged one is not kept as sound.
                used = size == whole.size() ||
                       std::all_of(std::begin(head->sections), std::end(head->sections),
                                   [&](const Section& s) { return sectionSound(kept->view(), s); });
                if (used) {
                    part = std::make_shared<TabbedReading::KeptPart>(
                        TabbedReading::KeptPart{.bytes = std::move(*kept), .headAt = key.size()});
                    placeGroups(part, *head, *sink.tabbed);
                }
            }
            if (used)
                read = std::size_t(size);
            else
                head = std::nullopt;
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
        // What was kept, its groups as they were, each with the whole lines read after it.
        const std::string_view keptView = part   ? part->bytes.view()
                                          : kept ? kept->view()
                                                 : std::string_view{};
        if (wholeKey.empty()) wholeKey = keyOf(place, whole);
        const std::optional<KeptBytes> bytes =
            keptBytes(wholeKey, keptView, head ? &*head : nullptr,
                      std::span(lines.entries).subspan(start, wholeEnd - start),
                      (head ? head->damaged : 0) + std::int32_t(wholeDamaged));
        if (bytes) writeKeptBytes(keptFolder, path, bytes->view());
    }
    if (sink.tabbed != nullptr) {
        sink.tabbed->damagedLines += own.damagedLines;
        sink.tabbed->add(std::move(own.entries));
    }
    if (sink.textKey != nullptr) {
        const std::string_view unfinished = text.substr(whole.size());
        *sink.textKey += wholeKey.empty() ? keyOf(place, whole) : wholeKey;
        const std::uint64_t size = unfinished.size();
        sink.textKey->append(reinterpret_cast<const char*>(&size), sizeof size);
        *sink.textKey += unfinished;
    }
}

} // namespace

void appendKeptEntry(std::string& bytes, const JournalEntry& entry) {
    const std::size_t at = bytes.size();
    bytes.resize(at + keptSize(entry));
    put(bytes.data() + at, entry);
}

std::optional<JournalEntry> readKeptEntry(std::string_view record) {
    Fixed f;
    std::string_view given;
    const char* const end = record.data() + record.size();
    if (checkRecord(record.data(), end, f, given) != end) return std::nullopt;
    std::vector<JournalEntry> made;
    makeEntry(f, given, made);
    return std::move(made.front());
}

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

TabbedReading readJournalTabbed(const std::string& folder, const std::string& keptFolder) {
    if (keptFolder.empty()) return readJournal(folder);
    const JournalTexts texts = readJournalTexts(folder);
    TabbedReading reading;
    reading.folder_ = folder;
    reading.keptFolder_ = keptFolder;
    readFiles(
        texts, folder, reading,
        [&](std::string_view text) {
            JournalReading cut;
            readJournalText(text, cut);
            reading.damagedLines += cut.damagedLines;
            reading.add(std::move(cut.entries));
            // A file cut: the text read, after the key of any file before it.
            reading.textsKey_ += "cut";
            const std::uint64_t fields[] = {text.size(), checksum(text.data(), text.size(), textSeed)};
            reading.textsKey_.append(reinterpret_cast<const char*>(fields), sizeof fields);
        },
        [&](const std::string& place, std::string_view text) {
            readKept(place, text, keptFolder, Sink{.tabbed = &reading, .textKey = &reading.textsKey_});
        });
    // Each file read is in the key with its place, so one missing is too; so is one that may not be read.
    reading.textsKey_ += absoluteFolder(folder);
    const std::uint64_t owner = texts.unreadableOwner;
    reading.textsKey_.append(reinterpret_cast<const char*>(&owner), sizeof owner);
    reading.textsKey_ += texts.unreadable;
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
            slot.pieces.push_back({.kept = nullptr, .group = 0, .made = std::move(made[i])});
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
            // A kept group found damaged only now: the counts and the rest of the reading may be as wrong
            // as it, so the journal is read anew whole, the kept files with it.
            if (!piece.kept->make(piece.group, entries)) {
                TabbedReading anew(readJournal(folder_, keptFolder_));
                anew.folder_ = std::move(folder_);
                anew.keptFolder_ = std::move(keptFolder_);
                anew.readAnew_ = readAnew_ + 1;
                // Read from texts that may have changed since: nothing worked out from it is kept.
                *this = std::move(anew);
                return entriesOf(player, operation); // all made now
            }
        }
        slot->entries = std::move(entries);
        slot->pieces.clear(); // all made now: what is added later goes straight after them
    }
    return *slot->entries;
}

} // namespace stolbik
