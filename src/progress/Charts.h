#pragma once

#include "progress/PaintCache.h"
#include "progress/ProgressModel.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

namespace stolbik {

// The progress window's charts, painted with QPainter in the widget's own coordinates, so that
// lines and text stay sharp at any size and any device-pixel ratio. Each keeps its painting until its
// figures or its size change: a page shown again only copies it.

// Points per day: one bar a day, the day of the month below, the month where it begins.
class PointsChart final : public QWidget {
  public:
    explicit PointsChart(QWidget* parent = nullptr);
    void setDays(std::vector<DayFigures> days);
    QSize minimumSizeHint() const override { return {420, 180}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void draw(QPainter& p) const;
    std::vector<DayFigures> days_;
    PaintCache painted_;
};

// Rows of shares, such as per level the tasks solved at the first try and without help: each row
// its name, how many tasks, and one bar per series with its percentage.
struct ShareRow {
    QString label;
    int tasks = 0;
    std::vector<int> counts; // one per series, each out of tasks
};
struct ShareSeries {
    QColor colour;
    QString legend; // no legend line is drawn when there is one series
};

class SharesChart final : public QWidget {
  public:
    explicit SharesChart(std::vector<ShareSeries> series, QWidget* parent = nullptr);
    void setRows(std::vector<ShareRow> rows);
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void draw(QPainter& p) const;
    double labelWidth() const;
    std::vector<ShareSeries> series_;
    std::vector<ShareRow> rows_;
    PaintCache painted_;
    // The labels' width and the least size, measured once per rows and font: a layout asks many times.
    mutable double labelWidth_ = -1;
    mutable QSize least_;
    mutable QFont measuredFont_;
};

// The per-level rows of a player's figures on an operation: "Уровень 999" as the level's button says
// it, the first try and without help.
std::vector<ShareRow> levelRows(const std::vector<LevelFigures>& levels, char operation);
inline const QColor firstTryColour(0x2e, 0x8b, 0x3e);
inline const QColor withoutHelpColour(0x1e, 0x6f, 0xb5);

// The usual (median) time per task, week by week; weeks without tasks leave a gap in the line.
class TimeChart final : public QWidget {
  public:
    explicit TimeChart(QWidget* parent = nullptr);
    void setWeeks(std::vector<WeekFigures> weeks);
    QSize minimumSizeHint() const override { return {420, 160}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void draw(QPainter& p) const;
    std::vector<WeekFigures> weeks_;
    PaintCache painted_;
};

// The round step for an axis that has to reach top in about `lines` steps: 1, 2 or 5 times a power of ten.
int niceStep(double top, int lines);

} // namespace stolbik
