#include "platform/ScreenMessageBox.h"

#include "platform/Fonts.h"
#include "platform/ScreenWindow.h"

#include <QLabel>
#include <QStyle>

#include <cmath>

namespace stolbik {

namespace {

// The level buttons' captions (27 px) and an icon that stands beside two lines of them.
constexpr Font BoxFont{27, false};
constexpr int IconSide = 48; // pixels at scale 1

QStyle::StandardPixmap styleIconOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxWarning;
    }
}

} // namespace

ScreenMessageBox::ScreenMessageBox(Icon icon, const QString& text, StandardButtons buttons, QWidget* owner)
    : QMessageBox(icon, owner != nullptr ? owner->windowTitle() : QString(), text, buttons, owner),
      owner_(owner) {
    const double scale = viewScaleOf(owner);
    setFont(qtFont(BoxFont, scale));
    // The box keeps its kind (a warning stays a warning for assistive tools); only the picture of its
    // icon is drawn larger. Qt names the label that shows it.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) {
        const int side = std::max(16, int(std::lround(IconSide * scale)));
        // A style's icon may come no larger than 32 pixels: it is then scaled up smoothly.
        const double ratio = devicePixelRatioF();
        QPixmap pixmap =
            style()->standardIcon(styleIconOf(icon), nullptr, this).pixmap(QSize(side, side), ratio);
        if (pixmap.width() < side * ratio) {
            pixmap = pixmap.scaled(QSize(side, side) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            pixmap.setDevicePixelRatio(ratio);
        }
        label->setPixmap(pixmap);
    }
}

void ScreenMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    const auto* screen = owner_ != nullptr ? qobject_cast<const ScreenWindow*>(owner_->window()) : nullptr;
    if (screen == nullptr || !screen->isVisible()) return;
    const QRectF layout = screen->view().map({0, 0, LayoutSize.width(), LayoutSize.height()});
    const QPoint centre = screen->mapToGlobal(layout.center().toPoint());
    move(centre - QPoint(width() / 2, height() / 2));
}

} // namespace stolbik
