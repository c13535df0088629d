// The floor the program is measured against: a Qt Widgets window that fills the display with the
// screens' green and carries one push button, as the start screen does, and nothing else.
//   bare_window          shows the window until it is closed
//   bare_window --fall [N]  also drops a 105 x 105 square 5 pixels every 15 ms for 85 ticks, as
//                        the coin falls, repainting only its old and new places (the least a widget
//                        animation can do), N times (default 1), and prints what the first fall
//                        cost, as bench_driver does, and the median CPU time of all N
#include "Usage.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int side = 105;
constexpr int ticks = 85;

class BareWindow final : public QWidget {
  public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        QPalette green = palette();
        green.setColor(QPalette::Window, QColor(0, 128, 0));
        setPalette(green);
        setAutoFillBackground(true);
        auto* button = new QPushButton(QStringLiteral("ВЫХОД"), this);
        button->setGeometry(16, 16, 57, 17);
    }
    void step() {
        update(square);
        square.translate(0, 5);
        update(square);
    }
    void restart() {
        update(square);
        square.moveTop(0);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (square.top() > 0) QPainter(this).fillRect(square, QColor(255, 200, 0));
    }

  private:
    QRect square{324, 0, side, side};
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    if (argc < 2 || std::strcmp(argv[1], "--fall") != 0) return app.exec();

    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    const int falls = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    std::vector<double> cpuMs;
    for (int f = 0; f < falls; ++f) {
        window.restart();
        QTest::qWait(f == 0 ? 1000 : 300);
        QEventLoop fall;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(15);
        int done = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            window.step();
            if (++done == ticks) {
                timer.stop();
                QMetaObject::invokeMethod(&fall, &QEventLoop::quit, Qt::QueuedConnection);
            }
        });
        const bench::Usage before = bench::usage();
        timer.start();
        fall.exec();
        QCoreApplication::processEvents(); // the last tick's paint
        const bench::Usage after = bench::usage();
        if (f == 0) bench::printFall("", before, after, done);
        cpuMs.push_back(after.cpuMs - before.cpuMs);
    }
    std::sort(cpuMs.begin(), cpuMs.end());
    std::printf("falls_median_cpu_ms=%.1f\n", cpuMs[cpuMs.size() / 2]);
    return 0;
}
