// Drives the program through its screens on a real display and photographs the whole display at
// the moments the README shows. Not part of the program: it exists for scripts/screenshots.sh, which
// also shows the multiplication screen this way, as nothing in the program leads to it.
// Usage: stolbik_shots OUTPUT_FOLDER [NAME [EXIT_NAME]] (run in a scratch working folder; it writes
// score files there). With a NAME, only the subtraction screen mid-task is taken, as NAME.png: the
// same moment on displays of other sizes and densities; with an EXIT_NAME, also the exit question
// over it.
#include "Draws.h"
#include "Driver.h"
#include "Fakes.h"
#include "app/Program.h"
#include "app/WindowHost.h"
#include "screens/ColumnScreen.h"
#include "settings/Settings.h"
#include "screens/ScreenList.h"

#include "platform/ViewScale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <vector>

using namespace stolbik;

namespace {

QString outputFolder;
int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "screenshot driver: %s\n", what);
        ++failures;
    }
}

void shoot(const char* name, int paintMs = 300) {
    QTest::qWait(paintMs); // the window system has painted by then
    const QString file = outputFolder + "/" + name + ".png";
    const int rc = QProcess::execute("/usr/bin/import", {"-window", "root", file});
    check(rc == 0, "import failed");
    std::printf("%s\n", qPrintable(file));
}

void writeFile(const char* name, const char* content) {
    QFile f(name);
    if (f.open(QIODevice::WriteOnly)) f.write(content);
}

// Draws the given digits in turn, so the pictures show a borrow and a carry at work.

struct Run {
    SilentSound sound;
    ChosenDraws random;
    Program program;
    ScreenId on = ScreenId::Vych;

    explicit Run(std::vector<int> draws = {}, const Settings* settings = nullptr)
        : random(std::move(draws)), program(ProgramOverrides{nullptr, &sound, &random, nullptr, settings}) {
        program.start();
        check(QTest::qWaitForWindowExposed(&program.window(ScreenId::Vych)), "main window not shown");
    }
    ControlSet& controls() const { return program.screen(on).controls(); }
    const ExerciseState& state() const { return dynamic_cast<ColumnScreen&>(program.screen(on)).state(); }
    void click(std::string_view name) const { driver::click(program.window(on), controls(), name); }
    void switchTo(ScreenId id) {
        on = id;
        check(QTest::qWaitForWindowExposed(&program.window(id)), "screen not shown");
    }

    // A task at the given level, its units typed with their mark showing, then solved and rewarded.
    // The help line is free on the subtraction screen but costs the points on the addition screen.
    void solve(const char* levelButton, bool help, const char* midShot, const char* rightShot) {
        click(levelButton);
        click("ImZd");
        const int expected = state().expectedResult;
        driver::typeDigit(program.window(on), controls(), 0, expected % 10);
        if (help) click("ImHalp");
        shoot(midShot);
        driver::typeNumber(program.window(on), controls(), expected);
        click("ImVv");
        check(driver::waitFor([this] { return controls().visible("ImContin"); }), "the coin did not land");
        shoot(rightShot);
    }

    void key(Qt::Key k) const {
        QTest::keyClick(program.window(on).windowHandle(), k);
        QCoreApplication::processEvents();
    }

    // A task answered from the keyboard with a wrong units digit: photographed while its echo tints
    // the result row (it lasts under half a second).
    void wrongByKeys(const char* levelButton, const char* shot) {
        click(levelButton);
        key(Qt::Key_Return);
        int expected = state().expectedResult;
        key(Qt::Key_Right);
        key(Qt::Key(Qt::Key_0 + (expected % 10 + 1) % 10));
        while ((expected /= 10) > 0) {
            key(Qt::Key_Left);
            key(Qt::Key(Qt::Key_0 + expected % 10));
        }
        QTest::qWait(300); // the last key's pressed look is over
        key(Qt::Key_Return);
        shoot(shot, 60);
    }

    // Multiplication switched on: 405 x 36 at level 5, the first row written from the keyboard, then
    // the tens of the second row, with its carried 1 over the 0 of 405.
    void multiplicationTask() {
        click("ImUmn");
        switchTo(ScreenId::Umn);
        click("ImA");
        click("bB999");
        click("ImZd");
        // The first Left picks the units; after each digit the cursor moves on to the left by itself.
        for (const Qt::Key k : {Qt::Key_Left, Qt::Key_0, Qt::Key_3, Qt::Key_4, Qt::Key_2})
            key(k);
        write("LSu2D", 5);
        QTest::qWait(300); // the last key's pressed look is over
    }
    void write(std::string_view cell, int digit) {
        click(cell);
        click("Ik" + std::to_string(digit));
    }

