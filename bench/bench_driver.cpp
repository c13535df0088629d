// The program's costs that need the program driven: it runs the whole program (real services, SDL
// sound) on the display and works the subtraction screen as a child does, by pointer events.
//
//   bench_driver run IDLE_SECONDS [TASKS]
//                                   idles on the task screen, drops a coin, idles after its fall,
//                                   drops a second coin; prints task_idle_*, first_fall_*,
//                                   after_fall_idle_*, fall_* (the second fall); no idling when
//                                   IDLE_SECONDS is 0. With TASKS (at least 1), that many tasks are
//                                   solved after the first, the second of them measured as the
//                                   second fall; prints rss_first_task_kb (the resident size once
//                                   the first coin has landed), rss_after_tasks_kb and the median
//                                   CPU time of those tasks' falls, falls_median_cpu_ms
//   bench_driver steps              from the start screen, once it has stood still for a second:
//                                   opens the addition screen from the menu, picks addition there
//                                   (the players appear), picks the first player (the task board
//                                   appears) and asks for a task, each by a click, and prints the
//                                   CPU time of each (open_cpu_ms, menu_cpu_ms, player_cpu_ms,
//                                   task_cpu_ms: from the click until the window has painted and
//                                   stood still for half a second). Under callgrind each step's
//                                   instructions are dumped on their own (dumps "open", "menu",
//                                   "player", "task")
//   bench_driver decode ROUNDS      decodes every picture ROUNDS times as the program loads them;
//                                   prints decode_ms (median of the rounds, all pictures)
//
// CPU time and context switches are summed over all threads of this process (Usage.h); every
// thread that sleeps and wakes counts one switch, so idle switches are the wakeups.
#include "Driver.h"
#include "Usage.h"
#include "app/Program.h"
#include "assets/Catalogue.h"
#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"
#include "rewards/Coin.h"
#include "screens/ColumnScreen.h"
#include "screens/ScreenList.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace stolbik;

