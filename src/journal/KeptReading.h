#pragma once

#include "journal/JournalReader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The journal's lines as read, kept on disk between runs, so that a journal the game has only added
// lines to since the last reading is read from where that reading ended. Plain C++.
namespace stolbik {

// The folder of what is kept of the journals: "stolbik/journals" in the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache); empty where there is neither.
std::string journalCacheFolder();

// readJournal(texts) of the folder's journal files, the same in every way. For each file (unless cut),
// keptFolder holds the entries and the damaged lines of its text up to its last line break, with the
// size and checksum of that text: where the file's text still begins with it, only what follows is
// read; otherwise the whole file is. What was read is kept again when the file has grown or changed. A
// kept file that is missing, of another text, cut short, too long or damaged is not used; a folder that
// cannot be written keeps nothing. An empty keptFolder keeps nothing.
JournalReading readJournal(const JournalTexts& texts, const std::string& folder,
                           const std::string& keptFolder);
JournalReading readJournal(const std::string& folder, const std::string& keptFolder);

// A reading of the journal with each player's entries of each operation made only when first asked
// for: what was kept of a journal stays in its kept form until then, and is checked then. The counts,
// the last task and the rest of the reading are known from the start, from the kept file's head.
class TabbedReading {
  public:
    TabbedReading() = default;
    TabbedReading(JournalReading reading); // NOLINT: the entries all made, each in its place

    int damagedLines = 0; // as in JournalReading
    bool found = false;
    bool partial = false;
    std::string unreadable;
    unsigned unreadableOwner = 0;
    // What the reading was made from, for what is worked out from it and kept beside it: each journal
    // file's place, size and checksum (with any unfinished last line), and any file that may not be read;
    // empty for a reading not kept, or read anew by entriesOf. With the folders it was read from.
    const std::string& textsKey() const { return textsKey_; }
    const std::string& folder() const { return folder_; }
    const std::string& keptFolder() const { return keptFolder_; }

    bool empty() const { return !last_; }
    // The player and the operation of the last entry read; nullopt for no entries.
    std::optional<std::pair<char, char>> last() const { return last_; }
    // How many entries a player has on an operation.
    int count(char player, char operation) const;
    // A player's entries on an operation, in the order they were written, made at the first call. Where
    // what was kept of them is found damaged then, the journal is read anew whole and this reading becomes
    // that one, every entry made, its counts, last entry and damaged lines too (timesReadAnew grows).
    const std::vector<JournalEntry>& entriesOf(char player, char operation);
    // How many times entriesOf read the journal anew: whoever showed the counts or the rest before shows
    // them again when it grows.
    int timesReadAnew() const { return readAnew_; }

    struct KeptPart; // entries of a kept file, each made from its record when asked for
    // A run of entries of one player on one operation: made, or a kept file's group still to check and make.
    struct Piece {
        std::shared_ptr<const KeptPart> kept;
        std::size_t group = 0; // of kept
        std::vector<JournalEntry> made;
    };
    struct Slot {
        std::vector<Piece> pieces; // what is still to make: none once entries are made
        int count = 0;
        std::optional<std::vector<JournalEntry>> entries;
    };
    // The slot of a player's operation; nullptr for one no journal line has.
    Slot* slotOf(char player, char operation);
    const Slot* slotOf(char player, char operation) const;
    void add(std::vector<JournalEntry> entries); // made entries, after those added before
    void setLast(char player, char operation) { last_ = {player, operation}; }

  private:
    friend TabbedReading readJournalTabbed(const std::string& folder, const std::string& keptFolder);

    std::array<Slot, 8> slots_;
    std::optional<std::pair<char, char>> last_;
    std::string folder_, keptFolder_; // where the journal and what is kept of it are, to read it anew
    std::string textsKey_;
    int readAnew_ = 0;
};

// One entry as the kept files hold it, appended to bytes; and read back from a record of exactly those
// bytes: nullopt for anything not so written of a line the journal's reader accepts.
void appendKeptEntry(std::string& bytes, const JournalEntry& entry);
std::optional<JournalEntry> readKeptEntry(std::string_view record);

// readJournal(folder, keptFolder) as a TabbedReading: the same entries, damaged lines and kept files. Only
// the head of a kept file is checked here; each player's operation's records when its entries are first
// made (entriesOf), where one found damaged has the journal read anew.
TabbedReading readJournalTabbed(const std::string& folder, const std::string& keptFolder);

// The name of the file kept for a journal file of a folder in keptFolder, and the checksum a kept file ends
// with, of all its bytes before it (for the tests).
std::string keptReadingPath(const std::string& keptFolder, const std::string& folder,
                            std::string_view fileName);
std::uint64_t keptReadingChecksum(std::string_view bytes);

} // namespace stolbik
