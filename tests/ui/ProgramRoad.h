#pragma once

// A child's road through the real program in a scratch folder: the program started with scripted
// dialogs and written-down sounds, and the clicks and keys on the screen that the road is on.
#include "Driver.h"
#include "Fakes.h"
#include "ScratchFolder.h"
#include "app/Program.h"
#include "app/WindowHost.h"
#include "screens/ScreenList.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace stolbik::testing {

class ProgramRoad : public ScratchFolderTest {
  protected:
    void TearDown() override {
        program.reset();
        ScratchFolderTest::TearDown();
    }
    // Starts the program with the road's dialogs and sounds and the other overrides given.
    void start(ProgramOverrides overrides = {}) {
        overrides.dialogs = &dialogs;
        overrides.sound = &sound;
        program.emplace(overrides);
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window(ScreenId::Vych)));
    }
    static void write(const QString& name, const QByteArray& content) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    ScreenWindow& window() const { return program->window(screen); }
    ControlSet& controls() const { return program->screen(screen).controls(); }
    void click(std::string_view name) const { driver::click(window(), controls(), name); }
    void key(Qt::Key k) const {
        QTest::keyClick(window().windowHandle(), k);
        QCoreApplication::processEvents();
    }

    ScriptedDialogs dialogs;
    SilentSound sound;
    std::optional<Program> program;
    ScreenId screen = ScreenId::Vych; // the screen that controls(), click() and key() work on
};

} // namespace stolbik::testing
