#pragma once

// Works the program's screens the way a child does: real pointer events sent to the window, so they
// take the same way through Qt as clicks on a display (pointer capture included).

#include "controls/ControlSet.h"
#include "platform/ScreenWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>
#include <string_view>

namespace driver {

// Where a control's centre is drawn in the window, at whatever scale the window shows its layout.
inline QPoint centreOf(const stolbik::ScreenWindow& window, const stolbik::ControlSet& controls,
                       std::string_view name) {
    if (QPushButton* b = window.button(name)) return b->geometry().center();
    return window.view().map(controls.at(name).rect).center().toPoint();
}

inline void click(const stolbik::ScreenWindow& window, const stolbik::ControlSet& controls,
                  std::string_view name) {
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centreOf(window, controls, name));
    QCoreApplication::processEvents();
}

// Waits on the event loop (timers tick meanwhile) until the condition holds or the time is up. The
// bound only ends a test that would never pass: generous enough for a machine at load 10.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QTest::qWait(10);
    }
    return true;
}

inline const char* const ResultCells[] = {"LSuE", "LSuD", "LSuS", "LSuT", "LSuDT"};

// Picks a result cell and types one digit into it.
inline void typeDigit(const stolbik::ScreenWindow& window, const stolbik::ControlSet& controls, int column,
                      int digit) {
    click(window, controls, ResultCells[column]);
    click(window, controls, "Ik" + std::to_string(digit));
}

// Types a whole number into the result row, units first, as a child writes a column sum.
inline void typeNumber(const stolbik::ScreenWindow& window, const stolbik::ControlSet& controls, int value) {
    int column = 0;
    do {
        const int digit = value % 10;
        // the subtraction screen takes a 0 in the hundreds only over a digit already there
        if (digit == 0 && column == 2) typeDigit(window, controls, column, 1);
        typeDigit(window, controls, column, digit);
        value /= 10;
        ++column;
    } while (value > 0);
}

} // namespace driver
