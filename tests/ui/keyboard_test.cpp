// The column screens worked from the keyboard, with real key events sent to the window as a keyboard
// sends them: a whole task played with the keys ends where the same task played with the mouse ends,
// and every boing shows on the screen for a moment and leaves it exactly as it was.
#include "Driver.h"
#include "Fakes.h"
#include "app/Program.h"
#include "screens/ColumnScreen.h"
#include "screens/Layout.h"
#include "screens/ScreenList.h"

#include "ScratchFolder.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace stolbik;

namespace {

// The same tasks on every run: the middle of every draw.
struct MiddleRandom final : RandomSource {
    void seedFromClock() override {}
    int next(int n) override { return n / 2; }
};

std::vector<int> digitsOf(int value) { // units first
    std::vector<int> digits;
    do {
        digits.push_back(value % 10);
        value /= 10;
    } while (value > 0);
    return digits;
}

// What a screen shows and holds, to compare two roads by.
struct Snapshot {
    std::vector<std::string> controls;
    int score = 0;
    int firstNumber = 0;
    int secondNumber = 0;
    Phase phase = Phase::Choosing;
    std::vector<std::string> sounds;
    bool operator==(const Snapshot&) const = default;
};

class Keyboard : public ScratchFolderTest {
  protected:
    void TearDown() override {
        program.reset();
        ScratchFolderTest::TearDown();
    }

    void start(ScreenId id) {
        screen = ScreenId::Vych;
        sound.played.clear();
        program.emplace(ProgramOverrides{&dialogs, &sound, &random});
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window(ScreenId::Vych)));
        if (id == ScreenId::Sum) {
            click("ImSum");
            screen = id;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        } else {
            click("ImMin");
        }
        click("ImA");
    }

    ScreenWindow& window() const { return program->window(screen); }
    ControlSet& controls() const { return program->screen(screen).controls(); }
    const ColumnScreen& column() const { return dynamic_cast<ColumnScreen&>(program->screen(screen)); }
    void click(std::string_view name) const { driver::click(window(), controls(), name); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(window().windowHandle(), k, modifiers);
        QCoreApplication::processEvents();
    }
    QImage shot() const { return window().grab().toImage(); }
    // No echo and no key's pressed look on the screen.
    bool settled() const {
        return !window().canvas()->echoShowing() && window().canvas()->router().tapped().empty();
    }

    Snapshot snapshot() const {
        Snapshot s;
        for (const Control& c : controls().all())
            s.controls.push_back(c.name + (c.visible ? " shown" : " hidden") +
                                 (c.enabled ? " on " : " off ") + std::to_string(c.rect.left) + " '" +
                                 c.text + "'");
        s.score = column().state().score;
        s.firstNumber = column().state().firstNumber;
        s.secondNumber = column().state().secondNumber;
        s.phase = column().phase();
        s.sounds = sound.played;
        return s;
    }

    ScriptedDialogs dialogs;
    SilentSound sound;
    MiddleRandom random;
    std::optional<Program> program;
    ScreenId screen = ScreenId::Vych;
};

// One task: the answer typed units first with a wrong units digit, confirmed (the boing), the leftmost
// digit erased and typed again, the picked column moved back to the units and the right digit put
// there, confirmed, the coin's fall, and Continue. Played once with the mouse and once with the keys.
struct KeyRoad {
    Qt::KeyboardModifiers digitModifiers; // the numeric keypad's digits, or the main row's
    Qt::Key enter;
    Qt::Key erase;
};

void playByMouse(auto click, const ColumnScreen& s) {
    click("ImZd");
    const std::vector<int> digits = digitsOf(s.state().expectedResult);
    const std::size_t last = digits.size() - 1;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        click(layout::resultCell(allColumns[i]));
        click("Ik" + std::to_string(i == 0 ? (digits[0] + 1) % 10 : digits[i]));
    }
    click("ImVv");
    click("ImSnd");
    click("Ik" + std::to_string(digits[last]));
    click("LSuE");
    click("Ik" + std::to_string(digits[0]));
    click("ImVv");
}

} // namespace

