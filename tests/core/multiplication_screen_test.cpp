// The multiplication screen in columns, driven by clicks and keys with recorded side effects: a whole
// task from the player to Continue, the wrong row marked, help and its price, the keys.

#include "Recorders.h"
#include "screens/MultiplicationScreen.h"
#include "screens/TFUmn.h"
#include "settings/Settings.h"
#include "screens/ScreenList.h"

#include <gtest/gtest.h>

#include <set>

namespace stolbik::testing {
namespace {

// Members are built in order of declaration, after the Rig base that holds services and timer.
// journalKept exists just so that its initialiser runs between journal and screen; moved below
// screen, it would set the journal too late.
struct MultiplicationRig : Rig {
    JournalRecorder journal;
    const bool journalKept = (services.journal = &journal, true); // before the screen copies the services
    MultiplicationScreen screen{services, timer};
    ControlSet& c() { return screen.controls(); }

    // Draws for the level's digits, multiplicand first, hundreds down (see the level table).
    void draws(std::initializer_list<int> values) { random.script.insert(random.script.end(), values); }
    // Writes a row as a child would, lowest cell first, clicking each cell and then its key.
    void write(const std::string& prefix, const std::string& digits, int lowest = 0) {
        // The index is the place value: 0 for units up to 4 for ten thousands. With lowest 1 and
        // "1215", the 5 goes to D, 1 to S, 2 to T and 1 to DT. Digits and lowest together must not
        // exceed five places.
        static const char* const codes[] = {"E", "D", "S", "T", "DT"};
        int column = lowest;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            screen.click(prefix + codes[column++]);
            screen.click(std::string("Ik") + *it);
        }
    }
    void fall() {
        // The timer switches itself off when the coin has landed. The limit of 500 ticks turns a
        // fall that never ends into failed checks instead of a hanging test.
        for (int ticks = 0; timer.on && ticks < 500; ++ticks)
            screen.tick();
    }
    // Stays empty unless a test sets an echo listener that fills it.
    std::vector<Echo> echoes;
};

TEST(MultiplicationSwitch, OnlyAParentsSwitchOpensTheEntryAndMakesTheScreenAnExercise) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        Rig r;
        Settings settings;
        settings.multiplication = on;
        r.services.settings = &settings;
        TimerRecorder vychTimer, umnTimer;
        // Made from their entries in the screen list, as the program makes them.
        const auto make = [&](ScreenId id, Timer& timer) {
            for (const ScreenEntry& e : screenList())
                if (e.id == id) return e.make(e.layout(), r.services, timer);
            return std::unique_ptr<Screen>{};
        };
        const auto vych = make(ScreenId::Vych, vychTimer);
        const auto umn = make(ScreenId::Umn, umnTimer);
        EXPECT_EQ(vych->controls().enabled("ImUmn"), on);
        EXPECT_FALSE(vych->controls().enabled("ImDelen"));
        // Both screens stand under the same id and title, so the type of the object made is what
        // shows which one the setting chose.
        EXPECT_EQ(dynamic_cast<MultiplicationScreen*>(umn.get()) != nullptr, on);
        EXPECT_EQ(dynamic_cast<TFUmn*>(umn.get()) != nullptr, !on);
        EXPECT_EQ(umn->title(), "Умножение");
        vych->click("ImUmn");
        using Calls = std::vector<std::pair<std::string, ScreenId>>;
        // The new screen is shown before the old one is hidden. With the switch off, the click on
        // the disabled entry must reach the host with no call at all.
        EXPECT_EQ(r.host.calls, on ? (Calls{{"show", ScreenId::Umn}, {"hide", ScreenId::Vych}}) : Calls{});
    }
}

