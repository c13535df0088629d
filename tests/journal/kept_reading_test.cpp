// The journal read from what was kept of it: the reading is the journal's as it is now, whatever was
// done to the journal since or to the kept file.
#include "JournalEntries.h"
#include "JournalFolder.h"
#include "KeptDamages.h"
#include "base/KeptFile.h"
#include "journal/JournalFile.h"
#include "journal/KeptReading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

using namespace stolbik;
namespace chr = std::chrono;
namespace fs = std::filesystem;

namespace {

void expectSame(const JournalReading& got, const JournalReading& want) {
    EXPECT_EQ(got.found, want.found);
    EXPECT_EQ(got.partial, want.partial);
    EXPECT_EQ(got.damagedLines, want.damagedLines);
    ASSERT_EQ(got.entries.size(), want.entries.size());
    for (std::size_t i = 0; i < want.entries.size(); ++i)
        ASSERT_EQ(got.entries[i], want.entries[i]) << "entry " << i;
}

// The reading by player and operation is the reading's entries of each, in their order, and the rest
// of the reading the same: from the start where what was kept is sound (it was read anew `readAnew` times
// as the entries were made; -1 for either way), once every player's operation's entries are made in any case.
void expectSame(TabbedReading got, const JournalReading& want, int readAnew = 0) {
    const auto expectRest = [&] {
        EXPECT_EQ(got.found, want.found);
        EXPECT_EQ(got.partial, want.partial);
        EXPECT_EQ(got.damagedLines, want.damagedLines);
        ASSERT_EQ(got.empty(), want.entries.empty());
        if (!want.entries.empty()) {
            EXPECT_EQ(got.last(), std::pair(want.entries.back().player, want.entries.back().operation));
        }
        for (const char player : {'A', 'E'})
            for (const char operation : {'+', '-', multiplicationSign, ':'})
                EXPECT_EQ(got.count(player, operation),
                          std::count_if(want.entries.begin(), want.entries.end(),
                                        [&](const JournalEntry& e) {
                                            return e.player == player && e.operation == operation;
                                        }))
                    << player << ' ' << operation;
    };
    if (readAnew == 0) expectRest();
    for (const char player : {'A', 'E'})
        for (const char operation : {'+', '-', multiplicationSign, ':'}) {
            SCOPED_TRACE((std::string{player, ' ', operation}));
            std::vector<JournalEntry> theirs;
            for (const JournalEntry& e : want.entries)
                if (e.player == player && e.operation == operation) theirs.push_back(e);
            ASSERT_EQ(got.entriesOf(player, operation), theirs);
        }
    if (readAnew >= 0) {
        EXPECT_EQ(got.timesReadAnew(), readAnew);
    }
    expectRest();
}

std::string line(int minute, int wrong = 0) {
    JournalEntry e = entryAt(at("2026-12-10 10:00:00") + chr::minutes{minute}, minute % 2 ? 'A' : 'E',
                             "+-x:"[minute % 4], 1 + minute % 5, 400 + minute, 7, wrong, minute % 3 == 0);
    for (int i = 0; i < std::min(wrong, 2); ++i)
        e.wrongGiven.push_back(e.operation == ':' ? "5" + std::to_string(i) + "ост.1"
                                                  : "1_" + std::to_string(i));
    return formatLine(e);
}

class KeptReading : public ChildFolder {
  protected:
    void SetUp() override {
        ChildFolder::SetUp();
        original = std::string(byteOrderMark) + std::string(journalHeader) + "\n";
        for (int minute = 0; minute < 30; ++minute)
            original += line(minute, minute % 7 == 0 ? 3 : 0) + (minute == 12 ? "not a task\n" : "");
    }

    JournalReading readKept() const { return readJournal(child, kept); }
    TabbedReading readTabbed() const { return readJournalTabbed(child, kept); }
    JournalReading readFresh() const { return readJournal(child); }
    std::string journal() const { return read("child/journal.csv"); }
    void setJournal(const std::string& text) const { write("child/journal.csv", text); }
    std::string keptName() const {
        return "kept/" + fs::path(keptReadingPath(kept, child, journalFileName)).filename().string();
    }

