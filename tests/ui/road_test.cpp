// A child's whole road on each column screen, through the real program with real pointer events:
// menu, player, level, New task, typing with marks, help, a wrong then a right answer, the coin's
// fall, Continue, and the exit question answered No and then Yes, with the score file checked.
#include "Driver.h"
#include "Fakes.h"
#include "app/Program.h"
#include "app/WindowHost.h"
#include "screens/ColumnScreen.h"
#include "screens/Layout.h"
#include "screens/ScreenList.h"

#include "ScratchFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using namespace stolbik;

namespace {

// Plays on one screen at a time: the helpers act on the one held in screen. The program is not
// started in SetUp, so that a test can first put score files in the folder.
class Road : public ScratchFolderTest {
  protected:
    void TearDown() override {
        // Destroyed before the base fixture leaves the folder, and before the dialogs and sound it
        // points to.
        program.reset();
        ScratchFolderTest::TearDown();
    }

    void start(bool realDialogs = false) {
        // A null pointer in place of the dialogs leaves the program with its own message boxes;
        // the sound is replaced in both cases.
        program.emplace(ProgramOverrides{realDialogs ? nullptr : &dialogs, &sound});
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window(ScreenId::Vych)));
    }
    // To be called after the click that changes the screen, because that click still belongs to
    // the old one.
    void on(ScreenId id) { screen = id; }
    ControlSet& controls() const { return program->screen(screen).controls(); }
    const ExerciseState& state() const {
        // A cast to a reference throws if the current screen is not a ColumnScreen, so a test
        // cannot go on with the wrong state.
        return dynamic_cast<ColumnScreen&>(program->screen(screen)).state();
    }
    void click(std::string_view name) const { driver::click(program->window(screen), controls(), name); }
    void typeDigit(int column, int digit) const {
        driver::typeDigit(program->window(screen), controls(), column, digit);
    }
    void typeNumber(int value) const { driver::typeNumber(program->window(screen), controls(), value); }
    bool visible(ScreenId id) const { return program->window(id).isVisible(); }

    static void write(const QString& name, const QByteArray& content) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    // Types the task's result with the units wrong first: the boing, and nothing else changes; then
    // the right units digit. Leaves the answer unconfirmed-right: the caller confirms.
    void answerWrongThenRight() {
        const int expected = state().expectedResult;
        const int units = expected % 10;
        typeNumber(expected);
        // With 42 expected, the units 2 become 3 and 43 is confirmed. The remainder keeps it one
        // digit: for 49 the 9 becomes 0, giving 40, which is wrong as well.
        typeDigit(0, (units + 1) % 10);
        // Forgets earlier sounds, so the comparison below sees only what the confirmation plays.
        sound.played.clear();
        click("ImVv");
        EXPECT_EQ(sound.played, std::vector<std::string>{"Sounds/boing.wav async"});
        EXPECT_TRUE(controls().enabled("ImVv")) << "a wrong answer can be corrected";
        EXPECT_FALSE(controls().visible("ImContin"));
        typeDigit(0, units);
    }

    // Expects a right answer to have been confirmed already. Waiting runs the event loop, which
    // drives the coin's timer, until the fall brings up Continue.
    void fallToTheEnd() {
        EXPECT_TRUE(driver::waitFor([this] { return controls().visible("ImContin"); }))
            << "the coin's fall ends with Continue";
        EXPECT_TRUE(controls().visible("ImDwn"));
    }

    void exitNoThenYes(const char* scoreFile, const QByteArray& score) {
        // Taken in order: No for the first click, Yes for the second. The questions are compared
        // after the first click, when exactly one must have been asked.
        dialogs.answers = {false, true};
        click("Button1");
        ASSERT_EQ(dialogs.questions, std::vector<std::string>{"РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?"});
        EXPECT_EQ(read(scoreFile), score) << "saved whatever the answer";
        EXPECT_TRUE(visible(screen)) << "No keeps the screen";
        EXPECT_FALSE(program->host().ended());

        click("Button1");
        EXPECT_EQ(read(scoreFile), score);
        EXPECT_TRUE(program->host().ended());
        for (ScreenId id : {ScreenId::Vych, ScreenId::Sum, ScreenId::Umn})
            EXPECT_FALSE(visible(id));
        EXPECT_TRUE(dialogs.errors.empty());
    }

    ScriptedDialogs dialogs;
    SilentSound sound;
    std::optional<Program> program;
    ScreenId screen = ScreenId::Vych;
};

} // namespace

