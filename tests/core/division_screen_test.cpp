#include "Recorders.h"
#include "screens/DelenLayout.h"
#include "screens/DivisionScreen.h"
#include "settings/Settings.h"
#include "screens/ScreenList.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace stolbik;
using namespace stolbik::testing;

namespace {

struct DelenRig : Rig {
    JournalRecorder journal;
    DelenRig() { services.journal = &journal; }
    std::unique_ptr<DivisionScreen> make() { return std::make_unique<DivisionScreen>(layout::delen(), services, timer); }
    // A new screen with the player chosen and the task of the draws on the board (level 1).
    std::unique_ptr<DivisionScreen> onTask(std::initializer_list<int> taskDraws, const char* player = "ImA") {
        auto s = make();
        s->click(player);
        draws(taskDraws);
        s->click("ImZd");
        return s;
    }
    void draws(std::initializer_list<int> values) { random.script.insert(random.script.end(), values); }
    int fall(DivisionScreen& s) {
        int ticks = 0;
        while (timer.on && ticks < 500) {
            s.tick();
            ++ticks;
        }
        return ticks;
    }
};

// Level 3: 2007 : 2 = 1003 (ост. 1). Divisor 2 + 0, remainder 1 + 0, four digits, quotient 500 + 503.
constexpr std::initializer_list<int> draw2007by2 = {0, 0, 1, 503};
// Level 1: 96 : 4 = 24. Divisor 2 + 2, two digits, quotient 10 + 14.
constexpr std::initializer_list<int> draw96by4 = {2, 0, 14};

std::string text(const Screen& s, const std::string& name) {
    return s.controls().visible(name) ? s.controls().text(name) : "(hidden)";
}

// The board row as it shows: each visible cell's text, "." for an empty one, "_" for a hidden one.
std::string row(const Screen& s, std::string (*cell)(int), int cells) {
    std::string out;
    for (int i = 1; i <= cells; ++i) {
        const Control& c = s.controls().at(cell(i));
        out += !c.visible ? "_" : c.text.empty() ? "." : c.text;
    }
    return out;
}

std::string workingLine(const Screen& s, int line) {
    std::string out;
    for (int col = 1; col <= layout::delenColumns; ++col) {
        const Control& c = s.controls().at(layout::workingCell(line, col));
        out += !c.visible ? "_" : c.text.empty() ? "." : c.text;
    }
    return out;
}

void typeKeys(DivisionScreen& s, std::initializer_list<Key> keys) {
    for (Key k : keys) {
        const std::string control = s.keyControl(k);
        ASSERT_FALSE(control.empty()) << "key " << int(k) << " works nothing";
        s.click(control);
    }
}

TEST(DivisionScreen, AWholeTaskWithTheWorkingFromPlayerToChest) {
    DelenRig rig;
    rig.scores.files["AD.txt"] = 9;
    auto screen = rig.make();
    DivisionScreen& s = *screen;
    EXPECT_EQ(s.title(), "Деление");
    EXPECT_EQ(s.keyControl(Key::Enter), "") << "no player yet";

    s.click("ImA");
    EXPECT_EQ(rig.scores.loads, std::vector<std::string>{"AD.txt"});
    EXPECT_EQ(text(s, "LBall"), " 9 ");
    s.click("bB993");
    EXPECT_TRUE(s.controls().visible("Im3Rub"));
    rig.draws(draw2007by2);
    s.click(s.keyControl(Key::Enter)); // New task
    ASSERT_EQ(s.phase(), Phase::Task);
    EXPECT_FALSE(s.controls().enabled("ImZd"));
    EXPECT_FALSE(s.controls().enabled("bB993"));

    // The board: the dividend at the corner, the divisor right of it, four quotient cells, one
    // remainder cell, and the working 2 / 7 / 6 / 1 with its cells under the dividend's digits.
    EXPECT_EQ(row(s, layout::dividendCell, 4), "2007");
    EXPECT_EQ(row(s, layout::divisorCell, 2), "2_");
    EXPECT_EQ(row(s, layout::quotientCell, 4), "....");
    EXPECT_EQ(row(s, layout::remainderCell, 2), "._");
    EXPECT_TRUE(s.controls().visible("LOst"));
    EXPECT_EQ(workingLine(s, 1), ".___");
    EXPECT_EQ(workingLine(s, 2), "___.");
    EXPECT_EQ(workingLine(s, 3), "___.");
    EXPECT_EQ(workingLine(s, 4), "___.");
    EXPECT_EQ(workingLine(s, 5), "____");
    EXPECT_TRUE(s.controls().visible(layout::minusSign(1)));
    EXPECT_FALSE(s.controls().visible(layout::minusSign(2)));
    EXPECT_TRUE(s.controls().visible(layout::underline(3, 4)));
    EXPECT_FALSE(s.controls().visible(layout::underline(3, 3)));
    EXPECT_EQ(s.controls().at(layout::minusSign(3)).rect.left,
              s.controls().at(layout::workingCell(3, 4)).rect.left - 30);

    // A key with nothing picked: the wrong sound, nothing written.
    s.click("Ik1");
    EXPECT_EQ(rig.sound.played, std::vector<Sound>{Sound::Wrong});
    EXPECT_EQ(row(s, layout::quotientCell, 4), "....");

    // The quotient without its zeros, and the working with a wrong product in the third line.
    typeKeys(s, {Key::Right, Key::Digit1, Key::Digit3});
    EXPECT_EQ(s.controls().at(layout::quotientCell(3)).background, Colour::Window) << "the picked cell";
    typeKeys(
        s, {Key::Down, Key::Digit2, Key::Down, Key::Digit7, Key::Down, Key::Digit8, Key::Down, Key::Digit1});
    EXPECT_EQ(workingLine(s, 3), "___8");
    s.click(s.keyControl(Key::Enter));
    EXPECT_EQ(rig.sound.count(Sound::Wrong), 2);
    EXPECT_EQ(s.markedLine(), 2) << "the product 8 should be 6";
    EXPECT_EQ(s.controls().at(layout::workingCell(3, 4)).background, Colour::Yellow);
    EXPECT_EQ(s.phase(), Phase::Task);

    // Mended: the mark goes with the change; the quotient with its zeros and the remainder.
    typeKeys(s, {Key::Up, Key::Digit6});
    EXPECT_EQ(s.markedLine(), std::nullopt);
    s.click(layout::quotientCell(1));
    typeKeys(s, {Key::Digit1, Key::Digit0, Key::Digit0, Key::Digit3, Key::Right, Key::Digit1});
    EXPECT_EQ(row(s, layout::quotientCell, 4), "1003");
    EXPECT_EQ(row(s, layout::remainderCell, 2), "1_");
    rig.timer.calls.clear();
    s.click(s.keyControl(Key::Enter));
    EXPECT_EQ(s.phase(), Phase::Falling);
    EXPECT_EQ(rig.sound.played.back(), Sound::Right);
    EXPECT_EQ(s.state().score, 12);
    EXPECT_FALSE(s.controls().enabled("Ik0"));
    EXPECT_TRUE(s.controls().visible("ImR3"));
    ASSERT_EQ(rig.journal.lines.size(), 1u);
    // The wrong answer as written: the quotient's cells, "ост." and the remainder, a gap as "_".
    EXPECT_EQ(formatLine(rig.journal.lines[0]).substr(20),
              "A;:;3;2007 : 2;1003 ост. 1;1;0;0;3;12;13__ост._\n");

    EXPECT_EQ(rig.fall(s), 91);
    EXPECT_EQ(s.phase(), Phase::Solved);
    EXPECT_EQ(text(s, "LBall"), " 12 ");
    EXPECT_TRUE(s.controls().visible("ImContin"));
    EXPECT_TRUE(s.controls().enabled("bB993"));

    // Continue: the next task, a clean board.
    rig.draws(draw96by4);
    s.click("bB9");
    s.click(s.keyControl(Key::Enter));
    EXPECT_EQ(row(s, layout::dividendCell, 4), "__96");
    EXPECT_EQ(row(s, layout::quotientCell, 4), "..__");
    EXPECT_EQ(row(s, layout::remainderCell, 2), "__") << "level 1 has no remainders";
    EXPECT_FALSE(s.controls().visible("LOst"));

    // Every way out saves AD.txt.
    rig.dialogs.answer = false;
    s.click("Button1");
    EXPECT_EQ(rig.scores.saves, (std::vector<std::pair<std::string, std::int32_t>>{{"AD.txt", 12}}));
    EXPECT_EQ(s.pendingScore()->file, "AD.txt");
}

TEST(DivisionScreen, HelpShowsTheLineAndTheWorkingAndCostsThePoints) {
    DelenRig rig;
    auto screen = rig.onTask(draw96by4, "ImE");
    DivisionScreen& s = *screen;
    s.click(s.keyControl(Key::Help));
    EXPECT_EQ(text(s, "LbHelp"), "  96 : 4 = 24");
    EXPECT_EQ(workingLine(s, 1), "__8_");
    EXPECT_EQ(workingLine(s, 2), "__16");
    EXPECT_EQ(workingLine(s, 3), "__16");
    EXPECT_EQ(workingLine(s, 4), "___0");
    EXPECT_EQ(s.controls().at(layout::workingCell(2, 3)).textColour, Colour::Navy);
    typeKeys(s, {Key::Left, Key::Digit2, Key::Digit4, Key::Enter});
    EXPECT_EQ(rig.sound.played.back(), Sound::RightAfterHelp);
    EXPECT_EQ(s.state().score, 0);
    EXPECT_EQ(rig.journal.lines.at(0).points, 0);
    EXPECT_TRUE(rig.journal.lines.at(0).helpUsed);
    rig.fall(s);
    rig.dialogs.answer = true;
    s.click("Button1");
    EXPECT_EQ(rig.scores.saves, (std::vector<std::pair<std::string, std::int32_t>>{{"ED.txt", 0}}));
    // The division screen closes every screen, in the order of the screen list.
    EXPECT_EQ(rig.host.calls, (std::vector<std::pair<std::string, ScreenId>>{{"close", ScreenId::Vych},
                                                                             {"close", ScreenId::Sum},
                                                                             {"close", ScreenId::Umn},
                                                                             {"close", ScreenId::Delen}}));
}

TEST(DivisionScreen, KeysFollowThePhaseAndTheBoard) {
    DelenRig rig;
    auto screen = rig.make();
    DivisionScreen& s = *screen;
    s.click("ImA");
    EXPECT_EQ(s.keyControl(Key::Digit5), "") << "no task yet";
    EXPECT_EQ(s.keyControl(Key::Down), "");
    rig.draws(draw96by4);
    s.click(s.keyControl(Key::Enter));
    EXPECT_EQ(s.keyControl(Key::Up), layout::quotientCell(1)) << "any arrow first picks the quotient";
    EXPECT_EQ(s.keyControl(Key::Erase), "ImSnd");
    s.click(layout::quotientCell(2));
    EXPECT_EQ(s.keyControl(Key::Right), "") << "96 : 4 has no remainder cell";
    EXPECT_EQ(s.keyControl(Key::Up), "");
    EXPECT_EQ(s.keyControl(Key::Down), layout::workingCell(1, 3));
    s.click(layout::workingCell(2, 4));
    EXPECT_EQ(s.keyControl(Key::Down), layout::workingCell(3, 3)) << "to the line's first cell";
    EXPECT_EQ(s.keyControl(Key::Left), layout::workingCell(2, 3));
    s.click("Ik5");
    s.click("ImSnd");
    s.click("ImSnd");
    EXPECT_EQ(workingLine(s, 2), "__..");
    s.click(layout::workingCell(5, 4)); // no such line in this task
    EXPECT_EQ(s.entry().picked, (DivisionCell{workingRow(1), 0}));
}

// The working is part of the answer: a right quotient with a line left out is not right.
// A key redraws the cells it changed and nothing else: the board is not written over from the model at
// every key, so a control changed meanwhile by something else stays as it was.
TEST(DivisionScreen, AKeyRedrawsOnlyTheCellsItChanges) {
    DelenRig rig;
    auto screen = rig.onTask(draw96by4);
    DivisionScreen& s = *screen;
    ControlSet& c = s.controls();
    std::set<std::string> changed;
    c.setChangeListener([&](const Control&, const Control& after) { changed.insert(after.name); });
    const auto key = [&](Key k) {
        changed.clear();
        s.click(s.keyControl(k));
        return changed;
    };
    using Names = std::set<std::string>;
    // Changed behind the board's back: a cell of another line, the divisor, a working line's look.
    c.setText(layout::workingCell(4, 3), "5");
    c.setText(layout::divisorCell(1), "7");
    c.setTextColour(layout::workingCell(2, 4), Colour::Navy);
    c.setVisible(layout::underline(1, 3), false);

    EXPECT_EQ(key(Key::Left), Names{layout::quotientCell(1)}) << "the pick";
    EXPECT_EQ(key(Key::Digit2), (Names{layout::quotientCell(1), layout::quotientCell(2)}))
        << "the digit and the pick moved on";
    EXPECT_EQ(key(Key::Digit4), Names{layout::quotientCell(2)}) << "the last cell keeps the pick";
    EXPECT_EQ(key(Key::Down), (Names{layout::quotientCell(2), layout::workingCell(1, 3)}));
    EXPECT_EQ(key(Key::Erase), Names{}) << "an empty first cell: nothing to take back";
    EXPECT_EQ(key(Key::Digit8), Names{layout::workingCell(1, 3)});
    for (Key k : {Key::Down, Key::Digit1, Key::Digit6, Key::Down, Key::Digit1, Key::Digit6, Key::Down})
        key(k);
    EXPECT_EQ(key(Key::Digit0), Names{layout::workingCell(4, 4)});
    EXPECT_EQ(c.text(layout::workingCell(4, 3)), "5");
    EXPECT_EQ(c.text(layout::divisorCell(1)), "7");
    EXPECT_FALSE(c.visible(layout::underline(1, 3)));

    // What the child typed is judged, whatever a cell shows.
    c.setText(layout::quotientCell(1), "");
    s.click(s.keyControl(Key::Enter));
    EXPECT_EQ(rig.sound.played.back(), Sound::Right);
}

TEST(DivisionScreen, ARightQuotientWithoutItsWorkingIsAWrongAnswer) {
    DelenRig rig;
    auto screen = rig.onTask(draw96by4);
    DivisionScreen& s = *screen;
    typeKeys(s, {Key::Left, Key::Digit2, Key::Digit4, Key::Enter});
    EXPECT_EQ(rig.sound.played, std::vector<Sound>{Sound::Wrong});
    EXPECT_EQ(s.phase(), Phase::Task);
    EXPECT_EQ(s.markedLine(), 0) << "the first line left out";
    // 8 / 16 / 16 / 0, the third line skipped.
    typeKeys(s, {Key::Down, Key::Digit8, Key::Down, Key::Digit1, Key::Digit6, Key::Down, Key::Down,
                 Key::Digit0, Key::Enter});
    EXPECT_EQ(s.markedLine(), 2);
    EXPECT_EQ(s.state().score, 0);
    typeKeys(s, {Key::Up, Key::Digit1, Key::Digit6, Key::Enter});
    EXPECT_EQ(rig.sound.played.back(), Sound::Right);
    EXPECT_EQ(s.state().score, 1);
    ASSERT_EQ(rig.journal.lines.size(), 1u);
    EXPECT_EQ(rig.journal.lines[0].wrongAnswers, 2);
    EXPECT_EQ(rig.journal.lines[0].wrongGiven, (GivenAnswers{"24", "24"}));
}

} // namespace

