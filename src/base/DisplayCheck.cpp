/*
 * Replaces Qt's message handler while the application object is being made. Until displayFound
 * puts the default handler back, ordinary messages collect in heldBack, and a fatal one ends the
 * process with a single line on stderr. watchForDisplay must come first, since the handler reads
 * programName.
 */
#include "base/DisplayCheck.h"

#include "base/Language.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace stolbik {

namespace {

const char* programName = "";
std::vector<std::string> heldBack;

void duringStartup(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        heldBack.push_back(message.toStdString());
        return;
    }
    // An unset and an empty DISPLAY get the same message; otherwise the text names the display
    // that was tried.
    const char* display = std::getenv("DISPLAY");
    QString line;
    if (display == nullptr || *display == '\0')
        line = translated("Messages",
                          QT_TRANSLATE_NOOP("Messages", "%1: нет дисплея (переменная DISPLAY не задана); "
                                                        "программе нужен графический рабочий стол"))
                   .arg(QString::fromUtf8(programName));
    else
        line = translated("Messages",
                          QT_TRANSLATE_NOOP("Messages", "%1: не удаётся открыть дисплей «%2»; программе "
                                                        "нужен графический рабочий стол"))
                   .arg(QString::fromUtf8(programName), QString::fromLocal8Bit(display));
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    // Returning from a fatal message would let Qt abort. _Exit ends at once with status 1, running
    // no destructors or atexit handlers on a half-made application.
    std::_Exit(1);
}

} // namespace

void watchForDisplay(const char* program) {
    programName = program;
    qInstallMessageHandler(duringStartup);
}

void displayFound() {
    // nullptr restores Qt's default handler, so later messages are no longer collected.
    qInstallMessageHandler(nullptr);
    for (const std::string& message : heldBack)
        std::fprintf(stderr, "%s\n", message.c_str());
    heldBack.clear();
}

} // namespace stolbik
