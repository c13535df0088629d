#pragma once

#include "progress/ProgressModel.h"

#include <QWidget>

#include <vector>

namespace stolbik {

// The progress window's charts, painted with QPainter in the widget's own coordinates, so that
// lines and text stay sharp at any size and any device-pixel ratio.

// Points per day: one bar a day, the day of the month below, the month where it begins.
class PointsChart final : public QWidget {
  public:
    explicit PointsChart(QWidget* parent = nullptr);
    void setDays(std::vector<DayFigures> days);
    QSize minimumSizeHint() const override { return {420, 180}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<DayFigures> days_;
};

// Per level: how many tasks, and the shares solved at the first try and without help.
class LevelsChart final : public QWidget {
  public:
    explicit LevelsChart(QWidget* parent = nullptr);
    void setLevels(std::vector<LevelFigures> levels);
    QSize minimumSizeHint() const override { return {360, 160}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<LevelFigures> levels_;
};

// The median time per task, week by week; weeks without tasks leave a gap in the line.
class TimeChart final : public QWidget {
  public:
    explicit TimeChart(QWidget* parent = nullptr);
    void setWeeks(std::vector<WeekFigures> weeks);
    QSize minimumSizeHint() const override { return {420, 160}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<WeekFigures> weeks_;
};

// The round step for an axis that has to reach top in about `lines` steps: 1, 2 or 5 times a power of ten.
int niceStep(double top, int lines);

} // namespace stolbik
