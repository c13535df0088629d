#pragma once

#include "controls/ControlSet.h"
#include "platform/Canvas.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class QPushButton;
class QScreen;

namespace stolbik {

// One screen as a borderless window filling the display: the canvas with the pictures and labels,
// and above it the exit and level buttons as real push buttons (focus, tab order, greyed when
// disabled). The window follows every change of the screen's controls, and every change of its own
// size: the whole layout is fitted into whatever the window system gives it.
class ScreenWindow final : public QWidget {
    Q_OBJECT
  public:
    using ClickAction = std::function<void(std::string_view control)>;
    // Asked when the window system closes the window; true lets the window close.
    using CloseHandler = std::function<bool()>;
    // The control that a key works now, or empty (Screen::keyControl).
    using KeyAction = std::function<std::string(Key)>;

    ScreenWindow(ControlSet& controls, const QString& title, ClickAction click, QWidget* parent = nullptr);
    ~ScreenWindow() override;

    // Shows the window maximized: a window manager gives it the display less its panels, so no
    // panel covers the screen. Where none runs, the window takes the same area itself.
    void showOnDisplay();
    // Takes the area of the display that the desktop's panels leave free.
    void fillDisplay();
    void setCloseHandler(CloseHandler handler) { closeHandler_ = std::move(handler); }
    void setKeyAction(KeyAction action) { keyAction_ = std::move(action); }

    Canvas* canvas() const { return canvas_; }
    QPushButton* button(std::string_view name) const;
    const ViewScale& view() const { return canvas_->view(); }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void controlsChanged();
    void controlChanged(const Control& before, const Control& after);
    void followButton(QPushButton* button, const Control& c);
    bool takeKey(const QKeyEvent& event);
    void refit();
    void placeButtons();
    void followScreen(QScreen* display);

    ControlSet& controls_;
    Canvas* canvas_;
    std::map<std::string, QPushButton*, std::less<>> buttons_;
    CloseHandler closeHandler_;
    KeyAction keyAction_;
    QMetaObject::Connection workAreaChanged_;
};

// The view scale of the screen window a widget belongs to (1 for any other window): message boxes
// over a screen take their size from it.
double viewScaleOf(const QWidget* widget);

} // namespace stolbik
