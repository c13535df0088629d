/*
 * Plays whole tasks on the subtraction and addition screens: draw, typing, check, falling coin,
 * reward and Continue. The random draws are scripted, so each task and its answer are known
 * beforehand, and ticks are sent by hand instead of by a clock. The two screens share one road but
 * differ in the order of some steps, in when the level buttons come back and in what help costs,
 * so many tests run the same body for both and branch on the id. Callbacks inside the first draw
 * and the sound show states that are gone again when the click returns. The last tests cover the
 * keyboard and the visual echo of a wrong press.
 */
#include "ScreenRig.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stolbik;
using stolbik::testing::ScreenRig;

namespace {

// Stops at the first control that is off; an empty list counts as all enabled.
bool allEnabled(const ControlSet& c, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (!c.enabled(n)) return false;
    return true;
}

// This is not the opposite of allEnabled: when some of the names are on and others off, both
// return false, so a half-switched group fails either check.
bool noneEnabled(const ControlSet& c, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (c.enabled(n)) return false;
    return true;
}

// Level 1's task whose answer is 5: 12 - 7, or 2 + 3.
void drawFive(ScreenRig& rig, ScreenId id) {
    // Subtraction takes the first draw as the units of a number in the tens and adds 1 to the
    // second: 2 and 6 make 12 - 7. Addition adds 1 to both: 1 and 2 make 2 + 3.
    if (id == ScreenId::Vych)
        rig.draws({2, 6});
    else
        rig.draws({1, 2});
}

} // namespace

TEST(TaskRoad, OneSubtractionTaskFromMenuToContinue) {
    ScreenRig rig;
    ColumnScreen& s = rig.open(ScreenId::Vych);
    const ControlSet& c = s.controls();
    // With auto this is a std::initializer_list, which the two helpers take as it is; its strings
    // stay valid as long as levels itself.
    const auto levels = {"bB9", "bB99", "bB993", "bB994", "bB999"};

    rig.draws({2, 6}); // level 1: 12 - 7
    s.click("ImZd");
    // The limits asked for, in order of drawing. A limit of 9 allows draws up to 8, which the
    // second task below uses for 18 - 1.
    EXPECT_EQ(rig.random.ranges, (std::vector<int>{9, 8}));
    EXPECT_EQ(c.text("LS1E"), "2");
    EXPECT_EQ(c.text("LS1D"), "1");
    EXPECT_EQ(c.text("LS2E"), "7");
    // A number of one digit leaves its tens cell empty and does not show a 0.
    EXPECT_EQ(c.text("LS2D"), "");
    EXPECT_EQ(s.state().expectedResult, 5);
    EXPECT_TRUE(c.visible("ImZd"));
    EXPECT_FALSE(c.enabled("ImZd"));
    EXPECT_TRUE(noneEnabled(c, levels));
    EXPECT_TRUE(allEnabled(c, {"Ik0", "Ik9", "ImVv", "ImSnd", "ImHalp"}));

    s.click("Ik5"); // no column picked yet
    EXPECT_EQ(rig.sound.played.back(), Sound::Wrong);
    s.click("LSuE");
    s.click("Ik4");
    EXPECT_TRUE(c.visible("LUm"));
    EXPECT_EQ(c.at("LUm").rect.left, 632);
    s.click("ImVv"); // wrong, any number of times
    s.click("ImVv");
    // One from the digit typed without a column and two from the wrong checks.
    EXPECT_EQ(rig.sound.count(Sound::Wrong), 3);
    // Each wrong check stops the timer, which makes two calls; the rejected digit did not touch
    // it.
    EXPECT_EQ(rig.vychTimer.calls, (std::vector<std::string>{"stop", "stop"}));
    EXPECT_EQ(s.state().score, 0);
    // A wrong check keeps what was typed and the picked column, so the next digit simply replaces
    // the 4.
    EXPECT_EQ(c.text("LSuE"), "4");

    s.click("Ik5");
    s.click("ImVv");
    EXPECT_EQ(rig.sound.played.back(), Sound::Right);
    EXPECT_TRUE(rig.vychTimer.on);
    EXPECT_EQ(s.state().score, 1);
    EXPECT_EQ(c.text("LBall"), " 0 ") << "the points show when the coin is in the chest";
    EXPECT_TRUE(allEnabled(c, levels)) << "the level buttons come back with the right answer";
    EXPECT_TRUE(noneEnabled(c, {"Ik0", "Ik5", "ImVv", "ImSnd", "ImHalp"}));
    EXPECT_FALSE(c.visible("ImT"));
    EXPECT_TRUE(c.visible("ImR1"));
    EXPECT_EQ(c.at("ImR1").rect.left, 324);
    EXPECT_EQ(c.at("ImR1").rect.top, 0);
    EXPECT_EQ(s.state().flagD, 1) << "the units borrow lasts until the next task";

    // The same 85 ticks as level 1 in the table of the fall. Continue and the label's new score
    // appear only when they are over.
    EXPECT_EQ(rig.fall(ScreenId::Vych), 85);
    EXPECT_TRUE(c.visible("ImContin") && c.visible("ImDwn"));
    EXPECT_EQ(c.text("LBall"), " 1 ");
    EXPECT_FALSE(s.coinFalling());

    // The first draw gives the units, 8, and the second plus 1 gives 1, so the next answer is 17.
    rig.draws({8, 0}); // 18 - 1
    s.click("ImContin");
    EXPECT_FALSE(c.visible("ImContin") || c.visible("ImDwn") || c.visible("LUm"));
    EXPECT_EQ(s.state().flagD, 0);
    // Continue goes straight to the next task without another click on ImZd, which therefore stays
    // off.
    EXPECT_EQ(s.state().expectedResult, 17);
    EXPECT_TRUE(noneEnabled(c, levels));
    EXPECT_TRUE(allEnabled(c, {"Ik0", "ImVv", "ImHalp"}));
    EXPECT_FALSE(c.enabled("ImZd"));
}

