#include "Program.h"

#include "ViewScale.h"

#include <QApplication>

int main(int argc, char** argv) {
    stolbik::dropScaleFactorBelowOne();
    QApplication app(argc, argv);
    stolbik::Program program({stolbik::makeVych, stolbik::makeSum, stolbik::makeUmn});
    program.start();
    return app.exec();
}
