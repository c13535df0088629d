#include "platform/Canvas.h"

#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/PictureStore.h"

#include <QMouseEvent>
#include <QPainter>

#include <optional>

namespace stolbik {

namespace {

std::optional<PointerButton> pointerButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return PointerButton::Primary;
    case Qt::RightButton:
        return PointerButton::Secondary;
    case Qt::MiddleButton:
        return PointerButton::Middle;
    default:
        return std::nullopt;
    }
}

// Where a picture or label paints, in the canvas's pixels; empty when it paints nothing.
QRect paintedRect(const Control& c) {
    if (!c.visible) return {};
    if (c.kind == Kind::Picture) return {c.rect.left, c.rect.top, c.rect.width, c.rect.height};
    if (c.kind == Kind::Label) return labelRect(c);
    return {};
}

// Whether two states of a control look the same on the canvas.
bool looksTheSame(const Control& a, const Control& b) {
    return a.visible == b.visible && a.rect.left == b.rect.left && a.rect.top == b.rect.top &&
           a.rect.width == b.rect.width && a.rect.height == b.rect.height && a.text == b.text &&
           a.textColour == b.textColour && a.background == b.background && a.image == b.image;
}

} // namespace

Canvas::Canvas(ControlSet& controls, PointerRouter::ClickAction click, QWidget* parent)
    : QWidget(parent), controls_(controls), router_(controls, std::move(click)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::controlChanged(const Control& before, const Control& after) {
    if (changed_.empty()) QMetaObject::invokeMethod(this, &Canvas::repaintChanged, Qt::QueuedConnection);
    changed_.try_emplace(after.name, before);
}

void Canvas::repaintChanged() {
    for (const auto& [name, before] : changed_) {
        const Control& now = controls_.at(name);
        if (looksTheSame(before, now)) continue;
        update(paintedRect(before));
        update(paintedRect(now));
    }
    changed_.clear();
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& dirty = event->region();
    for (const QRect& r : dirty)
        painter.fillRect(r, ScreenGreen);
    for (const Control& c : controls_.all()) {
        if (!c.visible) continue;
        if (c.kind == Kind::Picture) {
            const QRect r(c.rect.left, c.rect.top, c.rect.width, c.rect.height);
            if (!dirty.intersects(r)) continue;
            const QImage& image = picture(c.image);
            if (image.isNull()) continue;
            // At the image's own size from the top-left corner; what lies outside the rectangle is cut off.
            painter.save();
            painter.setClipRect(r);
            painter.drawImage(r.topLeft(), image);
            painter.restore();
        } else if (c.kind == Kind::Label && dirty.intersects(labelRect(c))) {
            paintLabel(painter, c);
        }
    }
}

void Canvas::paintLabel(QPainter& painter, const Control& label) {
    const QRect r = labelRect(label);
    if (r.isEmpty()) return;
    painter.fillRect(r, qtColour(label.background, palette()));
    if (label.text.empty()) return;
    painter.save();
    painter.setClipRect(r);
    painter.setFont(qtFont(label.font));
    painter.setPen(qtColour(label.textColour, palette()));
    painter.drawText(r.left(), r.top() + lineMetrics(label.font).ascent, QString::fromStdString(label.text));
    painter.restore();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (auto button = pointerButton(event->button()))
        router_.press(event->position().toPoint().x(), event->position().toPoint().y(), *button);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports the second press of a double click here instead of as a press.
    if (auto button = pointerButton(event->button()))
        router_.press(event->position().toPoint().x(), event->position().toPoint().y(), *button, true);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (auto button = pointerButton(event->button()))
        router_.release(event->position().toPoint().x(), event->position().toPoint().y(), *button);
}

} // namespace stolbik
