// Photographs the division screen on a real display for the README: the parents' switch on, a level-5
// task with the working half written and a wrong line marked, then the same task with help.
// Usage: stolbik_division_shots OUTPUT_FOLDER SUFFIX (run in a scratch working folder; it writes score
// files there). The pictures are division-task-SUFFIX.png and division-help-SUFFIX.png.
#include "Draws.h"
#include "Driver.h"
#include "Fakes.h"
#include "app/Program.h"
#include "platform/ViewScale.h"
#include "screens/DelenLayout.h"
#include "screens/DivisionScreen.h"
#include "settings/Settings.h"
#include "screens/ScreenList.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <cstdio>
#include <vector>

using namespace stolbik;

namespace {

QString outputFolder, suffix;
int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "division shots: %s\n", what);
        ++failures;
    }
}

void shoot(const char* name) {
    QTest::qWait(1200); // the window system has painted, the last key's look and the echo are over
    const QString file = outputFolder + "/" + name + "-" + suffix + ".png";
    check(QProcess::execute("/usr/bin/import", {"-window", "root", file}) == 0, "import failed");
    std::printf("%s\n", qPrintable(file));
}

} // namespace

int main(int argc, char** argv) {
    stolbik::dropScaleFactorBelowOne();
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: stolbik_division_shots OUTPUT_FOLDER SUFFIX\n");
        return 2;
    }
    outputFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    suffix = QString::fromLocal8Bit(argv[2]);

    // Level 5: 4321 : 37 = 116 (ост. 29), six working lines.
    Settings settings;
    settings.division = true;
    SilentSound sound;
    ChosenDraws random({26, 28, 0, 89});
    Program program{ProgramOverrides{nullptr, &sound, &random, nullptr, &settings}};
    program.start();
    check(QTest::qWaitForWindowExposed(&program.window(ScreenId::Vych)), "main window not shown");
    driver::click(program.window(ScreenId::Vych), program.screen(ScreenId::Vych).controls(), "ImDelen");
    ScreenWindow& window = program.window(ScreenId::Delen);
    check(QTest::qWaitForWindowExposed(&window), "division screen not shown");
    ControlSet& controls = program.screen(ScreenId::Delen).controls();
    auto click = [&](std::string_view name) { driver::click(window, controls, name); };
    auto key = [&](Qt::Key k) {
        QTest::keyClick(window.windowHandle(), k);
        QCoreApplication::processEvents();
    };
    auto type = [&](const char* digits) {
        for (const char* d = digits; *d != 0; ++d)
            key(Qt::Key(Qt::Key_0 + (*d - '0')));
    };

    click("ImA");
    click("bB999");
    key(Qt::Key_Return);
    // The first two quotient digits, then the working: 37, 62, 37, and a wrong 25 for 251.
    key(Qt::Key_Right);
    type("11");
    key(Qt::Key_Down);
    type("37");
    key(Qt::Key_Down);
    type("62");
    key(Qt::Key_Down);
    type("37");
    key(Qt::Key_Down);
    type("25");
    key(Qt::Key_Return);
    check(dynamic_cast<const DivisionScreen&>(program.screen(ScreenId::Delen)).markedLine() == 3, "no line marked");
    click(layout::quotientCell(3));
    shoot("division-task");

    key(Qt::Key_F1);
    shoot("division-help");
    return failures == 0 ? 0 : 1;
}
