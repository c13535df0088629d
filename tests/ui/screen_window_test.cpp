/*
 * Drives a ScreenWindow built over a fake screen with the addition layout. Each test sets up
 * controls through the shared ControlSet, sends pointer events to the native window handle, and
 * then checks the model's visible controls, the names collected in the fake's clicks, or pixels of
 * a grabbed frame. The window's click callback leads back into the fake, so an entry in clicks
 * shows that an event passed through the whole window. Picture keys must be shown and enabled
 * before they react.
 */
#include "FakeScreen.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/ScreenWindow.h"
#include "screens/ScreenList.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace stolbik;

namespace {

// The addition screen's layout in a real window, driven through the window as real pointer events
// are (the QWindow overloads: the QWidget ones would skip Qt's pointer capture).
struct AdditionWindow : testing::Test {
    // The order matters: the fonts are loaded before the window is built, and the window is shown
    // before any test asks for its handle. The exposure check is an EXPECT because GoogleTest's
    // fatal assertions can't be used in a constructor.
    AdditionWindow() {
        loadFonts();
        window = std::make_unique<ScreenWindow>(screen.controls(), "Сложение чисел",
                                                [this](std::string_view name) { screen.click(name); });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Null until the widget has a native window, which show() in the constructor creates.
    QWindow* handle() const { return window->windowHandle(); }
    ControlSet& controls() { return screen.controls(); }
    void enableKey(const char* name) {
        controls().show(name);
        controls().enable(name);
    }
    // The tests use layout coordinates directly as image pixels, which holds only while the layout
    // is unscaled and the grab has one image pixel per unit.
    QImage frame() {
        QCoreApplication::processEvents(); // let the coalesced repaint happen
        return window->grab().toImage();
    }

    // Declared before the window so that it is destroyed after it: the window's callback reaches
    // into this object.
    FakeScreen screen{ScreenId::Sum, "Сложение чисел", layout::sum()};
    std::unique_ptr<ScreenWindow> window;
};

// Ik5 of the addition screen: (912, 408), 57 x 57. Button1: (8, 16), 57 x 17.
const QPoint onIk5{930, 430};
// Both points lie well inside their controls: onIk5 is 18 right and 22 down in a 57 x 57 key,
// onButton1 is 22 right and 8 down in a 57 x 17 button.
const QPoint onButton1{30, 24};

} // namespace

TEST_F(AdditionWindow, IsABorderlessGreenWindowFillingTheDisplay) {
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowTitle(), "Сложение чисел");
    EXPECT_EQ(window->geometry(), QRect(0, 0, 1366, 768));
    EXPECT_EQ(frame().pixelColor(1360, 5), ScreenGreen);
}

TEST_F(AdditionWindow, PressShowsThePressedLookAndReleaseOverTheKeyClicksOnce) {
    enableKey("Ik5");
    QTest::mousePress(handle(), Qt::LeftButton, {}, onIk5);
    EXPECT_FALSE(controls().visible("Ik5"));
    EXPECT_TRUE(controls().visible("IkD5"));
    EXPECT_TRUE(screen.clicks.empty()) << "the action waits for the release";
    // Ten pixels further on is (940, 440), 28 right and 32 down in the key, so the release still
    // counts as over it though the pointer has moved.
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onIk5 + QPoint(10, 10));
    EXPECT_EQ(screen.clicks, std::vector<std::string>{"Ik5"});
    EXPECT_TRUE(controls().visible("Ik5"));
    EXPECT_FALSE(controls().visible("IkD5"));
}

TEST_F(AdditionWindow, ReleaseElsewhereEvenOverAButtonDoesNothingButRestoresTheKey) {
    enableKey("Ik5");
    QTest::mousePress(handle(), Qt::LeftButton, {}, onIk5);
    // The move comes first so that the window sees the pointer leave the key while the button is
    // still down, as in a real drag.
    QTest::mouseMove(handle(), onButton1);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onButton1);
    EXPECT_TRUE(screen.clicks.empty()) << "neither the key nor the exit button under the release acts";
    EXPECT_TRUE(controls().visible("Ik5"));
    EXPECT_FALSE(controls().visible("IkD5"));
}