    std::string original;
};

// Each change, made after the journal was read and kept, gives the reading of the journal as it now is.
TEST_F(KeptReading, IsTheReadingOfTheJournalAsItIsNow) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"lines added", [&] { setJournal(journal() + line(40) + line(41, 2)); }},
        {"a line being written, without its break", [&] { setJournal(journal() + line(40).substr(0, 30)); }},
        {"a line written in two goes, read between them",
         [&] {
             const std::string added = line(40, 1);
             setJournal(journal() + added.substr(0, 25));
             expectSame(readKept(), readFresh());
             setJournal(journal() + added.substr(25));
         }},
        {"a damaged line added",
         [&] { setJournal(journal() + "2026-12-10 10:00:00;A;+;1;1 + 1;3;0;0;1;1;1;\n"); }},
        {"a second journal's start added",
         [&] {
             setJournal(journal() + std::string(byteOrderMark) + std::string(journalHeader) + "\n" +
                        line(50));
         }},
        {"the header row again, lines after it",
         [&] { setJournal(journal() + std::string(journalHeader) + "\n" + line(50)); }},
        {"the last line taken away",
         [&] {
             std::string text = journal();
             setJournal(text.erase(text.rfind('\n', text.size() - 2) + 1));
         }},
        {"a figure changed in place, the size the same",
         [&] {
             std::string text = journal();
             text[text.find(";400 ") - 1] = '2'; // the first task's level
             setJournal(text);
         }},
        {"replaced by a longer journal", [&] { setJournal(line(1) + journal()); }},
        {"replaced by another, written without the byte-order mark",
         [&] { setJournal(journal().substr(byteOrderMark.size()) + line(40)); }},
        {"emptied", [&] { setJournal(""); }},
        {"gone", [&] { fs::remove(path("child/journal.csv")); }},
        {"moved aside, a new one begun",
         [&] {
             fs::rename(path("child/journal.csv"), path("child/journal-old.csv"));
             setJournal(line(60));
         }},
    };
    // What is kept after the change is what a reading of the whole journal keeps.
    const auto expectKeptAsWhole = [&] {
        if (!fs::exists(path(keptName()))) return;
        const std::string kept = read(keptName());
        fs::remove(path(keptName()));
        readKept();
        if (fs::exists(path(keptName()))) { // nothing is kept of an empty text
            EXPECT_EQ(kept, read(keptName()));
        }
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        setJournal(original);
        fs::remove(path("child/journal-old.csv"));
        expectSame(readKept(), readFresh());
        change.make();
        expectSame(readKept(), readFresh());
        expectSame(readKept(), readFresh()); // and as kept anew
        expectKeptAsWhole();
        // By player and operation, from what either way kept.
        for (const bool tabbedFirst : {true, false}) {
            setJournal(original);
            fs::remove(path("child/journal-old.csv"));
            if (tabbedFirst)
                expectSame(readTabbed(), readFresh());
            else
                readKept();
            change.make();
            expectSame(readTabbed(), readFresh());
            expectKeptAsWhole();
            expectSame(readTabbed(), readFresh());
            expectSame(readKept(), readFresh());
        }
    }
}

// A kept file's layout, as its head tells it: each group of a player's operation and then the order of
// the records, each a count, where its bytes begin and end, and their checksum; the head's checksum after.
struct KeptLayout {
    std::size_t headAt; // after the key
    static constexpr std::size_t order = 8;

    static std::uint64_t get(const std::string& bytes, std::size_t at) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes.data() + at, sizeof value);
        return value;
    }
    static void set(std::string& bytes, std::size_t at, std::uint64_t value) {
        std::memcpy(bytes.data() + at, &value, sizeof value);
    }
    std::size_t countAt(std::size_t group) const { return headAt + 8 + 32 * group; }
    std::size_t beginAt(std::size_t group) const { return countAt(group) + 8; }
    std::size_t endAt(std::size_t group) const { return countAt(group) + 16; }
    std::size_t headEnd() const { return countAt(order + 1); }
    // Where a group's first record begins.
    std::size_t first(const std::string& bytes, std::size_t group) const {
        return get(bytes, beginAt(group));
    }
    // bytes with every checksum made again over what they now hold.
    std::string resummed(std::string bytes) const {
        for (std::size_t group = 0; group <= order; ++group) {
            const std::uint64_t begin = get(bytes, beginAt(group)), end = get(bytes, endAt(group));
            if (begin <= end && end <= bytes.size())
                set(bytes, countAt(group) + 24,
                    keptReadingChecksum(std::string_view(bytes).substr(begin, end - begin)));
        }
        set(bytes, headEnd(), keptReadingChecksum(std::string_view(bytes).substr(0, headEnd())));
        return bytes;
    }
};

