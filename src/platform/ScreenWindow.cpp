#include "platform/ScreenWindow.h"

#include "platform/Colours.h"
#include "platform/Fonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace stolbik {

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
        buttons_.emplace(c.name, b);
        ordered.push_back(&c);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Control* a, const Control* b) { return a->tabOrder < b->tabOrder; });
    for (std::size_t i = 1; i < ordered.size(); ++i)
        setTabOrder(buttons_.at(ordered[i - 1]->name), buttons_.at(ordered[i]->name));

    controls_.setChangeListener([this] { controlsChanged(); });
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
    canvas_->update(); // coalesced: one repaint after the handler, however many controls it changed
    for (auto& [name, b] : buttons_) {
        const Control& c = controls_.at(name);
        b->setText(QString::fromStdString(c.text));
        b->setEnabled(c.enabled);
        b->setVisible(c.visible);
    }
    placeButtons();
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

void ScreenWindow::closeEvent(QCloseEvent* event) {
    if (!closeHandler_ || closeHandler_())
        event->accept();
    else
        event->ignore();
}

} // namespace stolbik