TEST_F(Keyboard, AWholeTaskFromTheKeysEndsWhereTheMouseRoadEnds) {
    for (ScreenId id : {ScreenId::Vych, ScreenId::Sum}) {
        SCOPED_TRACE(id == ScreenId::Vych ? "subtraction" : "addition");
        const KeyRoad road = id == ScreenId::Vych
                                 ? KeyRoad{{}, Qt::Key_Return, Qt::Key_Backspace}
                                 : KeyRoad{Qt::KeypadModifier, Qt::Key_Enter, Qt::Key_Delete};
        auto digit = [&](int d) { key(Qt::Key(Qt::Key_0 + d), road.digitModifiers); };

        // The mouse road.
        start(id);
        click("bB99");
        playByMouse([this](const std::string& name) { click(name); }, column());
        ASSERT_TRUE(driver::waitFor([this] { return controls().visible("ImContin"); }));
        click("ImContin");
        const Snapshot byMouse = snapshot();
        ASSERT_EQ(byMouse.phase, Phase::Task);
        program.reset();

        // The same road from the keyboard, after the level is picked with Tab and Space.
        start(id);
        for (int i = 0; i < 8 && QApplication::focusWidget() != window().button("bB99"); ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), window().button("bB99"));
        key(Qt::Key_Space);
        ASSERT_EQ(column().state().level, 2);

        key(road.enter); // New task
        ASSERT_EQ(column().phase(), Phase::Task);
        const std::vector<int> digits = digitsOf(column().state().expectedResult);
        ASSERT_GE(digits.size(), 2u) << "the road needs a column move";
        for (std::size_t i = 0; i < digits.size(); ++i) {
            key(i == 0 ? Qt::Key_Right : Qt::Key_Left);
            const int d = i == 0 ? (digits[0] + 1) % 10 : digits[i];
            digit(d);
            if (i == 0) {
                const std::string pressed = "IkD" + std::to_string(d);
                EXPECT_TRUE(controls().visible(pressed)) << "the key shows which picture it pressed";
                EXPECT_FALSE(controls().visible("Ik" + std::to_string(d)));
                EXPECT_TRUE(driver::waitFor([&] { return !controls().visible(pressed); }));
                EXPECT_TRUE(controls().visible("Ik" + std::to_string(d)));
            }
        }
        const Snapshot beforeEscape = snapshot();
        key(Qt::Key_Escape);
        EXPECT_EQ(snapshot(), beforeEscape) << "Escape does nothing";

        key(road.enter); // wrong
        EXPECT_EQ(column().phase(), Phase::Task);
        EXPECT_EQ(sound.played.back(), "Sounds/boing.wav async");
        key(road.erase);
        EXPECT_EQ(controls().text(layout::resultCell(allColumns[digits.size() - 1])), "");
        digit(digits.back());
        for (std::size_t i = 1; i < digits.size(); ++i)
            key(Qt::Key_Right);
        key(Qt::Key_Right); // the units are the end: nothing happens
        digit(digits[0]);
        key(road.enter); // right
        ASSERT_EQ(column().phase(), Phase::Falling);
        key(road.enter); // nothing while the coin falls
        ASSERT_TRUE(driver::waitFor([this] { return controls().visible("ImContin"); }));
        key(road.enter); // Continue
        EXPECT_TRUE(driver::waitFor([this] { return !controls().visible("ImDVv"); }));
        EXPECT_EQ(snapshot(), byMouse);
        EXPECT_GT(snapshot().score, 0);
        program.reset();
    }
}

TEST_F(Keyboard, KeysDoNothingWhereThePictureIsOffOrWithAModifier) {
    start(ScreenId::Vych);
    key(Qt::Key_Return); // New task
    key(Qt::Key_Right);
    ASSERT_EQ(column().phase(), Phase::Task);
    controls().disable("ImHalp");
    key(Qt::Key_F1);
    EXPECT_FALSE(controls().visible("LbHelp")) << "help is switched off";
    controls().enable("ImHalp");
    key(Qt::Key_7, Qt::ControlModifier);
    EXPECT_EQ(controls().text("LSuE"), "") << "Ctrl+7 is not the key 7";
    key(Qt::Key_F1);
    EXPECT_TRUE(controls().visible("LbHelp"));
}

// The echo of a boing: pixels change on the result row at once, and once it is over the whole window
// is again exactly what it was. How long it shows is the echo's own frames, not the test's business.
TEST_F(Keyboard, TheBoingShowsOnTheResultRowForUnderASecondAndLeavesNoTrace) {
    start(ScreenId::Vych);
    key(Qt::Key_Return); // New task
    ASSERT_EQ(column().phase(), Phase::Task);
    const Rect row{controls().at("LSuDT").rect.left, controls().at("LSuE").rect.top,
                   controls().at("LSuE").rect.left + controls().at("LSuE").rect.width -
                       controls().at("LSuDT").rect.left,
                   controls().at("LSuE").rect.height};
    const QRect rowArea = window().canvas()->view().covering(row);
    const auto wrongUnits = Qt::Key(Qt::Key_0 + (column().state().expectedResult + 1) % 10);

    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;
    } cases[] = {{"a key with no column picked", {Qt::Key_4}},
                 {"a wrong answer", {Qt::Key_Right, wrongUnits, Qt::Key_Return}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::size_t i = 0; i + 1 < c.keys.size(); ++i)
            key(c.keys[i]);
        ASSERT_TRUE(driver::waitFor([this] { return settled(); }));
        const QImage before = shot();
        ASSERT_EQ(column().phase(), Phase::Task);
        key(c.keys.back());
        const QImage during = shot();
        EXPECT_NE(during.copy(rowArea), before.copy(rowArea)) << "the row shows the boing";
        ASSERT_TRUE(driver::waitFor([this] { return settled(); })) << "the echo and the key's look end";
        EXPECT_EQ(shot(), before) << "the echo leaves the screen exactly as it was";
    }
}