// A kept file is outside input: whatever it holds, the reading is the journal's. What the head holds is
// checked when the file is read; a group's records when its entries are first made, and where they are
// found damaged then, the journal is read anew whole; the order of the records, needed only for the
// reading of the whole journal, only there.
TEST_F(KeptReading, AKeptFileThatIsNotSoundIsNotUsed) {
    setJournal(original);
    const JournalReading right = readFresh();
    readKept();
    const std::string good = read(keptName());
    // The key (a magic word, the format, where the journal is, the size and checksum of what was read),
    // then the head: the damaged lines, the last entry's group, then the groups'. Each entry: 48 bytes,
    // then its wrong answers.
    const std::string place = fs::path(child).lexically_normal().string() + "/journal.csv";
    const KeptLayout kept{.headAt = 8 + 4 + 4 + place.size() + 8 + 8};
    ASSERT_EQ(good.substr(16, place.size()), place);
    ASSERT_EQ(good.size(), KeptLayout::get(good, kept.endAt(KeptLayout::order)));
    // The groups in the order A+, A-, Ax, A:, E+, E-, Ex, E:; the last task is A's subtraction.
    constexpr std::size_t aMinus = 1, aDivision = 3, ePlus = 4, eTimes = 6;
    ASSERT_EQ(right.entries.back().player, 'A');
    ASSERT_EQ(right.entries.back().operation, '-');
    ASSERT_EQ(good[kept.first(good, ePlus) + 8], 'E');
    ASSERT_EQ(good[kept.first(good, ePlus) + 9], '+');
    const auto changed = [&](std::size_t at, char to) {
        std::string bytes = good;
        bytes[at] = to;
        return bytes;
    };
    const auto set = [&](std::size_t at, std::uint64_t value) {
        std::string bytes = good;
        KeptLayout::set(bytes, at, value);
        return bytes;
    };
    // A group's count and the order's changed by `by` records (one more or one fewer of the group).
    const auto counted = [&](std::size_t group, int by) {
        std::string bytes = set(kept.countAt(group), KeptLayout::get(good, kept.countAt(group)) + by);
        const std::size_t orderEnd = KeptLayout::get(good, kept.endAt(KeptLayout::order));
        if (by > 0)
            bytes.insert(bytes.end(), std::size_t(by), char(group));
        else
            bytes.erase(bytes.rfind(char(group)), 1);
        for (std::size_t at : {kept.countAt(KeptLayout::order), kept.endAt(KeptLayout::order)})
            KeptLayout::set(bytes, at, KeptLayout::get(bytes, at) + by);
        EXPECT_EQ(KeptLayout::get(bytes, kept.endAt(KeptLayout::order)), orderEnd + by);
        return kept.resummed(bytes);
    };
    const std::size_t given = good.find("1_0", kept.first(good, 0));
    std::string flipped = good;
    flipped[kept.first(flipped, aMinus) + 36] ^= 1; // a task's seconds
    // Where each damage is found: when the file is read, when a group's entries are made, or only by a
    // reading of the whole journal.
    enum Found { Head, Group, Order };
    struct Case {
        const char* what;
        std::string bytes;
        Found found;
    };
    std::vector<Case> cases;
    for (KeptDamage& damage : damagesOfAnyKeptFile(good, flipped, keptReadingChecksum)) {
        const Found found = damage.bytes == flipped ? Group : Head;
        cases.push_back({damage.what, std::move(damage.bytes), found});
    }
    cases.insert(
        cases.end(),
        {
            {"the head's checksum", changed(kept.headAt, 5), Head},
            {"the last entry's group one with no entries, checksums and all",
             kept.resummed(set(kept.headAt + 4, 0)), Head},
            {"a group's count one more than its bytes hold, checksums and all", counted(aDivision, 1), Head},
            {"a group beginning inside the one before, checksums and all",
             kept.resummed(set(kept.beginAt(ePlus), kept.first(good, ePlus) - 48)), Head},
            {"the last group ending past the file's end, checksums and all",
             kept.resummed(set(kept.endAt(KeptLayout::order), good.size() + 1)), Head},
            {"a byte changed in a group not shown first", changed(kept.first(good, ePlus) + 36, '\x7f'), Group},
            {"a group holding a record more than its count, checksums and all", counted(eTimes, -1), Group},
            {"a player no line has, checksums and all", kept.resummed(changed(kept.first(good, aMinus) + 8, 'Z')),
             Group},
            {"a record of the other player, checksums and all",
             kept.resummed(changed(kept.first(good, ePlus) + 8, 'A')), Group},
            {"a level of 0 in a group not shown first, checksums and all",
             kept.resummed(changed(kept.first(good, ePlus) + 10, '\0')), Group},
            {"a level of 10, checksums and all", kept.resummed(changed(kept.first(good, aMinus) + 10, '\x0a')),
             Group},
            {"a negative number of seconds, checksums and all",
             kept.resummed(changed(kept.first(good, eTimes) + 39, '\x80')), Group},
            {"a negative remainder, checksums and all",
             kept.resummed(changed(kept.first(good, aDivision) + 31, '\xff')), Group},
            {"a wrong answer's length beyond its group, checksums and all",
             kept.resummed(changed(given - 2, '\x7f')), Group},
            {"fewer wrong answers than the text holds, checksums and all",
             kept.resummed(changed(kept.first(good, ePlus) + 13, '\x01')), Group},
            {"more wrong answers than the text holds, checksums and all",
             kept.resummed(changed(kept.first(good, ePlus) + 13, '\x03')), Group},
            {"an empty wrong answer, checksums and all", kept.resummed(changed(given, ' ')), Group},
            {"the order naming a group past the last, checksums and all",
             kept.resummed(changed(good.size() - 1, '\x08')), Order},
            {"the order with two records swapped, checksums and all",
             [&] {
                 std::string bytes = good;
                 std::swap(bytes[good.size() - 1], bytes[good.size() - 2]);
                 return kept.resummed(bytes);
             }(),
             Order},
        });
    for (const Case& damage : cases) {
        SCOPED_TRACE(damage.what);
        ASSERT_NE(damage.bytes, good);
        write(keptName(), damage.bytes);
        expectSame(readKept(), right);
        EXPECT_EQ(read(keptName()), good); // made again
        write(keptName(), damage.bytes);
        expectSame(readTabbed(), right, damage.found == Group ? 1 : 0);
        // Made again at once, or when a damaged group's entries were made; the order is not needed.
        EXPECT_EQ(read(keptName()), damage.found == Order ? damage.bytes : good);
        // A journal grown since: the groups written again with the lines added are never damaged ones.
        write(keptName(), damage.bytes);
        setJournal(original + line(40));
        expectSame(readTabbed(), readFresh(), -1);
        expectSame(readTabbed(), readFresh());
        setJournal(original);
    }
    // A sound kept file is trusted: a changed figure with its checksums is taken as it is.
    write(keptName(), kept.resummed(changed(kept.first(good, aMinus) + 36,
                                            char(good[kept.first(good, aMinus) + 36] ^ 1))));
    EXPECT_NE(readKept().entries[1].seconds, right.entries[1].seconds);
}

