#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QString>

#include <array>
#include <functional>

class QPainter;
class QRectF;
class QStyle;
class QWidget;

namespace stolbik {

// A widget's own drawing (not its children's) kept as a picture, so that painting it again, as each
// time its page comes back to the front, only copies the picture. The picture is drawn on the
// widget's window colour, as the page under it is, by a painter set up as the widget's own would be;
// it is made again when the widget's size, pixel ratio, font, palette, enabled state or `text` changes,
// or after clear() (for what else it shows). The picture covers the whole widget, so that the widget
// may say it paints every pixel (Qt::WA_OpaquePaintEvent) and what is under it is not painted.
class PaintCache {
  public:
    // Paints the widget from its picture, having draw() make the picture first where it is out of date.
    void paint(QWidget& widget, const std::function<void(QPainter&)>& draw, const QString& text = {});
    void clear() { picture_ = QImage(); }

    // The same in two steps, for a widget whose own paint event draws the picture: whether the picture
    // is out of date; if so, a new one on the window colour (or the colour of `under`) for the widget to
    // draw on (fresh()), then show() copies it to the widget.
    bool stale(const QWidget& widget, const QString& text = {}) const;
    QImage& fresh(const QWidget& widget, const QString& text = {},
                  QPalette::ColorRole under = QPalette::Window);
    void show(QWidget& widget) const;

  private:
    QImage picture_;
    QString text_;
    QFont font_;
    qint64 palette_ = 0;
    bool enabled_ = true;
};

// A text drawn on one line, as the charts draw their figures and names, shaped once per font and text for
// the whole program: drawn as QPainter::drawText(rect, flags, text) draws it, as wide as
// QFontMetricsF(painter.font()).horizontalAdvance(text). Any other text, or one wrapped, is measured
// and drawn by the painter as any.
void drawShaped(QPainter& painter, const QRectF& rect, int flags, const QString& text);
qreal shapedWidth(const QPainter& painter, const QString& text);

// A scroll bar that keeps what it painted: a page brought back to the front copies its scroll bar
// rather than painting its gradients again. Its own paint event draws the picture whenever anything
// may have changed what it shows: its value, range or steps, and every event but those that only
// show, hide or move it (the pointer over it, a press, the window's activation, a style change...).
class KeptScrollBar final : public QScrollBar {
  public:
    explicit KeptScrollBar(Qt::Orientation orientation);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;
    // While the picture is drawn, the scroll bar's own painter paints on it.
    QPaintDevice* redirected(QPoint* offset) const override;
    QPainter* sharedPainter() const override;

  private:
    PaintCache painted_;
    QImage* drawing_ = nullptr;
};

// A label of plain text that keeps its painting until its text, size, font or colours change: a page
// shown again does not lay its wrapped lines out anew. It draws as QLabel draws plain text without a
// frame, margin or indent; a label whose text can be selected paints as any.
// Its sizes are measured once for the whole program per text, font and everything else they depend
// on: the same heading on every tab's page is measured once, and a layout settling asks again for
// heights already known.
class KeptLabel final : public QLabel {
  public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString measured() const; // everything the label's sizes depend on, as a text
    // Whether the label is measured and painted from its text shaped once (plain wrapped text, no
    // frame, margin, indent or selection), else as any label.
    bool shapedOnce() const;
    QSize sizeForWidth(int width) const; // as QLabel measures, for a label shapedOnce(); -1 for the hint
    QRect textBounds(int width, int flags) const;
    PaintCache painted_;
    mutable QString measuredKey_, measuredText_;
    mutable std::array<int, 20> measuredFigures_{};
    mutable QFont measuredFont_;
    mutable const QStyle* measuredStyle_ = nullptr;
};

} // namespace stolbik