TEST(TaskRoad, OneAdditionTaskFromPlayerToContinue) {
    ScreenRig rig;
    rig.scores.files["AS.txt"] = 5;
    ColumnScreen& s = rig.open(ScreenId::Sum);
    const ControlSet& c = s.controls();
    const auto levels = {"bB9", "bB99", "bB999"};

    rig.draws({6, 7}); // level 1: 7 + 8
    s.click("ImZd");
    EXPECT_EQ(rig.random.ranges, (std::vector<int>{8, 8}));
    EXPECT_EQ(c.text("LS1E"), "7");
    EXPECT_EQ(c.text("LS2E"), "8");
    s.click("LSuE");
    s.click("Ik5");
    EXPECT_EQ(c.at("LUm").rect.left, 944);
    s.click("LSuD");
    s.click("Ik1");
    // Typing the units of 15 first and the tens afterwards uses the carry up. With the tens first
    // it is left over, as a later test shows.
    EXPECT_EQ(s.state().flagD, 0);
    s.click("ImVv");
    EXPECT_EQ(rig.sound.played.back(), Sound::Right);
    // The stored 5 plus the one point of level 1.
    EXPECT_EQ(s.state().score, 6);
    EXPECT_TRUE(noneEnabled(c, levels)) << "the level buttons wait for the end of the fall";
    EXPECT_TRUE(c.visible("ImR1"));
    EXPECT_EQ(c.at("ImR1").rect.left, 1130);

    // The fall ends on tick 91 on this screen, so after 90 nothing may have come back yet; the
    // single tick below finishes it.
    for (int i = 0; i < 90; ++i)
        s.tick();
    EXPECT_TRUE(noneEnabled(c, levels));
    EXPECT_FALSE(c.visible("ImContin"));
    s.tick();
    EXPECT_FALSE(rig.sumTimer.on);
    EXPECT_TRUE(allEnabled(c, levels));
    EXPECT_TRUE(c.visible("ImContin") && c.visible("ImDwn"));
    EXPECT_EQ(c.text("LBall"), " 6 ");

    // Switches to three-digit tasks, worth 5 points: the score goes from 6 to 11.
    s.click("bB999");
    // Drawn units first, then tens, then hundreds, with 1 added to the hundreds only: 1, 2, 3 give
    // 421 and 4, 5, 6 give 754.
    rig.draws({1, 2, 3, 4, 5, 6}); // 421 + 754
    s.click("ImContin");
    EXPECT_EQ(s.state().firstNumber, 421);
    EXPECT_EQ(s.state().secondNumber, 754);
    EXPECT_EQ(rig.solve(ScreenId::Sum), 91);
    EXPECT_EQ(s.state().score, 11);
    EXPECT_EQ(c.text("LBall"), " 11 ");
    // At 11 points the label has moved to the two-digit place; the choice of player with 123
    // points puts it at 1110, and -3 leaves it at 1163.
    EXPECT_EQ(c.at("LBall").rect.left, 1149);
}

