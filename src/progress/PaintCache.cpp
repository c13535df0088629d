#include "progress/PaintCache.h"

#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <array>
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
    // Shown or hidden with its page, the header lays its sections out again and has the table place it
    // anew: not needed where nothing changed since it was last painted (its size, its sections, any
    // event). A table resized while hidden has placed it at its own resize, before this.
    const bool showOrHide = event->type() == QEvent::Show || event->type() == QEvent::Hide;
    if (showOrHide && !painted_.stale(*viewport(), sections()))
        return QAbstractItemView::viewportEvent(event);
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

void KeptLabel::paintEvent(QPaintEvent* event) {
    if (textInteractionFlags() & Qt::TextSelectableByMouse || frameWidth() != 0 || margin() != 0 ||
        indent() > 0 || textFormat() != Qt::PlainText)
        return QLabel::paintEvent(event);
    painted_.paint(
        *this,
        [this](QPainter& painter) {
            const QString shown = text();
            const Qt::LayoutDirection direction = shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            const int flags =
                int(QStyle::visualAlignment(direction, alignment())) | (wordWrap() ? Qt::TextWordWrap : 0) |
                (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
            style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), shown,
                                  foregroundRole());
        },
        text());
}

namespace {

// The sizes measured, by what they were measured for and which size ("hint", "least" or a width).
QHash<QString, QSize>& measures() {
    static QHash<QString, QSize> kept;
    return kept;
}

template <class Measure> QSize measuredOnce(const QString& key, Measure measure) {
    QHash<QString, QSize>& kept = measures();
    if (const auto found = kept.constFind(key); found != kept.constEnd()) return *found;
    const QSize size = measure();
    // Texts change with every reading of the journal: past a few thousand, the oldest go all at once.
    if (kept.size() >= 4096) kept.clear();
    kept.insert(key, size);
    return size;
}

} // namespace

QSize KeptHeader::sectionSizeFromContents(int logicalIndex) const {
    const QAbstractItemModel* shown = model();
    if (shown == nullptr) return QHeaderView::sectionSizeFromContents(logicalIndex);
    // A section with a size of its own or a picture is measured as any.
    if (shown->headerData(logicalIndex, orientation(), Qt::SizeHintRole).isValid() ||
        shown->headerData(logicalIndex, orientation(), Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QVariant ownFont = shown->headerData(logicalIndex, orientation(), Qt::FontRole);
    const QString key =
        QString("section %1 %2 %3 %4 %5\n")
            .arg(int(orientation()))
            .arg(int(isSortIndicatorShown()))
            .arg(logicalDpiX())
            .arg(logicalDpiY())
            .arg(quintptr(style())) +
        style()->name() + '\n' + font().toString() + '\n' +
        (ownFont.canConvert<QFont>() ? ownFont.value<QFont>().toString() : QString()) + '\n' +
        shown->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    return measuredOnce(key, [this, logicalIndex] { return QHeaderView::sectionSizeFromContents(logicalIndex); });
}

QString KeptLabel::measured() const {
    // The text made again only when something in it changed: a layout asks many times over.
    const QMargins m = contentsMargins();
    const std::array<int, 20> figures = {logicalDpiX(),
                                         logicalDpiY(),
                                         int(wordWrap()),
                                         margin(),
                                         indent(),
                                         frameWidth(),
                                         int(alignment()),
                                         int(textFormat()),
                                         int(textInteractionFlags()),
                                         int(layoutDirection()),
                                         m.left(),
                                         m.top(),
                                         m.right(),
                                         m.bottom(),
                                         minimumWidth(),
                                         minimumHeight(),
                                         maximumWidth(),
                                         maximumHeight(),
                                         int(!pixmap().isNull()),
                                         0};
    if (!measuredKey_.isEmpty() && figures == measuredFigures_ && text() == measuredText_ &&
        font() == measuredFont_ && style() == measuredStyle_)
        return measuredKey_;
    measuredFigures_ = figures;
    measuredText_ = text();
    measuredFont_ = font();
    measuredStyle_ = style();
    measuredKey_.clear();
    for (int figure : figures)
        measuredKey_ += QString::number(figure) + ' ';
    measuredKey_ += '\n' + style()->name() + '\n' + font().toString() + '\n' + text();
    return measuredKey_;
}

QSize KeptLabel::sizeHint() const {
    ensurePolished();
    return measuredOnce(measured() + "\nhint", [this] { return QLabel::sizeHint(); });
}

QSize KeptLabel::minimumSizeHint() const {
    ensurePolished();
    return measuredOnce(measured() + "\nleast", [this] { return QLabel::minimumSizeHint(); });
}

int KeptLabel::heightForWidth(int width) const {
    return measuredOnce(measured() + "\n" + QString::number(width),
                        [this, width] { return QSize(width, QLabel::heightForWidth(width)); })
        .height();
}

} // namespace stolbik
