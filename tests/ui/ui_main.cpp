// Runs the tests of one executable on a QApplication made as the program makes it, in a fresh
// temporary working folder, so that score files made by one run are never read by the next.
#include "platform/ViewScale.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    stolbik::dropScaleFactorBelowOne();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) return 2;
    return RUN_ALL_TESTS();
}
