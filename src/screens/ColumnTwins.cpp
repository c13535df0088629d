#include "ColumnScreen.h"

#include "Layout.h"

namespace stolbik {

namespace {

using S = Step;

// New task runs the same steps on both screens; the other flows differ in their order.
constexpr Step newTask[] = {S::DisableLevels,  S::EnableKeypad, S::HideCoin,   S::HideHelp,    S::ZeroNumbers,
                            S::DisableNewTask, S::ClearFlags,   S::ClearEntry, S::GenerateTask};

// Addition: three levels; the level buttons come back when the coin is in the chest; help costs the points.
constexpr LevelChoice sumLevels[] = {{"bB9", 1, "Im1Rub"}, {"bB99", 2, "Im2Rub"}, {"bB999", 5, "Im5Rub"}};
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
constexpr LevelChoice vychLevels[] = {{"bB9", 1, "Im1Rub"},
                                      {"bB99", 2, "Im2Rub"},
                                      {"bB993", 3, "Im3Rub"},
                                      {"bB994", 4, "Im4Rub"},
                                      {"bB999", 5, "Im5Rub"}};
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
    ScreenId::Vych, "Вычитание", subtractionEntry, subtractionCoins, {"AV.txt", "EV.txt"}, vychLevels,
    vychButtons,    newTask,     vychContinue,     vychRight,        vychFallEnd,          false,
    true,           vychClose};

const ColumnTwin sumTwin{
    ScreenId::Sum, "Сложение чисел", additionEntry, additionCoins, {"AS.txt", "ES.txt"}, sumLevels,
    sumButtons,    newTask,          sumContinue,   sumRight,      sumFallEnd,           true,
    false,         sumClose};

std::unique_ptr<Screen> makeVych(const Services& services, Timer& coinTimer) {
    return std::make_unique<ColumnScreen>(vychTwin, layout::vych(), services, coinTimer);
}

std::unique_ptr<Screen> makeSum(const Services& services, Timer& coinTimer) {
    return std::make_unique<ColumnScreen>(sumTwin, layout::sum(), services, coinTimer);
}

} // namespace stolbik
