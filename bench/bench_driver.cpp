// The program's costs that need the program driven: it runs the whole program (real services, SDL
// sound) on the display and works the subtraction screen as a child does, by pointer events.
//
//   bench_driver run IDLE_SECONDS   idles on the task screen, drops one coin, idles after the fall;
//                                   prints task_idle_*, fall_*, tick_cpu_us, after_fall_idle_*
//   bench_driver decode ROUNDS      decodes every picture ROUNDS times as the program loads them;
//                                   prints decode_ms (median of the rounds, all pictures)
//
// CPU time and context switches are summed over all threads of this process from /proc; every
// thread that sleeps and wakes counts one switch, so idle switches are the wakeups.
#include "Catalogue.h"
#include "ColumnScreen.h"
#include "Driver.h"
#include "JpegDecoder.h"
#include "PictureResources.h"
#include "Program.h"
#include "QtCoinTimer.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace stolbik;

namespace {

struct Usage {
    double cpuMs = 0;
    long long switches = 0;
};

Usage usage() {
    Usage u;
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& id : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string dir = "/proc/self/task/" + id.toStdString();
        long long ns = 0;
        if (std::ifstream(dir + "/schedstat") >> ns) u.cpuMs += ns / 1e6;
        std::ifstream status(dir + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.starts_with("voluntary_ctxt_switches:") ||
                line.starts_with("nonvoluntary_ctxt_switches:"))
                u.switches += std::stoll(line.substr(line.find(':') + 1));
    }
    return u;
}

// Runs the event loop for the given time with no timer of its own but the one that ends it.
void idle(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

void printIdle(const char* what, double seconds) {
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
            if (timer && timer->interval() == QtCoinTimer::IntervalMs) {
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

int run(QApplication& app, double idleSeconds) {
    Program program({makeVych, makeSum, makeUmn});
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
        return 1;
    }
    const double cpu = after.cpuMs - before.cpuMs;
    std::printf("fall_cpu_ms=%.1f fall_switches=%lld fall_ticks=%d tick_cpu_us=%.0f ", cpu,
                after.switches - before.switches, watch.ticks, watch.ticks ? cpu * 1000 / watch.ticks : 0.0);
    printIdle("after_fall", idleSeconds);
    std::printf("\n");
    return 0;
}

int decode(int rounds) {
    pictures::registerPictures();
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& row : pictures::catalogue()) {
            const QImage image = loadJpegPicture(
                QStringLiteral(":/pictures/%1.jpg").arg(QString::fromUtf8(row.id.data(), row.id.size())));
            if (image.isNull()) return 1;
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_driver run IDLE_SECONDS | decode ROUNDS\n");
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "decode") return decode(std::max(1, std::atoi(argv[2])));
    QApplication app(argc, argv);
    return run(app, std::atof(argv[2]));
}
