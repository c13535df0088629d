#include "screens/ColumnScreen.h"
#include "screens/ScreenList.h"

namespace stolbik {

namespace {

using S = Step;

// The sign and the line under the two numbers come with the keypad when a player is chosen.
constexpr name::Name columnFrame[] = {name::LPlus, name::ResultLine};
constexpr name::Name helpLine[] = {name::LbHelp};

// New task runs the same steps on both screens; the other flows differ in their order.
constexpr Step newTask[] = {S::DisableLevels,  S::EnableKeypad, S::HideCoin,   S::HideHelp,    S::ZeroNumbers,
                            S::DisableNewTask, S::ClearFlags,   S::ClearEntry, S::GenerateTask};

// Addition: the level buttons come back when the coin is in the chest (rightAnswerSteps, fallEndSteps);
// help costs the points.
constexpr std::uint8_t sumSwitchOrder[] = {5, 2, 1};
constexpr Step sumContinue[] = {S::ClearHelpUsed, S::DisableLevels,  S::HideHelp,    S::HideMark,
                                S::ZeroNumbers,   S::DisableNewTask, S::ClearFlags,  S::ClearEntry,
                                S::GenerateTask,  S::HideContinue,   S::EnableKeypad};

// Subtraction: the level buttons come back with the right answer; points with or without help; the
// picture-reveal board follows the score.
constexpr std::uint8_t vychSwitchOrder[] = {1, 2, 5, 3, 4};
constexpr Step vychContinue[] = {S::HideHelp,     S::HideMark,      S::ZeroNumbers,  S::DisableNewTask,
                                 S::ClearFlags,   S::ClearEntry,    S::GenerateTask, S::HideContinue,
                                 S::EnableKeypad, S::ClearHelpUsed, S::DisableLevels};
constexpr Step vychRight[] = {S::StartTimer,     S::HideMarker,    S::EnableLevels, S::DisableConfirm,
                              S::PlayRightSound, S::DisableKeypad, S::HideCoin,     S::PlaceCoin,
                              S::AddPoints,      S::RebuildBoard};
constexpr Step vychFallEnd[] = {S::StopTimer, S::ShowContinue, S::ShowScore};

} // namespace

const ExerciseFlow vychTwin{
    .id = ScreenId::Vych,
    .title = "Вычитание",
    .operation = '-',
    .places = layout::vychPlaces,
    .scoreFiles = {"AV.txt", "EV.txt"},
    .levelSwitchOrder = vychSwitchOrder,
    .newTask = newTask,
    .continueTask = vychContinue,
    .rightAnswer = vychRight,
    .fallEnd = vychFallEnd,
    .shownWithPlayer = columnFrame,
    .helpLines = helpLine,
    .helpCostsPoints = false,
    .revealBoard = true,
};

const ExerciseFlow sumTwin{
    .id = ScreenId::Sum,
    .title = "Сложение чисел",
    .operation = '+',
    .places = layout::sumPlaces,
    .scoreFiles = {"AS.txt", "ES.txt"},
    .levelSwitchOrder = sumSwitchOrder,
    .newTask = newTask,
    .continueTask = sumContinue,
    .rightAnswer = rightAnswerSteps,
    .fallEnd = fallEndSteps,
    .shownWithPlayer = columnFrame,
    .helpLines = helpLine,
    .helpCostsPoints = true,
    .revealBoard = false,
};

std::unique_ptr<Screen> makeVych(ControlSet controls, const Services& services, Timer& coinTimer) {
    return std::make_unique<ColumnScreen>(vychTwin, std::move(controls), services, coinTimer);
}

std::unique_ptr<Screen> makeSum(ControlSet controls, const Services& services, Timer& coinTimer) {
    return std::make_unique<ColumnScreen>(sumTwin, std::move(controls), services, coinTimer);
}

} // namespace stolbik