// The digits are held by the screen as they were typed: what the result cells show meanwhile is neither
// judged nor written down.
TEST(TaskRoad, TheAnswerIsWhatTheChildTypedWhateverTheCellsShow) {
    for (ScreenId id : {ScreenId::Vych, ScreenId::Sum}) {
        SCOPED_TRACE(id == ScreenId::Vych ? "subtraction" : "addition");
        ScreenRig rig;
        ColumnScreen& s = rig.open(id);
        drawFive(rig, id);
        s.click("ImZd");
        s.click("LSuE");
        s.click("Ik4");
        // Writes to the cell past the keypad, so it reads like the right answer while the screen
        // still holds the typed 4.
        s.controls().setText("LSuE", "5");
        s.click("ImVv");
        EXPECT_EQ(rig.sound.played.back(), Sound::Wrong) << "4 was typed";
        EXPECT_EQ(s.state().enteredResult, 4);
        s.click("Ik5");
        s.controls().setText("LSuE", "");
        // If the cells were read, the result would be 90; the screen holds only the 5 typed in the
        // units.
        s.controls().setText("LSuD", "9");
        s.click("ImVv");
        EXPECT_EQ(rig.sound.played.back(), Sound::Right) << "5 was typed";
        EXPECT_EQ(s.state().enteredResult, 5);
    }
}

TEST(TaskRoad, StrayClicksAndTicksChangeNothing) {
    ScreenRig rig;
    ColumnScreen& s = rig.open(ScreenId::Vych);
    // Taken with a player chosen but no task drawn, so the digits, the check, help and Continue
    // all have nothing to work on, and the tick meets no falling coin.
    const std::uint64_t before = s.controls().revision();
    for (const char* name : {"Ik5", "ImVv", "ImSnd", "ImHalp", "ImContin", "IkD5", "LbHelp", "Unknown"})
        s.click(name);
    s.tick();
    EXPECT_EQ(s.controls().revision(), before);
    EXPECT_TRUE(rig.sound.played.empty());
    EXPECT_TRUE(rig.random.ranges.empty());
}