// A double click brings a second press and release on the same key. The vector with a single entry
// fails if both of them act.
TEST_F(AdditionWindow, DoubleClickActsOnce) {
    enableKey("Ik5");
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, onIk5);
    EXPECT_EQ(screen.clicks, std::vector<std::string>{"Ik5"});
    EXPECT_TRUE(controls().visible("Ik5"));
    EXPECT_FALSE(controls().visible("IkD5"));
}

TEST_F(AdditionWindow, AKeyHeldWhileAModalBoxOpensComesBackAndTheNextClickWorks) {
    // The exit question can open from the keyboard while a key is held; the release then never
    // reaches the screen, which must neither keep the key pressed nor swallow the next click.
    enableKey("Ik5");
    enableKey("Ik8");
    QTest::mousePress(handle(), Qt::LeftButton, {}, onIk5);
    bool pressedBehindTheBox = false;
    // Queued before exec(), which blocks: the zero timer fires inside the box's own event loop. It
    // reads the key's look while the box is still up, then rejects the box so that exec() returns.
    QTimer::singleShot(0, [&] {
        pressedBehindTheBox = controls().visible("IkD5");
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
    });
    QMessageBox box(QMessageBox::Warning, {}, "?", QMessageBox::Yes | QMessageBox::No, window.get());
    box.exec();
    // The late release has no held key to act on. If it did click, Ik5 would stand before Ik8 in
    // the final list.
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onIk5);
    EXPECT_FALSE(pressedBehindTheBox) << "the key comes back as soon as the box takes the pointer";
    EXPECT_TRUE(controls().visible("Ik5"));
    EXPECT_FALSE(controls().visible("IkD5"));
    QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(930, 374)); // Ik8 at (912, 352)
    EXPECT_EQ(screen.clicks, std::vector<std::string>{"Ik8"});
}

// Being visible is not enough for a picture key: without enable() the press must not swap Ik5 for
// IkD5, and the release must not click.
TEST_F(AdditionWindow, DisabledPictureShowsNoPressedLookAndDoesNothing) {
    controls().show("Ik5"); // shown but disabled, as before a task
    QTest::mousePress(handle(), Qt::LeftButton, {}, onIk5);
    EXPECT_TRUE(controls().visible("Ik5"));
    EXPECT_FALSE(controls().visible("IkD5"));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, onIk5);
    EXPECT_TRUE(screen.clicks.empty());
}

TEST_F(AdditionWindow, SecondaryAndMiddleButtonsAreIgnored) {
    enableKey("Ik5");
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(handle(), b, {}, onIk5);
        EXPECT_TRUE(controls().visible("Ik5"));
        EXPECT_FALSE(controls().visible("IkD5"));
        QTest::mouseRelease(handle(), b, {}, onIk5);
    }
    EXPECT_TRUE(screen.clicks.empty());
    // and a primary click after them works as usual
    QTest::mouseClick(handle(), Qt::LeftButton, {}, onIk5);
    EXPECT_EQ(screen.clicks, std::vector<std::string>{"Ik5"});
}

TEST_F(AdditionWindow, PushAndLevelButtonsFollowTheModel) {
    QPushButton* exit = window->button("Button1");
    QPushButton* level = window->button("bB99");
    // Fatal, since both pointers are dereferenced from here on.
    ASSERT_TRUE(exit && level);
    EXPECT_EQ(exit->text(), "ВЫХОД");
    EXPECT_EQ(exit->geometry(), QRect(8, 16, 57, 17));
    EXPECT_EQ(exit->font().pixelSize(), 11);
    EXPECT_EQ(level->font().pixelSize(), 27);
    EXPECT_TRUE(exit->isVisible());
    EXPECT_FALSE(level->isVisible());

    controls().show("bB99");
    EXPECT_TRUE(level->isVisible());
    // A level button needs only show() to be clickable here, unlike the picture keys, which
    // enableKey also enables.
    QTest::mouseClick(handle(), Qt::LeftButton, {}, level->geometry().center());
    controls().disable("bB99");
    EXPECT_FALSE(level->isEnabled());
    // This click on the disabled button must leave no entry. The exit click after it shows that
    // the window still delivers events, so the list ends as bB99 once, then Button1.
    QTest::mouseClick(handle(), Qt::LeftButton, {}, level->geometry().center());
    QTest::mouseClick(handle(), Qt::LeftButton, {}, onButton1);
    EXPECT_EQ(screen.clicks, (std::vector<std::string>{"bB99", "Button1"}));
}

