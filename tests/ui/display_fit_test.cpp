// The screens on every display size: the layout drawn at one scale that fits the window, clicks
// mapped back to the layout's own pixels, and a laptop's 1366 x 768 drawn exactly as the layout is.
#include "DrawnArea.h"
#include "FakeScreen.h"
#include "platform/Fonts.h"
#include "platform/MessageDialogs.h"
#include "platform/PictureStore.h"
#include "platform/ScreenWindow.h"
#include "screens/ScreenList.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace stolbik;

namespace {

struct ScreenInWindow {
    ScreenInWindow(ScreenId id, const char* title, ControlSet layout) : screen(id, title, std::move(layout)) {
        loadFonts();
        window = std::make_unique<ScreenWindow>(screen.controls(), title,
                                                [this](std::string_view name) { screen.click(name); });
    }
    void showAt(QSize size) {
        window->setGeometry(QRect(QPoint(0, 0), size));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }
    // Every control shown at once: pictures, labels, bars, level and exit buttons.
    void showEverything() {
        for (const Control& c : screen.controls().all())
            screen.controls().show(c.name);
        if (screen.controls().has("LBall")) screen.controls().setText("LBall", " 125 ");
    }
    QImage frame() {
        QCoreApplication::processEvents();
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QWindow* handle() const { return window->windowHandle(); }
    void enable(const char* name) {
        screen.controls().show(name);
        screen.controls().enable(name);
    }
    // The window point the view puts a layout point at.
    QPoint at(double x, double y) const {
        const ViewScale& v = window->view();
        return (v.offset + QPointF(x, y) * v.scale).toPoint();
    }
    QPoint centreOf(const char* name) const {
        return window->view().map(screen.controls().at(name).rect).center().toPoint();
    }

    FakeScreen screen;
    std::unique_ptr<ScreenWindow> window;
};

const QSize DisplaySizes[] = {{1024, 600}, {1280, 720}, {1366, 738}, {1366, 768}, {1920, 1080}, {3840, 2160}};

const QString ReferenceDir = QStringLiteral(STOLBIK_REFERENCE_DIR);

// The largest difference in any colour channel between two images of one size.
int largestChannelDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

// The reference images were taken from the program as it drew before the view learnt to scale;
// STOLBIK_WRITE_REFERENCE=1 takes them again. The main screen's menu is left out of its reference, so
// that a new screen's menu picture does not change it: layouts_test checks that the menu fits.
TEST(DisplayFit, AtALaptops1366x768TheScreensArePixelIdenticalToTheLayoutDrawnUnscaled) {
    struct Case {
        ScreenId id;
        const char* title;
        ControlSet (*layout)();
        const char* file;
    };
    for (const Case& c : {Case{ScreenId::Sum, "Сложение чисел", layout::sum, "sum-1366x768.png"},
                          Case{ScreenId::Vych, "Вычитание", layout::vych, "vych-1366x768.png"}}) {
        ScreenInWindow s(c.id, c.title, c.layout());
        s.showEverything();
        if (c.id == screenList().front().id)
            for (name::Name picture : menuPictures) {
                s.screen.controls().hide(picture);
                s.screen.controls().hide("ImD" + std::string(picture.substr(2)));
            }
        s.showAt({1366, 768});
        const QImage image = s.frame();
        const QString path = ReferenceDir + "/" + c.file;
        if (std::getenv("STOLBIK_WRITE_REFERENCE") != nullptr) {
            ASSERT_TRUE(image.save(path));
            continue;
        }
        const QImage reference = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << qPrintable(path);
        EXPECT_TRUE(image == reference) << c.file << ": the unscaled drawing changed";
    }
}

TEST(DisplayFit, TheFitScaleIsUniformCentredAndLeavesALaptopUnscaled) {
    struct Case {
        QSize window;
        double ratio;
        double scale;
        QPointF offset;
    };
    const Case cases[] = {
        {{1024, 600}, 1, 1024.0 / 1356, {0, 10}},   // netbook: the width decides
        {{1280, 720}, 1, 720.0 / 769, {5, 0}},      // the height decides
        {{1366, 738}, 1, 738.0 / 769, {32, 0}},     // laptop under a 30-pixel panel
        {{1366, 768}, 1, 1, {0, 0}},                // laptop: the chest's last empty rows go, nothing drawn
        {{1356, 760}, 1, 1, {0, 0}},                // the least that shows all the screens draw
        {{1356, 759}, 1, 759.0 / 769, {9, 0}},      // one row less cuts the addition chest: scaled
        {{1383, 784}, 1, 1, {0, 0}},                // 2 % spare: still the layout's own pixels
        {{1400, 1050}, 1, 1400.0 / 1356, {0, 128}}, // more: fitted, centred
        {{1920, 1080}, 1, 1080.0 / 769, {8, 0}},
        {{3840, 2160}, 1, 2160.0 / 769, {16, 0}},
        {{768, 1366}, 1, 768.0 / 1356, {0, 465}}, // a display turned upright
        {{2712, 1538}, 1, 2, {0, 0}},             // twice the layout: the twice-size set as it is
        // Qt's pixel ratio on top: the layout's own device pixels where the display has about them
        {{1821, 1024}, 0.75, 1 / 0.75, {0, 0}},  // 1366 x 768 under QT_SCALE_FACTOR=0.75
        {{1366, 768}, 2, 1, {0, 0}},             // 2732 x 1536 at 200 %: the twice-size set as it is
        {{1920, 1080}, 2, 1080.0 / 769, {8, 0}}, // 4K at 200 %
    };
    for (const Case& c : cases) {
        const ViewScale v = ViewScale::fit(c.window, c.ratio);
        const std::string where = std::to_string(c.window.width()) + "x" + std::to_string(c.window.height()) +
                                  " @" + std::to_string(c.ratio);
        EXPECT_DOUBLE_EQ(v.scale, c.scale) << where;
        EXPECT_EQ(v.offset, c.offset) << where;
    }
}

TEST(DisplayFit, OnEveryDisplayEveryControlOfEveryScreenLiesInsideTheWindow) {
    struct Case {
        ScreenId id;
        const char* title;
        ControlSet (*layout)();
    };
    for (const Case& c :
         {Case{ScreenId::Sum, "Сложение чисел", layout::sum}, Case{ScreenId::Vych, "Вычитание", layout::vych},
          Case{ScreenId::Umn, "Умножение", layout::umn}}) {
        ScreenInWindow s(c.id, c.title, c.layout());
        s.showEverything();
        // The falling coins are only ever shown in the coin's column (their start places lie beyond it).
        for (const char* coin : {"ImR1", "ImR2", "ImR3", "ImR4", "ImR5"})
            if (s.screen.controls().has(coin))
                s.screen.controls().setLeft(coin, c.id == ScreenId::Sum ? 1130 : 324);
        // One window through all the sizes: each change of size re-fits at once.
        for (QSize size : DisplaySizes) {
            s.showAt(size);
            ASSERT_EQ(s.window->size(), size);
            const QRectF inside(QPointF(0, 0), QSizeF(size));
            for (const Control& control : s.screen.controls().all()) {
                EXPECT_TRUE(inside.contains(s.window->view().map(drawnArea(control))))
                    << c.title << " " << size.width() << "x" << size.height() << ": " << control.name;
                if (QPushButton* b = s.window->button(control.name)) {
                    EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(b->geometry()))
                        << c.title << " " << size.width() << "x" << size.height() << ": " << control.name;
                }
            }
        }
    }
}

TEST(DisplayFit, AClickAtTheScaledPlaceOfAKeyALevelButtonAndTheExitActsOnIt) {
    ScreenInWindow s(ScreenId::Sum, "Сложение чисел", layout::sum());
    s.enable("Ik7");
    s.enable("Ik5");
    s.screen.controls().show("bB99");
    for (QSize size : DisplaySizes) {
        s.showAt(size);
        const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height());
        s.screen.clicks.clear();
        QTest::mouseClick(s.handle(), Qt::LeftButton, {}, s.centreOf("Ik5"));
        QTest::mouseClick(s.handle(), Qt::LeftButton, {}, s.centreOf("bB99"));
        QTest::mouseClick(s.handle(), Qt::LeftButton, {}, s.centreOf("Button1"));
        EXPECT_EQ(s.screen.clicks, (std::vector<std::string>{"Ik5", "bB99", "Button1"})) << where;

        // Ik7's left edge is at 856, with nothing to its left: the pixel that holds the edge's
        // scaled place belongs to the key as far as it is drawn there, the one before it does not.
        s.screen.clicks.clear();
        const double edge = s.window->view().offset.x() + 856 * s.window->view().scale;
        const int y = s.centreOf("Ik7").y();
        QTest::mouseClick(s.handle(), Qt::LeftButton, {}, QPoint(int(std::ceil(edge)), y));
        QTest::mouseClick(s.handle(), Qt::LeftButton, {}, QPoint(int(std::floor(edge)) - 1, y));
        EXPECT_EQ(s.screen.clicks, std::vector<std::string>{"Ik7"}) << where;
        EXPECT_TRUE(s.screen.controls().visible("Ik7")) << where;

        // A key pressed at its scaled place and released off it: the image-button rule in layout pixels.
        s.screen.clicks.clear();
        QTest::mousePress(s.handle(), Qt::LeftButton, {}, s.centreOf("Ik5"));
        EXPECT_TRUE(s.screen.controls().visible("IkD5")) << where;
        QTest::mouseRelease(s.handle(), Qt::LeftButton, {}, s.at(1000, 700));
        EXPECT_TRUE(s.screen.clicks.empty()) << where;
        EXPECT_TRUE(s.screen.controls().visible("Ik5")) << where;
    }
}

