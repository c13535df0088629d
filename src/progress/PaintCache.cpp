#include "progress/PaintCache.h"

#include <QEvent>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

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

namespace {

// A label's text of one paragraph, shaped once per font and laid out on one line as long as it wants.
// At a width the line fits in with room to spare, the text stands on that one line as the painter and
// the font metrics would lay it out themselves: such a label is measured and painted from it rather
// than shaping its text again for every width asked and every painting.
struct OneLine {
    std::shared_ptr<QTextLayout> layout; // none where the text does not stand on one line
    qreal width = 0, height = 0;
    // Room left beside the line beyond its width: a last glyph reaching past its advance may not
    // fit where the width alone would.
    qreal room = 0;
    qreal leading = 0;
    // Where each word begins and where its text ends on the line, and the room its last glyph wants
    // beyond that end, for a text of one font whose words are parted by single spaces and break there
    // alone; empty for any other.
    struct Word {
        qreal start = 0, end = 0, room = 0;
    };
    std::vector<Word> words;
    bool fits(qreal width) const { return layout && this->width + room <= width; }

    // The width and height of the text wrapped at `width` as the painter wraps it, a word to a line
    // where none fits; none where a line's end is too close to the width to tell.
    std::optional<QSizeF> wrapped(qreal width) const {
        if (words.empty()) return std::nullopt;
        qreal widest = 0, high = -leading;
        std::size_t first = 0;
        while (first < words.size()) {
            std::size_t last = first;
            while (last + 1 < words.size()) {
                const qreal wanted = words[last + 1].end - words[first].start;
                if (wanted > width) break;
                if (wanted + words[last + 1].room > width) return std::nullopt;
                ++last;
            }
            widest = std::max(widest, words[last].end - words[first].start);
            high = std::ceil(high + leading) + height; // each line on whole pixels
            first = last + 1;
        }
        return QSizeF(widest, high);
    }
};

// Where the words of a text of one font, parted by single spaces and breaking there alone, begin and
// end on its line; empty for any other text.
std::vector<OneLine::Word> wordsOf(const QString& text, const QTextLayout& layout, QTextLine line) {
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty() || std::any_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
            return run.rawFont() != runs.front().rawFont();
        }))
        return {};
    std::vector<int> starts = {0};
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary())
        starts.push_back(int(at));
    // Every break after a single space, every space followed by a break.
    const auto spaces = std::count(text.begin(), text.end(), QChar(u' '));
    if (text.front().isSpace() || text.back().isSpace() || qsizetype(starts.size()) != spaces + 1) return {};
    for (std::size_t i = 1; i < starts.size(); ++i)
        if (text[starts[i] - 1] != u' ' || text[starts[i]].isSpace()) return {};
    std::vector<OneLine::Word> words;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] - 1 : int(text.size());
        // The painter wants room for the part of the word's last glyph past its advance, here with a
        // pixel to spare for rounding.
        const QList<QGlyphRun> ofWord = layout.glyphRuns(starts[i], end - starts[i]);
        if (ofWord.isEmpty() || ofWord.back().glyphIndexes().isEmpty()) return {};
        const QRawFont raw = ofWord.back().rawFont();
        const quint32 glyph = ofWord.back().glyphIndexes().back();
        const QList<QPointF> advance = raw.advancesForGlyphIndexes({glyph});
        const QRectF drawn = raw.boundingRect(glyph);
        const qreal past = advance.isEmpty() ? drawn.right() : drawn.right() - advance.front().x();
        words.push_back({.start = line.cursorToX(starts[i]),
                         .end = line.cursorToX(end),
                         .room = std::max(past, 0.0) + 1});
    }
    return words;
}

// A text laid out on one line as long as it wants, shaped as the painter shapes it and kept shaped for
// drawing; none for a text that does not stand on one line or that the painter lays out in ways of its
// own (line breaks, tabs and the like).
std::shared_ptr<QTextLayout> onOneLine(const QFont& font, const QString& text) {
    const bool plain = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c);
    });
    if (!plain || text.isEmpty()) return nullptr;
    auto layout = std::make_shared<QTextLayout>(text, font);
    // As the painter sets up its own layout of a text.
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true); // the shaping kept for drawing
    layout->beginLayout();
    layout->createLine().setLineWidth(0x01000000);
    const bool alone = !layout->createLine().isValid();
    layout->endLayout();
    return alone ? layout : nullptr;
}

