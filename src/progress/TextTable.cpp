/*
 * Lays out and paints a table of texts as one widget, asking the current style to draw titles and
 * cells. New rows, a new font or a new style go through changed(), which marks the measurements as
 * stale; measure() renews them when a size or a painting next needs them. From the least widths
 * found there, widths() works out the widths shown, giving spare room to the stretch column.
 * draw() uses these for titles, cells and grid, and paints the rows in the exposed part. Screen
 * readers get the same texts through an accessible interface that is registered with the first
 * table.
 */
#include "progress/TextTable.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLineF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

#include <algorithm>
#include <limits>
#include <numeric>

namespace stolbik {

namespace {

// The width of a cell's text in the table's font. The same texts ("да", "нет", the levels, the points...)
// stand in many cells of every page: each is measured once, until the font changes.
int cellWidth(const QFont& font, const QString& text) {
    // One store for all tables, without a lock, so it belongs to the GUI thread as widgets do. It
    // holds the widths of one font at a time: a call with another font empties it, and so does
    // reaching 4096 texts, which bounds its size.
    static QFont measuredFont;
    static QHash<QString, int> widths;
    if (font != measuredFont || widths.size() >= 4096) {
        measuredFont = font;
        widths.clear();
    }
    if (const auto found = widths.constFind(text); found != widths.constEnd()) return *found;
    const int width = QFontMetrics(font).horizontalAdvance(text);
    widths.insert(text, width);
    return width;
}

// What assistive technology hears of a table: its titles as its name (unless it has a name of its own),
// its rows as its description, each made when asked.
class AccessibleTable final : public QAccessibleWidget {
  public:
    // Takes a TextTable, which is what lets text() cast widget() back without a test.
    explicit AccessibleTable(TextTable* table) : QAccessibleWidget(table, QAccessible::Table) {}

    // With titles A and B and a row of 1 and 2, the name is "A, B" and the row's line in the
    // description "A: 1; B: 2". A cell missing from a short row leaves its title with nothing
    // after it.
    QString text(QAccessible::Text t) const override {
        const auto* table = static_cast<const TextTable*>(widget());
        if (t == QAccessible::Name && table->accessibleName().isEmpty()) {
            QStringList titles;
            for (int column = 0; column < table->columnCount(); ++column)
                titles << table->headerText(column);
            return titles.join(", ");
        }
        if (t == QAccessible::Description && table->accessibleDescription().isEmpty()) {
            QStringList rows;
            for (int row = 0; row < table->rowCount(); ++row) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column)
                    cells << table->headerText(column) + ": " + table->text(row, column);
                rows << cells.join("; ");
            }
            return rows.join('\n');
        }
        return QAccessibleWidget::text(t);
    }
};

// Qt asks installed factories by class name; a null answer leaves the object to the others. The
// interface returned passes to Qt, which deletes it.
QAccessibleInterface* accessibleTable(const QString& className, QObject* object) {
    if (className != QLatin1String(TextTable::staticMetaObject.className())) return nullptr;
    if (auto* table = qobject_cast<TextTable*>(object)) return new AccessibleTable(table);
    return nullptr;
}

} // namespace

TextTable::TextTable(const QStringList& headers, int stretchColumn, QWidget* parent)
    : QFrame(parent), headers_(headers), stretch_(stretchColumn) {
    // The initializer of a static local runs once, so the factory is installed with the first
    // table and not again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleTable);
        return true;
    }();
    (void)accessible;
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The height is fixed to sizeHint(), which counts every row; the table has no scrolling of its
    // own, so a long one needs a scroll area around it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// leftColumns is how many columns, counted from the first, align their cells to the left; the rest
// are centred. With 1, column 0 is on the left. Nothing is measured yet.
void TextTable::setRows(std::vector<QStringList> rows, int leftColumns) {
    rows_ = std::move(rows);
    left_ = leftColumns;
    changed();
}

// Call it after anything that affects sizes: it drops the measurements, has the layout ask for the
// size hints again and schedules a repaint.
void TextTable::changed() {
    measured_ = false;
    updateGeometry();
    update();
}

// A place outside the table, or beyond the end of a short row, gives a null string. draw() tells
// that from an empty text and gives such a cell nothing to display.
QString TextTable::text(int row, int column) const {
    if (row < 0 || row >= rowCount()) return {};
    const QStringList& cells = rows_[std::size_t(row)];
    return column >= 0 && column < columnCount() && column < cells.size() ? cells[column] : QString();
}

