/*
 * Picks the screen from the argument, then the window's own, then the primary one, and sets the
 * normal geometry before showing, so that a maximised window has a fitting size to go back to.
 */
#include "progress/WindowFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace stolbik {

void showFitted(QWidget& window, QSize preferred, QScreen* screen) {
    if (screen == nullptr) screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window.resize(preferred);
        window.show();
        return;
    }
    window.setScreen(screen);
    const QRect area = screen->availableGeometry();
    const QSize room = area.size() - QSize(frameAllowanceWidth, frameAllowanceHeight);
    const bool fits = preferred.width() <= room.width() && preferred.height() <= room.height();
    // An area of 800 by 600 leaves 760 by 520; the floor of 1 keeps the size valid when the area
    // is smaller than the frame allowance.
    const QSize size = preferred.boundedTo(room).expandedTo(QSize(1, 1));
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, area));
    if (fits)
        window.show();
    else
        window.showMaximized();
}

} // namespace stolbik
