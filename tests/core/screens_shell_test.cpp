/*
 * Drives the three screens through a ScreenRig from creation to exit: menu, choice of player,
 * loading and saving of the score, and the closing question. Clicks go in by control name, and the
 * outcome is read from the controls, the screen's state and the calls the rig has recorded for
 * host, files, sound, timers and dialogs. A player has to be chosen before a score is loaded, and
 * an exit without a player writes nothing. Several tests compare whole call lists, so the order of
 * the calls counts as well as their content.
 */
#include "ScreenRig.h"
#include "controls/PointerRouter.h"
#include "screens/Layout.h"

#include <gtest/gtest.h>

#include <deque>

#include <utility>
#include <vector>

using namespace stolbik;
using stolbik::testing::ScreenRig;

using Calls = std::vector<std::pair<std::string, ScreenId>>;

TEST(StartUp, EachScreenRunsItsCreationSteps) {
    ScreenRig rig;
    EXPECT_EQ(rig.random.seeds, 3);
    EXPECT_EQ(rig.vych->title(), "Вычитание");
    EXPECT_EQ(rig.sum->title(), "Сложение чисел");
    EXPECT_EQ(rig.umn->title(), "Умножение");
    EXPECT_EQ(rig.vych->id(), ScreenId::Vych);
    EXPECT_EQ(rig.umn->id(), ScreenId::Umn);
    EXPECT_EQ(rig.column(ScreenId::Vych).state().coinLeft, 324);
    EXPECT_EQ(rig.column(ScreenId::Sum).state().coinLeft, 1130);
    EXPECT_TRUE(rig.vych->controls().enabled("ImSum"));
    EXPECT_TRUE(rig.vych->controls().enabled("ImMin"));
    // The entry for addition is live on the subtraction screen but off on the addition screen
    // itself, which is why a click on it there is ignored in the menu test below.
    EXPECT_FALSE(rig.sum->controls().enabled("ImSum"));
    EXPECT_TRUE(rig.vychTimer.calls.empty());
    EXPECT_TRUE(rig.sound.played.empty());
    EXPECT_TRUE(rig.host.calls.empty());
}

TEST(Menu, SubtractionEntryOffersThePlayersAndClosesTheMenu) {
    ScreenRig rig;
    ControlSet& c = rig.vych->controls();
    rig.vych->click("ImMin");
    EXPECT_TRUE(c.visible("ImA") && c.visible("ImE"));
    // The chosen entry stays in view but is switched off, while the other three are hidden, so the
    // menu cannot be used a second time.
    EXPECT_FALSE(c.enabled("ImMin"));
    EXPECT_TRUE(c.visible("ImMin"));
    EXPECT_FALSE(c.visible("ImSum") || c.visible("ImUmn") || c.visible("ImDelen"));
    rig.vych->click("ImSum"); // hidden now: the addition screen cannot be reached any more
    EXPECT_TRUE(rig.host.calls.empty());
}

TEST(Menu, AdditionEntryMovesToTheAdditionScreen) {
    ScreenRig rig;
    rig.vych->click("ImSum");
    // The new screen is shown before the old one is hidden, and comparing the whole list fixes
    // that order.
    EXPECT_EQ(rig.host.calls, (Calls{{"show", ScreenId::Sum}, {"hide", ScreenId::Vych}}));
}

TEST(Menu, DisabledEntriesDoNothing) {
    ScreenRig rig;
    // The revision numbers stand in for a comparison of every control: the same number after the
    // clicks means that nothing was written to the set.
    const std::uint64_t vychBefore = rig.vych->controls().revision(),
                        sumBefore = rig.sum->controls().revision();
    for (const char* name : {"ImUmn", "ImDelen", "ImDUmn", "Nothing", "LG1", "ImKart", "LPlus"})
        rig.vych->click(name);
    rig.sum->click("ImSum");
    rig.umn->click("ImUmn");
    rig.umn->click("Image1");
    EXPECT_TRUE(rig.host.calls.empty());
    EXPECT_EQ(rig.vych->controls().revision(), vychBefore);
    EXPECT_EQ(rig.sum->controls().revision(), sumBefore);
}