OneLine oneLine(const QFont& font, int dpi, const QString& text) {
    static QHash<QString, OneLine> kept;
    const QString key = QString::number(dpi) + '\n' + font.toString() + '\n' + text;
    if (const auto found = kept.constFind(key); found != kept.constEnd()) return *found;
    // Texts change with every reading of the journal: past a thousand, the oldest go all at once.
    if (kept.size() >= 1024) kept.clear();
    OneLine line;
    if (std::shared_ptr<QTextLayout> layout = onOneLine(font, text)) {
        const QTextLine first = layout->lineAt(0);
        const QFontMetricsF metrics(font);
        line.width = first.naturalTextWidth();
        line.height = first.ascent() + first.descent();
        line.leading = metrics.leading();
        line.words = wordsOf(text, *layout, first);
        line.room = line.words.empty() ? metrics.height() : line.words.back().room;
        line.layout = std::move(layout);
    }
    kept.insert(key, line);
    return line;
}

// A chart's text on one line in the painter's font, shaped once for the whole program; none where the
// painter would lay it out otherwise than on one line from the left.
std::shared_ptr<QTextLayout> shapedText(const QPainter& painter, const QString& text) {
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace() || text.isRightToLeft() ||
        painter.layoutDirection() != Qt::LeftToRight)
        return nullptr;
    static QHash<QString, std::shared_ptr<QTextLayout>> kept;
    // The painter lays its text out in its font made for its device; the font named once while it stays.
    static QFont named;
    static int namedDpi = 0;
    static QString prefix;
    const int dpi = painter.device()->logicalDpiY();
    if (prefix.isEmpty() || dpi != namedDpi || painter.font() != named) {
        named = painter.font();
        namedDpi = dpi;
        prefix = QString::number(dpi) + '\n' + named.toString() + '\n';
    }
    const QString key = prefix + text;
    if (const auto found = kept.constFind(key); found != kept.constEnd()) return *found;
    const QFont font(painter.font(), painter.device());
    if (kept.size() >= 1024) kept.clear();
    std::shared_ptr<QTextLayout> layout = onOneLine(font, text);
    kept.insert(key, layout);
    return layout;
}

// Where a block of `size` stands in an area of `area` as the painter aligns it by flags: its offset
// from the area's corner.
QPointF alignedIn(const QSizeF& area, const QSizeF& size, int flags) {
    qreal down = 0, across = 0;
    if (flags & Qt::AlignBottom)
        down = area.height() - size.height();
    else if (flags & Qt::AlignVCenter)
        down = (area.height() - size.height()) / 2;
    if (flags & Qt::AlignRight)
        across = area.width() - size.width();
    else if (flags & Qt::AlignHCenter)
        across = (area.width() - size.width()) / 2;
    return {across, down};
}

// A text laid out on one line drawn in rect as the painter places and clips such a text by flags, in
// the painter's pen.
void drawLine(QPainter& painter, const QRectF& rect, int flags, const QTextLayout& layout) {
    const QTextLine line = layout.lineAt(0);
    const QSizeF size(line.naturalTextWidth(), line.ascent() + line.descent());
    const QPointF at = rect.topLeft() + alignedIn(rect.size(), size, flags);
    const bool clip = !(flags & Qt::TextDontClip) && !rect.contains(QRectF(at, size));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    // The line is placed by its advance, the clip by its drawn width, as the painter does.
    const QPointF drawnAt(rect.x() + alignedIn(rect.size(), QSizeF(line.horizontalAdvance(), 0), flags).x(),
                          at.y());
    line.draw(&painter, drawnAt);
    if (clip) painter.restore();
}

} // namespace

