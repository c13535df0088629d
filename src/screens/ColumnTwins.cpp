#include "screens/ColumnScreen.h"

namespace stolbik {

namespace {

using S = Step;

// New task runs the same steps on both screens; the other flows differ in their order.
constexpr Step newTask[] = {S::DisableLevels,  S::EnableKeypad, S::HideCoin,   S::HideHelp,    S::ZeroNumbers,
                            S::DisableNewTask, S::ClearFlags,   S::ClearEntry, S::GenerateTask};

// Addition: three levels; the level buttons come back when the coin is in the chest; help costs the points.
constexpr LevelChoice sumLevels[] = {{.button = "bB9", .level = 1, .levelCoin = "Im1Rub"},
                                     {.button = "bB99", .level = 2, .levelCoin = "Im2Rub"},
                                     {.button = "bB999", .level = 5, .levelCoin = "Im5Rub"}};
constexpr const char* sumButtons[] = {"bB999", "bB99", "bB9"};
constexpr Step sumContinue[] = {S::ClearHelpUsed, S::DisableLevels,  S::HideHelp,    S::HideMark,
                                S::ZeroNumbers,   S::DisableNewTask, S::ClearFlags,  S::ClearEntry,
                                S::GenerateTask,  S::HideContinue,   S::EnableKeypad};
constexpr Step sumRight[] = {S::StartTimer, S::HideMarker,    S::DisableConfirm, S::PlayRightSound,
                             S::AddPoints,  S::DisableKeypad, S::HideCoin,       S::PlaceCoin};
constexpr Step sumFallEnd[] = {S::StopTimer, S::ShowScore, S::ShowContinue, S::EnableLevels};
constexpr ScreenId sumClose[] = {ScreenId::Sum, ScreenId::Vych};

// Subtraction: five levels; the level buttons come back with the right answer; points with or without
// help; the picture-reveal board follows the score.
constexpr LevelChoice vychLevels[] = {{.button = "bB9", .level = 1, .levelCoin = "Im1Rub"},
                                      {.button = "bB99", .level = 2, .levelCoin = "Im2Rub"},
                                      {.button = "bB993", .level = 3, .levelCoin = "Im3Rub"},
                                      {.button = "bB994", .level = 4, .levelCoin = "Im4Rub"},
                                      {.button = "bB999", .level = 5, .levelCoin = "Im5Rub"}};
constexpr const char* vychButtons[] = {"bB9", "bB99", "bB999", "bB993", "bB994"};
constexpr Step vychContinue[] = {S::HideHelp,     S::HideMark,      S::ZeroNumbers,  S::DisableNewTask,
                                 S::ClearFlags,   S::ClearEntry,    S::GenerateTask, S::HideContinue,
                                 S::EnableKeypad, S::ClearHelpUsed, S::DisableLevels};
constexpr Step vychRight[] = {S::StartTimer,     S::HideMarker,    S::EnableLevels, S::DisableConfirm,
                              S::PlayRightSound, S::DisableKeypad, S::HideCoin,     S::PlaceCoin,
                              S::AddPoints,      S::RebuildBoard};
constexpr Step vychFallEnd[] = {S::StopTimer, S::ShowContinue, S::ShowScore};
constexpr ScreenId vychClose[] = {ScreenId::Vych, ScreenId::Sum};

} // namespace

const ColumnTwin vychTwin{
    .id = ScreenId::Vych,
    .title = "Вычитание",
    .op = Operation::Subtraction,
    .layout = layout::vych,
    .places = layout::vychPlaces,
    .scoreFiles = {"AV.txt", "EV.txt"},
    .levels = vychLevels,
    .levelButtonOrder = vychButtons,
    .newTask = newTask,
    .continueTask = vychContinue,
    .rightAnswer = vychRight,
    .fallEnd = vychFallEnd,
    .helpCostsPoints = false,
    .revealBoard = true,
    .closeOrder = vychClose,
};

const ColumnTwin sumTwin{
    .id = ScreenId::Sum,
    .title = "Сложение чисел",
    .op = Operation::Addition,
    .layout = layout::sum,
    .places = layout::sumPlaces,
    .scoreFiles = {"AS.txt", "ES.txt"},
    .levels = sumLevels,
    .levelButtonOrder = sumButtons,
    .newTask = newTask,
    .continueTask = sumContinue,
    .rightAnswer = sumRight,
    .fallEnd = sumFallEnd,
    .helpCostsPoints = true,
    .revealBoard = false,
    .closeOrder = sumClose,
};

std::unique_ptr<Screen> makeVych(const Services& services, Timer& coinTimer) {
    return std::make_unique<ColumnScreen>(vychTwin, services, coinTimer);
}

std::unique_ptr<Screen> makeSum(const Services& services, Timer& coinTimer) {
    return std::make_unique<ColumnScreen>(sumTwin, services, coinTimer);
}

} // namespace stolbik