namespace {

// The parents' switch: off (or no settings file at all) the division entry stays as it always was.
TEST(DivisionSwitch, OnlyTheSwitchOpensTheDivisionEntry) {
    for (const std::optional<bool> division :
         {std::optional<bool>{}, std::optional<bool>{false}, std::optional{true}}) {
        SCOPED_TRACE(!division ? "no settings" : *division ? "on" : "off");
        Rig rig;
        Settings settings;
        if (division) {
            settings.division = *division;
            rig.services.settings = &settings;
        }
        TimerRecorder timer;
        auto vych = makeVych(layout::vych(), rig.services, timer);
        const bool on = division.value_or(false);
        EXPECT_TRUE(vych->controls().visible("ImDelen"));
        EXPECT_EQ(vych->controls().enabled("ImDelen"), on);
        vych->click("ImDelen");
        if (on)
            EXPECT_EQ(rig.host.calls, (std::vector<std::pair<std::string, ScreenId>>{
                                          {"show", ScreenId::Delen}, {"hide", ScreenId::Vych}}));
        else
            EXPECT_TRUE(rig.host.calls.empty());
    }
}

} // namespace

namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool onBoard(const std::string& name) {
    for (const char* prefix : {"LDd", "LDs", "LCh", "LOst", "LW", "LMin", "LPod", "LUg"})
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}

