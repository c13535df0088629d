/*
 * Keeps each tab's worked-out progress and mistake notes in one file between runs. The constructor
 * builds a key from all that the figures depend on; the file is read at the first request, and its
 * content is taken only if it starts with that key and can be read to its exact end. tabs_ then
 * answers the requests, and each keep changes one part of it and writes the whole file again. The
 * put and get functions come in pairs that must name the same fields in the same order, as the
 * file holds no field names.
 */
#include "progress/KeptFigures.h"

#include "base/ByteFields.h"
#include "base/Checksum.h"
#include "base/KeptFile.h"
#include "journal/KeptReading.h"

#include <algorithm>
#include <cstdio>

namespace stolbik {

namespace chr = std::chrono;

namespace {

// The file: the key, then each tab's figures and named mistakes where worked out, then a checksum of all
// that comes before it.
constexpr char magic[8] = {'S', 'T', 'L', 'B', 'F', 'I', 'G', '1'};
// Part of the key, so raising it makes files of the former layout be ignored. Raise it whenever a
// put and get pair changes its fields, their order or their width.
constexpr std::uint32_t formatVersion = 1;
// Reading, writing and keptFiguresChecksum must all use the same seed, or the checksum will not
// match.
constexpr std::uint64_t fileSeed = 0x4649'4755'5245'5331ULL;
// Far more than any journal's figures take; a larger file is not read.
constexpr std::size_t largestKept = 1024 * 1024;
// Both limits are checked on reading only. A list or text that outgrows them is still written, but
// the file is then refused.
constexpr std::uint32_t longestText = 4096, mostRows = 256;

// This number is not stored in the file, and neither is the order of the tabs. A change of players
// or operations therefore needs a new format version.
std::size_t tabCount() {
    return std::size(progressPlayers) * progressOperations().size();
}

// The value is written even when absent, as 0.0, so the field has the same width either way.
void put(ByteWriter& w, const std::optional<double>& value) {
    w.put(std::uint8_t(value.has_value()));
    w.put(value.value_or(0.0));
}

// The value is read even when the flag says it is absent, to stay in step with put. A flag other
// than 0 or 1 is refused.
bool get(ByteReader& r, std::optional<double>& value) {
    std::uint8_t has = 0;
    double v = 0;
    if (!r.get(has) || has > 1 || !r.get(v)) return false;
    value = has == 1 ? std::optional<double>(v) : std::nullopt;
    return true;
}

// Writes the count in the type's own unit, so the reader must match the type: day 20000 is written
// as 20000, but the same midnight in seconds as 1728000000. Read back with the other function, it
// would pass unnoticed and give a wrong date.
template <typename Days> void putDays(ByteWriter& w, Days day) {
    w.put(std::int64_t(day.time_since_epoch().count()));
}

bool getDay(ByteReader& r, chr::local_days& day) {
    std::int64_t count = 0;
    if (!r.get(count)) return false;
    day = chr::local_days{chr::days{count}};
    return true;
}

bool getSeconds(ByteReader& r, chr::local_seconds& when) {
    std::int64_t count = 0;
    if (!r.get(count)) return false;
    when = chr::local_seconds{chr::seconds{count}};
    return true;
}

// An entry as the kept reading holds it: the same record, checked the same way when read back.
void put(ByteWriter& w, const JournalEntry& e) {
    std::string record;
    appendKeptEntry(record, e);
    w.put(std::string_view(record));
}

// One entry that is too long or not accepted by readKeptEntry makes the whole file be refused.
bool get(ByteReader& r, JournalEntry& e) {
    std::string record;
    if (!r.get(record, longestText)) return false;
    std::optional<JournalEntry> read = readKeptEntry(record);
    if (!read) return false;
    e = std::move(*read);
    return true;
}

template <typename T, typename Put> void putAll(ByteWriter& w, const std::vector<T>& rows, Put putOne) {
    w.put(std::uint32_t(rows.size()));
    for (const T& row : rows)
        putOne(row);
}

// The count is checked before the list is resized, so a damaged number cannot ask for a huge
// allocation. Reading stops at the first bad row and leaves the rest at their defaults; on false
// the caller must drop the list.
template <typename T, typename Get> bool getAll(ByteReader& r, std::vector<T>& rows, Get getOne) {
    std::uint32_t size = 0;
    if (!r.get(size) || size > mostRows) return false;
    rows.resize(size);
    return std::all_of(rows.begin(), rows.end(), getOne);
}

// Each list is preceded by its length. The lambdas write to w themselves, so the order of the
// calls here is the layout of the file.
void put(ByteWriter& w, const Progress& p) {
    w.put(std::int32_t(p.tasks));
    w.put(std::int64_t(p.points));
    w.put(std::int32_t(p.daysPractised));
    w.put(std::uint8_t(p.lastDay.has_value()));
    // An absent day is still written, as a default date, and the flag before it tells the two
    // apart.
    putDays(w, p.lastDay.value_or(chr::local_days{}));
    putAll(w, p.days, [&](const DayFigures& d) {
        putDays(w, d.day);
        w.put(std::int32_t(d.tasks));
        w.put(std::int32_t(d.points));
    });
    putAll(w, p.levels, [&](const LevelFigures& l) {
        for (int figure : {l.level, l.tasks, l.withoutWrong, l.withoutHelp})
            w.put(std::int32_t(figure));
    });
    put(w, p.medianSeconds);
    putAll(w, p.weeks, [&](const WeekFigures& week) {
        putDays(w, week.lastDay);
        w.put(std::int32_t(week.tasks));
        put(w, week.medianSeconds);
    });
    w.put(std::uint8_t(p.trend));
    put(w, p.trendFrom);
    put(w, p.trendTo);
    putAll(w, p.kinds, [&](const KindFigures& k) {
        w.put(std::uint8_t(k.kind));
        w.put(std::int32_t(k.tasks));
        w.put(std::int32_t(k.withoutWrong));
    });
    putAll(w, p.lastTasks, [&](const JournalEntry& e) { put(w, e); });
    putAll(w, p.wrongTasks, [&](const JournalEntry& e) { put(w, e); });
}

// Mirrors put field by field. On false p may be half filled; read throws such a result away.
bool get(ByteReader& r, Progress& p) {
    std::int32_t tasks = 0, days = 0;
    std::int64_t points = 0;
    std::uint8_t hasLastDay = 0, trend = 0;
    chr::local_days lastDay{};
    // Figures have 32 bits in the file whatever the width of int.
    const auto getInt = [&](int& value) {
        std::int32_t v = 0;
        if (!r.get(v)) return false;
        value = v;
        return true;
    };
    if (!r.get(tasks) || !r.get(points) || !r.get(days) || !r.get(hasLastDay) || hasLastDay > 1 ||
        !getDay(r, lastDay))
        return false;
    p.tasks = tasks;
    p.points = points;
    p.daysPractised = days;
    if (hasLastDay == 1) p.lastDay = lastDay;
    // The && chain runs from left to right, which is the order in the file, and stops at the first
    // field that fails.
    const bool sound =
        getAll(r, p.days,
               [&](DayFigures& d) { return getDay(r, d.day) && getInt(d.tasks) && getInt(d.points); }) &&
        getAll(r, p.levels,
               [&](LevelFigures& l) {
                   return getInt(l.level) && getInt(l.tasks) && getInt(l.withoutWrong) && getInt(l.withoutHelp);
               }) &&
        get(r, p.medianSeconds) &&
        getAll(r, p.weeks,
               [&](WeekFigures& w) { return getDay(r, w.lastDay) && getInt(w.tasks) && get(r, w.medianSeconds); }) &&
        r.get(trend) && trend <= std::uint8_t(Trend::Slower) && get(r, p.trendFrom) && get(r, p.trendTo) &&
        getAll(r, p.kinds,
               [&](KindFigures& k) {
                   std::uint8_t kind = 0;
                   // Checked before the cast, so no number beyond the last kind becomes a
                   // TaskKind. A kind added after SeveralBorrows must move this bound, as with
                   // Trend and Procedure.
                   if (!r.get(kind) || kind > std::uint8_t(TaskKind::SeveralBorrows)) return false;
                   k.kind = TaskKind(kind);
                   return getInt(k.tasks) && getInt(k.withoutWrong);
               }) &&
        getAll(r, p.lastTasks, [&](JournalEntry& e) { return get(r, e); }) &&
        getAll(r, p.wrongTasks, [&](JournalEntry& e) { return get(r, e); });
    p.trend = Trend(trend);
    return sound;
}

void put(ByteWriter& w, const MistakeNote& n) {
    w.put(std::uint8_t(n.procedure));
    // The same six texts in the same order as in get; swapping two in one place only would
    // exchange them without any error.
    for (const std::string* text : {&n.what, &n.task, &n.childs, &n.right, &n.childRows, &n.rightRows})
        w.put(std::string_view(*text));
    putDays(w, n.since);
    putDays(w, n.last);
    w.put(std::uint8_t(n.overcome));
    w.put(std::uint8_t(n.overcomeWhy));
}

bool get(ByteReader& r, MistakeNote& n) {
    std::uint8_t procedure = 0, overcome = 0, why = 0;
    if (!r.get(procedure) || procedure > std::uint8_t(Procedure::RemainderNotLess)) return false;
    n.procedure = Procedure(procedure);
    // Each text is limited to longestText, and a longer one refuses the file.
    for (std::string* text : {&n.what, &n.task, &n.childs, &n.right, &n.childRows, &n.rightRows})
        if (!r.get(*text, longestText)) return false;
    if (!getSeconds(r, n.since) || !getSeconds(r, n.last) || !r.get(overcome) || overcome > 1 || !r.get(why) ||
        why > std::uint8_t(MistakeNote::Why::Practised))
        return false;
    n.overcome = overcome == 1;
    n.overcomeWhy = MistakeNote::Why(why);
    return true;
}

} // namespace

KeptFigures::KeptFigures(std::string path, std::string_view textsKey, chr::local_days today,
                         std::string_view program) {
    // Without a path or a key for the texts nothing is kept: path_ stays empty, requests find
    // nothing, and keep returns without writing.
    if (path.empty() || textsKey.empty()) return;
    path_ = std::move(path);
    // The day is part of the key because the figures are worked out for today: a file kept
    // yesterday no longer matches. The same goes for another program or other texts.
    ByteWriter w;
    w.bytes.append(magic, sizeof magic);
    w.put(formatVersion);
    w.put(program);
    putDays(w, today);
    w.put(textsKey);
    key_ = std::move(w.bytes);
}

void KeptFigures::read() {
    // Set first, so the file is tried only once, whatever comes of it.
    read_ = true;
    // Every early return below leaves this state: the right number of tabs, all empty.
    tabs_.assign(tabCount(), {});
    if (path_.empty()) return;
    const std::optional<KeptBytes> bytes = readKeptFile(path_, largestKept, fileSeed);
    if (!bytes || !bytes->view().starts_with(key_)) return;
    ByteReader r(bytes->view().substr(key_.size()));
    // Read into a local list, so a file that fails halfway leaves none of its figures behind.
    std::vector<Tab> tabs(tabCount());
    for (Tab& tab : tabs) {
        std::uint8_t has = 0;
        if (!r.get(has) || has > 1) return;
        if (has == 1 && !get(r, tab.progress.emplace())) return;
        for (std::optional<std::vector<MistakeNote>>& notes : tab.notes) {
            if (!r.get(has) || has > 1) return;
            if (has == 1 && !getAll(r, notes.emplace(), [&](MistakeNote& n) { return get(r, n); })) return;
        }
    }
    // Bytes left over mean that the layout is not the expected one, and then nothing is taken.
    if (r.atEnd()) tabs_ = std::move(tabs);
}

// Writes all tabs each time, so tabs_ must already hold what the file had; both keep functions see
// to that by reading first.
void KeptFigures::write() const {
    if (path_.empty()) return;
    ByteWriter w;
    w.bytes = key_;
    for (const Tab& tab : tabs_) {
        w.put(std::uint8_t(tab.progress.has_value()));
        if (tab.progress) put(w, *tab.progress);
        for (const std::optional<std::vector<MistakeNote>>& notes : tab.notes) {
            w.put(std::uint8_t(notes.has_value()));
            if (notes) putAll(w, *notes, [&](const MistakeNote& n) { put(w, n); });
        }
    }
    // keptFiguresPath puts a "/" before the file's name, so cutting at the last one gives the kept
    // folder.
    const std::string folder = path_.substr(0, path_.rfind('/'));
    writeKeptFile(folder, path_, std::move(w.bytes), fileSeed);
}

// A tab outside the range is answered like one whose figures are not kept.
std::optional<Progress> KeptFigures::progress(int tab) {
    if (!read_) read();
    if (tab < 0 || std::size_t(tab) >= tabs_.size()) return std::nullopt;
    return tabs_[std::size_t(tab)].progress;
}

// The notes for practice off and on lie in places 0 and 1 and are kept side by side, so switching
// the setting does not lose either.
std::optional<std::vector<MistakeNote>> KeptFigures::notes(int tab, bool practising) {
    if (!read_) read();
    if (tab < 0 || std::size_t(tab) >= tabs_.size()) return std::nullopt;
    return tabs_[std::size_t(tab)].notes[practising ? 1 : 0];
}

// Reading first brings in the other tabs' figures, which go back into the file together with this
// one.
void KeptFigures::keep(int tab, const Progress& progress) {
    if (!read_) read();
    if (path_.empty() || tab < 0 || std::size_t(tab) >= tabs_.size()) return;
    tabs_[std::size_t(tab)].progress = progress;
    write();
}

// Replaces only the notes for this practising value; the other list and the tab's progress stay.
void KeptFigures::keep(int tab, bool practising, const std::vector<MistakeNote>& notes) {
    if (!read_) read();
    if (path_.empty() || tab < 0 || std::size_t(tab) >= tabs_.size()) return;
    tabs_[std::size_t(tab)].notes[practising ? 1 : 0] = notes;
    write();
}

// The name is made from the absolute folder, so a relative and an absolute spelling can share one
// file. It is the checksum in 16 hex digits: 255 gives 00000000000000ff.figures, 24 characters,
// which fit in the buffer.
std::string keptFiguresPath(const std::string& keptFolder, const std::string& folder) {
    if (keptFolder.empty()) return {};
    const std::string absolute = absoluteFolder(folder);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.figures",
                  static_cast<unsigned long long>(checksum(absolute.data(), absolute.size())));
    return keptFolder + "/" + name;
}

// Uses the seed of the kept file, so its result agrees with the checksum that goes with these
// bytes there.
std::uint64_t keptFiguresChecksum(std::string_view bytes) {
    return checksum(bytes.data(), bytes.size(), fileSeed);
}

} // namespace stolbik
