// The parents' window driven as a parent works it, for bench/progress.sh to measure with public tools.
//
//   progress_driver journal LINES FILE   writes a journal of LINES tasks to FILE: both players, all four
//                                        operations and levels, a year of days ending today, some tasks
//                                        with wrong answers; the same lines at every run
//   progress_driver class CHILDREN LINES DIR
//                                        writes a class: DIR/child-01 ... each with a journal of LINES
//                                        tasks as above, each child's own (a seed per child)
//   progress_driver clicks N             opens the parents' window on the current folder as the program
//                                        does, waits until it has stood still for a second, then clicks
//                                        the operations' tabs N times, subtraction and addition in turn,
//                                        each click's page painted before the next; then ends. The
//                                        clicks are all in clickTabs(), for callgrind's --toggle-collect;
//                                        the CPU of N clicks is this run's less that of a run with N = 0.
#include "journal/JournalEntry.h"
#include "journal/JournalReader.h"
#include "journal/KeptReading.h"
#include "progress/ParentsWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/SettingsPage.h"
#include "progress/WindowFit.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using namespace stolbik;
namespace chr = std::chrono;

namespace {

int writeJournal(long lines, const char* path, std::uint32_t seed = 2026) {
    std::ofstream out(path, std::ios::binary);
    out << byteOrderMark << journalHeader << '\n';
    std::uint32_t state = seed;
    const auto draw = [&state](std::uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    const auto today = chr::floor<chr::days>(localNow());
    const char operations[] = {'-', '+', multiplicationSign, ':'};
    std::int32_t score = 0;
    for (long i = 0; i < lines; ++i) {
        JournalEntry e;
        // Oldest first, a year of days, a few seconds apart within a day.
        e.when = chr::local_seconds{today - chr::days{365}} + chr::seconds{i * 365 * 86400 / lines};
        e.player = draw(3) == 0 ? 'E' : 'A';
        e.operation = operations[draw(4)];
        e.level = int(draw(9)) + 1;
        if (e.operation == ':') {
            e.second = std::int32_t(draw(8)) + 2;
            e.answer = std::int32_t(draw(900)) + 10;
            e.remainder = std::int32_t(draw(std::uint32_t(e.second)));
            e.first = e.answer * e.second + e.remainder;
        } else if (e.operation == multiplicationSign) {
            e.first = std::int32_t(draw(900)) + 100;
            e.second = std::int32_t(draw(8)) + 2;
            e.answer = e.first * e.second;
        } else {
            e.first = std::int32_t(draw(9000)) + 1000;
            e.second = std::int32_t(draw(900)) + 100;
            e.answer = e.operation == '+' ? e.first + e.second : e.first - e.second;
        }
        e.wrongAnswers = draw(5) == 0 ? int(draw(3)) + 1 : 0;
        for (int w = 0; w < e.wrongAnswers; ++w)
            e.wrongGiven.push_back(std::to_string(e.answer + 10 * (w + 1)));
        e.helpUsed = draw(10) == 0;
        e.seconds = int(draw(120)) + 5;
        e.points = e.wrongAnswers == 0 ? 2 : 1;
        score += e.points;
        e.scoreAfter = score;
        out << formatLine(e);
    }
    return out ? 0 : 1;
}

int writeClass(int children, long lines, const std::string& folder) {
    for (int child = 1; child <= children; ++child) {
        char name[32];
        std::snprintf(name, sizeof name, "/child-%02d", child);
        const std::string childFolder = folder + name;
        if (!QDir().mkpath(QString::fromStdString(childFolder))) return 1;
        if (writeJournal(lines, (childFolder + "/journal.csv").c_str(), 2026u + std::uint32_t(child)) != 0)
            return 1;
    }
    return 0;
}

// Every click of the run, nothing else: callgrind counts from here to its end.
__attribute__((noinline)) void clickTabs(QTabBar* operations, int clicks) {
    for (int i = 0; i < clicks; ++i) {
        const int tab = (i % 2 == 0) ? 1 : 0;
        QTest::mouseClick(operations, Qt::LeftButton, {}, operations->tabRect(tab).center());
        // The page's new figures laid out and painted, as the parent sees them.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

int clicks(int argc, char** argv, int count) {
    QApplication app(argc, argv);
    const auto today = chr::floor<chr::days>(localNow());
    // As the program starts: from what is kept of the journal, each tab's entries made when first shown.
    ParentsWindow window(new ProgressWindow(readJournalTabbed(".", journalCacheFolder()), today),
                         new SettingsPage(settingsFileName, schoolSettingsPaths()), QDir::currentPath());
    showFitted(window, ParentsWindow::preferredSize);
    if (!QTest::qWaitForWindowExposed(&window, 30000)) {
        std::fprintf(stderr, "progress_driver: the window never showed\n");
        return 1;
    }
    QTest::qWait(1000);
    auto* operations = window.findChild<QTabBar*>("operations");
    if (count > 0 && (operations == nullptr || !operations->isVisible() || !operations->isTabVisible(1))) {
        std::fprintf(stderr, "progress_driver: no operations' tabs to click (an empty journal?)\n");
        return 1;
    }
    clickTabs(operations, count);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "journal") == 0) return writeJournal(std::atol(argv[2]), argv[3]);
    if (argc == 5 && std::strcmp(argv[1], "class") == 0)
        return writeClass(std::atoi(argv[2]), std::atol(argv[3]), argv[4]);
    if (argc == 3 && std::strcmp(argv[1], "clicks") == 0) return clicks(argc, argv, std::atoi(argv[2]));
    std::fprintf(stderr, "usage: progress_driver journal LINES FILE | class CHILDREN LINES DIR | clicks N\n");
    return 2;
}
