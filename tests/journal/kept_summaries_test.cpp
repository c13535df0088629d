// A child's rows kept between runs: used again only for the same journal texts, day and practice
// setting, never when the kept file is damaged, and never needed: without them the rows are the same.
#include "JournalEntries.h"
#include "JournalFolder.h"
#include "KeptDamages.h"
#include "journal/JournalFile.h"
#include "progress/KeptSummaries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace stolbik;
namespace chr = std::chrono;
namespace fs = std::filesystem;

namespace stolbik {
inline void PrintTo(const FolderSummaries& s, std::ostream* out) {
    *out << "found " << s.found << ", damaged " << s.damagedLines;
    for (const ChildSummary& r : s.rows) {
        *out << "\n  " << r.player << r.operation << " tasks " << r.tasks << " week " << r.thisWeek
             << " first " << r.rightFirstTry << " level " << r.levelReached << " last "
             << (r.lastDay ? formatDateTime(*r.lastDay) : "-") << " mistakes";
        for (const std::string& id : r.mistakes)
            *out << ' ' << id;
    }
}
} // namespace stolbik

namespace {

const chr::local_days today = chr::floor<chr::days>(at("2026-12-16 00:00:00"));
const PlayerNames names{"Маша", "Петя"};

class KeptSummaries : public ChildFolder {
  protected:
    void SetUp() override {
        ChildFolder::SetUp();
        JournalFile file(child);
        // A subtracts, lowering no digit after a borrow, then gets five such tasks right at the first try:
        // with the practice on, that mistake is overcome.
        for (auto [when, first, second, written] : {std::tuple{"2026-12-01 10:00:00", 543, 128, 425},
                                                    {"2026-12-10 10:00:00", 652, 137, 525},
                                                    {"2026-12-12 10:00:00", 761, 245, 526}}) {
            JournalEntry e = entryAt(at(when), 'A', '-', 4, first, second, 1);
            e.wrongGiven = {std::to_string(written)};
            file.record(e);
        }
        for (int i = 0; i < 5; ++i)
            file.record(entryAt(at("2026-12-13 10:00:00") + chr::minutes{i}, 'A', '-', 4, 652 + i, 137));
        file.record(entryAt(at("2026-12-15 10:05:00"), 'A', '+', 2, 23, 45));
        file.record(entryAt(at("2026-12-16 09:00:00"), 'E', '+', 5, 123, 456, 2));
    }

    FolderSummaries summaries(const std::string& keptFolder, chr::local_days day = today,
                              bool practising = false) {
        return folderSummaries(child, names, day, practising, keptFolder);
    }
    std::string journal() const { return read("child/journal.csv"); }
    void setJournal(const std::string& text) const { write("child/journal.csv", text); }
    std::string keptFile() const { return keptSummaryPath(kept, child); }

};

TEST_F(KeptSummaries, AreTheRowsOfTheJournalWithTheNamesOfTheSettings) {
    const FolderSummaries read = summaries("");
    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[0].mistakes, std::vector<std::string>{"borrow-no-decrement"});
    EXPECT_EQ(summaries(kept), read); // worked out and kept
    EXPECT_TRUE(fs::exists(keptFile()));
    const FolderSummaries again = summaries(kept); // taken from the kept file
    EXPECT_EQ(again, read);
    EXPECT_EQ(again.rows[0].name, "Маша");
    EXPECT_EQ(again.rows[2].name, "Петя");
    EXPECT_EQ(again.rows[0].folder, child);
}

