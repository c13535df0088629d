#include "progress/PaintCache.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace stolbik {

bool PaintCache::stale(const QWidget& widget, const QString& text) const {
    const qreal ratio = widget.devicePixelRatioF();
    return picture_.isNull() || picture_.size() != widget.size() * ratio ||
           picture_.devicePixelRatio() != ratio || text_ != text || font_ != widget.font() ||
           palette_ != widget.palette().cacheKey() || enabled_ != widget.isEnabled();
}

QImage& PaintCache::fresh(const QWidget& widget, const QString& text) {
    const qreal ratio = widget.devicePixelRatioF();
    picture_ = QImage(widget.size() * ratio, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    // The widget's fonts are sized for its screen's dots per inch, so the picture has the same.
    picture_.setDotsPerMeterX(int(std::lround(widget.logicalDpiX() / 0.0254)));
    picture_.setDotsPerMeterY(int(std::lround(widget.logicalDpiY() / 0.0254)));
    picture_.fill(widget.palette().color(QPalette::Window));
    text_ = text;
    font_ = widget.font();
    palette_ = widget.palette().cacheKey();
    enabled_ = widget.isEnabled();
    return picture_;
}

void PaintCache::show(QWidget& widget) const {
    QPainter painter(&widget);
    painter.drawImage(QPointF(0, 0), picture_);
}

void PaintCache::paint(QWidget& widget, const std::function<void(QPainter&)>& draw, const QString& text) {
    if ((widget.size() * widget.devicePixelRatioF()).isEmpty()) return;
    if (stale(widget, text)) {
        QPainter painter(&fresh(widget, text));
        // As a painter opened on the widget starts.
        painter.setPen(widget.palette().color(widget.foregroundRole()));
        painter.setBackground(widget.palette().brush(widget.backgroundRole()));
        painter.setFont(widget.font());
        painter.setLayoutDirection(widget.layoutDirection());
        draw(painter);
    }
    show(widget);
}

KeptScrollBar::KeptScrollBar(Qt::Orientation orientation) : QScrollBar(orientation) {
    // The picture covers the whole bar, on the window colour as under it: nothing under it is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool KeptScrollBar::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::UpdateLater:
    case QEvent::UpdateRequest:
        break;
    default:
        painted_.clear();
    }
    return QScrollBar::event(event);
}

void KeptScrollBar::sliderChange(SliderChange change) {
    painted_.clear();
    QScrollBar::sliderChange(change);
}

void KeptScrollBar::paintEvent(QPaintEvent* event) {
    if ((size() * devicePixelRatioF()).isEmpty()) return;
    if (painted_.stale(*this)) {
        drawing_ = &painted_.fresh(*this);
        QScrollBar::paintEvent(event);
        drawing_ = nullptr;
    }
    painted_.show(*this);
}

QPaintDevice* KeptScrollBar::redirected(QPoint* offset) const {
    if (drawing_ == nullptr) return QScrollBar::redirected(offset);
    if (offset != nullptr) *offset = QPoint();
    return drawing_;
}

QPainter* KeptScrollBar::sharedPainter() const {
    return drawing_ != nullptr ? nullptr : QScrollBar::sharedPainter();
}

} // namespace stolbik
