#include "app/Program.h"
#include "app/ProgressCommand.h"
#include "app/SingleInstance.h"
#include "app/WaysOut.h"
#include "app/WindowHost.h"

#include "platform/ViewScale.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// What Qt says while it looks for a display is kept back: without one, the user gets one line.
std::vector<std::string> startupMessages;

void duringStartup(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        startupMessages.push_back(message.toStdString());
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        std::fprintf(stderr,
                     "stolbik: no display (DISPLAY is not set); the program needs a graphical desktop\n");
    else
        std::fprintf(stderr,
                     "stolbik: cannot open the display \"%s\"; the program needs a graphical desktop\n",
                     display);
    std::_Exit(1);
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
    qInstallMessageHandler(duringStartup);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    for (const std::string& message : startupMessages)
        std::fprintf(stderr, "%s\n", message.c_str());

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
