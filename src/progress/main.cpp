// The parents' window: "Успехи" over the journal of the working folder, and the settings.
#include "base/DisplayCheck.h"
#include "base/Folder.h"
#include "journal/JournalReader.h"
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

namespace {

// The parents' window cannot show a folder it cannot open: it says why in a box of its own.
int cannotOpen(const std::string& text) {
    std::fprintf(stderr, "stolbik: %s\n", text.c_str());
    QMessageBox box(QMessageBox::Information, "Успехи и настройки", QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.button(QMessageBox::Ok)->setText("ОК");
    box.exec();
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    stolbik::watchForDisplay("stolbik");
    QApplication app(argc, argv);
    stolbik::displayFound();
    // The parents' window never makes the child's folder: only the game does, when it is started.
    const stolbik::EnteredFolder folder = stolbik::enterFolder(stolbik::namedFolder());
    if (folder.state == stolbik::FolderState::Missing)
        return cannotOpen(
            "Такой папки нет: " + folder.path +
            "\nУспехов пока нет. Папка появится, когда ребёнок в первый раз запустит игру с ней. "
            "Если она уже должна быть, проверьте, правильно ли она названа.");
    if (folder.state != stolbik::FolderState::Ready) return cannotOpen(stolbik::enterProblem(folder));
    const auto today = std::chrono::floor<std::chrono::days>(stolbik::localNow());
    std::string error;
    const stolbik::Settings settings = stolbik::readSettings(stolbik::settingsFileName, error);
    if (!error.empty())
        std::fprintf(stderr, "stolbik: %s: %s; the default settings are shown\n", stolbik::settingsFileName,
                     error.c_str());
    stolbik::ParentsWindow window(
        new stolbik::ProgressWindow(stolbik::readJournal("."), today),
        new stolbik::SettingsPage(settings, stolbik::settingsFileName, QString::fromStdString(error)),
        QDir::currentPath());
    if (!stolbik::namedFolder().empty())
        window.nameFolder(QString::fromStdString(stolbik::folderTitle(folder.path)));
    stolbik::showFitted(window, stolbik::ParentsWindow::preferredSize);
    return app.exec();
}
