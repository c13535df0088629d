#include "platform/Canvas.h"

#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/PictureStore.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <optional>
#include <span>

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

// The frames of each echo, in milliseconds, alternately shown and not: calm and short, at most two
// flashes and none faster than three a second.
constexpr int tintFrames[] = {450};
constexpr int blinkFrames[] = {200, 150, 200};

std::span<const int> echoFrames(EchoLook look) {
    if (look == EchoLook::Blink) return blinkFrames;
    return tintFrames;
}

} // namespace

Canvas::Canvas(ControlSet& controls, PointerRouter::ClickAction click, QWidget* parent)
    : QWidget(parent), controls_(controls), router_(controls, std::move(click)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    keyLook_.setSingleShot(true);
    connect(&keyLook_, &QTimer::timeout, this, [this] { router_.endTap(); });
    echoTimer_.setSingleShot(true);
    connect(&echoTimer_, &QTimer::timeout, this, &Canvas::nextEchoFrame);
}

void Canvas::tapKey(const std::string& name) {
    router_.tap(name);
    if (router_.tapped().empty())
        keyLook_.stop();
    else
        keyLook_.start(keyLookMs);
}

void Canvas::showEcho(const Echo& echo) {
    updateEcho();
    echo_ = echo;
    echoFrame_ = 0;
    updateEcho();
    echoTimer_.start(echoFrames(echo_.look)[0]);
}

void Canvas::nextEchoFrame() {
    const std::span<const int> frames = echoFrames(echo_.look);
    updateEcho();
    if (++echoFrame_ >= int(frames.size())) {
        echoFrame_ = -1;
        return;
    }
    updateEcho();
    echoTimer_.start(frames[std::size_t(echoFrame_)]);
}

void Canvas::updateEcho() {
    for (const Rect& r : echo_.areas)
        update(view_.covering(r));
}

void Canvas::paintEcho(QPainter& painter) {
    if (echoFrame_ < 0 || echoFrame_ % 2 != 0) return;
    const QColor colour = echo_.look == EchoLook::Tint ? QColor(255, 0, 0, 90) : QColor(255, 255, 0, 140);
    for (const Rect& r : echo_.areas)
        painter.fillRect(view_.snapped(r, devicePixelRatioF()), colour);
}

void Canvas::controlChanged(const Control& before, const Control& after) {
    if (changed_.empty()) QMetaObject::invokeMethod(this, &Canvas::repaintChanged, Qt::QueuedConnection);
    changed_.try_emplace(after.name, before);
}

void Canvas::repaintChanged() {
    for (const auto& [name, before] : changed_) {
        const Control& now = controls_.at(name);
        if (looksTheSame(before, now)) continue;
        update(windowPlace(before));
        update(windowPlace(now));
    }
    changed_.clear();
}

QRect Canvas::windowPlace(const Control& c) const {
    const QRect r = paintedRect(c);
    return r.isEmpty() ? QRect() : view_.covering({r.left(), r.top(), r.width(), r.height()});
}

void Canvas::setView(const ViewScale& view) {
    if (view.scale == view_.scale && view.offset == view_.offset) return;
    view_ = view;
    update();
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& dirty = event->region();
    for (const QRect& r : dirty)
        painter.fillRect(r, ScreenGreen);
    const double ratio = devicePixelRatioF();
    const double deviceScale = view_.deviceScale(ratio);
    const std::vector<Control>& all = controls_.all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Control& c = all[i];
        if (!c.visible) continue;
        if (c.kind == Kind::Picture) {
            const QRectF place = view_.snapped(c.rect, ratio);
            const QRect area = place.toAlignedRect();
            if (!dirty.intersects(area) || coveredByLabelsAfter(i, dirty.intersected(area))) continue;
            const QImage& image = picture(c.image, deviceScale);
            if (image.isNull()) continue;
            // At the image's own size from the top-left corner; what lies outside the rectangle is cut
            // off. The image is already made for this scale: one device pixel per image pixel.
            painter.save();
            painter.setClipRect(place);
            painter.drawImage(QRectF(place.topLeft(), QSizeF(image.size()) / ratio), image);
            painter.restore();
        } else if (c.kind == Kind::Label && dirty.intersects(windowPlace(c))) {
            paintLabel(painter, c);
        }
    }
    paintEcho(painter);
}

// Whether the labels painted after control `index` cover the whole area with their backgrounds: a
// picture there would be painted over entirely (the hidden picture under its cover squares), so it
// is neither drawn nor decoded. Only the window pixels a label's background fills whole count.
bool Canvas::coveredByLabelsAfter(std::size_t index, QRegion area) const {
    const std::vector<Control>& all = controls_.all();
    const double ratio = devicePixelRatioF();
    for (std::size_t i = index + 1; i < all.size() && !area.isEmpty(); ++i) {
        const Control& c = all[i];
        if (!c.visible || c.kind != Kind::Label || qtColour(c.background, palette()).alpha() != 255) continue;
        const QRect r = labelRect(c);
        if (r.isEmpty()) continue;
        const QRectF p = view_.snapped({r.left(), r.top(), r.width(), r.height()}, ratio);
        const QPoint from(int(std::ceil(p.left())), int(std::ceil(p.top())));
        const QPoint to(int(std::floor(p.right())), int(std::floor(p.bottom())));
        area -= QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
    }
    return area.isEmpty();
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
    const QString text = QString::fromStdString(label.text);
    // Digits of two sizes in cells of one width stand under each other only when each is centred.
    const qreal left =
        label.centred ? r.left() + (r.width() - QFontMetricsF(qtFont(label.font)).horizontalAdvance(text)) / 2
                      : qreal(r.left());
    painter.drawText(QPointF(left, r.top() + lineMetrics(label.font).ascent), text);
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
