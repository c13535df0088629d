/*
 * Gives a child's folder its report rows, from a kept binary file when nothing they depend on has
 * changed, otherwise from the journal. folderSummaries reads the journal texts first on either
 * path, since the key that keyOf builds needs them. A kept file counts only if its bytes begin
 * with exactly that key; readRows then takes the rest apart, in the order in which rowsOf put it
 * together. On a miss the rows are worked out, returned, and written behind the new key.
 */
#include "progress/KeptSummaries.h"

#include "base/ByteFields.h"
#include "base/Checksum.h"
#include "base/KeptFile.h"
#include "progress/ProgressModel.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

namespace stolbik {

namespace chr = std::chrono;
namespace fs = std::filesystem;

namespace {

// The file: the key (what the rows were made from: the folder, the day, the practice setting, each journal
// file's size and checksum), then the rows, then a checksum of all that comes before it.
constexpr char magic[8] = {'S', 'T', 'L', 'B', 'S', 'U', 'M', '1'};
// Part of the key: raise it whenever the layout in rowsOf and readRows changes, so files in the
// older layout stop matching.
constexpr std::uint32_t formatVersion = 1;
constexpr std::uint64_t textSeed = 0x4a4f'5552'4e41'4c31ULL;
constexpr std::uint64_t fileSeed = 0x5355'4d4d'4152'5931ULL;
// Far more than any folder's rows take; a larger file is not read.
constexpr std::size_t largestKept = 64 * 1024;
// Limits for readRows only, checked before space is made for a count or text taken from the file.
constexpr std::uint32_t mostMistakes = 256, longestId = 256;

// Whatever the rows depend on must go in here, or stale rows would be shown. Player names are left
// out because folderSummaries fills them in afresh.
std::string keyOf(const std::string& folder, const JournalTexts& texts, chr::local_days today, bool practising) {
    ByteWriter w;
    w.bytes.append(magic, sizeof magic);
    w.put(formatVersion);
    w.put(std::int64_t(today.time_since_epoch().count()));
    w.put(std::uint8_t(practising));
    for (const JournalFileText& file : texts.files) {
        // Tells a missing file from an empty one, as both could have size 0.
        w.put(std::uint8_t(file.found));
        w.put(std::uint8_t(file.cut));
        w.put(std::uint64_t(file.text.size()));
        w.put(file.found ? checksum(file.text.data(), file.text.size(), textSeed) : std::uint64_t(0));
    }
    w.put(std::string_view(absoluteFolder(folder)));
    return w.bytes;
}

// Leaves out each row's folder and name, which the caller knows.
std::string rowsOf(const FolderSummaries& summaries) {
    ByteWriter w;
    w.put(std::uint8_t(summaries.found));
    w.put(std::int32_t(summaries.damagedLines));
    w.put(std::uint32_t(summaries.rows.size()));
    for (const ChildSummary& row : summaries.rows) {
        w.put(row.player);
        w.put(row.operation);
        for (int figure : {row.tasks, row.thisWeek, row.rightFirstTry, row.levelReached})
            w.put(std::int32_t(figure));
        w.put(std::uint8_t(row.lastDay.has_value()));
        // Written even without a day, so the layout stays the same; the flag before it tells "no
        // day" from day 0, 1 January 1970.
        w.put(std::int64_t(row.lastDay ? row.lastDay->time_since_epoch().count() : 0));
        w.put(std::uint32_t(row.mistakes.size()));
        for (const std::string& id : row.mistakes)
            w.put(std::string_view(id));
    }
    return w.bytes;
}

// The rows of a kept file's bytes after its key, checksum removed; nullopt for anything ByteWriter would not
// have written.
std::optional<FolderSummaries> readRows(std::string_view bytes) {
    ByteReader r(bytes);
    FolderSummaries s;
    std::uint8_t found = 0;
    std::int32_t damaged = 0;
    std::uint32_t rows = 0;
    // The row count may not exceed one row for each pair of player and operation, so a damaged
    // count cannot drive the loop below.
    if (!r.get(found) || found > 1 || !r.get(damaged) || damaged < 0 || !r.get(rows) ||
        rows > std::size(progressPlayers) * progressOperations().size())
        return std::nullopt;
    s.found = found == 1;
    s.damagedLines = damaged;
    for (std::uint32_t i = 0; i < rows; ++i) {
        ChildSummary& row = s.rows.emplace_back();
        std::int32_t figures[4] = {};
        std::uint8_t hasLastDay = 0;
        std::int64_t lastDay = 0;
        std::uint32_t mistakes = 0;
        if (!r.get(row.player) || !r.get(row.operation) || progressIndex(row.player, row.operation) < 0)
            return std::nullopt;
        for (std::int32_t& figure : figures)
            if (!r.get(figure) || figure < 0) return std::nullopt;
        if (!r.get(hasLastDay) || hasLastDay > 1 || !r.get(lastDay) || !r.get(mistakes) || mistakes > mostMistakes)
            return std::nullopt;
        // Same order as the figures in rowsOf.
        row.tasks = figures[0];
        row.thisWeek = figures[1];
        row.rightFirstTry = figures[2];
        row.levelReached = figures[3];
        if (hasLastDay == 1) row.lastDay = chr::local_days{chr::days{lastDay}};
        row.mistakes.resize(mistakes);
        for (std::string& id : row.mistakes)
            if (!r.get(id, longestId)) return std::nullopt;
    }
    // Bytes left over mean another layout, so the rows are refused even though each was readable.
    if (!r.atEnd()) return std::nullopt;
    return s;
}

std::optional<FolderSummaries> readKept(const std::string& path, const std::string& key) {
    const std::optional<KeptBytes> bytes = readKeptFile(path, largestKept, fileSeed);
    if (!bytes || !bytes->view().starts_with(key)) return std::nullopt;
    return readRows(bytes->view().substr(key.size()));
}

} // namespace

std::uint64_t keptSummaryChecksum(std::string_view bytes) {
    return checksum(bytes.data(), bytes.size(), fileSeed);
}

// The name is 16 hex digits and ".summary", 24 characters, which fit in the buffer with the
// closing zero. Should two folders share a checksum, the path in the key still keeps their rows
// apart.
std::string keptSummaryPath(const std::string& keptFolder, const std::string& folder) {
    const std::string absolute = absoluteFolder(folder);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.summary",
                  static_cast<unsigned long long>(checksum(absolute.data(), absolute.size())));
    return keptFolder + "/" + name;
}

FolderSummaries folderSummaries(const std::string& folder, const PlayerNames& names, chr::local_days today,
                                bool practising, const std::string& keptFolder) {
    // Key and rows both come from this one reading, so they agree even if the journal is written
    // to meanwhile.
    const JournalTexts texts = readJournalTexts(folder);
    std::string key, path;
    if (!keptFolder.empty()) {
        key = keyOf(folder, texts, today, practising);
        path = keptSummaryPath(keptFolder, folder);
        if (std::optional<FolderSummaries> kept = readKept(path, key)) {
            for (ChildSummary& row : kept->rows) {
                row.folder = folder;
                row.name = row.player == 'A' ? names.A : names.E;
            }
            // Moved explicitly, as returning the optional's content would otherwise copy the rows.
            return std::move(*kept);
        }
    }
    JournalReading reading = readJournal(texts, folder, keptFolder);
    FolderSummaries summaries{.found = reading.found,
                              .damagedLines = reading.damagedLines,
                              .rows = childSummaries(folder, reading.entries, names, today, practising)};
    if (!keptFolder.empty()) writeKeptFile(keptFolder, path, key + rowsOf(summaries), fileSeed);
    return summaries;
}

} // namespace stolbik
