#include "app/Program.h"
#include "app/ProgressCommand.h"
#include "app/SingleInstance.h"
#include "app/WaysOut.h"
#include "app/WindowHost.h"

#include "base/CommandLine.h"
#include "base/DisplayCheck.h"
#include "base/Folder.h"
#include "base/Language.h"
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

// The folder may not be used: nothing was changed in it.
void notStarted(const std::string& problem) {
    cannotStart(stolbik::translated("Messages", QT_TRANSLATE_NOOP("Messages", "Игра не запущена. %1"))
                    .arg(QString::fromStdString(problem))
                    .toStdString());
}

void alreadyRunning() {
    QMessageBox box(
        QMessageBox::Information, "Столбик",
        stolbik::translated("Messages", QT_TRANSLATE_NOOP("Messages", "Программа уже запущена в этой "
                                                                      "папке.\nПапка: %1"))
            .arg(QDir::currentPath()),
        QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)
        ->setText(stolbik::translated("Messages", QT_TRANSLATE_NOOP("Messages", "ОК")));
    box.exec();
}

} // namespace

int main(int argc, char** argv) {
    stolbik::dropScaleFactorBelowOne();
    if (stolbik::asksForProgress(argc, argv)) return stolbik::execProgressWindow(argc, argv);
    if (const auto status = stolbik::answerCommandLine(argc, argv, stolbik::CommandName::Game))
        return *status;
    // A peer that hangs up or a file-size limit makes a write fail, reported like any other,
    // instead of ending the game before it saves.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    stolbik::watchForDisplay("stolbik");
    QApplication app(argc, argv);
    stolbik::displayFound();
    stolbik::useTranslations();

    // The child's folder, and whether the game may read and write there. It starts only where it can
    // keep the points and the journal, and changes nothing where it cannot.
    const stolbik::EnteredFolder folder = stolbik::enterFolder(stolbik::namedFolder());
    if (folder.state != stolbik::FolderState::Ready) {
        notStarted(stolbik::enterProblem(folder));
        return 1;
    }
    if (const std::string problem = stolbik::folderAccessProblem(folder.path); !problem.empty()) {
        notStarted(problem);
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
        cannotStart(
            (instance.holder().empty()
                 ? stolbik::translated("Messages",
                                       QT_TRANSLATE_NOOP("Messages", "С этой папкой уже играют на другом "
                                                                     "компьютере.\nПапка: %1\nЗакройте игру "
                                                                     "там и запустите её здесь снова: иначе "
                                                                     "одна игра сотрёт очки другой."))
                       .arg(QString::fromStdString(folder.path))
                 : stolbik::translated("Messages",
                                       QT_TRANSLATE_NOOP("Messages", "С этой папкой уже играют на компьютере "
                                                                     "«%1».\nПапка: %2\nЗакройте игру там и "
                                                                     "запустите её здесь снова: иначе одна "
                                                                     "игра сотрёт очки другой."))
                       .arg(QString::fromStdString(instance.holder()), QString::fromStdString(folder.path)))
                .toStdString());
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
