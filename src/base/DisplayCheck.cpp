#include "base/DisplayCheck.h"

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
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        std::fprintf(stderr, "%s: no display (DISPLAY is not set); the program needs a graphical desktop\n",
                     programName);
    else
        std::fprintf(stderr, "%s: cannot open the display \"%s\"; the program needs a graphical desktop\n",
                     programName, display);
    std::_Exit(1);
}

} // namespace

void watchForDisplay(const char* program) {
    programName = program;
    qInstallMessageHandler(duringStartup);
}

void displayFound() {
    qInstallMessageHandler(nullptr);
    for (const std::string& message : heldBack)
        std::fprintf(stderr, "%s\n", message.c_str());
    heldBack.clear();
}

} // namespace stolbik
