#include "ColumnScreen.h"

#include "Exit.h"
#include "Layout.h"
#include "Tasks.h"

#include <string>

namespace stolbik {

namespace {

constexpr const char* rightSound = "Sounds/Drum1.wav";
constexpr const char* helpedSound = "Sounds/kuku.wav";

bool isKey(std::string_view name) {
    return name.size() == 3 && name.substr(0, 2) == "Ik" && name[2] >= '0' && name[2] <= '9';
}

} // namespace

ColumnScreen::ColumnScreen(const ColumnTwin& twin, ControlSet controls, const Services& services,
                           Timer& coinTimer)
    : Screen(std::move(controls)), twin_(twin), services_(services), coinTimer_(coinTimer) {
    FormCreate();
}

void ColumnScreen::FormCreate() {
    if (twin_.id == ScreenId::Vych) {
        controls().enable("ImSum");
        controls().enable("ImMin");
    }
    state_.coinLeft = twin_.coins.coinLeft;
    services_.random.seedFromClock();
}

void ColumnScreen::click(std::string_view name) {
    ControlSet& c = controls();
    if (!c.takesClick(name)) return;

    for (Column column : allColumns)
        if (name == resultCell(column)) return selectColumn(twin_.entry, state_, c, column);
    if (isKey(name)) return typeDigit(twin_.entry, state_, c, services_.sound, name[2] - '0');
    for (const LevelChoice& choice : twin_.levels)
        if (name == choice.button) return chooseLevel(choice);

    if (name == "ImSnd")
        eraseColumn(state_, c);
    else if (name == "ImVv")
        ImVvClick();
    else if (name == "ImHalp")
        ImHalpClick();
    else if (name == "ImZd")
        run(twin_.newTask);
    else if (name == "ImContin")
        run(twin_.continueTask);
    else if (name == "ImA")
        chooseProfile(1);
    else if (name == "ImE")
        chooseProfile(2);
    else if (name == "ImMin")
        ImMinClick();
    else if (name == "ImSum")
        ImSumClick();
    else if (name == "ImUmn")
        ImUmnClick();
    else if (name == "Button1")
        Button1Click();
}

void ColumnScreen::tick() {
    // A tick that was already on its way when the fall ended must not end it a second time.
    if (!falling_) return;
    if (coinTick(twin_.coins, state_, controls())) run(twin_.fallEnd);
}

void ColumnScreen::ImMinClick() {
    if (twin_.id != ScreenId::Vych) return;
    ControlSet& c = controls();
    c.show("ImA");
    c.show("ImE");
    c.disable("ImMin");
    c.hide("ImSum");
    c.hide("ImUmn");
    c.hide("ImDelen");
}

void ColumnScreen::ImSumClick() {
    if (twin_.id == ScreenId::Vych) {
        services_.host.show(ScreenId::Sum);
        services_.host.hide(ScreenId::Vych);
        return;
    }
    // The addition screen's own entry is disabled for the whole run; its steps are kept for completeness.
    ControlSet& c = controls();
    c.show("ImA");
    c.show("ImE");
    c.disable("ImSum");
    c.hide("ImMin");
    c.hide("ImUmn");
    c.hide("ImDelen");
}

void ColumnScreen::ImUmnClick() {
    if (twin_.id != ScreenId::Vych) return;
    services_.host.show(ScreenId::Umn);
    services_.host.hide(ScreenId::Vych);
}

void ColumnScreen::showKeypad() {
    for (const char* name : keypadGroup)
        controls().show(name);
}

void ColumnScreen::drawResultLine() {
    controls().show("LPlus");
    controls().show(layout::ResultLine);
    controls().show("ImZd");
}

void ColumnScreen::showScore() {
    stolbik::showScore(twin_.coins, state_.score, controls());
    if (twin_.revealBoard) board_.revealCell(state_.score, controls(), services_.sound);
}

void ColumnScreen::chooseProfile(std::uint8_t profile) {
    ControlSet& c = controls();
    const char* chosen = profile == 1 ? "ImA" : "ImE";
    const char* other = profile == 1 ? "ImE" : "ImA";
    c.hide(other);
    c.disable(chosen);
    state_.profile = profile;
    state_.score = services_.scores.load(twin_.scoreFiles[profile - 1]);
    showKeypad();
    drawResultLine();
    showScore();
    if (twin_.revealBoard) c.show("ImSunduk");
    c.show("LBall");
    for (const LevelChoice& choice : twin_.levels)
        c.setVisible(choice.levelCoin, choice.level == 1);
    state_.level = 1;
    for (const LevelChoice& choice : twin_.levels)
        c.show(choice.button);
    if (twin_.revealBoard) board_.rebuild(state_.score, c);
}

void ColumnScreen::chooseLevel(const LevelChoice& choice) {
    // Mend: a level changed while a coin falls would leave the old level's coin hanging in mid-air;
    // it goes, and the ticks carry the new level's coin on from the same height.
    if (falling_ && choice.level != state_.level) hideCoin(twin_.coins, state_.level, controls());
    state_.level = choice.level;
    for (const LevelChoice& other : twin_.levels)
        controls().setVisible(other.levelCoin, other.level == choice.level);
}

void ColumnScreen::ImVvClick() {
    state_.coinTop = 0;
    state_.enteredResult = readResultRow(controls());
    const std::int32_t right = twin_.entry.op == Operation::Addition
                                   ? state_.firstNumber + state_.secondNumber
                                   : state_.firstNumber - state_.secondNumber;
    if (state_.enteredResult == right && state_.expectedResult > 0) {
        run(twin_.rightAnswer);
        return;
    }
    services_.sound.play(boingSound, PlayMode::Async);
    coinTimer_.stop();
}

void ColumnScreen::ImHalpClick() {
    state_.helpUsed = 1;
    controls().show("LbHelp");
    controls().setText(
        "LbHelp", helpLine(twin_.entry.op, state_.firstNumber, state_.secondNumber, state_.expectedResult));
}

void ColumnScreen::Button1Click() {
    if (askExitAndSave(services_, *this)) closeScreens(services_, twin_.closeOrder);
}

std::optional<Screen::PendingScore> ColumnScreen::pendingScore() const {
    return stolbik::pendingScore(state_.profile, state_.score, twin_.scoreFiles);
}

void ColumnScreen::run(std::span<const Step> steps) {
    for (Step step : steps)
        run(step);
}

void ColumnScreen::run(Step step) {
    ControlSet& c = controls();
    switch (step) {
    case Step::DisableLevels:
        for (const char* button : twin_.levelButtonOrder)
            c.disable(button);
        break;
    case Step::EnableLevels:
        for (const char* button : twin_.levelButtonOrder)
            c.enable(button);
        break;
    case Step::EnableKeypad:
        enableKeypad(c);
        break;
    case Step::DisableKeypad:
        disableKeypad(c);
        break;
    case Step::HideCoin:
        hideCoin(twin_.coins, state_.level, c);
        break;
    case Step::PlaceCoin:
        placeCoin(twin_.coins, state_, c);
        break;
    case Step::HideHelp:
        c.hide("LbHelp");
        break;
    case Step::ZeroNumbers:
        state_.firstNumber = state_.secondNumber = state_.expectedResult = 0;
        break;
    case Step::DisableNewTask:
        c.disable("ImZd");
        break;
    case Step::ClearFlags:
        state_.flagD = state_.flagS = 0;
        break;
    case Step::ClearEntry:
        clearEntry(state_, c);
        break;
    case Step::GenerateTask:
        generateTask(twin_.entry.op, state_, c, services_.random);
        break;
    case Step::HideMark:
        c.hide("LUm");
        break;
    case Step::HideContinue:
        c.hide("ImContin");
        c.hide("ImDwn");
        break;
    case Step::ClearHelpUsed:
        state_.helpUsed = 0;
        break;
    case Step::StartTimer:
        falling_ = true;
        coinTimer_.start();
        break;
    case Step::StopTimer:
        falling_ = false;
        coinTimer_.stop();
        break;
    case Step::HideMarker:
        c.hide("ImT");
        break;
    case Step::DisableConfirm:
        c.disable("ImVv");
        break;
    case Step::PlayRightSound:
        services_.sound.play(c.visible("LbHelp") ? helpedSound : rightSound, PlayMode::Sync);
        break;
    case Step::AddPoints:
        if (!(twin_.helpCostsPoints && c.visible("LbHelp")))
            state_.score = addPoints(state_.score, state_.level);
        break;
    case Step::RebuildBoard:
        board_.rebuild(state_.score, c);
        break;
    case Step::ShowScore:
        showScore();
        break;
    case Step::ShowContinue:
        c.show("ImDwn");
        c.show("ImContin");
        break;
    }
}

} // namespace stolbik
