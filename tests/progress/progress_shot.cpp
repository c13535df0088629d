// Photographs the parents' window: progress_shot JOURNAL_FILE YYYY-MM-DD FOLDER OUT.png draws the
// journal as it would be seen on that day, its folder FOLDER, fitted to the display. A sixth argument
// "mistakes" scrolls the page down to the child's repeated mistakes.
#include "journal/JournalEntry.h"
#include "journal/JournalReader.h"
#include "progress/ParentsWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/SettingsPage.h"
#include "progress/WindowFit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTest>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 5 && !(argc == 6 && std::string(argv[5]) == "mistakes")) return 2;
    QFile file(argv[1]);
    const auto today = stolbik::parseDateTime(std::string(argv[2]) + " 00:00:00");
    if (!today || !file.open(QIODevice::ReadOnly)) return 2;
    stolbik::JournalReading reading;
    reading.found = true;
    stolbik::readJournalText(file.readAll().toStdString(), reading);
    stolbik::Settings named;
    named.playerA = "Маша";
    const std::string settingsPath = std::string(argv[3]) + "/settings.ini";
    std::string error;
    // The folder the window shows: its settings name player A as the sample's pictures expect.
    if (!QDir().mkpath(QString::fromLocal8Bit(argv[3])) || !stolbik::writeSettings(settingsPath, named, error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", settingsPath.c_str(), error.c_str());
        return 2;
    }
    stolbik::ParentsWindow window(
        new stolbik::ProgressWindow(reading, std::chrono::floor<std::chrono::days>(*today)),
        new stolbik::SettingsPage(settingsPath), argv[3]);
    stolbik::showFitted(window, stolbik::ParentsWindow::preferredSize);
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(200);
    if (argc == 6) {
        auto* mistakes = window.findChild<QWidget*>("mistakes");
        if (mistakes == nullptr || !mistakes->isVisible()) return 1;
        for (auto* scroll : window.findChildren<QScrollArea*>())
            if (scroll->isAncestorOf(mistakes)) scroll->ensureWidgetVisible(mistakes, 0, 0);
        QTest::qWait(100);
    }
    return window.grab().save(argv[4]) ? 0 : 1;
}
