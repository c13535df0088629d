// Photographs the progress window: progress_shot JOURNAL_FOLDER YYYY-MM-DD OUT.png
#include "JournalEntry.h"
#include "JournalReader.h"
#include "ProgressWindow.h"

#include <QApplication>
#include <QTest>

#include <chrono>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) return 2;
    const auto today = stolbik::parseDateTime(std::string(argv[2]) + " 00:00:00");
    if (!today) return 2;
    stolbik::ProgressWindow window(stolbik::readJournal(argv[1]),
                                   std::chrono::floor<std::chrono::days>(*today), "~/.local/share/stolbik");
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(200);
    return window.grab().save(argv[3]) ? 0 : 1;
}
