#include "platform/ScreenMessageBox.h"

#include "platform/BoxIcons.h"
#include "platform/Fonts.h"
#include "platform/ScreenWindow.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace stolbik {

namespace {

// The level buttons' captions (27 px) and an icon that stands beside two lines of them.
constexpr Font BoxFont{27, false};
constexpr int IconSide = 48; // pixels at scale 1
// The room around and between the icon, the text and the buttons, at scale 1.
constexpr int Gap = 16;
// A button's caption keeps this much of its font's size free on either side, and above and below.
constexpr double ButtonSidePadding = 0.8;
constexpr double ButtonEndPadding = 0.3;
// Buttons side by side are one width, at least this many times the font's size.
constexpr double ButtonLeastWidth = 3.5;

int scaled(int pixels, double scale) {
    return std::max(1, int(std::lround(pixels * scale)));
}

} // namespace

ScreenMessageBox::ScreenMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* owner)
    : QMessageBox(icon, owner != nullptr ? owner->windowTitle() : QString(), text, buttons, owner),
      owner_(owner), scale_(viewScaleOf(owner)) {
    setFont(qtFont(BoxFont, scale_));
    // The box keeps its kind (a warning stays a warning for assistive tools); only the picture of its
    // icon is its own. Qt names the label that shows it.
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (label != nullptr && icon != NoIcon)
        label->setPixmap(boxIcon(icon, scaled(IconSide, scale_), devicePixelRatioF()));
}

void ScreenMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event); // adds the buttons and sizes the box Qt's way
    fitToText();
    centreOverScreen();
}

// Qt sizes the box its own way again after it is shown (on X11, once its window is there): the box
// takes its own size back.
void ScreenMessageBox::resizeEvent(QResizeEvent* event) {
    QMessageBox::resizeEvent(event);
    if (fitting_ || !fitted_.isValid() || size() == fitted_) return;
    fitToText();
    centreOverScreen();
}

void ScreenMessageBox::centreOverScreen() {
    const auto* screen = owner_ != nullptr ? qobject_cast<const ScreenWindow*>(owner_->window()) : nullptr;
    // A box with no window under it (the game could not start): the middle of the display.
    if (owner_ == nullptr && QGuiApplication::primaryScreen() != nullptr) {
        move(QGuiApplication::primaryScreen()->availableGeometry().center() -
             QPoint(width() / 2, height() / 2));
        return;
    }
    if (screen == nullptr || !screen->isVisible()) return;
    const QRectF layout = screen->view().map({0, 0, LayoutSize.width(), LayoutSize.height()});
    const QPoint centre = screen->mapToGlobal(layout.center().toPoint());
    move(centre - QPoint(width() / 2, height() / 2));
}

void ScreenMessageBox::fitToText() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* buttonBox = findChild<QDialogButtonBox*>();
    if (grid == nullptr || text == nullptr || buttonBox == nullptr) return;
    fitting_ = true;

    const int gap = scaled(Gap, scale_);
    grid->setContentsMargins(gap, gap, gap, gap);
    grid->setVerticalSpacing(gap);
    grid->setHorizontalSpacing(0);
    for (int i = 0; i < grid->count(); ++i)
        if (QSpacerItem* indent = grid->itemAt(i)->spacerItem())
            indent->changeSize(gap, 1, QSizePolicy::Fixed);
    if (buttonBox->layout() != nullptr) buttonBox->layout()->setSpacing(gap);

    const QFontMetrics metrics(font());
    const int em = font().pixelSize() > 0 ? font().pixelSize() : metrics.height();
    int buttonWidth = int(std::lround(ButtonLeastWidth * em));
    for (QAbstractButton* b : buttons())
        buttonWidth = std::max(buttonWidth, metrics.horizontalAdvance(b->text()) +
                                                2 * int(std::lround(ButtonSidePadding * em)));
    const int buttonHeight = metrics.height() + 2 * int(std::lround(ButtonEndPadding * em));
    for (QAbstractButton* b : buttons())
        b->setMinimumSize(buttonWidth, buttonHeight);

    // One line where the display has room for it; otherwise wrapped at the widest the box may be.
    const QScreen* display = owner_ != nullptr && owner_->screen() != nullptr ? owner_->screen() : screen();
    const int widest = int(display->availableGeometry().width() * WidestShare);
    text->setWordWrap(false);
    grid->invalidate();
    grid->activate();
    int width = grid->totalMinimumSize().width();
    if (width > widest) {
        text->setWordWrap(true);
        width = widest;
        grid->invalidate();
        grid->activate();
    }
    const int height =
        grid->hasHeightForWidth() ? grid->totalHeightForWidth(width) : grid->totalMinimumSize().height();
    setFixedSize(width, height);
    fitted_ = QSize(width, height);
    fitting_ = false;
}

} // namespace stolbik