namespace {

using bench::Usage;
using bench::usage;

// Runs the event loop for the given time with no timer of its own but the one that ends it.
void idle(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void printIdle(const char* what, double seconds) {
    if (seconds <= 0) return;
    idle(1.0); // settling: what follows a click is not idling
    // Reading /proc costs this process some CPU itself: one reading's cost is taken off.
    const Usage first = usage();
    const Usage before = usage();
    idle(seconds);
    const Usage after = usage();
    // The loop's own end is one wakeup of the main thread; it is not the program's.
    std::printf("%s_idle_cpu_ms=%.1f %s_idle_wakeups=%lld ", what,
                std::max(0.0, after.cpuMs - before.cpuMs - (before.cpuMs - first.cpuMs)), what,
                after.switches - before.switches - 1);
}

// Counts the coin timer's ticks and ends the loop after the tick that ends the fall.
class FallWatch final : public QObject {
  public:
    FallWatch(const ControlSet& controls, QEventLoop& loop) : controls_(controls), loop_(loop) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            const auto* timer = qobject_cast<QTimer*>(watched);
            if (timer && timer->intervalAsDuration() == coinPace.tick) {
                ++ticks;
                // Looked at once the tick and the paint it asks for have been handled.
                QMetaObject::invokeMethod(
                    &loop_,
                    [this] {
                        if (controls_.visible("ImContin")) loop_.quit();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
    int ticks = 0;

  private:
    const ControlSet& controls_;
    QEventLoop& loop_;
};

// Answers the task on the board and measures the coin's fall that follows: printed under the
// prefix, if one is given, and its CPU time (all threads) added to the list.
bool dropCoin(QApplication& app, const ScreenWindow& window, const ControlSet& controls,
              const ExerciseState& state, const char* prefix, std::vector<double>& cpuMs) {
    driver::typeNumber(window, controls, state.expectedResult);
    QEventLoop fall;
    FallWatch watch(controls, fall);
    app.installEventFilter(&watch);
    // The confirm click holds the screen while the drum plays; the fall is what comes after it.
    driver::click(window, controls, "ImVv");
    const Usage before = usage();
    QTimer::singleShot(10000, &fall, &QEventLoop::quit);
    fall.exec();
    const Usage after = usage();
    app.removeEventFilter(&watch);
    if (!controls.visible("ImContin")) {
        std::fprintf(stderr, "bench driver: the coin did not land\n");
        return false;
    }
    if (prefix != nullptr) bench::printFall(prefix, before, after, watch.ticks);
    cpuMs.push_back(after.cpuMs - before.cpuMs);
    return true;
}

// The process's resident size now, in kB.
long residentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

int run(QApplication& app, double idleSeconds, int tasks) {
    Program program;
    program.start();
    const ScreenWindow& window = program.window(ScreenId::Vych);
    const ControlSet& controls = program.screen(ScreenId::Vych).controls();
    const ExerciseState& state = dynamic_cast<ColumnScreen&>(program.screen(ScreenId::Vych)).state();
    if (!QTest::qWaitForWindowExposed(window.windowHandle())) {
        std::fprintf(stderr, "bench driver: the main window was not shown\n");
        return 1;
    }
    driver::click(window, controls, "ImMin");
    driver::click(window, controls, "ImA");
    driver::click(window, controls, "ImZd");
    printIdle("task", idleSeconds);

    // The first fall also decodes the pictures it shows for the first time (the coin, Continue).
    std::vector<double> falls;
    if (!dropCoin(app, window, controls, state, "first_", falls)) return 1;
    printIdle("after_fall", idleSeconds);
    const long firstTaskKb = residentKb();
    falls.clear();
    driver::click(window, controls, "ImContin");
    if (!dropCoin(app, window, controls, state, "", falls)) return 1;
    for (int task = 2; task <= tasks; ++task) {
        driver::click(window, controls, "ImContin");
        if (!dropCoin(app, window, controls, state, nullptr, falls)) return 1;
    }
    if (tasks > 0) {
        idle(1.0); // the last fall's paint and the sound device's closing
        std::sort(falls.begin(), falls.end());
        std::printf("rss_first_task_kb=%ld rss_after_tasks_kb=%ld tasks=%d falls_median_cpu_ms=%.1f ",
                    firstTaskKb, residentKb(), tasks, falls[falls.size() / 2]);
    }
    std::printf("\n");
    return 0;
}

// One step: the click, then the event loop until the window has painted and stood still. Under
// callgrind only the step is counted (its own dump); elsewhere the requests do nothing.
bool step(const ScreenWindow& window, const ControlSet& controls, std::string_view name, const char* what,
          const ScreenWindow& shown) {
    const Usage before = usage();
    CALLGRIND_ZERO_STATS;
    driver::click(window, controls, name);
    const bool exposed = QTest::qWaitForWindowExposed(shown.windowHandle());
    idle(0.5);
    CALLGRIND_DUMP_STATS_AT(what);
    const Usage after = usage();
    if (!exposed) {
        std::fprintf(stderr, "bench driver: no window after %s\n", what);
        return false;
    }
    std::printf("%s_cpu_ms=%.1f ", what, after.cpuMs - before.cpuMs);
    return true;
}

int steps() {
    Program program;
    program.start();
    const ScreenWindow& start = program.window(ScreenId::Vych);
    const ScreenWindow& sum = program.window(ScreenId::Sum);
    const ControlSet& controls = program.screen(ScreenId::Sum).controls();
    if (!QTest::qWaitForWindowExposed(start.windowHandle())) {
        std::fprintf(stderr, "bench driver: the main window was not shown\n");
        return 1;
    }
    idle(1.0);
    const bool done = step(start, program.screen(ScreenId::Vych).controls(), "ImSum", "open", sum) &&
                      step(sum, controls, "ImSum", "menu", sum) && step(sum, controls, "ImA", "player", sum) &&
                      step(sum, controls, "ImZd", "task", sum);
    std::printf("\n");
    return done ? 0 : 1;
}

int decode(int rounds) {
    pictures::registerPictures();
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& row : pictures::catalogue()) {
            const QImage image = loadJpegPicture(
                QStringLiteral(":/pictures/%1.jpg").arg(QString::fromUtf8(row.id.data(), row.id.size())));
            if (image.isNull() || image.convertToFormat(QImage::Format_RGB32).isNull()) return 1;
        }
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("decode_ms=%.2f pictures=%zu\n", times[times.size() / 2], pictures::catalogue().size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "steps" && argc == 2) {
        QApplication app(argc, argv);
        return steps();
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: bench_driver run IDLE_SECONDS [TASKS] | steps | decode ROUNDS\n");
        return 2;
    }
    if (mode == "decode") return decode(std::max(1, std::atoi(argv[2])));
    QApplication app(argc, argv);
    return run(app, std::atof(argv[2]), argc == 4 ? std::atoi(argv[3]) : 0);
}
