#include "progress/PaintCache.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

namespace stolbik {

void PaintCache::paint(QWidget& widget, const std::function<void(QPainter&)>& draw, const QString& text) {
    const qreal ratio = widget.devicePixelRatioF();
    const QSize pixels = widget.size() * ratio;
    if (pixels.isEmpty()) return;
    if (picture_.isNull() || picture_.size() != pixels || picture_.devicePixelRatio() != ratio ||
        text_ != text || font_ != widget.font() || palette_ != widget.palette().cacheKey() ||
        enabled_ != widget.isEnabled()) {
        picture_ = QImage(pixels, QImage::Format_RGB32);
        picture_.setDevicePixelRatio(ratio);
        // The widget's fonts are sized for its screen's dots per inch, so the picture has the same.
        picture_.setDotsPerMeterX(int(std::lround(widget.logicalDpiX() / 0.0254)));
        picture_.setDotsPerMeterY(int(std::lround(widget.logicalDpiY() / 0.0254)));
        picture_.fill(widget.palette().color(QPalette::Window));
        QPainter painter(&picture_);
        // As a painter opened on the widget starts.
        painter.setPen(widget.palette().color(widget.foregroundRole()));
        painter.setBackground(widget.palette().brush(widget.backgroundRole()));
        painter.setFont(widget.font());
        painter.setLayoutDirection(widget.layoutDirection());
        draw(painter);
        text_ = text;
        font_ = widget.font();
        palette_ = widget.palette().cacheKey();
        enabled_ = widget.isEnabled();
    }
    QPainter painter(&widget);
    painter.drawImage(QPointF(0, 0), picture_);
}

} // namespace stolbik