TEST_F(AdditionWindow, ButtonsTakeTheFocusInTheScreensTabOrder) {
    for (const char* name : {"bB9", "bB99", "bB999"})
        controls().show(name);
    // The focus chain is circular, so the walk starts at Button1 and takes four steps, one for
    // each expected button. The inner do-while passes over widgets that are not push buttons.
    std::vector<std::string> order;
    QWidget* w = window->button("Button1");
    for (int i = 0; i < 4; ++i) {
        for (const char* name : {"Button1", "bB999", "bB99", "bB9"})
            if (w == window->button(name)) order.emplace_back(name);
        do
            w = w->nextInFocusChain();
        while (!qobject_cast<QPushButton*>(w));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Button1", "bB999", "bB99", "bB9"}));
}

TEST_F(AdditionWindow, LabelsPaintTheirBackgroundAndTextOnTheBaseline) {
    // LS1E: silver cell at (992, 8), 41 x 81, "0" in navy at 64 px.
    QImage image = frame();
    // The cell's last column is 992 + 41 - 1 = 1032 and its last row 8 + 81 - 1 = 88, so (1032,
    // 88) is still silver and (1033, 88) is already the screen's green.
    EXPECT_EQ(image.pixelColor(993, 9), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(1032, 88), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(1033, 88), ScreenGreen);
    // Counts the rows holding at least one pure navy pixel; blended edge pixels don't match. The
    // break limits each row to one count, and as y rises, lowest ends as the bottom row of the
    // digit, expected at 71.
    int navyRows = 0, lowest = 0;
    for (int y = 8; y < 89; ++y)
        for (int x = 992; x < 1033; ++x)
            if (image.pixelColor(x, y) == QColor(0, 0, 128)) {
                ++navyRows;
                lowest = y;
                break;
            }
    EXPECT_GT(navyRows, 30);
    EXPECT_EQ(lowest, 8 + 64 - 1) << "the digit stands on the baseline 64 pixels below the top";
}

TEST_F(AdditionWindow, SelfSizingScoreLabelGrowsToTheRightAndTheResultBarIsDrawn) {
    controls().setLeft("LBall", 1110);
    controls().setText("LBall", " 125 ");
    controls().show("LBall");
    controls().show(name::ResultLine);
    const QImage image = frame();
    // The left edge stays at 1110 and the width comes from the text, so right is the first column
    // past the label. Its rows run from 632 to 632 + 76 = 708, which makes 709 the first row below
    // it.
    const int right = 1110 + textWidth(Font{64, false}, " 125 ");
    const QRgb shadow = qtColour(Colour::ButtonShadow, window->palette()).rgb();
    EXPECT_EQ(image.pixel(1111, 633), shadow);
    EXPECT_EQ(image.pixel(right - 1, 633), shadow);
    EXPECT_NE(image.pixel(right, 633), shadow);
    EXPECT_EQ(image.pixel(1110, 632 + 76), shadow);
    EXPECT_NE(image.pixel(1110, 632 + 77), shadow);
    // the yellow bar of the addition screen: x 780 to 1050, y 192 to 199
    for (QPoint p : {QPoint(780, 192), QPoint(1050, 199), QPoint(900, 195)})
        EXPECT_EQ(image.pixelColor(p), QColor(255, 255, 0)) << p.x() << "," << p.y();
    // One pixel left of the bar and one pixel below it, so a bar drawn too large fails as well.
    EXPECT_EQ(image.pixelColor(779, 195), ScreenGreen);
    EXPECT_EQ(image.pixelColor(900, 200), ScreenGreen);
}
