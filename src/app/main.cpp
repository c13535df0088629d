#include "app/Program.h"
#include "app/ProgressCommand.h"

#include "platform/ViewScale.h"

#include <QApplication>

int main(int argc, char** argv) {
    stolbik::dropScaleFactorBelowOne();
    if (stolbik::asksForProgress(argc, argv)) return stolbik::execProgressWindow(argc, argv);
    QApplication app(argc, argv);
    stolbik::Program program;
    program.start();
    return app.exec();
}