QString TextTable::headerText(int column) const {
    return column >= 0 && column < columnCount() ? headers_[column] : QString();
}

// Measures first, as the stored height may be stale or not yet set.
int TextTable::rowHeight() const {
    measure();
    return rowHeight_;
}

// The least width of any column, empty ones included: the font's widest character and the header
// margin on both sides.
int TextTable::minimumSectionSize() const {
    return fontMetrics().maxWidth() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

// Fills rowHeight_, headerHeight_ and least_ together. It is const so that the size hints can call
// it, and returns at once while the measurements are still good.
void TextTable::measure() const {
    if (measured_) return;
    measured_ = true;
    // The last pixel of this height is the grid line: a font 16 high gives rows of 22, with 21 for
    // the cell.
    rowHeight_ = fontMetrics().height() + 6;
    const QFont font = this->font();
    // A cell's text between the style's margins on either side, and some room.
    const int padding = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 8;
    // Starts over from 0 for every title. Rows may be shorter or longer than the titles: missing
    // cells add nothing, extra ones are ignored.
    least_.assign(std::size_t(columnCount()), 0);
    for (const QStringList& cells : rows_)
        for (int column = 0; column < cells.size() && column < columnCount(); ++column)
            least_[std::size_t(column)] =
                std::max(least_[std::size_t(column)], cellWidth(font, cells[column]) + padding);
    headerHeight_ = 0;
    // A column is at least as wide as its title and the minimum section, even without rows; the
    // tallest title sets the height of the whole head.
    for (int column = 0; column < columnCount(); ++column) {
        const QSize title = titleSize(column);
        least_[std::size_t(column)] =
            std::max(least_[std::size_t(column)], std::max(title.width(), minimumSectionSize()));
        headerHeight_ = std::max(headerHeight_, title.height());
    }
}

QSize TextTable::titleSize(int column) const {
    // The same titles stand on every tab's page: each is measured once per font, style and dots per inch.
    static QHash<QString, QSize> sizes;
    // Everything the size depends on must be in the key, or a stale size would be returned. The
    // style goes in by address and by name, as a new style object may get the address of a deleted
    // one.
    const QString key = QString("%1 %2 %3 %4\n")
                            .arg(logicalDpiX())
                            .arg(logicalDpiY())
                            .arg(quintptr(style()))
                            .arg(int(isEnabled())) +
                        style()->name() + '\n' + font().toString() + '\n' + headerText(column);
    if (const auto found = sizes.constFind(key); found != sizes.constEnd()) return *found;
    // A title is measured in bold, as it would be shown highlighted.
    QFont bold = font();
    bold.setBold(true);
    QStyleOptionHeaderV2 option;
    initHeaderOption(option, column, columnCount());
    // Replaces the metrics that initHeaderOption() took from the widget, so it has to come after
    // that call; the style measures the title with these.
    option.fontMetrics = QFontMetrics(bold);
    const QSize size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    // Bounds the store, which otherwise would grow with each new font and title.
    if (sizes.size() >= 1024) sizes.clear();
    sizes.insert(key, size);
    return size;
}

// With least widths 50, 80 and 60, column 1 stretching and 300 pixels inside the frame, the others
// take 110 and the result is 50, 190, 60. With 150 inside, 40 is left, and the column gets that or
// the minimum section, whichever is larger: it may fall below its least width, and its text is
// then elided. A stretch index outside the table leaves the least widths as they are.
std::vector<int> TextTable::widths() const {
    measure();
    std::vector<int> shown = least_;
    if (stretch_ < 0 || stretch_ >= columnCount()) return shown;
    int others = 0;
    for (int column = 0; column < columnCount(); ++column)
        if (column != stretch_) others += least_[std::size_t(column)];
    const int room = contentsRect().width() - others;
    shown[std::size_t(stretch_)] = room > 0 ? std::max(room, minimumSectionSize()) : minimumSectionSize();
    return shown;
}

// Gives the width as shown, so it changes with the widget's width for the stretch column; 0 for a
// column that does not exist.
int TextTable::columnWidth(int column) const {
    if (column < 0 || column >= columnCount()) return 0;
    return widths()[std::size_t(column)];
}

// Room for everything without eliding or scrolling: 10 rows of 22 under a head of 24 in a frame of
// 1 need 2 + 24 + 220 = 246 in height.
QSize TextTable::minimumSizeHint() const {
    measure();
    return {2 * frameWidth() + std::accumulate(least_.begin(), least_.end(), 0),
            2 * frameWidth() + headerHeight_ + rowCount() * rowHeight_};
}

// The same size; extra width comes from the expanding policy set in the constructor.
QSize TextTable::sizeHint() const {
    return minimumSizeHint();
}

bool TextTable::event(QEvent* event) {
    // Both alter text sizes, margins or title sizes. The event still goes on to QFrame.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) changed();
    return QFrame::event(event);
}

void TextTable::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    draw(painter, event->rect());
}