// The order of each flow's steps, seen from inside it: the first draw of the task and the right-answer sound.
TEST(TaskFlowOrder, ContinueOfTheTwinsRunsItsStepsInItsOwnOrder) {
    for (ScreenId id : {ScreenId::Sum, ScreenId::Vych}) {
        ScreenRig rig;
        ColumnScreen& s = rig.open(id);
        rig.draws({0, 0});
        s.click("ImZd");
        // Help is used in the first task so that helpUsed is 1 when Continue starts; otherwise the
        // moment of its clearing could not be seen.
        s.click("ImHalp");
        rig.solve(id);
        struct {
            bool levelsEnabled, continueShown, keypadEnabled;
            std::uint8_t helpUsed;
        } atDraw{};
        // Called from inside the first draw of the next task. It copies the state as it is halfway
        // through Continue and then removes itself, so the second draw cannot overwrite the copy.
        rig.random.onNext = [&] {
            atDraw = {s.controls().enabled("bB9"), s.controls().visible("ImContin"),
                      s.controls().enabled("Ik0"), s.state().helpUsed};
            rig.random.onNext = nullptr;
        };
        rig.draws({0, 0});
        s.click("ImContin");
        const bool sum = id == ScreenId::Sum;
        // Addition has switched the level buttons off before it draws; subtraction still has them
        // on at this point and switches them off later. Both end with them off, as the last check
        // of the loop shows.
        EXPECT_EQ(atDraw.levelsEnabled, !sum) << "subtraction disables the level buttons last";
        EXPECT_EQ(atDraw.helpUsed, sum ? 0 : 1) << "subtraction clears HelpUsed near the end";
        EXPECT_TRUE(atDraw.continueShown);
        // On both screens the keypad is still off during the draw, unlike with ImZd, where the
        // next test finds it already on.
        EXPECT_FALSE(atDraw.keypadEnabled);
        EXPECT_EQ(s.state().helpUsed, 0);
        EXPECT_FALSE(s.controls().enabled("bB9"));
    }
}

TEST(TaskFlowOrder, NewTaskSwitchesTheButtonsBeforeItDraws) {
    for (ScreenId id : {ScreenId::Sum, ScreenId::Vych}) {
        ScreenRig rig;
        ColumnScreen& s = rig.open(id);
        // The checks sit in a callback, so without this flag the test would pass even if no number
        // were drawn.
        bool checked = false;
        rig.random.onNext = [&] {
            const ControlSet& c = s.controls();
            EXPECT_FALSE(c.enabled("bB9") || c.enabled("bB999") || c.enabled("ImZd"));
            EXPECT_TRUE(c.enabled("Ik0") && c.enabled("ImHalp"));
            EXPECT_EQ(c.text("LSuE"), "") << "ClearEntry comes before the draws";
            checked = true;
            rig.random.onNext = nullptr;
        };
        rig.draws({0, 0});
        s.click("ImZd");
        EXPECT_TRUE(checked);
    }
}

TEST(TaskFlowOrder, RightAnswerSoundComesBeforeTheCoinAndOnAdditionBeforeThePoints) {
    for (ScreenId id : {ScreenId::Sum, ScreenId::Vych}) {
        ScreenRig rig;
        rig.scores.files = {{"AS.txt", 40}, {"AV.txt", 40}};
        ColumnScreen& s = rig.open(id);
        rig.draws({0, 0});
        s.click("ImZd");
        ScreenRig::type(s, s.state().expectedResult);
        bool checked = false;
        rig.sound.onPlay = [&](Sound sound) {
            // Other sounds are ignored, so the checks below describe only the moment of the right
            // answer.
            if (sound != Sound::Right) return;
            const ControlSet& c = s.controls();
            // The timer already runs when the sound plays, though the coin is not yet visible.
            EXPECT_TRUE(rig.timer(id).on);
            EXPECT_FALSE(c.visible("ImT"));
            EXPECT_FALSE(c.enabled("ImVv"));
            EXPECT_TRUE(c.enabled("Ik0")) << "the keypad goes after the sound";
            EXPECT_FALSE(c.visible("ImR1")) << "the coin shows after the sound";
            // Subtraction gives the level buttons back before the sound; addition keeps them off
            // until the coin has landed.
            EXPECT_EQ(c.enabled("bB9"), id == ScreenId::Vych);
            // Read during the sound, the score is still the loaded 40; the point is there once the
            // click returns.
            EXPECT_EQ(s.state().score, 40);
            checked = true;
        };
        s.click("ImVv");
        EXPECT_TRUE(checked);
        EXPECT_EQ(s.state().score, 41);
        EXPECT_FALSE(s.controls().enabled("Ik0"));
    }
}