TEST(DisplayFit, ButtonsAndLabelTextAreDrawnAtTheScaledSize) {
    ScreenInWindow s(ScreenId::Sum, "Сложение чисел", layout::sum());
    s.screen.controls().show("bB99");
    s.showAt({2712, 1538}); // exactly twice the layout
    ASSERT_DOUBLE_EQ(s.window->view().scale, 2);
    EXPECT_EQ(s.window->button("bB99")->geometry(), QRect(480, 0, 114, 66));
    EXPECT_EQ(s.window->button("bB99")->font().pixelSize(), 54);
    EXPECT_EQ(s.window->button("Button1")->font().pixelSize(), 22);
    // LS1E: (992, 8), 41 x 81, a navy "0" standing on the baseline 64 pixels below the top; twice as
    // large, its lowest ink is on the baseline twice as far down, and its strokes are smooth: a bitmap
    // doubled would show only whole 2 x 2 blocks.
    const QImage image = s.frame();
    int lowest = 0;
    bool unevenBlock = false;
    for (int y = 16; y < 178; ++y)
        for (int x = 1984; x < 2066; ++x) {
            if (image.pixelColor(x, y) == QColor(0, 0, 128)) lowest = y;
            if (x % 2 == 0 && y % 2 == 0 &&
                (image.pixel(x, y) != image.pixel(x + 1, y) || image.pixel(x, y) != image.pixel(x, y + 1)) &&
                image.pixel(x, y) != qRgb(192, 192, 192))
                unevenBlock = true;
        }
    EXPECT_NEAR(lowest, 2 * (8 + 64) - 1, 1);
    EXPECT_TRUE(unevenBlock);
}

