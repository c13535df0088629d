// The journal read from what was kept of it: the reading is the journal's as it is now, whatever was
// done to the journal since or to the kept file.
#include "JournalEntries.h"
#include "JournalFolder.h"
#include "KeptDamages.h"
#include "base/KeptFile.h"
#include "journal/JournalFile.h"
#include "journal/KeptReading.h"

#include <gtest/gtest.h>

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
// of the reading the same.
void expectSame(TabbedReading got, const JournalReading& want) {
    EXPECT_EQ(got.found, want.found);
    EXPECT_EQ(got.partial, want.partial);
    EXPECT_EQ(got.damagedLines, want.damagedLines);
    ASSERT_EQ(got.empty(), want.entries.empty());
    if (!want.entries.empty()) {
        EXPECT_EQ(got.last(), std::pair(want.entries.back().player, want.entries.back().operation));
    }
    for (const char player : {'A', 'E'})
        for (const char operation : {'+', '-', multiplicationSign, ':'}) {
            SCOPED_TRACE((std::string{player, ' ', operation}));
            std::vector<JournalEntry> theirs;
            for (const JournalEntry& e : want.entries)
                if (e.player == player && e.operation == operation) theirs.push_back(e);
            EXPECT_EQ(got.count(player, operation), int(theirs.size()));
            ASSERT_EQ(got.entriesOf(player, operation), theirs);
        }
}

std::string line(int minute, int wrong = 0) {
    JournalEntry e = entryAt(at("2026-12-10 10:00:00") + chr::minutes{minute}, minute % 2 ? 'A' : 'E',
                             "+-x:"[minute % 4], 1 + minute % 5, 400 + minute, 7, wrong, minute % 3 == 0);
    for (int i = 0; i < std::min(wrong, 2); ++i)
        e.wrongGiven.push_back(e.operation == ':' ? "5" + std::to_string(i) + "ост.1"
                                                  : "1_" + std::to_string(i));
    return formatLine(e);
}

class KeptReading : public JournalFolder {
  protected:
    void SetUp() override {
        JournalFolder::SetUp();
        child = path("child");
        kept = path("kept");
        fs::create_directories(child);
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

    std::string child, kept, original;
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

// A kept file is outside input: whatever it holds, the reading is the journal's.
TEST_F(KeptReading, AKeptFileThatIsNotSoundIsNotUsed) {
    setJournal(original);
    const JournalReading right = readFresh();
    readKept();
    const std::string good = read(keptName());
    // The key (a magic word, the format, where the journal is, the size and checksum of what was read),
    // then the damaged lines and the count of entries, then each entry: 48 bytes, then its wrong answers.
    const std::string place = fs::path(child).lexically_normal().string() + "/journal.csv";
    const std::size_t countAt = 8 + 4 + 4 + place.size() + 8 + 8 + 4, firstAt = countAt + 8;
    ASSERT_EQ(good.substr(16, place.size()), place);
    ASSERT_EQ(good[countAt], char(right.entries.size()));
    ASSERT_EQ(good[firstAt + 8], right.entries[0].player);
    const std::string body = good.substr(0, good.size() - 8);
    const auto withSum = [](std::string bytes) {
        return withChecksum(std::move(bytes), keptReadingChecksum);
    };
    const auto changed = [&](std::size_t at, char to) {
        std::string bytes = body;
        bytes[at] = to;
        return bytes;
    };
    std::string flipped = good;
    flipped[firstAt + 36] ^= 1; // the first task's seconds
    std::vector<KeptDamage> damages = damagesOfAnyKeptFile(good, flipped, keptReadingChecksum);
    damages.insert(
        damages.end(),
        {
            {"an entry more than it holds, checksum and all",
             withSum(changed(countAt, char(right.entries.size() + 1)))},
            {"an entry fewer, checksum and all", withSum(changed(countAt, char(right.entries.size() - 1)))},
            {"a player no line has, checksum and all", withSum(changed(firstAt + 8, 'Z'))},
            {"a level of 0, checksum and all", withSum(changed(firstAt + 10, '\0'))},
            {"a level of 10, checksum and all", withSum(changed(firstAt + 10, '\x0a'))},
            {"a negative number of seconds, checksum and all", withSum(changed(firstAt + 39, '\x80'))},
            {"a negative remainder, checksum and all", withSum(changed(firstAt + 31, '\xff'))},
            {"a wrong answer's length beyond the file, checksum and all",
             withSum(changed(body.find("1_0") - 2, '\x7f'))},
            {"fewer wrong answers than the text holds, checksum and all",
             withSum(changed(firstAt + 13, '\x01'))},
            {"more wrong answers than the text holds, checksum and all",
             withSum(changed(firstAt + 13, '\x03'))},
            {"an empty wrong answer, checksum and all", withSum(changed(body.find("1_0"), ' '))},
        });
    for (const KeptDamage& damage : damages) {
        SCOPED_TRACE(damage.what);
        write(keptName(), damage.bytes);
        expectSame(readKept(), right);
        EXPECT_EQ(read(keptName()), good); // made again
        write(keptName(), damage.bytes);
        expectSame(readTabbed(), right);
        EXPECT_EQ(read(keptName()), good);
    }
    // A sound kept file is trusted: a changed figure with its checksum is taken as it is.
    write(keptName(), withSum(changed(firstAt + 36, char(body[firstAt + 36] ^ 1))));
    EXPECT_NE(readKept().entries[0].seconds, right.entries[0].seconds);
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