TEST(MultiplicationScreen, AWholeTaskFromThePlayerToContinueWithAWrongRowOnTheWay) {
    MultiplicationRig r;
    r.screen.setEchoListener([&](const Echo& e) { r.echoes.push_back(e); });
    r.scores.files["AU.txt"] = 300; // more than 8 bits hold
    r.screen.click("ImA");
    EXPECT_EQ(r.c().text("LBall"), " 300 ");
    EXPECT_FALSE(r.c().visible("ImE"));
    EXPECT_TRUE(r.c().visible("LPlus"));
    EXPECT_EQ(r.c().text("LPlus"), "×");
    EXPECT_TRUE(r.c().visible("Im1Rub"));

    r.screen.click("bB999");
    EXPECT_TRUE(r.c().visible("Im5Rub"));
    EXPECT_FALSE(r.c().visible("Im1Rub"));
    // A digit is its draw plus one: 3 gives 4, 4 gives 5, and 2 and 5 give 3 and 6. The fourth
    // draw chooses the place of the zero, 0 for the tens, so the 7 drawn for that place is
    // dropped.
    r.draws({3, 7, 4, 0, 2, 5}); // 4 _ 5, the zero in the tens; 3 6
    r.screen.click("ImZd");
    ASSERT_EQ(r.screen.task().first, 405);
    ASSERT_EQ(r.screen.task().second, 36);
    EXPECT_EQ(r.c().text("LS1S") + r.c().text("LS1D") + r.c().text("LS1E"), "405");
    EXPECT_EQ(r.c().text("LS2D") + r.c().text("LS2E"), "36");
    EXPECT_TRUE(r.c().visible("LSu2D") && r.c().visible("LSuE") && r.c().visible("SumLine"));
    EXPECT_FALSE(r.c().enabled("bB9"));

    // 405 x 6: 5 x 6 = 30, the 3 carried over the tens.
    r.screen.click("LSu1E");
    EXPECT_TRUE(r.c().visible("ImT"));
    EXPECT_EQ(r.c().at("ImT").rect.top, r.c().at("LSu1E").rect.top + 84);
    r.screen.click("Ik0");
    ASSERT_TRUE(r.c().visible("LUm"));
    EXPECT_EQ(r.c().text("LUm"), "3");
    EXPECT_EQ(r.c().at("LUm").rect.left, r.c().at("LS1D").rect.left);
    r.write("LSu1", "2420"); // the carry forgotten in the tens
    r.write("LSu2", "1215", 1);
    // 14580 is the right product, 2430 + 12150. The one fault left is in the first row, so the
    // check must judge the working and not just the answer.
    r.write("LSu", "14580");
    r.screen.click("ImVv");
    EXPECT_EQ(r.sound.played, std::vector{Sound::Wrong}) << "a right answer on wrong working";
    EXPECT_TRUE(r.c().visible("LOsh1"));
    EXPECT_FALSE(r.c().visible("LOsh2"));
    EXPECT_FALSE(r.c().visible("LOsh3")) << "the first wrong row is marked";
    ASSERT_EQ(r.echoes.size(), 1u);
    EXPECT_EQ(r.echoes[0].look, EchoLook::Tint);
    // Four areas, one for each digit of the row 2420.
    EXPECT_EQ(r.echoes[0].areas.size(), 4u) << "the glow lies on the wrong row only";
    EXPECT_EQ(r.screen.state().score, 300);

    r.write("LSu1", "2430");
    EXPECT_FALSE(r.c().visible("LOsh1")) << "writing in the row takes its mark away";
    r.screen.click("ImVv");
    EXPECT_EQ(r.sound.played.back(), Sound::Right);
    // Level 5 pays 5 points, and the wrong attempt before does not lower them: it is counted in
    // the journal entry's wrongAnswers instead.
    EXPECT_EQ(r.screen.state().score, 305);
    EXPECT_TRUE(r.timer.on);
    EXPECT_TRUE(r.c().visible("ImR5"));
    EXPECT_FALSE(r.c().visible("ImT"));
    EXPECT_FALSE(r.c().enabled("Ik1"));
    EXPECT_FALSE(r.c().enabled("bB9")) << "the levels come back when the coin is in the chest";
    ASSERT_EQ(r.journal.lines.size(), 1u);
    const JournalEntry& e = r.journal.lines[0];
    EXPECT_EQ(e.operation, multiplicationSign);
    EXPECT_EQ(
        std::tuple(e.player, e.level, e.first, e.second, e.answer, e.wrongAnswers, e.points, e.scoreAfter),
        std::tuple('A', 5, 405, 36, 14580, 1, 5, 305));
    // The wrong attempt is recorded by its answer row alone. Here that equals the correct product,
    // as the mistake was in a partial product.
    EXPECT_EQ(e.wrongGiven, GivenAnswers{"14580"}) << "the answer row as written";

    r.fall();
    EXPECT_FALSE(r.c().visible("ImR5"));
    EXPECT_EQ(r.c().text("LBall"), " 305 ");
    EXPECT_TRUE(r.c().visible("ImContin"));
    EXPECT_TRUE(r.c().enabled("bB9"));

    r.screen.click("bB9");
    // A one-digit multiplier is counted from 2, not 1, so the draw 1 gives 3, while 5 and 6 give 6
    // and 7 as before.
    r.draws({5, 6, 1}); // 67 x 3
    r.screen.click("ImContin");
    EXPECT_EQ(r.screen.task().first, 67);
    EXPECT_EQ(r.screen.task().second, 3);
    EXPECT_FALSE(r.c().visible("LS1S")) << "a two-digit number has no hundreds cell";
    EXPECT_FALSE(r.c().visible("LS2D"));
    // With a single multiplier digit the first row is already the answer, so the second row, the
    // sum and its line stay hidden.
    EXPECT_FALSE(r.c().visible("LSu2D") || r.c().visible("LSuE") || r.c().visible("SumLine"));
    EXPECT_EQ(r.c().text("LSu1E"), "") << "the rows start empty";
    EXPECT_FALSE(r.c().visible("LUm"));
    EXPECT_TRUE(r.c().enabled("Ik1"));

    r.dialogs.answer = false;
    r.screen.click("Button1");
    // The list holds every save of the run: there is one, under the player's file, with the final
    // 305.
    EXPECT_EQ(r.scores.saves, (std::vector<std::pair<std::string, std::int32_t>>{{"AU.txt", 305}}));
}