TEST(DisplayFit, FromOneAndAHalfThePicturesComeFromTheTwiceSizeSet) {
    ScreenInWindow s(ScreenId::Sum, "Сложение чисел", layout::sum());
    s.showAt({2712, 1538});
    // ImA at (8, 104): at exactly twice the layout it is its twice-size picture, pixel for pixel.
    const QImage twice = picture("ImA", 2.0).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(twice.size(), QSize(132, 130));
    EXPECT_TRUE(s.frame().copy(16, 208, 130, 130) == twice.copy(0, 0, 130, 130));
    // Below 1.5 the picture itself, smoothly resampled; from 1.5 the twice-size one. Enlarged, the
    // pixels are QImage::scaled's smooth ones to within 1 in a channel (both are bilinear); reduced,
    // they are exactly its averages.
    const struct {
        double scale;
        QImage source; // a copy: making another scale's picture drops the one before
        QSize size;
        int tolerance;
    } cases[] = {
        {1.4, picture("ImA"), {92, 91}, 1},
        {1.6, picture("ImA", 2.0), {106, 104}, 1},
        {2.81, picture("ImA", 2.0), {185, 183}, 1},
        {0.78, picture("ImA"), {51, 51}, 0},
    };
    for (const auto& c : cases) {
        const QImage smooth = c.source.scaled(c.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_RGB32);
        const QImage& made = picture("ImA", c.scale);
        ASSERT_EQ(made.size(), c.size) << c.scale;
        EXPECT_LE(largestChannelDifference(made, smooth), c.tolerance) << c.scale;
    }
}

