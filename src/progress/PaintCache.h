#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

class QPainter;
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

  private:
    QImage picture_;
    QString text_;
    QFont font_;
    qint64 palette_ = 0;
    bool enabled_ = true;
};

} // namespace stolbik
