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

} // namespace

Canvas::Canvas(ControlSet& controls, PointerRouter::ClickAction click, QWidget* parent)
    : QWidget(parent), controls_(controls), router_(controls, std::move(click)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setView(const ViewScale& view) {
    if (view.scale == view_.scale && view.offset == view_.offset) return;
    view_ = view;
    update();
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ScreenGreen);
    const double ratio = devicePixelRatioF();
    const double deviceScale = view_.deviceScale(ratio);
    for (const Control& c : controls_.all()) {
        if (!c.visible) continue;
        if (c.kind == Kind::Picture) {
            const QRectF place = view_.snapped(c.rect, ratio);
            if (!place.intersects(event->rect())) continue;
            const QImage& image = picture(c.image, deviceScale);
            if (image.isNull()) continue;
            // At the image's own size from the top-left corner; what lies outside the rectangle is cut
            // off. The image is already made for this scale: one device pixel per image pixel.
            painter.save();
            painter.setClipRect(place);
            painter.drawImage(QRectF(place.topLeft(), QSizeF(image.size()) / ratio), image);
            painter.restore();
        } else if (c.kind == Kind::Label) {
            paintLabel(painter, c);
        }
    }
}

void Canvas::paintLabel(QPainter& painter, const Control& label) {
    const QRect r = labelRect(label);
    if (r.isEmpty()) return;
    const QRectF place = view_.snapped({r.left(), r.top(), r.width(), r.height()}, devicePixelRatioF());
    painter.fillRect(place, qtColour(label.background, palette()));
    if (label.text.empty()) return;
    painter.save();
    painter.setClipRect(place);
    // The glyphs are drawn at the scaled size from the font's outlines, never as a scaled bitmap.
    painter.translate(view_.offset);
    painter.scale(view_.scale, view_.scale);
    painter.setFont(qtFont(label.font));
    painter.setPen(qtColour(label.textColour, palette()));
    painter.drawText(r.left(), r.top() + lineMetrics(label.font).ascent, QString::fromStdString(label.text));
    painter.restore();
}

QPoint Canvas::layoutPoint(const QMouseEvent* event) const {
    return view_.toLayout(event->position());
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (auto button = pointerButton(event->button())) {
        const QPoint at = layoutPoint(event);
        router_.press(at.x(), at.y(), *button);
    }
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt reports the second press of a double click here instead of as a press.
    if (auto button = pointerButton(event->button())) {
        const QPoint at = layoutPoint(event);
        router_.press(at.x(), at.y(), *button, true);
    }
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
    if (auto button = pointerButton(event->button())) {
        const QPoint at = layoutPoint(event);
        router_.release(at.x(), at.y(), *button);
    }
}

} // namespace stolbik