// Used both to measure and to draw a title, so the style judges the same kind of section in both
// cases.
void TextTable::initHeaderOption(QStyleOptionHeader& option, int column, int columns) const {
    option.initFrom(this);
    option.state = QStyle::State_Raised | QStyle::State_Horizontal;
    if (isEnabled()) option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow()) option.state |= QStyle::State_Active;
    option.orientation = Qt::Horizontal;
    option.section = column;
    option.text = headerText(column);
    option.textAlignment = Qt::AlignCenter;
    option.iconAlignment = Qt::AlignVCenter;
    const bool first = column == 0, last = column == columns - 1;
    const bool reversed = layoutDirection() == Qt::RightToLeft;
    // Of three columns the first is Beginning, the second Middle, the third End; right to left,
    // the first and third swap, and a lone column is OnlyOneSection.
    option.position = first && last ? QStyleOptionHeader::OnlyOneSection
                      : first       ? (reversed ? QStyleOptionHeader::End : QStyleOptionHeader::Beginning)
                      : last        ? (reversed ? QStyleOptionHeader::Beginning : QStyleOptionHeader::End)
                                    : QStyleOptionHeader::Middle;
    option.selectedPosition = QStyleOptionHeader::NotAdjacent;
    option.sortIndicator = QStyleOptionHeader::None;
    // The cast gives null for a plain header option, so the newer field is set just when the
    // caller passed the larger type.
    if (auto* v2 = qstyleoption_cast<QStyleOptionHeaderV2*>(&option)) v2->textElideMode = Qt::ElideRight;
}

// Holds what all cells share; draw() copies it for each cell and adds the place, text and
// alignment.
void TextTable::initCellOption(QStyleOptionViewItem& option) const {
    option.initFrom(this);
    // These states describe the whole widget; left in, every cell would be drawn as hovered or
    // focused.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    if (!hasFocus()) option.state &= ~QStyle::State_Active;
    option.font = font();
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.decorationSize = QSize(icon, icon);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = Qt::ElideRight;
    option.rect = QRect();
    option.showDecorationSelected = true;
    option.locale = locale();
    option.locale.setNumberOptions(QLocale::OmitGroupSeparator);
    option.widget = this;
}

