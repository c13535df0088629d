// The parents' window: "Успехи" over the journal of the working folder, and the settings.
#include "base/CommandLine.h"
#include "base/DisplayCheck.h"
#include "base/Language.h"
#include "journal/JournalReader.h"
#include "progress/ChildSummary.h"
#include "progress/ParentsWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/SettingsPage.h"
#include "progress/WindowFit.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    if (const auto status = stolbik::answerCommandLine(argc, argv, stolbik::CommandName::Progress))
        return *status;
    // `--report FOLDER...`: the figures of each child's folder as CSV on stdout, with no display.
    if (argc > 1 && std::string_view(argv[1]) == "--report") {
        if (argc == 2) {
            std::fprintf(stderr, "usage: stolbik-progress --report FOLDER...\n");
            return 2;
        }
        const std::vector<std::string> folders(argv + 2, argv + argc);
        return stolbik::writeReport(folders, std::chrono::floor<std::chrono::days>(stolbik::localNow()),
                                    stdout, stderr);
    }
    stolbik::watchForDisplay("stolbik");
    QApplication app(argc, argv);
    stolbik::displayFound();
    stolbik::useTranslations();
    const auto today = std::chrono::floor<std::chrono::days>(stolbik::localNow());
    stolbik::removeStaleTemporaries(stolbik::settingsFileName);
    stolbik::ParentsWindow window(
        new stolbik::ProgressWindow(stolbik::readJournal("."), today),
        new stolbik::SettingsPage(stolbik::settingsFileName, stolbik::schoolSettingsPaths()),
        QDir::currentPath());
    stolbik::showFitted(window, stolbik::ParentsWindow::preferredSize);
    return app.exec();
}
