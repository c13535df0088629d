#include "Program.h"
#include "ProgressCommand.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (stolbik::asksForProgress(argc, argv)) return stolbik::execProgressWindow(argc, argv);
    QApplication app(argc, argv);
    stolbik::Program program({stolbik::makeVych, stolbik::makeSum, stolbik::makeUmn});
    program.start();
    return app.exec();
}
