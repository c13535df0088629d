#include "app/Program.h"
#include "app/ProgressCommand.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (stolbik::asksForProgress(argc, argv)) return stolbik::execProgressWindow(argc, argv);
    QApplication app(argc, argv);
    stolbik::Program program;
    program.start();
    return app.exec();
}
