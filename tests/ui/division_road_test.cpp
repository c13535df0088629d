// A child's whole division task through the real program: the parents' switch on, the division entry,
// a player and a level, New task, the quotient and the remainder written with the keyboard, a wrong
// answer with a wrong working line marked, the right answer, the coin's fall, Continue and the exit.
#include "ProgramRoad.h"
#include "screens/DelenLayout.h"
#include "screens/DivisionScreen.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

using namespace stolbik;

namespace {

class DivisionRoad : public stolbik::testing::ProgramRoad {
  protected:
    void start(bool division) {
        settings.division = division;
        ProgramRoad::start({.settings = &settings});
    }
    const DivisionScreen& delen() const { return dynamic_cast<const DivisionScreen&>(program->screen(ScreenId::Delen)); }
    void type(std::int32_t value) const {
        for (char c : std::to_string(value))
            key(Qt::Key(Qt::Key_0 + (c - '0')));
    }

    Settings settings;
};

TEST_F(DivisionRoad, SwitchedOffTheEntryIsShownButDoesNothing) {
    start(false);
    EXPECT_TRUE(controls().visible("ImDelen"));
    EXPECT_FALSE(controls().enabled("ImDelen"));
    click("ImDelen");
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(program->window(ScreenId::Delen).isVisible());
}

TEST_F(DivisionRoad, AWholeTaskWithTheKeyboardFromTheMenuToTheExit) {
    {
        QFile f("AD.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("20");
    }
    start(true);
    click("ImDelen");
    screen = ScreenId::Delen;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    EXPECT_FALSE(program->window(ScreenId::Vych).isVisible());
    EXPECT_EQ(window().windowTitle(), "Деление");

    click("ImA");
    EXPECT_EQ(controls().text("LBall"), " 20 ");
    click("bB999");
    key(Qt::Key_Return); // New task
    const DivisionTask task = delen().task();
    ASSERT_TRUE(task.onBoard());
    ASSERT_GT(task.remainder, 0) << "level 5 always leaves a remainder";

    // The quotient with its last digit wrong, the first working line wrong too: both are told.
    key(Qt::Key_Right);
    type(task.quotient / 10);
    type((task.quotient % 10 + 1) % 10);
    key(Qt::Key_Right);
    type(task.remainder);
    key(Qt::Key_Down);
    type(workingRows(task).front().value + 1);
    sound.played.clear();
    key(Qt::Key_Return);
    EXPECT_EQ(sound.played, std::vector<std::string>{"Sounds/boing.wav async"});
    EXPECT_EQ(delen().markedLine(), 0);

    // The working mended from the keyboard, every line of it: the first erased and written again, the
    // others written from where each line is written next.
    const std::vector<WorkingRow> lines = workingRows(task);
    for (int i = 0; i < lines.front().digits(); ++i)
        key(Qt::Key_Backspace);
    type(lines.front().value);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        key(Qt::Key_Down);
        type(lines[n].value);
    }
    // And the quotient with the mouse: its last cell, then confirmed with the keypad.
    const std::string lastCell = layout::quotientCell(digitCount(task.quotient));
    click(lastCell);
    click("Ik" + std::to_string(task.quotient % 10));
    click("ImVv");
    EXPECT_EQ(delen().phase(), Phase::Falling);
    EXPECT_TRUE(driver::waitFor([this] { return controls().visible("ImContin"); }));
    EXPECT_EQ(controls().text("LBall"), " 25 ");

    key(Qt::Key_Return); // Continue
    EXPECT_EQ(delen().phase(), Phase::Task);

    dialogs.answers = {true};
    click("Button1");
    EXPECT_TRUE(program->host().ended());
    QFile saved("AD.txt");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "25");
    QFile journal("journal.csv");
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(journal.readAll().contains(
        QByteArray(";A;:;5;") + QByteArray::number(task.dividend) + " : " + QByteArray::number(task.divisor) +
        ";" + QByteArray::number(task.quotient) + " ост. " + QByteArray::number(task.remainder) + ";1;0;"));
}

} // namespace
