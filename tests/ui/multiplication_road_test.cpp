// Multiplication in columns through the real program: switched on by "settings.ini" in the working
// folder, a whole task played with real pointer events and keys, with a wrong row on the way, the
// coin, the score file and the journal line; and the entry that stays off without a sound switch.
#include "ProgramRoad.h"
#include "screens/MultiplicationScreen.h"

#include <gtest/gtest.h>

#include <deque>

using namespace stolbik;

namespace {

struct Draws final : RandomSource {
    std::deque<int> values;
    void seedFromClock() override {}
    int next(int n) override {
        if (values.empty()) return 0;
        const int v = values.front() % n;
        values.pop_front();
        return v;
    }
};

class MultiplicationRoad : public stolbik::testing::ProgramRoad {
  protected:
    void start(const QByteArray& settings) {
        if (!settings.isNull()) write("settings.ini", settings);
        ProgramRoad::start({.random = &random});
    }
    // A row written with the mouse, lowest cell first: a click on the cell, a click on the key.
    void writeRow(const std::string& prefix, const std::string& digits, int lowest = 0) const {
        static const char* const codes[] = {"E", "D", "S", "T", "DT"};
        int column = lowest;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            click(prefix + codes[column++]);
            click(std::string("Ik") + *it);
        }
    }

    Draws random;
};

TEST_F(MultiplicationRoad, AWholeTaskWithTheSwitchOn) {
    write("AU.txt", "300");
    start("[Operations]\nMultiplication=true\n");
    click("ImUmn");
    screen = ScreenId::Umn;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window(ScreenId::Umn)));
    EXPECT_FALSE(program->window(ScreenId::Vych).isVisible());
    ASSERT_NE(dynamic_cast<MultiplicationScreen*>(&program->screen(ScreenId::Umn)), nullptr);

    click("ImA");
    EXPECT_EQ(controls().text("LBall"), " 300 ");
    click("bB999");
    random.values = {3, 7, 4, 0, 2, 5}; // 405 x 36
    click("ImZd");

    // The first row from the keyboard: the first arrow picks its units, each digit moves on to the left.
    key(Qt::Key_Left);
    for (const Qt::Key k : {Qt::Key_0, Qt::Key_2, Qt::Key_4}) // the carried 3 forgotten
        key(k);
    EXPECT_EQ(controls().text("LUm"), "2") << "4 x 6 = 24: the 2 is carried over the thousands";
    key(Qt::Key_2);
    EXPECT_EQ(controls().text("LSu1T") + controls().text("LSu1S") + controls().text("LSu1D") +
                  controls().text("LSu1E"),
              "2420");
    // Down to the second row, which starts in the tens.
    key(Qt::Key_Down);
    EXPECT_TRUE(controls().visible("ImT"));
    writeRow("LSu2", "1215", 1);
    writeRow("LSu", "14580"); // the right answer on wrong working
    key(Qt::Key_Return);
    EXPECT_TRUE(controls().visible("LOsh1")) << "the first row is marked wrong";
    EXPECT_FALSE(controls().visible("LOsh2"));
    EXPECT_EQ(sound.played.back(), "Sounds/boing.wav async");

    writeRow("LSu1", "2430");
    click("ImVv");
    EXPECT_FALSE(controls().visible("LOsh1"));
    EXPECT_EQ(sound.played.back(), "Sounds/Drum1.wav sync");
    ASSERT_TRUE(driver::waitFor([this] { return controls().visible("ImContin"); }));
    EXPECT_EQ(controls().text("LBall"), " 305 ");

    dialogs.answers = {true};
    click("Button1");
    EXPECT_TRUE(program->host().ended());
    EXPECT_EQ(read("AU.txt"), "305");
    EXPECT_TRUE(read("journal.csv").contains(";A;×;5;405 × 36;14580;1;0;"))
        << read("journal.csv").toStdString();
}

TEST_F(MultiplicationRoad, ClosingTheWindowSavesThePointsAsTheExitQuestionDoes) {
    start("[Operations]\nMultiplication=true\n");
    click("ImUmn");
    screen = ScreenId::Umn;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->window(ScreenId::Umn)));
    click("ImE");
    random.values = {3, 6, 1}; // 47 x 3
    click("bB9");
    click("ImZd");
    writeRow("LSu1", "141");
    click("ImVv");
    ASSERT_TRUE(driver::waitFor([this] { return controls().visible("ImContin"); }));
    program->window(ScreenId::Umn).close();
    EXPECT_TRUE(program->host().ended());
    EXPECT_EQ(read("EU.txt"), "1");
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(MultiplicationRoad, WithoutTheSwitchOrWithADamagedFileTheEntryStaysOff) {
    for (const QByteArray& settings :
         {QByteArray(), QByteArray("[Operations]\nMultiplication=false\n"),
          QByteArray("[Operations]\nMultiplication=perhaps\n"), QByteArray("[Sound]\nVolume=50\n")}) {
        SCOPED_TRACE(settings.toStdString());
        QFile::remove("settings.ini");
        start(settings);
        EXPECT_FALSE(controls().enabled("ImUmn"));
        click("ImUmn");
        EXPECT_TRUE(program->window(ScreenId::Vych).isVisible());
        EXPECT_FALSE(program->window(ScreenId::Umn).isVisible());
        EXPECT_EQ(dynamic_cast<MultiplicationScreen*>(&program->screen(ScreenId::Umn)), nullptr);
        program.reset();
    }
}

} // namespace
