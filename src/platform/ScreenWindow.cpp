#include "platform/ScreenWindow.h"

#include "platform/Colours.h"
#include "platform/Fonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

namespace stolbik {

namespace {

std::optional<Key> screenKey(const QKeyEvent& event) {
    // With Ctrl, Alt or the logo key held a key is a shortcut of the desktop, not a keypad key.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return std::nullopt;
    const int k = event.key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return digitKey(k - Qt::Key_0); // main row and numeric keypad
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::Enter;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return Key::Erase;
    case Qt::Key_Left:
        return Key::Left;
    case Qt::Key_Right:
        return Key::Right;
    case Qt::Key_Up:
        return Key::Up;
    case Qt::Key_Down:
        return Key::Down;
    case Qt::Key_F1:
        return Key::Help;
    default:
        return std::nullopt;
    }
}

} // namespace

ScreenWindow::ScreenWindow(ControlSet& controls, const QString& title, ClickAction click, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), controls_(controls),
      canvas_(new Canvas(controls, click, this)) {
    setWindowTitle(title);
    QPalette green = palette();
    green.setColor(QPalette::Window, ScreenGreen);
    setPalette(green);
    setAutoFillBackground(true);
    setFont(qtFont(Font{}));

    std::vector<const Control*> ordered;
    for (const Control& c : controls.all()) {
        if (c.kind != Kind::PushButton && c.kind != Kind::LevelButton) continue;
        auto* b = new QPushButton(QString::fromStdString(c.text), this);
        b->setAutoDefault(false);
        const std::string name = c.name;
        connect(b, &QPushButton::clicked, this, [click, name] { click(name); });
        b->installEventFilter(this); // the keypad's keys come first, even with a button focused
        buttons_.emplace(c.name, b);
        ordered.push_back(&c);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        setTabOrder(buttons_.at(ordered[i - 1]->name), buttons_.at(ordered[i]->name));

    controls_.setChangeListener(
        [this](const Control& before, const Control& after) { controlChanged(before, after); });
    controlsChanged();
    fillDisplay();
}

ScreenWindow::~ScreenWindow() {
    controls_.setChangeListener({});
}

void ScreenWindow::showOnDisplay() {
    fillDisplay();
    showMaximized();
    followScreen(screen());
    if (windowHandle() != nullptr)
        connect(windowHandle(), &QWindow::screenChanged, this, &ScreenWindow::followScreen,
                Qt::UniqueConnection);
}

void ScreenWindow::fillDisplay() {
    QScreen* display = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (display != nullptr) setGeometry(display->availableGeometry());
}

void ScreenWindow::followScreen(QScreen* display) {
    // A panel that appears or goes, or a monitor that turns: without a window manager nobody else
    // re-sizes the window. Under one, the manager's own re-maximizing brings the same size.
    disconnect(workAreaChanged_);
    refit(); // another pixel ratio, perhaps
    if (display == nullptr) return;
    workAreaChanged_ = connect(display, &QScreen::availableGeometryChanged, this, [this, display] {
        if (isVisible() && geometry() != display->availableGeometry()) fillDisplay();
    });
}

void ScreenWindow::resizeEvent(QResizeEvent*) {
    canvas_->setGeometry(rect());
    refit();
}

void ScreenWindow::refit() {
    canvas_->setView(ViewScale::fit(size(), devicePixelRatioF()));
    placeButtons();
}

QPushButton* ScreenWindow::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

void ScreenWindow::controlsChanged() {
    canvas_->update();
    for (auto& [name, b] : buttons_)
        followButton(b, controls_.at(name));
    placeButtons();
}

// Repaints are coalesced: one after the handler or tick, of the places the changed controls cover.
// A push or level button is a widget of its own and follows only its own changes.
void ScreenWindow::controlChanged(const Control& before, const Control& after) {
    QPushButton* b = button(after.name);
    if (b == nullptr) {
        canvas_->controlChanged(before, after);
        return;
    }
    followButton(b, after);
    if (before.rect.left != after.rect.left || before.rect.top != after.rect.top)
        b->setGeometry(canvas_->view().snapped(after.rect).toRect());
}

void ScreenWindow::followButton(QPushButton* b, const Control& c) {
    b->setText(QString::fromStdString(c.text));
    b->setEnabled(c.enabled);
    b->setVisible(c.visible);
}

void ScreenWindow::placeButtons() {
    const ViewScale& view = canvas_->view();
    for (auto& [name, b] : buttons_) {
        const Control& c = controls_.at(name);
        b->setGeometry(view.snapped(c.rect).toRect());
        const QFont font = qtFont(c.font, view.scale);
        if (b->font() != font) b->setFont(font);
    }
}

double viewScaleOf(const QWidget* widget) {
    const auto* window = widget != nullptr ? qobject_cast<const ScreenWindow*>(widget->window()) : nullptr;
    return window != nullptr ? window->view().scale : 1.0;
}

bool ScreenWindow::event(QEvent* event) {
    // A modal box (the exit question opened from the keyboard) takes the pointer: the release of a
    // picture held meanwhile never arrives here.
    if (event->type() == QEvent::WindowBlocked) canvas_->cancelPress();
    return QWidget::event(event);
}

// A key the screen answers now works its control; any other key is left to Qt (Space presses the
// focused button, Tab moves the focus). A held key acts once, as one click does.
bool ScreenWindow::takeKey(const QKeyEvent& event) {
    const std::optional<Key> key = screenKey(event);
    if (!key || !keyAction_) return false;
    const std::string control = keyAction_(*key);
    if (control.empty()) return false;
    if (!event.isAutoRepeat()) canvas_->tapKey(control);
    return true;
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && takeKey(static_cast<QKeyEvent&>(*event))) return true;
    return QWidget::eventFilter(watched, event);
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    if (!takeKey(*event)) QWidget::keyPressEvent(event);
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    if (!closeHandler_ || closeHandler_())
        event->accept();
    else
        event->ignore();
}

} // namespace stolbik