TEST(HelpLine, ShowsTheEquationAndCostsThePointsOnlyOnTheAdditionScreen) {
    const struct {
        ScreenId screen;
        std::initializer_list<int> draws;
        const char* text;
        // Both start from 30. After help, addition gives nothing for the right answer, while
        // subtraction still gives its one point.
        std::int32_t scoreAfter;
        int endTick;
    } cases[] = {
        {ScreenId::Sum, {6, 5}, "  7 + 6 = 13", 30, 91},
        {ScreenId::Vych, {2, 6}, "  12 - 7 = 5", 31, 85},
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        rig.scores.files = {{"AS.txt", 30}, {"AV.txt", 30}};
        ColumnScreen& s = rig.open(c.screen);
        rig.draws(c.draws);
        s.click("ImZd");
        s.click("ImHalp");
        // A second press changes nothing more: the text is not added twice and helpUsed stays at
        // 1.
        s.click("ImHalp");
        EXPECT_TRUE(s.controls().visible("LbHelp"));
        EXPECT_EQ(s.controls().text("LbHelp"), c.text);
        EXPECT_EQ(s.state().helpUsed, 1);
        ScreenRig::type(s, s.state().expectedResult);
        s.click("ImVv");
        EXPECT_EQ(rig.sound.played.back(), Sound::RightAfterHelp);
        EXPECT_EQ(s.state().score, c.scoreAfter);
        // After help the coin is seen up to tick 10, at top 50, and is gone from tick 11 on.
        for (int tick = 1; tick <= 11; ++tick) {
            s.tick();
            EXPECT_EQ(s.controls().visible("ImR1"), tick < 11) << tick;
        }
        // The coin vanishes early but the fall keeps its full length: fall returns the ticks still
        // needed, 80 on addition and 74 on subtraction, and the 11 above make 91 and 85.
        EXPECT_EQ(rig.fall(c.screen) + 11, c.endTick);
        EXPECT_TRUE(s.controls().visible("LbHelp")) << "the help line stays until the next task";
        rig.draws(c.draws);
        s.click("ImContin");
        EXPECT_FALSE(s.controls().visible("LbHelp"));
    }
}

