#include "app/WindowHost.h"
#include "screens/ScreenList.h"

#include "platform/ScreenWindow.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace stolbik {

namespace {

bool isMain(ScreenId screen) {
    return screen == screenList().front().id;
}

} // namespace

void WindowHost::add(ScreenId id, ScreenWindow* window) {
    windows_[id] = window;
}

void WindowHost::show(ScreenId screen) {
    if (ended_) return;
    ScreenWindow* w = windows_.at(screen);
    w->showOnDisplay();
    w->raise();
    w->activateWindow();
}

void WindowHost::hide(ScreenId screen) {
    windows_.at(screen)->hide();
}

void WindowHost::close(ScreenId screen) {
    if (isMain(screen))
        end();
    else
        hide(screen);
}

bool WindowHost::windowClosing(ScreenId screen) {
    // The other screens only hide; but with the main window already hidden there would be nothing
    // left on the display and no way to end the program, so then it ends as the main window's close would.
    if (!isMain(screen)) hide(screen);
    if (isMain(screen) || visibleWindow() == nullptr) {
        if (ending_)
            ending_();
        else
            end();
    }
    return true;
}

void WindowHost::bringToFront() {
    QWidget* w = visibleWindow();
    if (w == nullptr) return;
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    w->activateWindow();
}

QWidget* WindowHost::visibleWindow() const {
    for (const auto& [id, w] : windows_)
        if (w->isVisible()) return w;
    return nullptr;
}

void WindowHost::end() {
    for (const auto& [id, w] : windows_)
        w->hide();
    if (!ended_)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    ended_ = true;
}

} // namespace stolbik
