// The parents' window: "Успехи" over the journal of the working folder, and the settings.
#include "base/CommandLine.h"
#include "base/DisplayCheck.h"
#include "base/Language.h"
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
    if (const auto status = stolbik::answerCommandLine(argc, argv, stolbik::CommandName::Progress))
        return *status;
    stolbik::watchForDisplay("stolbik");
    QApplication app(argc, argv);
    stolbik::displayFound();
    stolbik::useTranslations();
    const auto today = std::chrono::floor<std::chrono::days>(stolbik::localNow());
    std::string error;
    const stolbik::Settings settings = stolbik::readSettings(stolbik::settingsFileName, error);
    if (!error.empty())
        std::fprintf(
            stderr, "%s\n",
            stolbik::translated("Messages", QT_TRANSLATE_NOOP("Messages", "stolbik: %1: %2; показаны "
                                                                          "настройки по умолчанию"))
                .arg(QString::fromUtf8(stolbik::settingsFileName), QString::fromStdString(error))
                .toUtf8()
                .constData());
    stolbik::ParentsWindow window(
        new stolbik::ProgressWindow(stolbik::readJournal("."), today),
        new stolbik::SettingsPage(settings, stolbik::settingsFileName, QString::fromStdString(error)),
        QDir::currentPath());
    stolbik::showFitted(window, stolbik::ParentsWindow::preferredSize);
    return app.exec();
}
