// A tab's figures and named mistakes kept between runs of the parents' window: taken again only for the
// same journal texts, day and program, never from a damaged file, and the same as worked out anew.
#include "JournalEntries.h"
#include "JournalFolder.h"
#include "KeptDamages.h"
#include "journal/JournalFile.h"
#include "journal/KeptReading.h"
#include "progress/KeptFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

using namespace stolbik;
namespace chr = std::chrono;
namespace fs = std::filesystem;

namespace {

// Midnight of the day of the fixture's last entry. A set day keeps the figures, which depend on
// it, the same whenever the tests run.
const chr::local_days today = chr::floor<chr::days>(at("2026-12-16 00:00:00"));
constexpr const char* program = "1.0+100";

// Inside this namespace the fixture's name hides the class under test, which is why that one is
// written stolbik::KeptFigures throughout.
class KeptFigures : public ChildFolder {
  protected:
    void SetUp() override {
        ChildFolder::SetUp();
        JournalFile file(child);
        // A subtracts, lowering no digit after a borrow (one of them left with three wrong answers, one
        // of division with a remainder), and gets five such tasks right at the first try afterwards.
        for (auto [when, first, second, written] : {std::tuple{"2026-12-01 10:00:00", 543, 128, "425"},
                                                    {"2026-12-10 10:00:00", 652, 137, "525 515 5"},
                                                    {"2026-12-12 10:00:00", 761, 245, "526"}}) {
            JournalEntry e = entryAt(at(when), 'A', '-', 4, first, second, 1);
            // The answers are counted as spaces plus one: "525 515 5" has two spaces, so three
            // answers. The count of wrong answers is then taken from the list, so the two agree.
            e.wrongGiven.assignJoined(written, std::uint32_t(std::count(written, written + std::strlen(written), ' ') + 1));
            e.wrongAnswers = int(e.wrongGiven.size());
            file.record(e);
        }
        // The ones digits 2 to 6 are all below 7, so each of the five needs a borrow, as 652 - 137
        // = 515 does. They are dated after the last mistake, which is what lets it count as
        // overcome.
        for (int i = 0; i < 5; ++i)
            file.record(entryAt(at("2026-12-13 10:00:00") + chr::minutes{i}, 'A', '-', 4, 652 + i, 137));
        // 97 : 4 is 24 with 1 left over, so the wrong answer "24" is the quotient with its
        // remainder left out.
        JournalEntry divided = entryAt(at("2026-12-15 10:05:00"), 'A', ':', 3, 97, 4, 1, true);
        divided.remainder = 1;
        divided.wrongGiven = {"24"};
        file.record(divided);
        file.record(entryAt(at("2026-12-16 09:00:00"), 'E', '+', 5, 123, 456, 2));
    }

    // The reading as the window gets it, and the figures kept beside it.
    stolbik::KeptFigures keptFor(const TabbedReading& reading, chr::local_days day = today,
                                 const char* by = program) const {
        // The path depends on the folders alone, so a changed text, day or program looks at the
        // same file and has to be refused by what that file says it was made from.
        return stolbik::KeptFigures(keptFiguresPath(kept, child), reading.textsKey(), day, by);
    }
    // Read from the disk at each call, so the key follows whatever a test has just done to the
    // journal.
    TabbedReading reading() const { return readJournalTabbed(child, kept); }
    std::string journal() const { return read("child/journal.csv"); }
    void setJournal(const std::string& text) const { write("child/journal.csv", text); }
    std::string keptName() const { return "kept/" + fs::path(keptFiguresPath(kept, child)).filename().string(); }

