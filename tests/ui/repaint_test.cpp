// What a tick of the falling coin repaints, counted through the window's paint events (no timing):
// the places of the controls the tick changed, before and after, and nothing else. A repaint of
// the whole window at every tick of a 1.3 s fall is what this guards against.
#include "ScreenRig.h"
#include "platform/Fonts.h"
#include "platform/ScreenWindow.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace stolbik;
using stolbik::testing::ScreenRig;

namespace {

// Collects what the canvas paints and how often the push buttons paint.
class PaintLog final : public QObject {
  public:
    explicit PaintLog(ScreenWindow& window) {
        window.canvas()->installEventFilter(this);
        canvas = window.canvas();
        for (QPushButton* b : window.findChildren<QPushButton*>())
            b->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (watched == canvas)
                painted += static_cast<QPaintEvent*>(event)->region();
            else
                ++buttonPaints;
        }
        return false;
    }
    void clear() {
        painted = {};
        buttonPaints = 0;
    }

    QObject* canvas = nullptr;
    QRegion painted;
    int buttonPaints = 0;
};

// Where a control shows in the window: nothing when hidden. A button shown or hidden uncovers the
// canvas beneath.
QRegion placeOf(const Control& c, const ViewScale& view) {
    if (!c.visible) return {};
    const QRect r =
        c.kind == Kind::Label ? labelRect(c) : QRect(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
    return view.covering({r.left(), r.top(), r.width(), r.height()});
}

struct Changes {
    QRegion places; // before and after, of every control that changed in any way
    bool buttons = false;
};

Changes changesBetween(const std::vector<Control>& before, const std::vector<Control>& after,
                       const ViewScale& view) {
    Changes changes;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Control &b = before[i], &a = after[i];
        if (b.visible == a.visible && b.enabled == a.enabled && b.text == a.text &&
            b.textColour == a.textColour && b.rect.left == a.rect.left && b.rect.top == a.rect.top)
            continue;
        changes.places += placeOf(b, view);
        changes.places += placeOf(a, view);
        changes.buttons |= a.kind == Kind::PushButton || a.kind == Kind::LevelButton;
    }
    return changes;
}

qint64 area(const QRegion& region) {
    qint64 sum = 0;
    for (const QRect& r : region)
        sum += qint64(r.width()) * r.height();
    return sum;
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

TEST(CoinFall, EachTickRepaintsTheChangedPlacesOnly) {
    loadFonts();
    for (const ScreenId id : {ScreenId::Vych, ScreenId::Sum}) {
        SCOPED_TRACE(id == ScreenId::Vych ? "subtraction" : "addition");
        ScreenRig rig;
        ColumnScreen& s = rig.open(id);
        rig.draws({2, 6}); // level 1: 12 - 7 or 6 + 7
        s.click("ImZd");
        ScreenWindow window(s.controls(), "", [&s](std::string_view name) { s.click(name); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ScreenRig::type(s, s.state().expectedResult);
        s.click("ImVv");
        ASSERT_TRUE(rig.timer(id).on);
        settle();

        PaintLog log(window);
        const qint64 windowArea = qint64(window.width()) * window.height();
        int ticks = 0;
        qint64 paintedArea = 0;
        while (rig.timer(id).on && ticks < 500) {
            const std::vector<Control> before = s.controls().all();
            log.clear();
            s.tick();
            settle();
            ++ticks;
            const Changes changes = changesBetween(before, s.controls().all(), window.canvas()->view());
            const QRegion& expected = changes.places;
            EXPECT_TRUE(log.painted.subtracted(expected).isEmpty())
                << "tick " << ticks << " painted " << area(log.painted) << " px where " << area(expected)
                << " px changed";
            if (!changes.buttons) {
                EXPECT_TRUE(expected.subtracted(log.painted).isEmpty())
                    << "tick " << ticks << " left a change unpainted";
                EXPECT_EQ(log.buttonPaints, 0) << "tick " << ticks << ": the push buttons did not change";
            }
            paintedArea += area(log.painted);
        }
        EXPECT_GT(ticks, 50);
        // The coin is about 105 x 105: its old and new places are a few percent of the window.
        EXPECT_LT(paintedArea / ticks, windowArea / 20);
    }
}
