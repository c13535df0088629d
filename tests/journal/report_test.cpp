// The report's rows, one per child's folder, player and operation with a task: for a folder and for a
// class (a folder of children's folders).
#include "JournalEntries.h"
#include "JournalFolder.h"
#include "journal/JournalFile.h"
#include "progress/ChildSummary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace stolbik;
namespace chr = std::chrono;

namespace {

// The day is fixed so that the weekly column keeps its value: counted from 16 December, the tasks
// of 10 and 15 December fall in the week and the one of 1 December does not.
const chr::local_days today = chr::floor<chr::days>(at("2026-12-16 00:00:00"));

// `written` is the wrong answer given before the right one; it is stored as text, the form
// `wrongGiven` holds.
JournalEntry wrongOnce(chr::local_seconds when, char player, char op, int level, int first, int second,
                       std::int32_t written) {
    JournalEntry e = entryAt(when, player, op, level, first, second, 1);
    e.wrongGiven = {std::to_string(written)};
    return e;
}

class Report : public JournalFolder {
  protected:
    // A child's folder: A subtracts, lowering no digit after a borrow, and adds a little; E adds.
    void child(const std::string& name, const std::string& settings) {
        const std::string dir = path(name);
        std::filesystem::create_directories(dir);
        JournalFile file(dir);
        // 543 - 128 is 415, but 425 is written: 8 was taken from 13 and the tens digit was not
        // lowered for the borrow. 652 - 137 and 761 - 245 below go wrong the same way, each 10 too
        // large, while 568 - 124 needs no borrow and is right at once.
        file.record(wrongOnce(at("2026-12-01 10:00:00"), 'A', '-', 3, 543, 128, 425));
        file.record(entryAt(at("2026-12-01 10:01:00"), 'A', '-', 3, 568, 124));
        file.record(wrongOnce(at("2026-12-10 10:00:00"), 'A', '-', 4, 652, 137, 525));
        file.record(wrongOnce(at("2026-12-15 10:00:00"), 'A', '-', 4, 761, 245, 526));
        file.record(entryAt(at("2026-12-15 10:05:00"), 'A', '+', 2, 23, 45));
        file.record(entryAt(at("2026-12-16 09:00:00"), 'E', '+', 5, 123, 456, 2));
        // With empty `settings` no file is made, and the report's name column stays empty. The
        // temporary stream closes at the end of the statement, so the text is on disk before a
        // report reads it.
        if (!settings.empty()) std::ofstream(dir + "/settings.ini") << settings;
    }

    // Runs the report into memory and returns its status, replacing `csv` and `errors`, so a test
    // may call it more than once.
    int report(std::vector<std::string> folders) {
        char* text = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&text, &size);
        std::FILE* err = std::tmpfile();
        const int status = writeReport(folders, today, out, err);
        // `text` and `size` are settled only once the stream is flushed or closed, so this comes
        // before the copy; the buffer is then ours to free.
        std::fclose(out);
        csv.assign(text, size);
        std::free(text);
        std::rewind(err);
        errors.clear();
        for (int c; (c = std::fgetc(err)) != EOF;)
            errors += char(c);
        std::fclose(err);
        return status;
    }

    std::string csv, errors;
};

// The first three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
// encoding.
const std::string header =
    "\xEF\xBB\xBF"
    "Папка;Игрок;Имя;Действие;Примеров;За неделю;С первой попытки;Уровень;Последний день;Ошибки\n";

TEST_F(Report, OfAFolderHasARowPerPlayerAndOperationWithTasks) {
    // In the file the name is quoted, with its inner quotes escaped by backslashes.
    child("ivanova", "[Players]\nA=\"Маша; \\\"Мила\\\"\"\nE=Петя\n");
    EXPECT_EQ(report({path("ivanova")}), 0) << errors;
    const std::string dir = path("ivanova");
    // Of four subtractions two fall in the week and one was right at first, hence 4;2;25. The name
    // holds a semicolon and quotes, so its field is quoted and the inner quotes doubled.
    EXPECT_EQ(csv, header + dir + ";A;\"Маша; \"\"Мила\"\"\";-;4;2;25;4;2026-12-15;borrow-no-decrement\n" +
                       dir + ";A;\"Маша; \"\"Мила\"\"\";+;1;1;100;2;2026-12-15;\n" + dir +
                       ";E;Петя;+;1;1;0;5;2026-12-16;\n");
    EXPECT_EQ(errors, "");
}

TEST_F(Report, OfAClassHasTheRowsOfEveryChildsFolder) {
    child("b-petrov", "");
    child("a-ivanova", "[Players]\nA=Маша\n");
    // Neither this folder nor the plain file below may add a row.
    std::filesystem::create_directories(path("no-journal"));
    write("notes.txt", "not a child");
    // A child who has only the older file of the journal.
    std::filesystem::create_directories(path("c-sidorov"));
    std::ofstream(path("c-sidorov/journal-old.csv"))
        << formatLine(entryAt(at("2026-11-01 10:00:00"), 'E', ':', 2, 96, 4));

    // The trailing slash must not be doubled in the paths of the rows.
    EXPECT_EQ(report({folder + "/"}), 0) << errors;
    const std::string rowsA = ";A;Маша;-;4;2;25;4;2026-12-15;borrow-no-decrement\n";
    // Rows come in order of folder name, though b-petrov was made first.
    EXPECT_EQ(
        csv, header + folder + "/a-ivanova" + rowsA + folder + "/a-ivanova;A;Маша;+;1;1;100;2;2026-12-15;\n" +
                 folder + "/a-ivanova;E;;+;1;1;0;5;2026-12-16;\n" + folder +
                 "/b-petrov;A;;-;4;2;25;4;2026-12-15;borrow-no-decrement\n" + folder +
                 "/b-petrov;A;;+;1;1;100;2;2026-12-15;\n" + folder + "/b-petrov;E;;+;1;1;0;5;2026-12-16;\n" +
                 folder + "/c-sidorov;E;;:;1;0;100;2;2026-11-01;\n");
}

TEST_F(Report, SaysWhichFolderItCannotReadAndGoesOn) {
    child("ivanova", "");
    // The status is 1 for the missing folder, yet the next one still gets its rows.
    EXPECT_EQ(report({path("no-such-child"), path("ivanova")}), 1);
    EXPECT_EQ(errors, "stolbik-progress: " + path("no-such-child") + ": папки нет\n");
    EXPECT_NE(csv.find(path("ivanova") + ";A;;-;4;"), std::string::npos) << csv;

    // A folder with neither a journal nor children with one: no rows, and a word why.
    std::filesystem::create_directories(path("empty"));
    // Unlike a missing folder, one without a journal leaves the status 0.
    EXPECT_EQ(report({path("empty")}), 0);
    EXPECT_EQ(csv, header);
    EXPECT_EQ(errors, "stolbik-progress: " + path("empty") + ": журнала нет\n");
}

} // namespace
