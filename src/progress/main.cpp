// The parents' window: "Успехи" over the journal of the working folder, and the settings.
#include "base/CommandLine.h"
#include "base/DisplayCheck.h"
#include "base/Folder.h"
#include "base/Language.h"
#include "journal/JournalReader.h"
#include "journal/KeptReading.h"
#include "progress/ChildSummary.h"
#include "progress/ClassView.h"
#include "progress/KeptSummaries.h"
#include "progress/ParentsWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/SettingsPage.h"
#include "progress/WindowFit.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The parents' window cannot show a folder it cannot open: it says why in a box of its own.
int cannotOpen(const std::string& text) {
    // The text also goes to stderr, so that a start from a terminal leaves the reason there.
    std::fprintf(stderr, "stolbik: %s\n", text.c_str());
    QMessageBox box(QMessageBox::Information,
                    QCoreApplication::translate("ParentsWindow", "Успехи и настройки"),
                    QString::fromStdString(text), QMessageBox::Ok);
    // The text can hold a folder's path, which has to appear as written and not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.button(QMessageBox::Ok)
        ->setText(stolbik::translated("Messages", QT_TRANSLATE_NOOP("Messages", "ОК")));
    box.exec();
    return 1;
}

} // namespace

// Tries the modes in order: the common command-line answers, the report, the class view and last
// the parents' window. The exit status is 2 for a wrong call of a mode and 1 when the parents'
// window has no folder to open.
int main(int argc, char** argv) {
    // Any status ends the program here, 0 included: what is tested is whether there is one, not
    // its value.
    if (const auto status = stolbik::answerCommandLine(argc, argv, stolbik::CommandName::Progress))
        return *status;
    // `--report FOLDER...`: the figures of each child's folder as CSV on stdout, with no display.
    if (argc > 1 && std::string_view(argv[1]) == "--report") {
        if (argc == 2) {
            std::fprintf(
                stderr, "%s\n",
                stolbik::translated("CommandLine",
                                    QT_TRANSLATE_NOOP("CommandLine", "Использование: stolbik-progress "
                                                                     "--report ПАПКА..."))
                    .toUtf8()
                    .constData());
            return 2;
        }
        // The folders start after the program's name and the option, so an argc of 4 gives two of
        // them.
        const std::vector<std::string> folders(argv + 2, argv + argc);
        // Rounding local time down to days keeps 23:59 on the day it belongs to, by the user's
        // clock and not by UTC.
        return stolbik::writeReport(folders, std::chrono::floor<std::chrono::days>(stolbik::localNow()),
                                    stdout, stderr, stolbik::translatedText, stolbik::journalCacheFolder());
    }
    // QApplication's constructor ends the process when Qt cannot reach a display, so the watch has
    // to start before it and be told right after it that the display was found.
    stolbik::watchForDisplay("stolbik");
    QApplication app(argc, argv);
    stolbik::displayFound();
    stolbik::useTranslations();
    // `--class FOLDER`: every child's folder below FOLDER at a glance.
    if (argc > 1 && std::string_view(argv[1]) == "--class") {
        // Exactly one folder is taken here, while the report takes one or more.
        if (argc != 3) {
            std::fprintf(
                stderr, "%s\n",
                QCoreApplication::translate("CommandLine", "Использование: stolbik-progress --class ПАПКА")
                    .toUtf8()
                    .constData());
            return 2;
        }
        // The argument arrives as bytes in the system's encoding and is decoded as such. The view
        // lives on the stack until the event loop returns.
        stolbik::ClassView view(QString::fromLocal8Bit(argv[2]),
                                std::chrono::floor<std::chrono::days>(stolbik::localNow()));
        stolbik::showFitted(view, stolbik::ClassView::preferredSize);
        return app.exec();
    }
    // The parents' window never makes the child's folder: only the game does, when it is started.
    const stolbik::EnteredFolder folder = stolbik::enterFolder(stolbik::namedFolder());
    // A folder that does not exist yet is normal before the first game, so it gets its own
    // explanation; the other states that are not Ready are worded by enterProblem.
    if (folder.state == stolbik::FolderState::Missing)
        return cannotOpen(
            stolbik::translated(
                "Messages", QT_TRANSLATE_NOOP("Messages", "Такой папки нет: %1\nУспехов пока нет. Папка "
                                                          "появится, когда ребёнок в первый раз запустит "
                                                          "игру с ней. Если она уже должна быть, проверьте, "
                                                          "правильно ли она названа."))
                .arg(QString::fromStdString(folder.path))
                .toStdString());
    if (folder.state != stolbik::FolderState::Ready) return cannotOpen(stolbik::enterProblem(folder));
    const auto today = std::chrono::floor<std::chrono::days>(stolbik::localNow());
    // From here on the journal is read from "." and the settings by file name, so these steps need
    // the folder to have been entered first.
    stolbik::removeStaleTemporaries(stolbik::settingsFileName);
    stolbik::ParentsWindow window(
        new stolbik::ProgressWindow(stolbik::readJournalTabbed(".", stolbik::journalCacheFolder()), today),
        new stolbik::SettingsPage(stolbik::settingsFileName, stolbik::schoolSettingsPaths()),
        QDir::currentPath());
    // Only a folder that was asked for by name is put in the window; for the default one nothing
    // is set here.
    if (!stolbik::namedFolder().empty())
        window.nameFolder(QString::fromStdString(stolbik::folderTitle(folder.path)));
    stolbik::showFitted(window, stolbik::ParentsWindow::preferredSize);
    return app.exec();
}