    // The real exit question, photographed while it is up and answered No with the Escape key.
    void exitQuestion(const char* shot) {
        QTimer::singleShot(0, [shot] {
            shoot(shot);
            QWidget* box = QApplication::activeModalWidget();
            check(box != nullptr, "no exit question");
            if (box != nullptr) QTest::keyClick(box, Qt::Key_Escape);
        });
        click("Button1");
    }
};

} // namespace

int main(int argc, char** argv) {
    stolbik::dropScaleFactorBelowOne();
    QApplication app(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: stolbik_shots OUTPUT_FOLDER [NAME [EXIT_NAME]]\n");
        return 2;
    }
    outputFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    Settings multiplicationOn;
    multiplicationOn.multiplication = true;
    if (argc == 3 && std::string_view(argv[2]).starts_with("multiplication")) {
        writeFile("AU.txt", "42");
        Run run({3, 7, 4, 0, 2, 5}, &multiplicationOn);
        run.multiplicationTask();
        run.click("ImHalp");
        shoot(argv[2]);
        return failures == 0 ? 0 : 1;
    }
    if (argc >= 3) {
        writeFile("AV.txt", "38");
        Run run({2, 1, 7, 0});
        run.click("ImMin");
        run.click("ImA");
        run.click("bB99");
        run.click("ImZd");
        driver::typeDigit(run.program.window(ScreenId::Vych), run.controls(), 0,
                          run.state().expectedResult % 10);
        run.click("ImHalp");
        shoot(argv[2]);
        if (argc == 4) run.exitQuestion(argv[3]);
        return failures == 0 ? 0 : 1;
    }

    writeFile("AV.txt", "38");
    writeFile("AS.txt", "14");
    writeFile("AU.txt", "7");
    {
        Run run({2, 1, 7, 0});
        run.click("ImMin");
        shoot("subtraction-players");
        run.click("ImA");
        run.solve("bB99", true, "subtraction-task", "subtraction-right");
        run.exitQuestion("exit-question");
        check(QFile("AV.txt").open(QIODevice::ReadOnly), "the score was not saved");
    }
    {
        // Player E has earned the whole hidden picture.
        writeFile("EV.txt", "180");
        Run run;
        run.click("ImMin");
        run.click("ImE");
        shoot("subtraction-picture");
    }
    {
        Run run({7, 4, 1, 5, 8, 2});
        run.click("ImSum");
        run.switchTo(ScreenId::Sum);
        run.click("ImA");
        run.solve("bB999", false, "addition-task", "addition-right");
    }
    {
        Run run({2, 1, 7, 0});
        run.click("ImMin");
        run.click("ImA");
        run.wrongByKeys("bB99", "subtraction-wrong-echo");
    }
    {
        Run run;
        run.program.host().show(ScreenId::Umn);
        run.program.host().hide(ScreenId::Vych);
        run.switchTo(ScreenId::Umn);
        shoot("multiplication");
    }
    {
        // Multiplication in columns, switched on: mid-task with the help line, a wrong first row marked,
        // and after the right answer.
        writeFile("AU.txt", "42");
        Run run({3, 7, 4, 0, 2, 5}, &multiplicationOn);
        run.multiplicationTask();
        run.click("ImHalp");
        shoot("multiplication-task");
        // The carried 3 forgotten in the first row; the sum adds up what stands above it.
        for (const auto& [cell, digit] : std::vector<std::pair<const char*, int>>{{"LSu1D", 2},
                                                                                  {"LSu2S", 1},
                                                                                  {"LSu2T", 2},
                                                                                  {"LSu2DT", 1},
                                                                                  {"LSuE", 0},
                                                                                  {"LSuD", 7},
                                                                                  {"LSuS", 5},
                                                                                  {"LSuT", 4},
                                                                                  {"LSuDT", 1}})
            run.write(cell, digit);
        run.click("ImVv");
        shoot("multiplication-wrong", 600);
        run.write("LSu1D", 3);
        run.write("LSuD", 8);
        run.click("ImVv");
        check(driver::waitFor([&run] { return run.controls().visible("ImContin"); }),
              "the coin did not land");
        shoot("multiplication-right");
    }
    return failures == 0 ? 0 : 1;
}