// Only what shows is decoded: the hidden picture lies wholly under its 18 cover squares on the start
// screen, and is made once a square has gone, to show there.
TEST(DisplayFit, APictureWhollyUnderCoverSquaresIsMadeOnlyOnceOneGoes) {
    ScreenInWindow s(ScreenId::Vych, "Вычитание", layout::vych());
    s.showAt({3000, 1700}); // a scale of its own in this test program: nothing is made for it yet
    const double scale = s.window->view().deviceScale(s.window->devicePixelRatioF());
    s.frame();
    EXPECT_TRUE(pictureKept("ImMin", scale));
    EXPECT_FALSE(pictureKept("ImKart", scale));

    s.screen.controls().hide("LG1"); // the top-left square
    const QImage frame = s.frame();
    ASSERT_TRUE(pictureKept("ImKart", scale));
    const QPoint corner = s.window->view().snapped(s.screen.controls().at("ImKart").rect).topLeft().toPoint();
    const QImage& kart = picture("ImKart", scale);
    for (const QPoint p : {QPoint(10, 10), QPoint(120, 150)})
        EXPECT_EQ(frame.pixel(corner + p), kart.pixel(p)) << p.x() << ", " << p.y();
}

TEST(DisplayFit, TheExitQuestionAndTheErrorBoxReadLargeAndStandOverTheScreensCentre) {
    ScreenInWindow s(ScreenId::Vych, "Вычитание", layout::vych());
    MessageDialogs boxes([&s] { return s.window.get(); });
    for (QSize size : {QSize(1024, 600), QSize(1366, 768), QSize(3840, 2160)}) {
        s.showAt(size);
        const double scale = s.window->view().scale;
        const QPoint centre = s.window->view().map({0, 0, 1356, 769}).center().toPoint();
        for (bool question : {true, false}) {
            int textSize = 0, buttonSize = 0;
            QPoint boxCentre;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                textSize = box->findChild<QLabel*>("qt_msgbox_label")->font().pixelSize();
                buttonSize = box->buttons().first()->font().pixelSize();
                boxCentre = box->frameGeometry().center();
                box->reject();
            });
            if (question)
                boxes.askExit("РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?");
            else
                boxes.showError("Не удалось сохранить результат.");
            const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height());
            // the level buttons' 27-pixel captions, at the screen's scale
            EXPECT_EQ(textSize, std::lround(27 * scale)) << where;
            EXPECT_EQ(buttonSize, std::lround(27 * scale)) << where;
            EXPECT_LE((boxCentre - centre).manhattanLength(), 6)
                << where << ": the box stands over the centre";
        }
    }
}

// Run also under QT_SCALE_FACTOR and a display of 200 % (ctest entries of their own): Qt's pixel
// ratio and the view's scale together put each picture where a click finds it.
TEST(DesktopScaling, WhatIsDrawnIsWhereItIsClicked) {
    ScreenInWindow s(ScreenId::Vych, "Вычитание", layout::vych());
    s.window->showOnDisplay();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window.get()));
    QCoreApplication::processEvents();
    const double ratio = s.window->devicePixelRatioF();
    const ViewScale& view = s.window->view();
    std::printf("window %dx%d, pixel ratio %.2f, scale %.4f\n", s.window->width(), s.window->height(), ratio,
                view.scale);
    // "ВЫЧИТАНИЕ" (ImMin at 16, 320) in the window's device pixels, where the canvas put it.
    const QRectF place = view.snapped(s.screen.controls().at("ImMin").rect, ratio);
    const QPoint topLeft = (place.topLeft() * ratio).toPoint();
    const QImage drawn = s.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = picture("ImMin", view.deviceScale(ratio)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    // Its last layout row lies under the next menu entry.
    const int underNext = int(std::ceil(view.deviceScale(ratio)));
    const QSize part =
        expected.size().boundedTo((place.size() * ratio).toSize()) - QSize(underNext, underNext);
    EXPECT_TRUE(drawn.copy(QRect(topLeft, part)) == expected.copy(QRect(QPoint(0, 0), part)))
        << "the picture is drawn at its mapped place, at the device's scale";
    // A click on the middle of what is drawn there acts on it.
    const QPointF middle = (QPointF(topLeft) + QPointF(part.width(), part.height()) / 2) / ratio;
    QTest::mouseClick(s.handle(), Qt::LeftButton, {}, middle.toPoint());
    EXPECT_EQ(s.screen.clicks, std::vector<std::string>{"ImMin"});
}

namespace {

// What a box looks like while it is up: the lines its text takes, the room its buttons give their
// captions, how sharp its icon is.
struct BoxLook {
    int lines = 0;
    bool textWhole = false;
    bool insideDisplay = false;
    double narrowestSidePadding = 0, narrowestEndPadding = 0; // in the font's size
    double iconSide = 0, iconPixelsPerDevicePixel = 0, lineHeight = 0;
    int blurredEdgePixels = 0; // half-transparent pixels across the icon's middle row
    QString size;

