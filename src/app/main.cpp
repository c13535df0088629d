#include "app/Program.h"
#include "app/ProgressCommand.h"
#include "app/SingleInstance.h"
#include "app/WaysOut.h"
#include "app/WindowHost.h"

#include "base/DisplayCheck.h"
#include "base/Folder.h"
#include "platform/MessageDialogs.h"
#include "platform/ViewScale.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <csignal>
#include <cstdio>
#include <string>

namespace {

// A problem that keeps the game from starting: in a window, since a game started from the menu has
// no terminal, and on the error stream for whoever started it from one.
void cannotStart(const std::string& text) {
    std::fprintf(stderr, "stolbik: %s\n", text.c_str());
    stolbik::MessageDialogs([] { return nullptr; }).showError(text);
}

void alreadyRunning() {
    QMessageBox box(QMessageBox::Information, "Столбик",
                    "Программа уже запущена в этой папке.\nПапка: " + QDir::currentPath(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText("ОК");
    box.exec();
}

} // namespace

int main(int argc, char** argv) {
    stolbik::dropScaleFactorBelowOne();
    if (stolbik::asksForProgress(argc, argv)) return stolbik::execProgressWindow(argc, argv);
    // A peer that hangs up or a file-size limit makes a write fail, reported like any other,
    // instead of ending the game before it saves.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    stolbik::watchForDisplay("stolbik");
    QApplication app(argc, argv);
    stolbik::displayFound();

    // The child's folder, and whether the game may read and write there. It starts only where it can
    // keep the points and the journal, and changes nothing where it cannot.
    const stolbik::EnteredFolder folder = stolbik::enterFolder(stolbik::namedFolder());
    if (folder.state != stolbik::FolderState::Ready) {
        cannotStart("Игра не запущена. " + stolbik::enterProblem(folder));
        return 1;
    }
    if (const std::string problem = stolbik::folderAccessProblem(folder.path); !problem.empty()) {
        cannotStart("Игра не запущена. " + problem);
        return 1;
    }

    stolbik::SingleInstance instance;
    switch (instance.start()) {
    case stolbik::SingleInstance::Start::First:
        break;
    case stolbik::SingleInstance::Start::Raised:
        return 0;
    case stolbik::SingleInstance::Start::AlreadyRunning:
        alreadyRunning();
        return 0;
    case stolbik::SingleInstance::Start::OtherComputer:
        cannotStart("С этой папкой уже играют на " +
                    (instance.holder().empty() ? std::string("другом компьютере")
                                               : "компьютере «" + instance.holder() + "»") +
                    ".\nПапка: " + folder.path +
                    "\nЗакройте игру там и запустите её здесь снова: иначе одна игра сотрёт очки другой.");
        return 1;
    }

    stolbik::Program program;
    if (!stolbik::namedFolder().empty()) program.nameFolder(stolbik::folderTitle(folder.path));
    instance.setRaiseAction([&program] { program.host().bringToFront(); });
    const stolbik::WaysOut waysOut([&program] { program.leave(); }, [&program] { program.saveScores(); });
    // Qt ends the process with exit() when the display goes away (the desktop session ended).
    stolbik::setLastChance([&program] {
        if (!program.host().ended()) program.saveScores();
    });
    program.start();
    const int status = app.exec();
    if (!program.host().ended()) program.saveScores(); // the session manager ended the event loop
    stolbik::setLastChance({});
    return status;
}