// Each change, made after the rows were kept, gives the rows of the journal as it now is.
TEST_F(KeptSummaries, AreWorkedOutAgainWhenWhatTheyWereMadeFromChanged) {
    const std::string line = formatLine(entryAt(at("2026-12-16 10:00:00"), 'E', '+', 5, 1, 2, 1));
    struct Change {
        const char* what;
        std::function<void()> make;
        chr::local_days day = today;
        bool practising = false;
    };
    const Change changes[] = {
        {"a line added", [&] { setJournal(journal() + line); }},
        {"the last line taken away",
         [&] {
             std::string text = journal();
             text.erase(text.rfind('\n', text.size() - 2) + 1);
             setJournal(text);
         }},
        {"a date changed in place, the size the same",
         [&] {
             std::string text = journal();
             text.replace(text.find("2026-12-01 10:00:00"), 19, "2026-12-14 10:00:00");
             setJournal(text);
         }},
        {"a line changed at the end, the size the same",
         [&] {
             std::string text = journal();
             text.replace(text.rfind(";2;"), 3, ";0;"); // E's wrong answers before the right one
             setJournal(text);
         }},
        {"a damaged line added", [&] { setJournal(journal() + "not a task\n"); }},
        {"the journal replaced by another", [&] { setJournal(line); }},
        {"the journal gone", [&] { fs::remove(path("child/journal.csv")); }},
        {"an older file beside it", [&] { write("child/journal-old.csv", line); }},
        {"the next day", [] {}, today + chr::days{1}},
        {"the practice of named mistakes on", [] {}, today, true},
    };
    const std::string original = journal();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        setJournal(original);
        fs::remove(path("child/journal-old.csv"));
        const FolderSummaries before = summaries("");
        ASSERT_EQ(summaries(kept), before);
        change.make();
        const FolderSummaries now = summaries("", change.day, change.practising);
        ASSERT_NE(now, before) << "the change changes nothing";
        EXPECT_EQ(summaries(kept, change.day, change.practising), now);
        EXPECT_EQ(summaries(kept, change.day, change.practising), now); // and as kept anew
    }
}

// A kept file is outside input: whatever it holds, the rows are those of the journal.
TEST_F(KeptSummaries, AKeptFileThatIsNotSoundIsNotUsed) {
    const FolderSummaries right = summaries("");
    ASSERT_EQ(summaries(kept), right);
    const std::string good = read("kept/" + fs::path(keptFile()).filename().string());
    ASSERT_GT(good.size(), 100u);
    // The key (the magic word, format, day, setting, each file's state, size and checksum, the folder),
    // then whether a journal was found, the damaged lines and the count of rows, then the rows.
    const std::size_t keySize = 8 + 4 + 8 + 1 + 2 * 18 + 4 + child.size();
    const std::size_t countAt = keySize + 5, tasksAt = keySize + 9 + 2; // the first row's tasks
    ASSERT_EQ(good[countAt], char(right.rows.size()));
    ASSERT_EQ(good[tasksAt], char(right.rows[0].tasks));
    const auto withSum = [](std::string bytes) {
        return withChecksum(std::move(bytes), keptSummaryChecksum);
    };
    const std::string body = good.substr(0, good.size() - 8);
    std::string flipped = good;
    flipped[tasksAt] ^= 1;
    std::vector<KeptDamage> damages = damagesOfAnyKeptFile(good, flipped, keptSummaryChecksum);
    damages.push_back(
        {"a row more than it holds, checksum and all",
         withSum(body.substr(0, countAt) + char(right.rows.size() + 1) + body.substr(countAt + 1))});
    for (const KeptDamage& damage : damages) {
        SCOPED_TRACE(damage.what);
        write("kept/" + fs::path(keptFile()).filename().string(), damage.bytes);
        EXPECT_EQ(summaries(kept), right);
        EXPECT_EQ(read("kept/" + fs::path(keptFile()).filename().string()), good); // made again
    }
    // The kept file is trusted when it is sound: a changed figure with its checksum is taken as it is.
    std::string changed = body;
    changed[tasksAt] ^= 1;
    write("kept/" + fs::path(keptFile()).filename().string(), withSum(changed));
    EXPECT_NE(summaries(kept), right);
}

TEST_F(KeptSummaries, AFolderThatCannotBeWrittenKeepsNothing) {
    write("kept", "a file where the folder would be");
    EXPECT_EQ(summaries(kept), summaries(""));
    EXPECT_EQ(summaries(kept + "/below"), summaries(""));
}

} // namespace
