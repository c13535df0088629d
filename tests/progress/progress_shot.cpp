// Photographs the parents' window: progress_shot JOURNAL_FILE YYYY-MM-DD FOLDER OUT.png draws the
// journal as it would be seen on that day, its folder FOLDER, fitted to the display.
#include "journal/JournalEntry.h"
#include "journal/JournalReader.h"
#include "progress/ParentsWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/SettingsPage.h"
#include "progress/WindowFit.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <chrono>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 5) return 2;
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
    if (!stolbik::writeSettings(settingsPath, named, error)) return 2;
    stolbik::ParentsWindow window(
        new stolbik::ProgressWindow(reading, std::chrono::floor<std::chrono::days>(*today)),
        new stolbik::SettingsPage(settingsPath), argv[3]);
    stolbik::showFitted(window, stolbik::ParentsWindow::preferredSize);
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(200);
    return window.grab().save(argv[4]) ? 0 : 1;
}