TEST(MultiplicationScreen, HelpShowsTheTaskAndThePartialProductsAndCostsThePoints) {
    MultiplicationRig r;
    r.screen.click("ImE");
    r.screen.click("bB994");
    r.draws({3, 0, 4, 2, 5}); // 415 x 36
    r.screen.click("ImZd");
    r.screen.click("ImHalp");
    EXPECT_EQ(r.c().text("LbHelp"), "  415 × 36 = 14940");
    EXPECT_TRUE(r.c().visible("LbHelp2"));
    // The second product is given as the row is written, 1245 and not 12450: its place comes from
    // starting one column to the left.
    EXPECT_EQ(r.c().text("LbHelp2"), "  415 × 6 = 2490,  415 × 3 = 1245") << "the rows as written";
    r.write("LSu1", "2490");
    r.write("LSu2", "1245", 1);
    r.write("LSu", "14940");
    r.screen.click("ImVv");
    // A right answer after help has its own sound and still completes the task, but pays 0 points,
    // and the journal line says that help was used.
    EXPECT_EQ(r.sound.played, std::vector{Sound::RightAfterHelp});
    EXPECT_EQ(r.screen.state().score, 0);
    EXPECT_EQ(r.journal.lines.at(0).points, 0);
    EXPECT_TRUE(r.journal.lines.at(0).helpUsed);
    r.fall();
    r.draws({0, 0, 0, 0, 0}); // 111 x 11
    r.screen.click("ImContin");
    EXPECT_FALSE(r.c().visible("LbHelp"));
    EXPECT_FALSE(r.c().visible("LbHelp2"));
}