TEST_F(KeptReading, AFolderThatCannotBeWrittenKeepsNothing) {
    setJournal(original);
    write("kept", "a file where the folder would be");
    expectSame(readKept(), readFresh());
    expectSame(readJournal(child, kept + "/below"), readFresh());
}

// What is kept does not grow for ever: files of journals gone or not changed for long are taken away,
// and files left half-written; nothing else in the folder is touched.
TEST_F(KeptReading, FilesNotWrittenForLongAreTakenAway) {
    using namespace std::chrono_literals;
    const auto now = fs::file_time_type::clock::now();
    fs::create_directories(kept);
    write("elsewhere.entries", "not kept here");
    struct Case {
        std::string name;
        std::chrono::hours age;
        bool stays;
        enum { File, Folder, Link } kind = File;
    } cases[] = {
        {"0123456789abcdef.entries", keptFilesKept + 1h, false},
        {"89abcdef01234567.summary", keptFilesKept + 1h, false},
        {"0123456789abcde0.entries", keptFilesKept - 1h, true},
        {"fedcba9876543210.entries.Ab12Cd", halfWrittenKept + 1h, false},
        {"fedcba9876543211.entries.Xy34Zw", 1h, true},
        {"notes.txt", keptFilesKept * 2, true},
        {"0123456789ABCDEF.entries", keptFilesKept * 2, true},
        {"0123456789abcdef.entries.Ab12C", keptFilesKept * 2, true},
        {"0123456789abcdef0.entries", keptFilesKept * 2, true},
        {"0123456789abcdef.", keptFilesKept * 2, true},
        {"1111111111111111.entries", keptFilesKept * 2, true, Case::Folder},
        {"2222222222222222.entries", keptFilesKept * 2, true, Case::Link},
    };
    for (const Case& c : cases) {
        const fs::path at = fs::path(kept) / c.name;
        if (c.kind == Case::Folder) fs::create_directory(at);
        if (c.kind == Case::Link) fs::create_symlink(path("elsewhere.entries"), at);
        if (c.kind == Case::File) write("kept/" + c.name, "kept");
        fs::last_write_time(c.kind == Case::Link ? fs::path(path("elsewhere.entries")) : at, now - c.age);
    }
    pruneKeptFiles(kept, now);
    for (const Case& c : cases)
        EXPECT_EQ(fs::symlink_status(fs::path(kept) / c.name).type() != fs::file_type::not_found, c.stays)
            << c.name;
    EXPECT_TRUE(fs::exists(path("elsewhere.entries")));

    // Reading a journal that keeps something takes the old files away; its own kept file stays.
    write("kept/abcdefabcdefabcd.entries", "kept");
    fs::last_write_time(path("kept/abcdefabcdefabcd.entries"), now - keptFilesKept - 1h);
    setJournal(original);
    expectSame(readKept(), readFresh());
    EXPECT_FALSE(fs::exists(path("kept/abcdefabcdefabcd.entries")));
    EXPECT_TRUE(fs::exists(path(keptName())));
    expectSame(readKept(), readFresh());
}

} // namespace