    // Every tab's figures and notes (practising and not) worked out from the reading and kept.
    void keepAll(TabbedReading r, stolbik::KeptFigures& figures, chr::local_days day = today) {
        // The reading is taken by value, so making entries here leaves the caller's as it was.
        for (char player : progressPlayers)
            for (const OperationInfo& o : progressOperations()) {
                const int tab = progressIndex(player, o.sign);
                const std::vector<JournalEntry>& entries = r.entriesOf(player, o.sign);
                figures.keep(tab, progressOf(entries, player, o.sign, day));
                for (bool practising : {false, true})
                    figures.keep(tab, practising, mistakeNotes(entries, player, o.sign, practising));
            }
    }

};

TEST_F(KeptFigures, AreTheFiguresAndNotesAsWorkedOut) {
    TabbedReading r = reading();
    ASSERT_FALSE(r.textsKey().empty());
    {
        // The block ends this object before the next is made, so what is compared below can only
        // have come from the file.
        stolbik::KeptFigures figures = keptFor(r);
        EXPECT_FALSE(figures.progress(progressIndex('A', '-')));
        keepAll(r, figures);
    }
    stolbik::KeptFigures again = keptFor(reading());
    for (char player : progressPlayers)
        for (const OperationInfo& o : progressOperations()) {
            SCOPED_TRACE((std::string{player, ' ', o.sign}));
            const int tab = progressIndex(player, o.sign);
            const std::vector<JournalEntry>& entries = r.entriesOf(player, o.sign);
            // An empty optional equals no value, so a tab that was not kept fails here as well as
            // one kept wrongly.
            EXPECT_EQ(again.progress(tab), progressOf(entries, player, o.sign, today));
            for (bool practising : {false, true})
                EXPECT_EQ(again.notes(tab, practising), mistakeNotes(entries, player, o.sign, practising));
        }
    // What the fixture holds is all there: wrong answers given, a remainder, notes, one overcome by practice.
    const std::optional<Progress> subtraction = again.progress(progressIndex('A', '-'));
    ASSERT_TRUE(subtraction);
    ASSERT_EQ(subtraction->wrongTasks.size(), 3u);
    EXPECT_EQ(subtraction->wrongTasks[1].wrongGiven.joined(), "525 515 5");
    EXPECT_EQ(again.progress(progressIndex('A', ':'))->wrongTasks.at(0).remainder, 1);
    const auto notes = again.notes(progressIndex('A', '-'), true);
    ASSERT_TRUE(notes && !notes->empty());
    EXPECT_TRUE(notes->front().overcome);
}

TEST_F(KeptFigures, AreNotUsedWhenWhatTheyWereMadeFromChanged) {
    const std::string line = formatLine(entryAt(at("2026-12-16 10:00:00"), 'A', '-', 4, 652, 137, 1));
    struct Change {
        const char* what;
        std::function<void()> make;
        chr::local_days day = today;
        const char* by = program;
    };
    // The changes run later, each on a restored journal. The last two leave the disk alone and
    // alter only the day or the program asked for; the older file leaves journal.csv itself as it
    // was, so the key must cover both texts.
    const Change changes[] = {
        {"a line added", [&] { setJournal(journal() + line); }},
        {"an unfinished line added", [&] { setJournal(journal() + line.substr(0, 20)); }},
        {"a date changed in place, the size the same",
         [&] {
             // Both dates are 19 characters long, so the size cannot give the change away.
             std::string text = journal();
             text.replace(text.find("2026-12-01 10:00:00"), 19, "2026-12-14 10:00:00");
             setJournal(text);
         }},
        {"the journal replaced by another", [&] { setJournal(line); }},
        {"the journal gone", [&] { fs::remove(path("child/journal.csv")); }},
        {"an older file beside it", [&] { write("child/journal-old.csv", line); }},
        {"the next day", [] {}, today + chr::days{1}},
        {"another build of the program", [] {}, today, "1.0+101"},
    };
    const std::string original = journal();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each round starts from the same journal and an empty kept folder, so no round can pass
        // or fail by what the one before left.
        setJournal(original);
        fs::remove(path("child/journal-old.csv"));
        fs::remove_all(kept);
        {
            stolbik::KeptFigures figures = keptFor(reading());
            keepAll(reading(), figures);
            // Shows that the figures could be taken before the change; without it the refusals
            // below would also pass if nothing were ever kept. The first object still lives here,
            // so keeping must reach the file at once.
            ASSERT_TRUE(keptFor(reading()).progress(progressIndex('A', '-')));
        }
        change.make();
        stolbik::KeptFigures figures = keptFor(reading(), change.day, change.by);
        for (char player : progressPlayers)
            for (const OperationInfo& o : progressOperations()) {
                // Every tab is refused, even where the change touches one player's operation only:
                // the key is for the texts as a whole.
                EXPECT_FALSE(figures.progress(progressIndex(player, o.sign)));
                EXPECT_FALSE(figures.notes(progressIndex(player, o.sign), false));
            }
    }
}

// A kept file is outside input: whatever it holds, nothing is taken from it unless it is sound.
TEST_F(KeptFigures, AKeptFileThatIsNotSoundIsNotUsed) {
    const TabbedReading r = reading();
    {
        stolbik::KeptFigures figures = keptFor(r);
        keepAll(r, figures);
    }
    const std::string good = read(keptName());
    ASSERT_GT(good.size(), 200u);
    // The last 8 bytes are the checksum. Cutting them off lets an altered body get a matching one,
    // so that the checks behind the checksum are reached.
    const std::string body = good.substr(0, good.size() - 8);
    const auto withSum = [](std::string bytes) { return withChecksum(std::move(bytes), keptFiguresChecksum); };
    std::string flipped = good;
    // One bit in the middle changes while the old checksum stays.
    flipped[good.size() / 2] ^= 1;
    std::vector<KeptDamage> damages = damagesOfAnyKeptFile(good, flipped, keptFiguresChecksum);
    // A wrong answer's text that does not hold as many answers as it says, checksum and all.
    const std::size_t given = body.find("525 515 5");
    ASSERT_NE(given, std::string::npos);
    std::string fewer = body;
    // Nine characters replace nine, so nothing after them moves. The spaces now part off empty
    // answers.
    fewer.replace(given, 9, "525 515  ");
    damages.push_back({"a wrong answer left empty", withSum(fewer)});
    std::string joined = body;
    // Without spaces the text is a single answer where three were counted.
    joined.replace(given, 9, "525_515_5");
    damages.push_back({"fewer wrong answers than counted", withSum(joined)});
    for (const KeptDamage& damage : damages) {
        SCOPED_TRACE(damage.what);
        write(keptName(), damage.bytes);
        // Same reading, day and program as when the file was made, so only the damage can be the
        // reason for refusing it.
        stolbik::KeptFigures figures = keptFor(r);
        for (char player : progressPlayers)
            for (const OperationInfo& o : progressOperations())
                EXPECT_FALSE(figures.progress(progressIndex(player, o.sign)));
    }
}

TEST_F(KeptFigures, NothingIsKeptWithoutAKeptFolderOrWhereItCannotBeWritten) {
    const TabbedReading unkept = readJournalTabbed(child, "");
    EXPECT_TRUE(unkept.textsKey().empty());
    // A plain file by the folder's name makes it impossible to create anything below it.
    write("kept", "a file where the folder would be");
    stolbik::KeptFigures figures = keptFor(reading());
    Progress one;
    one.tasks = 1;
    // Keeping must fail quietly here, and a new object then finds nothing; the journal itself is
    // still read.
    figures.keep(0, one);
    EXPECT_FALSE(keptFor(reading()).progress(0));
}

} // namespace