// exposed is in the widget's coordinates. The head and the cells are painted separately, each with
// its own clip and its origin at its top left corner, and each is skipped if it lies outside
// exposed.
void TextTable::draw(QPainter& painter, const QRect& exposed) {
    measure();
    drawFrame(&painter);
    const QRect inside = contentsRect();
    const std::vector<int> shown = widths();
    const int columns = columnCount();

    // The titles, on the button colour.
    const QRect head(inside.left(), inside.top(), inside.width(), headerHeight_);
    if (head.intersects(exposed)) {
        painter.save();
        painter.setClipRect(head);
        painter.translate(head.topLeft());
        painter.fillRect(QRect(QPoint(), head.size()), palette().brush(QPalette::Button));
        painter.setPen(QPen(palette().brush(QPalette::ButtonText), 1));
        int x = 0;
        for (int column = 0; column < columns; ++column) {
            const int w = shown[std::size_t(column)];
            if (w <= 0) continue;
            QStyleOptionHeaderV2 option;
            initHeaderOption(option, column, columns);
            option.rect = QRect(x, 0, w, headerHeight_);
            // Keeps pen, font or clip changes made by the style for one title from reaching the
            // next.
            painter.save();
            style()->drawControl(QStyle::CE_Header, &option, &painter, this);
            painter.restore();
            x += w;
        }
        // Right of the last title the style paints an empty header, so the head fills the whole
        // width.
        if (x < head.width()) {
            QStyleOption option;
            option.initFrom(this);
            option.rect = QRect(x, 0, head.width() - x, headerHeight_);
            style()->drawControl(QStyle::CE_HeaderEmptyArea, &option, &painter, this);
        }
        painter.restore();
    }

    // The cells, on the base colour, each short of its grid lines on the right and below: the rows in
    // the part to paint, as a long table stands mostly out of view.
    const QRect view(inside.left(), inside.top() + headerHeight_, inside.width(),
                     inside.height() - headerHeight_);
    // Also keeps a row height of 0 from the divisions below.
    if (!view.intersects(exposed) || rowHeight_ <= 0) return;
    // From here positions count from the first row's top. With the cells starting at y 25 and rows
    // of 22, an exposed strip from 135 to 184 becomes 110 to 159, which is rows 5 to 7.
    const QRect part = exposed.intersected(view).translated(-view.topLeft());
    const int firstRow = std::max(0, part.top() / rowHeight_);
    const int lastRow = std::min(rowCount() - 1, part.bottom() / rowHeight_);
    painter.save();
    painter.setClipRect(view);
    painter.translate(view.topLeft());
    // The base colour covers the whole exposed part, so the area beside and below the cells is
    // filled too.
    painter.fillRect(part, palette().brush(QPalette::Base));
    painter.setPen(QPen(palette().brush(QPalette::Text), 1));
    QStyleOptionViewItem cell;
    initCellOption(cell);
    const QPen grid(QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &cell, this))),
                    1, Qt::SolidLine);
    if (cell.state & QStyle::State_Enabled) cell.palette.setCurrentColorGroup(QPalette::Normal);
    const int length = std::accumulate(shown.begin(), shown.end(), 0);
    // The area the cells really cover, so that grid lines end with them: columns of 300 in a view
    // of 400 end at 299. Without rows or columns an edge becomes -1, the rectangle is invalid and
    // nothing more is drawn.
    QRect drawn(QPoint(), view.size());
    drawn.setRight(std::min(drawn.right(), length - 1));
    drawn.setBottom(std::min(drawn.bottom(), rowCount() * rowHeight_ - 1));
    if (drawn.isValid()) {
        for (int row = firstRow; row <= lastRow; ++row) {
            int left = 0;
            for (int column = 0; column < columns; ++column) {
                const int w = shown[std::size_t(column)];
                // A fresh copy, so that the text and the HasDisplay flag of one cell do not carry
                // over to the next.
                QStyleOptionViewItem item = cell;
                item.rect = QRect(left, row * rowHeight_, w - 1, rowHeight_ - 1);
                left += w;
                // The row's background goes first, as the item is drawn over it.
                style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &item, &painter, this);
                const QString shownText = text(row, column);
                if (!shownText.isNull()) {
                    item.features |= QStyleOptionViewItem::HasDisplay;
                    item.text = shownText;
                }
                item.displayAlignment =
                    column < left_ ? Qt::AlignLeft | Qt::AlignVCenter : Qt::Alignment(Qt::AlignCenter);
                item.styleObject = nullptr;
                style()->drawControl(QStyle::CE_ItemViewItem, &item, &painter, this);
            }
        }
        // The grid: a line under each row and right of each column.
        painter.setPen(grid);
        // With rows of 22 the first line is at y 21, the pixel row the cells leave free. The shift
        // by 0.5 puts a line one pixel wide on the middle of that pixel instead of between two.
        for (int row = firstRow; row <= lastRow; ++row) {
            const int y = row * rowHeight_ + rowHeight_ - 1;
            painter.drawLine(QLineF(drawn.left(), y, drawn.right(), y).translated(0.5, 0.5));
        }
        int right = 0;
        // Runs through all columns to sum their right edges: widths 50 and 190 put lines at x 49
        // and 239.
        for (int column = 0; column < columns; ++column) {
            right += shown[std::size_t(column)];
            painter.drawLine(QLineF(right - 1, drawn.top(), right - 1, drawn.bottom()).translated(0.5, 0.5));
        }
    }
    // Pairs with the save() made after the early return above, so the painter's state is balanced
    // on both ways out.
    painter.restore();
}

} // namespace stolbik
