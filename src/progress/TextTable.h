#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QStyleOptionHeader;
class QStyleOptionViewItem;

namespace stolbik {

// A read-only table of short texts under a row of column titles, as tall as its rows, so that the
// page's scroll bar is the only one. It looks as a table view of the style does with its header shown,
// the row numbers hidden, the grid shown, nothing chosen, nothing edited and no scroll bars: the same
// frame, titles, cells, grid lines and colours. Each column is as wide as its widest cell or title; one
// column takes the room the others leave. The titles do not react to the pointer, and the columns stand
// left to right whatever the layout direction (the window is Russian only).
// It is measured when first asked for its size and paints only the rows in view.
class TextTable final : public QFrame {
    Q_OBJECT

  public:
    // `stretchColumn` takes the room the other columns leave.
    TextTable(const QStringList& headers, int stretchColumn, QWidget* parent = nullptr);

    // The rows, each of at most columnCount() texts (any beyond are left out, any missing are empty).
    // The columns before `leftColumns` are aligned left, the others centred.
    void setRows(std::vector<QStringList> rows, int leftColumns);

    int rowCount() const { return int(rows_.size()); }
    int columnCount() const { return int(headers_.size()); }
    QString text(int row, int column) const; // empty outside the table
    QString headerText(int column) const;
    // A column's width as laid out at the table's present width, its grid line included.
    int columnWidth(int column) const;
    int rowHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void changed(); // measured anew when next asked, and painted anew
    // The columns' least widths, the title row's and the rows' heights, for this font and style.
    void measure() const;
    QSize titleSize(int column) const;
    std::vector<int> widths() const; // of each column at the present width
    int minimumSectionSize() const;
    void initHeaderOption(QStyleOptionHeader& option, int column, int columns) const;
    void initCellOption(QStyleOptionViewItem& option) const;
    void draw(QPainter& painter, const QRect& exposed);

    QStringList headers_;
    int stretch_ = 0;
    std::vector<QStringList> rows_;
    int left_ = 0;
    mutable bool measured_ = false;
    mutable std::vector<int> least_; // each column's width from its widest text, the stretched one's too
    mutable int headerHeight_ = 0;
    mutable int rowHeight_ = 0;
};

} // namespace stolbik