TEST(MultiplicationScreen, KeysPickCellsAlongAndBetweenTheRows) {
    MultiplicationRig r;
    r.screen.click("ImA");
    EXPECT_EQ(r.screen.keyControl(Key::Enter), "ImZd");
    EXPECT_EQ(r.screen.keyControl(Key::Left), "");
    r.screen.click("bB993");
    r.draws({3, 6, 2, 5}); // 47 x 36
    r.screen.click("ImZd");
    // keyControl merely names the control a key stands for, and the click does the work. An empty
    // name means the key does nothing in this state, so nothing is clicked.
    auto press = [&](Key k) {
        const std::string name = r.screen.keyControl(k);
        if (!name.empty()) r.screen.click(name);
        return name;
    };
    EXPECT_EQ(press(Key::Digit5), "Ik5");
    EXPECT_EQ(r.sound.played, std::vector{Sound::Wrong}) << "no cell picked yet";
    EXPECT_EQ(press(Key::Left), "LSu1E") << "the first arrow picks the units of the first row";
    EXPECT_EQ(press(Key::Left), "LSu1D");
    EXPECT_EQ(press(Key::Down), "LSu2D");
    EXPECT_EQ(press(Key::Right), "") << "the second row has no units cell";
    EXPECT_EQ(press(Key::Left), "LSu2S");
    EXPECT_EQ(press(Key::Left), "LSu2T");
    EXPECT_EQ(press(Key::Left), "LSu2DT");
    EXPECT_EQ(press(Key::Left), "");
    // Up and Down land where the row is written next: its lowest empty cell.
    EXPECT_EQ(press(Key::Up), "LSu1E");
    EXPECT_EQ(press(Key::Up), "");
    EXPECT_EQ(press(Key::Digit2), "Ik2");
    EXPECT_EQ(press(Key::Digit8), "Ik8") << "the pick moved on to the tens";
    EXPECT_EQ(r.c().text("LSu1E") + r.c().text("LSu1D"), "28");
    EXPECT_EQ(press(Key::Down), "LSu2D");
    EXPECT_EQ(press(Key::Down), "LSuE") << "the sum is written from its units";
    EXPECT_EQ(press(Key::Down), "");
    EXPECT_EQ(press(Key::Up), "LSu2D");
    // The first row now holds 8 in the units and 2 in the tens, so its lowest empty cell is the
    // hundreds.
    EXPECT_EQ(press(Key::Up), "LSu1S") << "next to the digits written";
    EXPECT_EQ(press(Key::Down), "LSu2D");
    EXPECT_EQ(press(Key::Down), "LSuE");
    EXPECT_EQ(press(Key::Digit7), "Ik7");
    EXPECT_EQ(press(Key::Digit1), "Ik1");
    EXPECT_EQ(r.c().text("LSuD"), "1");
    // After typing 7 and 1 the pick has moved on to the empty hundreds. Erase therefore steps back
    // to the tens and clears the 1, leaving the 7 alone.
    EXPECT_EQ(press(Key::Erase), "ImSnd");
    EXPECT_EQ(r.c().text("LSuD"), "") << "erase takes back the digit just typed";
    EXPECT_EQ(r.c().text("LSuE"), "7");
    EXPECT_EQ(press(Key::Help), "ImHalp");
    EXPECT_EQ(press(Key::Enter), "ImVv");

    MultiplicationRig one;
    one.screen.click("ImA");
    one.draws({3, 6, 1}); // 47 x 3
    one.screen.click("ImZd");
    // This asks for the key's target without clicking it, so the cell is picked by the click on
    // the next line.
    EXPECT_EQ(one.screen.keyControl(Key::Down), "LSu1E");
    one.screen.click("LSu1E");
    EXPECT_EQ(one.screen.keyControl(Key::Down), "") << "one row only";
    EXPECT_FALSE(one.c().takesClick("LSuE"));
}

