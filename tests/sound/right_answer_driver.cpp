// Works the whole program, with its real sound player, through one right answer on the subtraction
// screen by real pointer events: ImMin, player A, ImZd, the answer typed on the keypad, ImVv, and a
// wait until the coin has landed. Run by right_answer_sound.sh, which records what it plays: the
// drum of the right answer must be the run's only sound, so the run starts without score files (no
// picture completed), never asks for help (kuku) and types only the right digits (no boing).
//
// It also checks that the drum holds the screen: the confirm click returns only once the drum has
// been played out, and the coin makes its first move after that.
// Usage: right_answer_driver (in a scratch working folder; the sounds are found beside it).
#include "Driver.h"
#include "WavFile.h"
#include "app/Program.h"
#include "screens/ColumnScreen.h"
#include "screens/ScreenList.h"

#include <QApplication>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

using namespace stolbik;

namespace {

using Clock = std::chrono::steady_clock;

// A synchronous play waits for the device's buffers and the sound server after its queue runs dry,
// and a stalled device may hold it two seconds more; a busy machine adds its own delays. A coin
// later than this means a stuck screen.
constexpr double longestHold = 10;

int failures = 0;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "right answer driver: %s\n", what);
        ++failures;
    }
}

// Calls its function as each timer event arrives, before the event is handled.
class FirstTickWatch final : public QObject {
  public:
    explicit FirstTickWatch(std::function<void()> seen) : seen_(std::move(seen)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) seen_();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> seen_;
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    for (const char* file : {"AV.txt", "EV.txt", "AS.txt", "ES.txt"})
        if (QFile::exists(file)) {
            std::fprintf(stderr, "right answer driver: run it in a folder without score files (%s)\n", file);
            return 2;
        }
    const auto drum =
        soundtest::readWav(QCoreApplication::applicationDirPath().toStdString() + "/Sounds/Drum1.wav");
    if (!drum) {
        std::fprintf(stderr, "right answer driver: no Sounds/Drum1.wav beside the driver\n");
        return 2;
    }

    Program program; // the real services, the SDL player among them
    program.start();
    const ScreenWindow& window = program.window(ScreenId::Vych);
    const ControlSet& controls = program.screen(ScreenId::Vych).controls();
    const ExerciseState& state = dynamic_cast<ColumnScreen&>(program.screen(ScreenId::Vych)).state();
    if (!QTest::qWaitForWindowExposed(window.windowHandle())) {
        std::fprintf(stderr, "right answer driver: the main window was not shown\n");
        return 1;
    }

    driver::click(window, controls, "ImMin");
    driver::click(window, controls, "ImA");
    driver::click(window, controls, "ImZd");
    const int expected = state.expectedResult;
    check(expected > 0, "no task was set");
    driver::typeNumber(window, controls, expected);

    // The coin timer's events are seen on their way in: the last one to find the coin still at the
    // top is the tick that moves it first.
    const auto clicked = Clock::now();
    Clock::time_point firstTick{};
    FirstTickWatch watch([&] {
        if (state.coinTop == 0) firstTick = Clock::now();
    });
    app.installEventFilter(&watch);
    driver::click(window, controls, "ImVv");
    const double clickReturned = secondsSince(clicked);
    const bool landed = driver::waitFor([&] { return controls.visible("ImContin"); });
    const double landedAfter = secondsSince(clicked);
    app.removeEventFilter(&watch);
    const double firstMove = std::chrono::duration<double>(firstTick - clicked).count();

    std::printf("drum %.3f s; after the confirm click: click handled %.3f s, first coin tick %.3f s, coin "
                "landed %.3f s; score %d\n",
                drum->seconds(), clickReturned, firstMove, landedAfter, state.score);
    check(state.score > 0, "the answer was not taken as right");
    check(landed, "the coin did not land");
    // The coin timer starts before the drum: without the hold it would tick within milliseconds.
    check(firstTick != Clock::time_point{}, "no coin tick was seen");
    check(firstMove >= drum->seconds(), "the coin moved before the drum had been played out");
    check(firstMove < drum->seconds() + longestHold, "the drum held the screen far longer than it lasts");
    // Some time for a sound that should not be there to reach the recording.
    QTest::qWait(300);
    return failures == 0 ? 0 : 1;
}