TEST_F(Road, SubtractionFromMenuToExit) {
    // The line end after the number must not disturb reading. The other player's file below holds
    // a different score, to show that this road neither uses nor changes it.
    write("AV.txt", "7\r\n");
    write("EV.txt", "99");
    start();
    EXPECT_FALSE(visible(ScreenId::Sum));
    EXPECT_FALSE(visible(ScreenId::Umn));

    click("ImMin");
    EXPECT_TRUE(controls().visible("ImA"));
    EXPECT_FALSE(controls().visible("ImSum"));
    click("ImA");
    EXPECT_FALSE(controls().visible("ImE"));
    EXPECT_FALSE(controls().enabled("ImA"));
    EXPECT_EQ(controls().text("LBall"), " 7 ");
    EXPECT_TRUE(controls().visible(name::ResultLine));

    click("bB993");
    EXPECT_EQ(state().level, 3);
    EXPECT_TRUE(controls().visible("Im3Rub"));

    click("ImZd");
    ASSERT_TRUE(controls().enabled("Ik5"));
    ASSERT_GT(state().firstNumber, 0);
    // The task is drawn at random, so what to expect is always worked out from the state and never
    // written as fixed numbers.
    EXPECT_EQ(state().expectedResult, state().firstNumber - state().secondNumber);

    // the borrow mark stands over the tens as soon as the units need a borrow
    const bool borrow = state().firstDigit[0] < state().secondDigit[0];
    // The 0 need not be the right digit. The mark is expected from the task alone: in 52 - 17 the
    // units 2 < 7 need a borrow, in 57 - 12 they do not.
    typeDigit(0, 0);
    EXPECT_EQ(controls().visible("LUm"), borrow);
    if (borrow) {
        EXPECT_EQ(controls().at("LUm").rect.left, 632);
    }

    click("ImHalp");
    EXPECT_TRUE(controls().visible("LbHelp"));
    EXPECT_NE(controls().text("LbHelp").find(std::to_string(state().firstNumber)), std::string::npos);

    answerWrongThenRight();
    click("ImVv");
    EXPECT_FALSE(controls().enabled("Ik5")) << "the keypad is off after a right answer";
    fallToTheEnd();
    // 7 + 3 = 10: neither the wrong attempt nor the help line shown before has cost anything.
    EXPECT_EQ(controls().text("LBall"), " 10 ") << "7 and the 3 points of the level; help is free here";

    click("ImContin");
    EXPECT_FALSE(controls().visible("ImContin"));
    EXPECT_TRUE(controls().enabled("Ik5"));

    exitNoThenYes("AV.txt", "10");
    EXPECT_EQ(read("EV.txt"), "99");
}

TEST_F(Road, AdditionFromMenuToExit) {
    // A score may be negative, and has to be shown, added to and saved with its sign.
    write("ES.txt", "-4");
    write("AS.txt", "5");
    start();
    click("ImSum");
    EXPECT_FALSE(visible(ScreenId::Vych));
    // Pointer events need a window that is really on the screen, so the test waits for the new one
    // before using it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window(ScreenId::Sum)));
    on(ScreenId::Sum);

    click("ImE");
    EXPECT_FALSE(controls().visible("ImA"));
    EXPECT_EQ(controls().text("LBall"), " -4 ");

    click("bB99");
    EXPECT_EQ(state().level, 2);
    click("ImZd");
    ASSERT_TRUE(controls().enabled("Ik5"));
    EXPECT_EQ(state().expectedResult, state().firstNumber + state().secondNumber);

    // the first task with the help line shown: the coin falls but brings no points
    click("ImHalp");
    // Units that add up to more than 9 carry: 27 + 15 gives 7 + 5 = 12, so the mark shows; 21 + 15
    // gives 6, so it does not.
    const bool carry = state().firstDigit[0] + state().secondDigit[0] > 9;
    typeDigit(0, 0);
    EXPECT_EQ(controls().visible("LUm"), carry);
    typeNumber(state().expectedResult);
    click("ImVv");
    fallToTheEnd();
    // Unlike in subtraction, help costs the points here: the score is still -4 after a right
    // answer.
    EXPECT_EQ(controls().text("LBall"), " -4 ");

    // Continue, and the second task without help
    click("ImContin");
    ASSERT_TRUE(controls().enabled("Ik5"));
    EXPECT_FALSE(controls().visible("LbHelp"));
    answerWrongThenRight();
    click("ImVv");
    fallToTheEnd();
    // -4 + 2 = -2: the help used in the first task no longer counts, and the wrong attempt takes
    // nothing off.
    EXPECT_EQ(controls().text("LBall"), " -2 ");

    exitNoThenYes("ES.txt", "-2");
    EXPECT_EQ(read("AS.txt"), "5");
}

TEST_F(Road, TheCoinGoesOnFallingBehindTheExitQuestion) {
    start(true);
    click("ImMin");
    click("ImE");
    click("ImZd");
    typeNumber(state().expectedResult);
    click("ImVv");
    // Makes sure the coin is still in the air, or the test would prove nothing about falling
    // behind the box.
    ASSERT_FALSE(controls().visible("ImContin"));

    bool landedBehindTheBox = false;
    // Set up before the click on Button1, which does not return while the box is open. For the
    // same reason the local flag may be captured by reference.
    QTimer::singleShot(0, [this, &landedBehindTheBox] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // Waits inside the box's event loop: the coin can land only if its timer goes on while the
        // box is up.
        landedBehindTheBox = driver::waitFor([this] { return controls().visible("ImContin"); });
        QTest::keyClick(box, Qt::Key_Escape);
    });
    click("Button1");
    EXPECT_TRUE(landedBehindTheBox);
    EXPECT_FALSE(program->host().ended()) << "Escape is No";
    // No keeps the program open but the score is saved all the same: the one point of a task with
    // no level chosen.
    EXPECT_EQ(read("EV.txt"), "1");
}
