// The parents' window: "Успехи" over the journal of the working folder, and the settings.
#include "base/DisplayCheck.h"
#include "journal/JournalReader.h"
#include "progress/ParentsWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/SettingsPage.h"
#include "progress/WindowFit.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    stolbik::watchForDisplay("stolbik");
    QApplication app(argc, argv);
    stolbik::displayFound();
    const auto today = std::chrono::floor<std::chrono::days>(stolbik::localNow());
    stolbik::removeStaleTemporaries(stolbik::settingsFileName);
    stolbik::ParentsWindow window(
        new stolbik::ProgressWindow(stolbik::readJournal("."), today),
        new stolbik::SettingsPage(stolbik::settingsFileName, stolbik::schoolSettingsPaths()),
        QDir::currentPath());
    stolbik::showFitted(window, stolbik::ParentsWindow::preferredSize);
    return app.exec();
}