    static BoxLook of(QMessageBox& box) {
        BoxLook look;
        const auto* text = box.findChild<QLabel*>("qt_msgbox_label");
        const QFontMetrics metrics(text->font());
        const QRect room = text->contentsRect();
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                  text->wordWrap() ? Qt::TextWordWrap : 0, text->text());
        look.lines = int(std::lround(double(needed.height()) / metrics.lineSpacing()));
        look.textWhole = needed.width() <= room.width() && needed.height() <= room.height();
        look.lineHeight = metrics.height();
        look.insideDisplay = box.screen()->availableGeometry().contains(box.frameGeometry());
        look.size = QString("%1 x %2").arg(box.width()).arg(box.height());

        look.narrowestSidePadding = look.narrowestEndPadding = 1e9;
        for (QAbstractButton* b : box.buttons()) {
            const QFontMetrics m(b->font());
            const double em = b->font().pixelSize();
            look.narrowestSidePadding =
                std::min(look.narrowestSidePadding, (b->width() - m.horizontalAdvance(b->text())) / 2.0 / em);
            look.narrowestEndPadding =
                std::min(look.narrowestEndPadding, (b->height() - m.height()) / 2.0 / em);
        }

        const QPixmap icon = box.findChild<QLabel*>("qt_msgboxex_icon_label")->pixmap();
        const double ratio = box.devicePixelRatioF();
        look.iconSide = icon.width() / icon.devicePixelRatio();
        look.iconPixelsPerDevicePixel = icon.devicePixelRatio() / ratio;
        const QImage image = icon.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, image.height() / 2));
            if (alpha > 24 && alpha < 232) ++look.blurredEdgePixels;
        }
        return look;
    }
};

} // namespace

// Run on a laptop's 1366 x 768 and, as ctest entries of their own, on a 4K display at 100 % and a
// full-HD display at 200 %: the exit question stands on one line and the failed save's message on
// its own three, never a column of words; the buttons leave room around their captions; the icon is
// drawn for its size and stands as tall as a line of text, its edges sharp.
TEST(BoxesOnEveryDisplay, ReadOnTheirOwnLinesWithPaddedButtonsAndASharpIcon) {
    ScreenInWindow s(ScreenId::Vych, "Вычитание", layout::vych());
    s.window->showOnDisplay();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window.get()));
    QCoreApplication::processEvents();
    MessageDialogs boxes([&s] { return s.window.get(); });
    const double ratio = s.window->devicePixelRatioF();
    const QSize pixels = s.window->screen()->size() * ratio;
    const QString display =
        QString("%1 x %2 at %3 %").arg(pixels.width()).arg(pixels.height()).arg(std::lround(100 * ratio));
    const struct {
        const char* text;
        bool question;
        int lines;
    } cases[] = {
        {"РЕЗУЛЬТАТ БУДЕТ СОХРАНЕН. ЗАВЕРШИТЬ?", true, 1},
        {"Не удалось сохранить очки в файл \"AV.txt\".\nПапка: /home/дети/Столбик\n"
         "Причина: на диске нет свободного места.",
         false, 3},
    };
    for (const auto& c : cases) {
        BoxLook look;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            look = BoxLook::of(*box);
            box->reject();
        });
        if (c.question)
            boxes.askExit(c.text);
        else
            boxes.askRetry(c.text);
        const std::string where = (display + ": " + QString::fromUtf8(c.text).left(20)).toStdString();
        std::printf("%s: box %s, %d line(s), buttons padded %.2f / %.2f of the font, icon %.0f px, "
                    "%d half-transparent pixels across it\n",
                    where.c_str(), qPrintable(look.size), look.lines, look.narrowestSidePadding,
                    look.narrowestEndPadding, look.iconSide, look.blurredEdgePixels);
        EXPECT_EQ(look.lines, c.lines) << where;
        EXPECT_TRUE(look.textWhole) << where;
        EXPECT_TRUE(look.insideDisplay) << where;
        EXPECT_GE(look.narrowestSidePadding, 0.6) << where;
        EXPECT_GE(look.narrowestEndPadding, 0.25) << where;
        EXPECT_GE(look.iconSide, look.lineHeight) << where;
        EXPECT_DOUBLE_EQ(look.iconPixelsPerDevicePixel, 1) << where << ": the icon is drawn for the device";
        // Each of the two edges crossed takes at most two pixels to go from clear to solid; a bitmap
        // scaled up takes as many pixels as it was enlarged.
        EXPECT_LE(look.blurredEdgePixels, 4) << where;
    }
}
