#include "app/Program.h"

#include "platform/ViewScale.h"

#include <QApplication>

int main(int argc, char** argv) {
    stolbik::dropScaleFactorBelowOne();
    QApplication app(argc, argv);
    stolbik::Program program;
    program.start();
    return app.exec();
}