// Everything within the layout's 1356 x 769, and the board (with its longest task) clear of the keypad,
// the coins, the chest, the help line and the menu: only the falling coins pass over things.
TEST(DivisionLayout, TheBoardFitsAndTouchesNothingElse) {
    const ControlSet s = layout::delen();
    for (const Control& c : s.all()) {
        EXPECT_LE(c.rect.left + c.rect.width, 1356) << c.name;
        EXPECT_LE(c.rect.top + c.rect.height, 769) << c.name;
        if (!c.pressedLook.empty()) {
            EXPECT_EQ(s.at(c.pressedLook).rect.left, c.rect.left) << c.name;
            EXPECT_FALSE(s.at(c.pressedLook).visible) << c.name;
        }
    }
    for (const Control& a : s.all()) {
        if (!onBoard(a.name)) continue;
        for (const Control& b : s.all()) {
            if (onBoard(b.name) || b.name.rfind("ImR", 0) == 0 || b.name.rfind("ImD", 0) == 0 ||
                b.name.rfind("IkD", 0) == 0)
                continue;
            EXPECT_FALSE(overlap(a.rect, b.rect)) << a.name << " and " << b.name;
        }
    }
    // Digit cells of the board never overlap one another.
    for (const Control& a : s.all())
        for (const Control& b : s.all())
            if (&a < &b && onBoard(a.name) && onBoard(b.name) && a.background == Colour::Silver &&
                b.background == Colour::Silver) {
                EXPECT_FALSE(overlap(a.rect, b.rect)) << a.name << " and " << b.name;
            }
}

} // namespace