TEST(ProfileChoice, ColumnScreensOpenForWorkWithTheLoadedScore) {
    const struct {
        ScreenId screen;
        const char* picture;
        const char* file;
        std::int32_t stored;
        const char* ballText;
        int ballLeft;
        std::uint8_t profile;
    } cases[] = {
        {ScreenId::Vych, "ImA", "AV.txt", 47, " 47 ", 340, 1},
        {ScreenId::Vych, "ImE", "EV.txt", 5, " 5 ", 360, 2},
        {ScreenId::Sum, "ImA", "AS.txt", 123, " 123 ", 1110, 1},
        {ScreenId::Sum, "ImE", "ES.txt", -3, " -3 ", 1163, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ScreenRig rig;
        // The other files hold 900, so reading the wrong one gives a score and a label that match
        // no case.
        rig.scores.files = {{"AV.txt", 900}, {"EV.txt", 900}, {"AS.txt", 900}, {"ES.txt", 900}};
        rig.scores.files[c.file] = c.stored;
        ColumnScreen& s = rig.open(c.screen, c.picture);
        const ControlSet& k = s.controls();
        const bool vych = c.screen == ScreenId::Vych;

        EXPECT_EQ(rig.scores.loads, std::vector<std::string>{c.file});
        EXPECT_EQ(s.state().profile, c.profile);
        EXPECT_EQ(s.state().score, c.stored);
        EXPECT_EQ(s.state().level, 1);
        const char* other = c.profile == 1 ? "ImE" : "ImA";
        EXPECT_FALSE(k.visible(other));
        EXPECT_TRUE(k.visible(c.picture));
        EXPECT_FALSE(k.enabled(c.picture));
        // The keypad comes into view with the player but stays off until there is a task to
        // answer.
        for (std::string_view key : layout::keypadGroup) {
            EXPECT_TRUE(k.visible(key)) << key;
            EXPECT_FALSE(k.enabled(key)) << key;
        }
        for (std::string_view shown : {"LPlus", "ResultLine", "ImZd", "LBall", "ImSunduk", "Im1Rub"})
            EXPECT_TRUE(k.visible(shown)) << shown;
        EXPECT_TRUE(k.enabled("ImZd"));
        EXPECT_EQ(k.text("LPlus"), vych ? "-" : "+");
        EXPECT_EQ(k.text("LBall"), c.ballText);
        EXPECT_EQ(k.at("LBall").rect.left, c.ballLeft);
        const std::vector<const char*> buttons =
            vych ? std::vector<const char*>{"bB9", "bB99", "bB993", "bB994", "bB999"}
                 : std::vector<const char*>{"bB9", "bB99", "bB999"};
        for (const char* b : buttons)
            EXPECT_TRUE(k.visible(b) && k.enabled(b)) << b;
        for (const char* coin : {"Im2Rub", "Im5Rub"})
            EXPECT_FALSE(k.visible(coin));
        if (vych) {
            EXPECT_FALSE(k.visible("Im3Rub") || k.visible("Im4Rub"));
            // Squares go by full tens: a stored 47 has opened four of them, so both LG8 (gone from
            // 10) and LG13 (gone from 40) are missing, while 5 leaves both in place.
            EXPECT_EQ(s.reveal().covered(1), c.stored < 10);
            EXPECT_EQ(k.visible("LG8"), c.stored < 10);
            EXPECT_EQ(k.visible("LG13"), c.stored < 40);
        }

        s.click(c.picture); // chosen once for the run
        s.click(other);
        // Neither click may read a file again, so the list still holds the single load made by the
        // first choice.
        EXPECT_EQ(rig.scores.loads.size(), 1u);
        EXPECT_TRUE(rig.sound.played.empty());
    }
}

TEST(ProfileChoice, StoredScoreOf180CompletesThePictureWithOneDrum) {
    // 180 is the exact end and sounds the drum. 2600 also has the last square gone but stays
    // silent, and 170 still shows LG2, the square of the last ten.
    for (std::int32_t stored : {180, 2600, 170}) {
        ScreenRig rig;
        rig.scores.files["AV.txt"] = stored;
        ColumnScreen& s = rig.open(ScreenId::Vych);
        EXPECT_EQ(rig.sound.count(Sound::PictureDone), stored == 180 ? 1 : 0) << stored;
        EXPECT_EQ(s.controls().visible("LG2"), stored < 180) << stored;
    }
}

TEST(ProfileChoice, MultiplicationScreenKeepsTheWholeScore) {
    const struct {
        const char* picture;
        const char* file;
        // 256 and 300 do not fit in a byte: narrowed on the way they would come back as 0 and 44,
        // and -5 as 251.
        std::int32_t stored;
        std::int32_t score;
    } cases[] = {{"ImA", "AU.txt", 77, 77},
                 {"ImE", "EU.txt", 255, 255},
                 {"ImA", "AU.txt", 300, 300},
                 {"ImE", "EU.txt", -5, -5},
                 {"ImA", "AU.txt", 256, 256},
                 {"ImA", "AU.txt", 0, 0},
                 {"ImA", "AU.txt", 2147483647, 2147483647}};
    for (const auto& c : cases) {
        ScreenRig rig;
        rig.scores.files[c.file] = c.stored;
        rig.umn->click(c.picture);
        TFUmn& u = rig.multiplication();
        EXPECT_EQ(u.score(), c.score) << c.stored;
        EXPECT_EQ(u.profile(), std::string(c.picture) == "ImA" ? 1 : 2);
        const char* other = std::string(c.picture) == "ImA" ? "ImE" : "ImA";
        EXPECT_FALSE(u.controls().visible(other));
        EXPECT_FALSE(u.controls().enabled(c.picture));
        // The score is written even when the answer is No, so this save shows that the loaded
        // value goes back unchanged to the file it came from.
        rig.dialogs.answer = false;
        u.click("Button1");
        EXPECT_EQ(rig.scores.saves, (std::vector<std::pair<std::string, std::int32_t>>{{c.file, c.score}}));
    }
}

namespace {

struct ExitCase {
    const char* name;
    ScreenId screen;
    const char* player; // nullptr: no player chosen
    bool yes;
    // A positive number is how many saves fail before they work again: 1 fails the first and lets
    // the second through.
    int failingSaves;         // -1: every save fails
    std::deque<bool> retries; // answers to the try-again box after Yes
    // Holds only the writes that succeeded, in order, so a case whose saves all fail has an empty
    // list.
    std::vector<std::pair<std::string, std::int32_t>> saves;
    Calls closes;
    // Boxes raised by a failed save after No; after Yes a failure leads to the try-again box
    // counted below instead.
    std::size_t errorBoxes = 0;
    std::size_t retryBoxes = 0;
};

} // namespace

TEST(Exit, AsksSavesWhateverTheAnswerAndClosesOnYesInEachScreensOrder) {
    // Subtraction and addition each close themselves first and then the other one, and leave the
    // multiplication screen out.
    const ScreenId V = ScreenId::Vych, S = ScreenId::Sum, U = ScreenId::Umn;
    // The multiplication screen closes the screens made before it, then itself.
    const Calls closeV = {{"close", V}, {"close", S}}, closeS = {{"close", S}, {"close", V}},
                closeU = {{"close", V}, {"close", S}, {"close", U}};
    // In the last case the first save fails, true tries again, that save fails too and false
    // leaves: two boxes, nothing written, and the screens still close. Without a player no save is
    // tried, so no box can come up.
    const ExitCase cases[] = {
        {"menu, yes", V, nullptr, true, 0, {}, {}, closeV},
        {"subtraction A, no", V, "ImA", false, 0, {}, {{"AV.txt", 11}}, {}},
        {"subtraction E, yes", V, "ImE", true, 0, {}, {{"EV.txt", 12}}, closeV},
        {"addition A, yes", S, "ImA", true, 0, {}, {{"AS.txt", 13}}, closeS},
        {"addition E, no", S, "ImE", false, 0, {}, {{"ES.txt", 14}}, {}},
        {"addition no player, yes", S, nullptr, true, 0, {}, {}, closeS},
        {"multiplication A, yes", U, "ImA", true, 0, {}, {{"AU.txt", 15}}, closeU},
        {"multiplication no player, no", U, nullptr, false, 0, {}, {}, {}},
        // A failed save after No is shown and the screen stays.
        {"addition E, no, save fails", S, "ImE", false, -1, {}, {}, {}, 1, 0},
        // After Yes the child chooses: try again, or leave without saving.
        {"subtraction A, yes, save fails, leave", V, "ImA", true, -1, {false}, {}, closeV, 0, 1},
        {"subtraction A, yes, fails once, try again",
         V,
         "ImA",
         true,
         1,
         {true},
         {{"AV.txt", 11}},
         closeV,
         0,
         1},
        {"multiplication E, yes, fails, again, leave", U, "ImE", true, -1, {true, false}, {}, closeU, 0, 2},
    };
    for (const ExitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRig rig;
        rig.scores.files = {{"AV.txt", 11}, {"EV.txt", 12}, {"AS.txt", 13}, {"ES.txt", 14}, {"AU.txt", 15}};
        Screen& s = c.screen == V ? *rig.vych : c.screen == S ? *rig.sum : *rig.umn;
        // The subtraction screen offers its players only after this menu entry is clicked; the
        // other two take the player straight away.
        if (c.screen == V) s.click("ImMin");
        if (c.player) s.click(c.player);
        rig.dialogs.answer = c.yes;
        rig.dialogs.retries = c.retries;
        rig.scores.failSaves = c.failingSaves;
        // Taken after the player is picked, because that choice itself changes the controls.
        const std::uint64_t revision = s.controls().revision();

        s.click("Button1");
        EXPECT_EQ(rig.dialogs.questions, std::vector<std::string>{"РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?"});
        EXPECT_EQ(rig.scores.saves, c.saves);
        EXPECT_EQ(rig.host.calls, c.closes);
        EXPECT_EQ(rig.dialogs.errors.size(), c.errorBoxes);
        EXPECT_EQ(rig.dialogs.retryQuestions.size(), c.retryBoxes);
        // The body runs only after a failed save, and the failing cases all name a player, so
        // c.player is not null here. Its third character and the screen make up the file name: ImA
        // on V gives AV.txt.
        for (const std::string& text : rig.dialogs.retryQuestions)
            EXPECT_EQ(text, "cannot write " + std::string(c.player[2] == 'A' ? "A" : "E") +
                                (c.screen == V   ? "V"
                                 : c.screen == S ? "S"
                                                 : "U") +
                                ".txt");
        EXPECT_EQ(s.controls().revision(), revision) << "the exit changes nothing on the screen";

        // The exit can be tried again, and writes again with the score of that moment.
        rig.scores.failSaves = 0;
        // The screen object still takes clicks here, even after a Yes. The second exit adds one
        // write if a player was picked: the case that failed once goes from one save to two.
        rig.dialogs.answer = false;
        s.click("Button1");
        EXPECT_EQ(rig.scores.saves.size(), c.saves.size() + (c.player ? 1 : 0));
    }
}

TEST(Exit, CoinGoesOnFallingBehindTheQuestionAndTheScoreOfThatMomentIsSaved) {
    ScreenRig rig;
    rig.scores.files["AV.txt"] = 20;
    ColumnScreen& s = rig.open(ScreenId::Vych);
    rig.draws({2, 6}); // 12 - 7
    s.click("ImZd");
    ScreenRig::type(s, 5);
    s.click("ImVv");
    ASSERT_TRUE(rig.vychTimer.on);
    rig.dialogs.answer = false;
    // Runs while the question is open. Thirty ticks of 5 bring the coin to 150 before the answer
    // comes back.
    rig.dialogs.whileAsking = [&] {
        for (int i = 0; i < 30; ++i)
            s.tick();
    };
    s.click("Button1");
    // The point counts from the right answer, not from the landing, so 21 is saved while the coin
    // is still in the air.
    EXPECT_EQ(rig.scores.saves, (std::vector<std::pair<std::string, std::int32_t>>{{"AV.txt", 21}}));
    EXPECT_EQ(s.state().coinTop, 150);
    // A level 1 fall takes 85 ticks on this screen, so 55 are left: the question neither restarts
    // the fall nor cuts it short.
    EXPECT_EQ(rig.fall(ScreenId::Vych), 55);
    EXPECT_TRUE(s.controls().visible("ImContin"));
    EXPECT_EQ(s.controls().text("LBall"), " 21 ");
}

// The image-button rule runs a picture's action while the picture itself is hidden by its press.
TEST(PointerOnScreens, HeldPictureActsThroughThePressRule) {
    ScreenRig rig;
    Screen& sum = *rig.sum;
    // The router looks for its target in the screen's own controls and hands the name to click, so
    // press and release end in the same code as a direct click.
    PointerRouter router(sum.controls(), [&](std::string_view name) { sum.click(name); });
    router.press(20, 120, PointerButton::Primary); // ImA at (8, 104)
    router.release(20, 120, PointerButton::Primary);
    EXPECT_EQ(rig.column(ScreenId::Sum).state().profile, 1);
    // The picture is back in view after the release, and it is off because the player has now been
    // chosen.
    EXPECT_TRUE(sum.controls().visible("ImA"));
    EXPECT_FALSE(sum.controls().enabled("ImA"));
    EXPECT_FALSE(sum.controls().visible("ImE"));
}