TEST(RevealBoardOnTheScreen, SquaresGoWithTheAnswerAndTheDrumSoundsOnceAtTheEndOf180) {
    const struct {
        std::int32_t stored;
        const char* level;
        // Zeros to script for one task: two for the one-digit level and five for the three-digit
        // one, where they give 100 - 0.
        int draws;
        std::int32_t after;
        bool lastSquareGone;
        // The drum needs a score of exactly 180. 175 + 5 and 179 + 1 reach it; 178 + 5 = 183
        // uncovers the last square but jumps over it, so no drum sounds.
        int drums;
    } cases[] = {
        {175, "bB999", 5, 180, true, 1}, // 100 - 0 at level 5 is worth 5
        {178, "bB999", 5, 183, true, 0},
        {179, "bB9", 2, 180, true, 1},
        {8, "bB999", 5, 13, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ScreenRig rig;
        rig.scores.files["AV.txt"] = c.stored;
        ColumnScreen& s = rig.open(ScreenId::Vych);
        s.click(c.level);
        rig.random.script.assign(c.draws, 0);
        s.click("ImZd");
        ScreenRig::type(s, s.state().expectedResult);
        s.click("ImVv");
        EXPECT_EQ(s.state().score, c.after);
        EXPECT_EQ(!s.controls().visible("LG2"), c.lastSquareGone) << "at the answer";
        // 8 + 5 = 13 skips 10 itself, and the square of the first ten has to go all the same.
        EXPECT_FALSE(s.controls().visible("LG8")) << "a passed ten uncovers its square too";
        EXPECT_EQ(rig.sound.count(Sound::PictureDone), 0) << "not before the coin is in";
        rig.fall(ScreenId::Vych);
        EXPECT_EQ(rig.sound.count(Sound::PictureDone), c.drums);

        rig.random.script.assign(c.draws, 0); // the next answer changes nothing on a complete board
        s.click("ImContin");
        rig.solve(ScreenId::Vych);
        EXPECT_EQ(rig.sound.count(Sound::PictureDone), c.drums);
    }
}

// Starts one below the largest 32-bit value with tasks worth 5 points, so a plain addition would
// overflow. The score has to stop at 2147483647, stay there after a second answer and be saved as
// that.
TEST(Mends, ScoreAtTheTopOfItsRangeStaysThereInsteadOfTurningNegative) {
    for (ScreenId id : {ScreenId::Sum, ScreenId::Vych}) {
        ScreenRig rig;
        rig.scores.files = {{"AS.txt", 2147483646}, {"AV.txt", 2147483646}};
        ColumnScreen& s = rig.open(id);
        s.click("bB999");
        // Enough zeros for both screens: addition draws six numbers at this level, subtraction
        // five for 100 - 0.
        rig.random.script.assign(6, 0);
        s.click("ImZd");
        rig.solve(id);
        EXPECT_EQ(s.state().score, 2147483647);
        EXPECT_EQ(s.controls().text("LBall"), " 2147483647 ");
        rig.random.script.assign(6, 0);
        s.click("ImContin");
        rig.solve(id);
        EXPECT_EQ(s.state().score, 2147483647);
        if (id == ScreenId::Vych) {
            EXPECT_FALSE(s.controls().visible("LG2"));
        }
        rig.dialogs.answer = false;
        s.click("Button1");
        EXPECT_EQ(rig.scores.saves.back().second, 2147483647);
    }
}

// Uses subtraction because its level buttons are on during the fall; on addition they are off
// until the coin has landed.
TEST(Mends, LevelChangedDuringAFallTakesTheOldCoinAwayAndTheNewOneFallsOn) {
    ScreenRig rig;
    ColumnScreen& s = rig.open(ScreenId::Vych);
    const ControlSet& c = s.controls();
    rig.draws({2, 6});
    s.click("ImZd");
    ScreenRig::type(s, 5);
    s.click("ImVv");
    // Ten ticks of 5 put the coin at top 50.
    for (int i = 0; i < 10; ++i)
        s.tick();
    EXPECT_TRUE(c.visible("ImR1"));
    s.click("bB9"); // the same level: nothing to take away
    EXPECT_TRUE(c.visible("ImR1"));

    s.click("bB994");
    EXPECT_EQ(s.state().level, 4);
    EXPECT_FALSE(c.visible("ImR1")) << "no coin left hanging at top 50";
    EXPECT_TRUE(c.visible("Im4Rub") && !c.visible("Im1Rub"));
    // The new coin does not appear with the click but with the next tick, which carries on from
    // the old height: 50 + 5 = 55.
    s.tick();
    EXPECT_TRUE(c.visible("ImR4"));
    EXPECT_EQ(c.at("ImR4").rect.top, 55);
    EXPECT_EQ(c.at("ImR4").rect.left, 324);
    int lastSeen = 0;
    for (int ticks = 0; rig.vychTimer.on; ++ticks) {
        // Ends the test if the timer never goes off, so that a fall without an end cannot hang the
        // run.
        ASSERT_LT(ticks, 500) << "the coin never lands";
        s.tick();
        if (c.visible("ImR4")) lastSeen = c.at("ImR4").rect.top;
    }
    EXPECT_EQ(lastSeen, 360) << "with the new level's vanishing height";
    // 85 ticks of 5 in all: the change of level neither restarted nor lengthened the fall.
    EXPECT_EQ(s.state().coinTop, 425);
    EXPECT_FALSE(c.visible("ImR1") || c.visible("ImR4"));
    EXPECT_EQ(s.state().score, 1) << "the points are those of the solved task";
}

TEST(TaskRoad, ContinueForgetsACarryOrBorrowThatTheAnswerLeftOver) {
    // A right answer need not use up the flags: tens typed before the units, or a one-digit result.
    const struct {
        ScreenId screen;
        std::initializer_list<int> draws;
        // The order matters. Tens before units leaves the carry of 7 + 8 set, and 12 - 5 = 7 has
        // no tens digit to type, so its borrow is not used up.
        std::vector<const char*> clicks;
    } cases[] = {
        {ScreenId::Sum, {6, 7}, {"LSuD", "Ik1", "LSuE", "Ik5"}}, // 7 + 8 = 15, tens first
        {ScreenId::Vych, {2, 4}, {"LSuE", "Ik7"}},               // 12 - 5 = 7
    };
    for (const auto& c : cases) {
        ScreenRig rig;
        ColumnScreen& s = rig.open(c.screen);
        rig.draws(c.draws);
        s.click("ImZd");
        for (const char* name : c.clicks)
            s.click(name);
        s.click("ImVv");
        rig.fall(c.screen);
        // Both conditions are asserted, because without a solved task and a flag left over the
        // checks after Continue would prove nothing.
        ASSERT_EQ(s.phase(), Phase::Solved);
        ASSERT_EQ(s.state().flagD, 1) << "the case must leave a flag over";
        rig.draws({1, 1});
        s.click("ImContin");
        EXPECT_EQ(s.phase(), Phase::Task);
        // No digit has been typed in the new task, so the zeros come from Continue and not from
        // using up the flags.
        EXPECT_EQ(s.state().flagD, 0);
        EXPECT_EQ(s.state().flagS, 0);
    }
}

// Which control each key works, on both screens, through a task's life: the keys answer only what the
// matching picture would answer, and Enter alone also asks for the first and the next task.
TEST(Keys, EachKeyWorksTheControlItsPictureWouldOnlyWhileThatTakesAClick) {
    for (ScreenId id : {ScreenId::Vych, ScreenId::Sum}) {
        SCOPED_TRACE(id == ScreenId::Vych ? "subtraction" : "addition");
        ScreenRig rig;
        // Fetched before a player is chosen, to ask about Enter first; open below then works on
        // the same screen.
        ColumnScreen& s = rig.column(id);
        EXPECT_EQ(s.keyControl(Key::Enter), "") << "nothing to press before a player is picked";
        rig.open(id);
        EXPECT_EQ(s.keyControl(Key::Enter), "ImZd");
        EXPECT_EQ(s.keyControl(Key::Digit5), "") << "no task on the board yet";
        EXPECT_EQ(s.keyControl(Key::Right), "");

        drawFive(rig, id);
        s.click(s.keyControl(Key::Enter));
        ASSERT_EQ(s.phase(), Phase::Task);
        const struct {
            Key key;
            const char* control;
        } keys[] = {{Key::Digit0, "Ik0"},  {Key::Digit9, "Ik9"}, {Key::Enter, "ImVv"}, {Key::Erase, "ImSnd"},
                    {Key::Help, "ImHalp"}, {Key::Right, "LSuE"}, {Key::Left, "LSuE"}};
        for (const auto& k : keys)
            EXPECT_EQ(s.keyControl(k.key), k.control) << int(k.key);

        // the arrows walk the result row and stop at its ends
        s.click(s.keyControl(Key::Left));
        EXPECT_EQ(s.keyControl(Key::Right), "") << "the units are the right end";
        // From right to left, the order in which Left walks the row. Each step is clicked, because
        // the next answer depends on the column picked last.
        const char* row[] = {"LSuE", "LSuD", "LSuS", "LSuT", "LSuDT"};
        for (int i = 1; i < 5; ++i) {
            ASSERT_EQ(s.keyControl(Key::Left), row[i]);
            s.click(row[i]);
        }
        EXPECT_EQ(s.keyControl(Key::Left), "") << "the ten-thousands are the left end";
        EXPECT_EQ(s.keyControl(Key::Right), "LSuT");
        EXPECT_EQ(s.keyControl(Key::Up), "") << "one result row: Up and Down go nowhere";
        EXPECT_EQ(s.keyControl(Key::Down), "");

        s.controls().disable("ImHalp"); // a picture switched off takes no key
        EXPECT_EQ(s.keyControl(Key::Help), "");
        s.controls().hide("Ik3");
        EXPECT_EQ(s.keyControl(Key::Digit3), "");

        // The walk ended on the thousands side of the row, so the units have to be picked again.
        // The answer is 5, a single digit, so one key is enough.
        s.click("LSuE");
        s.click("Ik" + std::to_string(s.state().expectedResult));
        s.click(s.keyControl(Key::Enter));
        ASSERT_EQ(s.phase(), Phase::Falling);
        // No key answers during the fall, Enter included, so a held or repeated Enter cannot skip
        // ahead to Continue.
        for (Key k : {Key::Enter, Key::Digit1, Key::Erase, Key::Left, Key::Help})
            EXPECT_EQ(s.keyControl(k), "") << "the coin is falling: " << int(k);
        rig.fall(id);
        EXPECT_EQ(s.keyControl(Key::Enter), "ImContin");
        EXPECT_EQ(s.keyControl(Key::Digit1), "");
    }
}

// Every boing has its echo on the result row; the echo is the view's, so nothing else changes.
TEST(Keys, TheBoingIsEchoedOverTheResultRow) {
    for (ScreenId id : {ScreenId::Vych, ScreenId::Sum}) {
        SCOPED_TRACE(id == ScreenId::Vych ? "subtraction" : "addition");
        ScreenRig rig;
        ColumnScreen& s = rig.open(id);
        std::vector<Echo> echoes;
        s.setEchoListener([&](const Echo& e) { echoes.push_back(e); });
        drawFive(rig, id);
        s.click("ImZd");

        // Wants the five areas in the order of allColumns, each with the same place and size as
        // its result cell.
        auto coversTheRow = [&](const Echo& e) {
            if (e.areas.size() != 5) return false;
            for (std::size_t i = 0; i < 5; ++i) {
                const Rect& cell = s.controls().at(layout::resultCell(allColumns[i])).rect;
                const Rect& area = e.areas[i];
                if (area.left != cell.left || area.top != cell.top || area.width != cell.width ||
                    area.height != cell.height)
                    return false;
            }
            return true;
        };
        s.click("Ik5"); // no column picked: the cells that can be picked blink
        ASSERT_EQ(echoes.size(), 1u);
        EXPECT_EQ(echoes[0].look, EchoLook::Blink);
        EXPECT_TRUE(coversTheRow(echoes[0]));

        s.click("LSuE");
        s.click("Ik9");
        // A copy of all the controls, since the set itself may change with the click below.
        const std::vector<Control> before = s.controls().all();
        s.click("ImVv"); // wrong: the row is tinted
        ASSERT_EQ(echoes.size(), 2u);
        EXPECT_EQ(echoes[1].look, EchoLook::Tint);
        EXPECT_TRUE(coversTheRow(echoes[1]));
        EXPECT_EQ(rig.sound.count(Sound::Wrong), 2);
        ASSERT_EQ(s.controls().all().size(), before.size());
        // Compares the visibility and text of every control, so an echo written into the cells
        // instead of sent to the listener would show here.
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(s.controls().all()[i].visible, before[i].visible) << before[i].name;
            EXPECT_EQ(s.controls().all()[i].text, before[i].text) << before[i].name;
        }

        s.click("Ik" + std::to_string(s.state().expectedResult));
        s.click("ImVv"); // right: the coin is its echo, no other
        EXPECT_EQ(echoes.size(), 2u);
    }
}
