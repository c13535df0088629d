#include "app/Program.h"
#include "app/ProgressCommand.h"
#include "app/SingleInstance.h"
#include "app/WaysOut.h"
#include "app/WindowHost.h"

#include "base/CommandLine.h"
#include "base/DisplayCheck.h"
#include "base/Language.h"
#include "platform/ViewScale.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <csignal>

namespace {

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

    stolbik::SingleInstance instance;
    switch (instance.start()) {
    case stolbik::SingleInstance::Start::First:
        break;
    case stolbik::SingleInstance::Start::Raised:
        return 0;
    case stolbik::SingleInstance::Start::AlreadyRunning:
        alreadyRunning();
        return 0;
    }

    stolbik::Program program;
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