// The rows are held by the screen as they were typed: what their cells show meanwhile is neither judged
// nor written down.
TEST(MultiplicationScreen, TheRowsAreJudgedAsTypedWhateverTheCellsShow) {
    MultiplicationRig r;
    r.screen.click("ImA");
    r.draws({3, 6, 1}); // 47 x 3
    r.screen.click("ImZd");
    ASSERT_EQ(r.screen.task().product(), 141);
    r.write("LSu1", "131");
    // The cells now read 141, the right product, yet the row typed is still 131 and must be judged
    // wrong.
    r.c().setText("LSu1D", "4");
    r.screen.click("ImVv");
    EXPECT_EQ(r.sound.played.back(), Sound::Wrong);
    EXPECT_TRUE(r.c().visible("LOsh1"));
    r.write("LSu1", "4", 1);
    // The opposite case: the typed row is right, and blanking a cell on the screen must not spoil
    // it. The journal below likewise keeps 131, not the 141 that was shown.
    r.c().setText("LSu1E", "");
    r.screen.click("ImVv");
    EXPECT_EQ(r.sound.played.back(), Sound::Right);
    ASSERT_EQ(r.journal.lines.size(), 1u);
    EXPECT_EQ(r.journal.lines[0].wrongGiven, GivenAnswers{"131"});
}

TEST(MultiplicationScreen, GapsAndZerosAreJudgedAndTheWrongAnswersKeptAsWritten) {
    MultiplicationRig r;
    r.screen.click("ImA");
    r.screen.click("bB999");
    r.draws({2, 4, 1, 0, 5, 7}); // 3 _ 2, the zero in the tens; 6 8
    r.screen.click("ImZd");
    ASSERT_EQ(r.screen.task().first, 302);
    r.write("LSu1", "2416");
    r.write("LSu2", "1812", 1);
    // 20536 with the thousands cell left empty: a gap, not a 0.
    r.screen.click("LSuE");
    // One click on the units is enough for three digits, because the pick moves on after each key:
    // 6, 3 and 5 fill units, tens and hundreds. Clicking LSuDT then jumps over the thousands.
    for (const char* key : {"Ik6", "Ik3", "Ik5"})
        r.screen.click(key);
    r.screen.click("LSuDT");
    r.screen.click("Ik2");
    r.screen.click("ImVv");
    EXPECT_EQ(r.sound.played, std::vector{Sound::Wrong});
    EXPECT_TRUE(r.c().visible("LOsh3"));
    r.screen.click("LSuT");
    r.screen.click("Ik0");
    r.screen.click("ImVv");
    EXPECT_EQ(r.sound.played.back(), Sound::Right);
    ASSERT_EQ(r.journal.lines.size(), 1u);
    // The gap is kept as an underscore in its place, so 2_536 cannot be confused with 2536.
    EXPECT_EQ(r.journal.lines[0].wrongGiven, GivenAnswers{"2_536"});
    r.fall();

    // 720 x 78 is written 72 x 78 with the 0 to the right of the multiplier.
    r.draws({6, 1, 8, 1, 6, 7}); // 7 2 _, the zero in the units; 7 8
    r.screen.click("ImContin");
    ASSERT_EQ(r.screen.task().first, 720);
    EXPECT_EQ(r.c().text("LS2S") + r.c().text("LS2D"), "78");
    EXPECT_FALSE(r.c().visible("LS2E"));
    EXPECT_FALSE(r.c().visible("LSu1E")) << "the rows leave the zero out";
    EXPECT_FALSE(r.c().visible("LSu2D"));
    r.screen.click("ImHalp");
    EXPECT_EQ(r.c().text("LbHelp2"), "  72 × 8 = 576,  72 × 7 = 504");
    // Every row starts one place further left than usual: 576 from the tens, 504 from the
    // hundreds, and their sum 576 + 5040 = 5616 from the tens.
    r.write("LSu1", "576", 1);
    r.write("LSu2", "504", 2);
    r.write("LSu", "5616", 1);
    r.screen.click("ImVv");
    EXPECT_EQ(r.sound.played.back(), Sound::Wrong) << "the 0 not yet appended";
    // Only the units cell is written. The digits already there stay, and the row becomes 56160,
    // which is 720 x 78.
    r.write("LSu", "0");
    r.screen.click("ImVv");
    EXPECT_EQ(r.sound.played.back(), Sound::RightAfterHelp);
    // The journal's second line belongs to this task. The empty units cell is kept as a trailing
    // underscore.
    EXPECT_EQ(r.journal.lines.at(1).wrongGiven, GivenAnswers{"5616_"});
}

} // namespace
} // namespace stolbik::testing
