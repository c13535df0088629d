#include "Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    stolbik::Program program({stolbik::makeVych, stolbik::makeSum, stolbik::makeUmn});
    program.start();
    return app.exec();
}