bool KeptLabel::shapedOnce() const {
    const QString shown = text();
    return wordWrap() && textFormat() == Qt::PlainText && !shown.isEmpty() && !shown.isRightToLeft() &&
           frameWidth() == 0 && margin() == 0 && indent() <= 0 && pixmap().isNull() && buddy() == nullptr &&
           !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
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
            const QRect area = contentsRect();
            if (shapedOnce() && isEnabled() && !(flags & Qt::AlignRight)) {
                if (const OneLine line = oneLine(font(), logicalDpiY(), shown); line.fits(area.width())) {
                    // As the style and the painter draw a text that stands on one line.
                    const QPen saved = painter.pen();
                    painter.setPen(QPen(palette().brush(foregroundRole()), saved.widthF()));
                    drawLine(painter, QRectF(area), flags, *line.layout);
                    painter.setPen(saved);
                    return;
                }
            }
            style()->drawItemText(&painter, area, flags, palette(), isEnabled(), shown, foregroundRole());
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

qreal shapedWidth(const QPainter& painter, const QString& text) {
    if (const std::shared_ptr<QTextLayout> layout = shapedText(painter, text))
        return layout->lineAt(0).naturalTextWidth();
    return QFontMetricsF(painter.font()).horizontalAdvance(text);
}

void drawShaped(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    const std::shared_ptr<QTextLayout> layout =
        flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere | Qt::TextJustificationForced |
                 Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextForceRightToLeft | Qt::AlignJustify)
            ? nullptr
            : shapedText(painter, text);
    if (!layout || painter.pen().style() == Qt::NoPen) return painter.drawText(rect, flags, text);
    drawLine(painter, rect, flags, *layout);
}

QRect KeptLabel::textBounds(int width, int flags) const {
    // As QFontMetrics::boundingRect(0, 0, width, 2000, flags, text) lays the text out.
    const OneLine line = oneLine(font(), logicalDpiY(), text());
    std::optional<QSizeF> size;
    if (line.fits(width))
        size = QSizeF(line.width, line.height);
    else if (line.layout)
        size = line.wrapped(std::max(0, width));
    if (size) return QRectF(alignedIn(QSizeF(width, 2000), *size, flags), *size).toAlignedRect();
    return fontMetrics().boundingRect(0, 0, width, 2000, flags, text());
}

QSize KeptLabel::sizeForWidth(int width) const {
    // As QLabel measures a wrapped plain text without frame, margin or indent: for the hint, about 80
    // characters wide, narrower where that leaves few lines.
    if (minimumWidth() > 0) width = std::max(width, minimumWidth());
    const QMargins m = contentsMargins();
    const QSize margins(m.left() + m.right(), m.top() + m.bottom());
    const QFontMetrics metrics = fontMetrics();
    const int flags = (int(QStyle::visualAlignment(Qt::LeftToRight, alignment())) | Qt::TextWordWrap) &
                      ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const bool tryWidth = width < 0;
    if (tryWidth) width = std::min(metrics.averageCharWidth() * 80, maximumSize().width());
    width -= margins.width();
    QRect bounds = textBounds(width, flags);
    if (tryWidth && bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > width / 2)
        bounds = textBounds(width / 2, flags);
    if (tryWidth && bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > width / 4)
        bounds = textBounds(width / 4, flags);
    return (bounds.size() + margins).expandedTo(minimumSize());
}

QSize KeptLabel::sizeHint() const {
    ensurePolished();
    if (shapedOnce()) return measuredOnce(measured() + "\nhint", [this] { return sizeForWidth(-1); });
    return measuredOnce(measured() + "\nhint", [this] { return QLabel::sizeHint(); });
}

QSize KeptLabel::minimumSizeHint() const {
    ensurePolished();
    if (shapedOnce())
        return measuredOnce(measured() + "\nleast", [this] {
            // One line as high as the text's one line, as wide as its widest word.
            const QSize hint = sizeForWidth(-1);
            QSize least(sizeForWidth(0).width(), sizeForWidth(QWIDGETSIZE_MAX).height());
            if (hint.height() < least.height()) least.setHeight(hint.height());
            return least;
        });
    return measuredOnce(measured() + "\nleast", [this] { return QLabel::minimumSizeHint(); });
}

int KeptLabel::heightForWidth(int width) const {
    if (shapedOnce())
        return measuredOnce(measured() + "\n" + QString::number(width),
                            [this, width] { return QSize(width, sizeForWidth(width).height()); })
            .height();
    return measuredOnce(measured() + "\n" + QString::number(width),
                        [this, width] { return QSize(width, QLabel::heightForWidth(width)); })
        .height();
}

} // namespace stolbik
