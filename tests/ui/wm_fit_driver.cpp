// Under a real window manager with a desktop panel (run by window_manager_test.sh): each screen is
// maximized into the area the panel leaves free, the whole layout shows inside it, and when the
// panel grows the screen re-fits at once.
//   wm_fit_driver [screenshot.png]
#include "DockPanel.h"
#include "DrawnArea.h"
#include "Fakes.h"
#include "app/Program.h"
#include "app/WindowHost.h"
#include "platform/ScreenWindow.h"
#include "screens/Layout.h"
#include "screens/ScreenList.h"

#include "Driver.h"

#include "platform/ViewScale.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

using namespace stolbik;

namespace {

int failures = 0;

void check(bool ok, const char* what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what);
    if (!ok) ++failures;
}

QRect workArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The window fills the work area, and everything the screen draws lies inside the window.
void checkWholeLayoutShows(const ScreenWindow& w, const ControlSet& controls, const char* screen) {
    std::printf("%s: window %d,%d %dx%d, work area %d,%d %dx%d, scale %.4f\n", screen, w.geometry().x(),
                w.geometry().y(), w.width(), w.height(), workArea().x(), workArea().y(), workArea().width(),
                workArea().height(), w.view().scale);
    check(w.geometry() == workArea(), "the window is the display less the panel");
    check(w.frameGeometry() == w.geometry(), "no frame or title bar");
    const QRectF inside(0, 0, w.width(), w.height());
    bool all = true;
    for (const Control& c : controls.all())
        if (!inside.contains(w.view().map(drawnArea(c)))) {
            std::printf("  %s lies outside the window\n", c.name.c_str());
            all = false;
        }
    check(all, "every control of the layout inside the window");
}

// The window manager answers in its own time; on a machine at load 10 that can take a while.
constexpr int WindowManagerMs = 60000;

// A panel mapped while the window manager is still starting may have its strip overlooked until the
// panel says it again, as a real panel does when it changes: so it says it again every few seconds.
bool waitForWorkArea(DockPanel& panel, int height) {
    constexpr int AnnounceEveryMs = 3000;
    for (int waited = 0; waited < WindowManagerMs; waited += AnnounceEveryMs) {
        if (driver::waitFor([height] { return workArea().height() == height; }, AnnounceEveryMs)) return true;
        panel.setHeight(panel.height());
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    stolbik::dropScaleFactorBelowOne();
    QApplication app(argc, argv);
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    DockPanel panel(display.width(), display.height(), 30);
    check(panel.ok(), "a dock panel on the display");
    check(waitForWorkArea(panel, display.height() - 30), "the window manager leaves the panel its 30 pixels");

    SilentSound sound;
    ScriptedDialogs dialogs;
    Program program(ProgramOverrides{&dialogs, &sound});
    program.start();
    ScreenWindow& vych = program.window(ScreenId::Vych);
    check(QTest::qWaitForWindowExposed(&vych, WindowManagerMs), "the subtraction screen is shown");
    driver::waitFor([&] { return vych.geometry() == workArea(); }, WindowManagerMs);
    checkWholeLayoutShows(vych, program.screen(ScreenId::Vych).controls(), "subtraction");

    // The addition screen reaches lowest: its chest.
    driver::click(vych, program.screen(ScreenId::Vych).controls(), "ImSum");
    ScreenWindow& sum = program.window(ScreenId::Sum);
    check(QTest::qWaitForWindowExposed(&sum, WindowManagerMs),
          "the addition entry shows the addition screen");
    driver::waitFor([&] { return sum.geometry() == workArea(); }, WindowManagerMs);
    checkWholeLayoutShows(sum, program.screen(ScreenId::Sum).controls(), "addition");
    if (argc > 1) {
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(argv[1]));
    }

    const double before = sum.view().scale;
    panel.setHeight(60);
    check(waitForWorkArea(panel, display.height() - 60), "the panel grows to 60 pixels");
    driver::waitFor([&] { return sum.geometry() == workArea(); }, WindowManagerMs);
    checkWholeLayoutShows(sum, program.screen(ScreenId::Sum).controls(), "addition, taller panel");
    check(sum.view().scale < before, "the layout is re-fitted smaller");

    program.host().close(ScreenId::Vych);
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
