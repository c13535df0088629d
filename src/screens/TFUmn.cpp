/*
 * Runs the multiplication screen used while multiplication in columns is off. A click on a player
 * picture loads that player's score, a click on the exit button asks before closing, and the score
 * is carried along unaltered in between for pendingScore to report. makeUmn picks between this
 * class and MultiplicationScreen from the settings.
 */
#include "screens/TFUmn.h"
#include "screens/ScreenList.h"

#include "exercise/Random.h"
#include "screens/Exit.h"
#include "screens/MultiplicationScreen.h"
#include "screens/Names.h"

namespace stolbik {

ScreenId TFUmn::id() const {
    return ScreenId::Umn;
}

namespace {

constexpr std::array<const char*, 2> umnScoreFiles{"AU.txt", "EU.txt"};

} // namespace

TFUmn::TFUmn(ControlSet controls, const Services& services)
    : Screen(std::move(controls)), services_(services) {
    services_.random.seedFromClock(); // FormCreate
}

void TFUmn::click(std::string_view name) {
    ControlSet& c = controls();
    if (!c.takesClick(name)) return;
    if (name == name::ImA)
        chooseProfile(1);
    else if (name == name::ImE)
        chooseProfile(2);
    else if (name == name::Button1)
        Button1Click();
}

// The number must be 1 or 2, because profile - 1 indexes the two score files: 1 reads the first, 2
// the second, and 0 would fall outside the array.
void TFUmn::chooseProfile(std::uint8_t profile) {
    controls().hide(profile == 1 ? name::ImE : name::ImA);
    controls().disable(profile == 1 ? name::ImA : name::ImE);
    profile_ = profile;
    // Held whole, as the column screens hold theirs, so that the points multiplication in columns adds
    // to the same files survive this screen's exit question unchanged.
    score_ = services_.scores.load(umnScoreFiles[profile - 1]);
}

void TFUmn::Button1Click() {
    if (askExitAndSave(services_, *this)) closeScreens(services_, ScreenId::Umn);
}

std::optional<Screen::PendingScore> TFUmn::pendingScore() const {
    return stolbik::pendingScore(profile_, score_, umnScoreFiles);
}

// Only TFUmn takes over the controls passed in; MultiplicationScreen is built without them and is
// the one that gets the coin timer.
std::unique_ptr<Screen> makeUmn(ControlSet controls, const Services& services, Timer& coinTimer) {
    if (multiplicationOn(services.settings))
        return std::make_unique<MultiplicationScreen>(services, coinTimer);
    return std::make_unique<TFUmn>(std::move(controls), services);
}

} // namespace stolbik
