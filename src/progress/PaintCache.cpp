#include "progress/PaintCache.h"

#include <QEvent>
#include <QPaintEvent>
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

QImage& PaintCache::fresh(const QWidget& widget, const QString& text, QPalette::ColorRole under) {
    const qreal ratio = widget.devicePixelRatioF();
    picture_ = QImage(widget.size() * ratio, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    // The widget's fonts are sized for its screen's dots per inch, so the picture has the same.
    picture_.setDotsPerMeterX(int(std::lround(widget.logicalDpiX() / 0.0254)));
    picture_.setDotsPerMeterY(int(std::lround(widget.logicalDpiY() / 0.0254)));
    picture_.fill(widget.palette().color(under));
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

namespace {

// Events that only paint, show, hide or move a widget: they leave what it shows as it was.
bool leavesTheLook(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::UpdateLater:
    case QEvent::UpdateRequest:
        return true;
    default:
        return false;
    }
}

// While a widget's own paint event draws its kept picture, its painter paints on the picture.
class DrawnInto final : public QWidget {
  public:
    QImage* picture = nullptr;

  protected:
    QPaintDevice* redirected(QPoint* offset) const override {
        if (picture == nullptr) return QWidget::redirected(offset);
        if (offset != nullptr) *offset = QPoint();
        return picture;
    }
    QPainter* sharedPainter() const override {
        return picture != nullptr ? nullptr : QWidget::sharedPainter();
    }
};

} // namespace

bool KeptScrollBar::event(QEvent* event) {
    if (!leavesTheLook(*event)) painted_.clear();
    return QScrollBar::event(event);
}

void KeptScrollBar::sliderChange(SliderChange change) {
    painted_.clear();
    QScrollBar::sliderChange(change);
}

void KeptScrollBar::paintEvent(QPaintEvent*) {
    if ((size() * devicePixelRatioF()).isEmpty()) return;
    if (painted_.stale(*this)) {
        drawing_ = &painted_.fresh(*this);
        QPaintEvent whole(rect()); // the whole picture, not only the part the event asks for
        QScrollBar::paintEvent(&whole);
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

KeptHeader::KeptHeader(Qt::Orientation orientation) : QHeaderView(orientation) {
    // The sections are painted on a viewport that can paint on the picture, set up as the one it
    // replaces; the picture covers the whole viewport, its background too.
    QWidget* old = viewport();
    auto* drawn = new DrawnInto;
    drawn->setBackgroundRole(old->backgroundRole());
    drawn->setAutoFillBackground(old->autoFillBackground());
    drawn->setMouseTracking(old->hasMouseTracking());
    drawn->setAttribute(Qt::WA_OpaquePaintEvent);
    setViewport(drawn);
}

bool KeptHeader::event(QEvent* event) {
    if (!leavesTheLook(*event)) painted_.clear();
    return QHeaderView::event(event);
}

bool KeptHeader::viewportEvent(QEvent* event) {
    if (!leavesTheLook(*event)) painted_.clear();
    return QHeaderView::viewportEvent(event);
}

void KeptHeader::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    painted_.clear();
    QHeaderView::selectionChanged(selected, deselected);
}

void KeptHeader::currentChanged(const QModelIndex& current, const QModelIndex& old) {
    painted_.clear();
    QHeaderView::currentChanged(current, old);
}

QString KeptHeader::sections() const {
    QString shown = QString::number(offset());
    if (isSortIndicatorShown())
        shown += QString(" sorted %1 %2").arg(sortIndicatorSection()).arg(int(sortIndicatorOrder()));
    if (model() == nullptr) return shown;
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical)) continue;
        shown += QString("\n%1 %2 %3 ")
                     .arg(logical)
                     .arg(sectionViewportPosition(logical))
                     .arg(sectionSize(logical));
        for (int role : {Qt::DisplayRole, Qt::DecorationRole, Qt::TextAlignmentRole, Qt::FontRole,
                         Qt::ForegroundRole, Qt::BackgroundRole})
            shown += " " + model()->headerData(logical, orientation(), role).toString();
    }
    return shown;
}

void KeptHeader::paintEvent(QPaintEvent*) {
    auto* drawn = static_cast<DrawnInto*>(viewport());
    if ((drawn->size() * drawn->devicePixelRatioF()).isEmpty()) return;
    const QString shown = sections();
    if (painted_.stale(*drawn, shown)) {
        drawn->picture = &painted_.fresh(*drawn, shown, drawn->backgroundRole());
        // The whole picture, not only the part the event asks for.
        QPaintEvent whole(drawn->rect());
        QHeaderView::paintEvent(&whole);
        drawn->picture = nullptr;
    }
    painted_.show(*drawn);
}

} // namespace stolbik
