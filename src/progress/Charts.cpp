/*
 * Paints the three progress charts: points as daily bars, shares as horizontal bars and time per
 * task as a line. They share one path: a setter stores the figures, drops the kept picture and
 * asks for a repaint; paintEvent then goes through the PaintCache, whose callback calls draw only
 * when there are figures. The draw methods rely on that, since they divide by the number of days,
 * rows or weeks. The two charts with a vertical axis get its top value from drawValueAxis and
 * scale their figures by it, so bars and points agree with the grid lines.
 */
#include "progress/Charts.h"

#include "progress/RussianText.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace stolbik {

namespace chr = std::chrono;

namespace {

const QColor ink(0x33, 0x33, 0x33);
const QColor grid(0xdd, 0xdd, 0xdd);
const QColor faint(0x99, 0x99, 0x99);
const QColor pointsColour(0x2e, 0x8b, 0x3e);
const QColor todayColour(0x1b, 0x5e, 0x20);
const QColor track(0xee, 0xee, 0xee);
const QColor timeColour(0xd9, 0x6c, 0x00);
const QColor sundayColour(0xb0, 0x30, 0x30);

QFont smaller(const QWidget& w, double factor) {
    QFont f = w.font();
    f.setPointSizeF(f.pointSizeF() * factor);
    return f;
}

// Horizontal grid lines with their values at the left of the plot; returns the value at the top.
int drawValueAxis(QPainter& p, const QRectF& plot, double highest, const QString& unit) {
    const int step = niceStep(highest, 4);
    // Rounds up to a whole number of steps, so that the highest figure stays within the plot: 37
    // gives step 10 and top 40. At least one step, so the division by top below is never by zero.
    const int top = std::max(step, int(std::ceil(highest / step)) * step);
    const QFontMetricsF fm(p.font());
    for (int v = 0; v <= top; v += step) {
        const double y = plot.bottom() - plot.height() * v / top;
        // The zero line is darker than the others, as it is the base of the chart.
        p.setPen(QPen(v == 0 ? faint : grid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(faint);
        const QString text = QString::number(v) + unit;
        // The label is centred on its line and ends 6 pixels left of the plot, in the room the
        // caller left there.
        drawShaped(p, QRectF(0, y - fm.height() / 2, plot.left() - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, text);
    }
    return top;
}

} // namespace

int niceStep(double top, int lines) {
    // Axis values are whole numbers, so the step is never below 1. This also keeps zero and
    // negative values away from the logarithm.
    if (top <= lines) return 1;
    const double raw = top / lines;
    // The power of ten at or below the raw step. For top 130 and 4 lines, raw is 32.5 and power
    // 10; 10 and 20 are too small, so the step is 50.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (int m : {1, 2, 5, 10})
        if (m * power >= raw) return int(m * power);
    // The loop's factor 10 should always reach raw; this covers a logarithm rounded the wrong way.
    return int(10 * power);
}

PointsChart::PointsChart(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The kept picture covers the whole chart, its background too: nothing under it is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PointsChart::setDays(std::vector<DayFigures> days) {
    days_ = std::move(days);
    // The kept picture still shows the old days, so it has to go before the repaint.
    painted_.clear();
    update();
}

void PointsChart::paintEvent(QPaintEvent*) {
    painted_.paint(*this, [this](QPainter& p) {
        if (!days_.empty()) draw(p);
    });
}

void PointsChart::draw(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(smaller(*this, 0.9));
    const QFontMetricsF fm(p.font());
    const double labelWidth = shapedWidth(p, "0000");
    // Leaves one text line above for the number over the highest bar, and two below for the days
    // and the months.
    const QRectF plot(labelWidth + 10, fm.height() + 4, width() - labelWidth - 16,
                      height() - 3 * fm.height() - 12);

    int highest = 0;
    for (const DayFigures& d : days_)
        highest = std::max(highest, d.points);
    // At least 4, so that days without points still get an axis from 0 to 4 in steps of 1.
    const int top = drawValueAxis(p, plot, std::max(highest, 4), QString());

    const double slot = plot.width() / double(days_.size());
    // One day alone (the first day of play) is a bar, not a wall.
    const double barWidth = std::max(2.0, std::min(slot * 0.7, shapedWidth(p, "0000") * 1.5));
    // Whether a two-digit date fits into each slot with 2 pixels to spare; otherwise only one day
    // in seven is labelled.
    const bool everyDay = slot >= shapedWidth(p, "30") + 2;
    for (std::size_t i = 0; i < days_.size(); ++i) {
        const DayFigures& d = days_[i];
        const double x = plot.left() + slot * double(i) + (slot - barWidth) / 2;
        // The last entry is taken as today, so the days must come in order and end with the
        // current one.
        const bool today = i + 1 == days_.size();
        if (d.points > 0) {
            // With 30 points, a top of 40 and a plot 200 pixels high, the bar is 150 pixels high.
            const double h = plot.height() * d.points / top;
            p.fillRect(QRectF(x, plot.bottom() - h, barWidth, h), today ? todayColour : pointsColour);
            // A number wider than its slot, give or take 2 pixels, is left out, as it would run
            // into its neighbours. The rectangle below reaches a slot further on both sides, so a
            // narrow bar does not confine its text.
            if (shapedWidth(p, QString::number(d.points)) <= slot + 2) {
                p.setPen(ink);
                drawShaped(
                    p,
                    QRectF(x - slot, plot.bottom() - h - fm.height() - 1, barWidth + 2 * slot, fm.height()),
                    Qt::AlignHCenter | Qt::AlignBottom, QString::number(d.points));
            }
        }
        const chr::year_month_day date{d.day};
        const bool sunday = chr::weekday{d.day} == chr::Sunday;
        // Counted back from the last day, so today always has its date: of 30 days, the indexes
        // 29, 22, 15, 8 and 1 are labelled.
        if (everyDay || (days_.size() - 1 - i) % 7 == 0) {
            p.setPen(sunday ? sundayColour : ink);
            drawShaped(p, QRectF(x - slot, plot.bottom() + 3, barWidth + 2 * slot, fm.height()),
                       Qt::AlignHCenter, QString::number(unsigned(date.day())));
        }
        // The first bar names its month even in mid-month, so that the dates from the left edge on
        // belong to a named one.
        if (i == 0 || unsigned(date.day()) == 1) {
            p.setPen(faint);
            p.drawText(QPointF(x, plot.bottom() + 3 + 2 * fm.height()), monthShort(unsigned(date.month())));
        }
    }
}

std::vector<ShareRow> levelRows(const std::vector<LevelFigures>& levels, char operation) {
    std::vector<ShareRow> rows;
    // The counts are matched to the chart's series by position, so the series must be given in the
    // same order: first try, then without help.
    for (const LevelFigures& l : levels)
        rows.push_back(
            {.label = QCoreApplication::translate("Charts", "Уровень %1", "a level, as its button says it")
                          .arg(QString::fromStdString(levelCaption(operation, l.level))),
             .tasks = l.tasks,
             .counts = {l.withoutWrong, l.withoutHelp}});
    return rows;
}

SharesChart::SharesChart(std::vector<ShareSeries> series, QWidget* parent)
    : QWidget(parent), series_(std::move(series)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The kept picture covers the whole chart, its background too: nothing under it is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SharesChart::setRows(std::vector<ShareRow> rows) {
    rows_ = std::move(rows);
    // Both measurements depend on the labels. A negative width and an invalid size mean "not
    // measured yet"; updateGeometry then makes the layout ask for the least size again.
    labelWidth_ = -1;
    least_ = QSize();
    painted_.clear();
    updateGeometry();
    update();
}

double SharesChart::labelWidth() const {
    // A changed font makes both measurements stale, so both are dropped here, and the next lines
    // measure anew.
    if (font() != measuredFont_) {
        measuredFont_ = font();
        labelWidth_ = -1;
        least_ = QSize();
    }
    if (labelWidth_ >= 0) return labelWidth_;
    const QFontMetricsF fm(font());
    // Starts from a three-digit task count, because that text stands under each label in the same
    // column and has to fit even when the labels are short.
    double widest = fm.horizontalAdvance(tasksCount(888));
    for (const ShareRow& row : rows_)
        widest = std::max(widest, fm.horizontalAdvance(row.label));
    labelWidth_ = widest + 12;
    return labelWidth_;
}

QSize SharesChart::minimumSizeHint() const {
    const double labels = labelWidth(); // forgets the least size too where the font changed
    if (least_.isValid()) return least_;
    const QFontMetricsF fm(font());
    const double legend = series_.size() > 1 ? fm.height() * 1.6 : 0;
    // A row needs at least two lines, for its label and its task count, even with a single series.
    // With 16-pixel lines, two series and three rows this makes 25.6 + 3 * 38, cut to 139 pixels.
    const double rowHeight = fm.height() * std::max<double>(2, double(series_.size())) + 6;
    // The width adds up the label column, a bar of 120 pixels and the percentage. A chart without
    // rows still asks for the height of one.
    least_ = {int(labels + 6 + 120 + fm.horizontalAdvance("100 %") + 8),
              int(legend + rowHeight * double(std::max<std::size_t>(rows_.size(), 1)))};
    return least_;
}

void SharesChart::paintEvent(QPaintEvent*) {
    painted_.paint(*this, [this](QPainter& p) {
        if (!rows_.empty()) draw(p);
    });
}

void SharesChart::draw(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF fm(p.font());
    const double line = fm.height();

    double top = 0;
    if (series_.size() > 1) {
        double x = 0;
        for (const ShareSeries& s : series_) {
            p.fillRect(QRectF(x, (line - 10) / 2, 10, 10), s.colour);
            p.setPen(ink);
            drawShaped(p, QRectF(x + 14, 0, shapedWidth(p, s.legend) + 2, line),
                       Qt::AlignLeft | Qt::AlignVCenter, s.legend);
            // Moves past the 10-pixel square with its gap, the text, and 20 pixels before the next
            // entry.
            x += 14 + shapedWidth(p, s.legend) + 20;
        }
        top = line * 1.6;
    }

    const double labels = labelWidth();
    const double shareWidth = shapedWidth(p, "100 %") + 8;
    const double rowLines = std::max<double>(2, double(series_.size()));
    // The rows share the height evenly, but none gets more than one spare line: with 16-pixel
    // lines and two series the limit is 48, so two rows in a tall window stay together at the top.
    const double rowHeight = std::min((height() - top) / double(rows_.size()), line * (rowLines + 1));
    const double barLeft = labels + 6;
    // Keeps a bar visible when the widget is narrower than its least size; the percentages then
    // run past the right edge.
    const double barWidth = std::max(20.0, width() - barLeft - shareWidth);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ShareRow& row = rows_[i];
        const double y = top + rowHeight * double(i);
        p.setPen(ink);
        drawShaped(p, QRectF(0, y, labels, line), Qt::AlignLeft | Qt::AlignVCenter, row.label);
        p.setPen(faint);
        drawShaped(p, QRectF(0, y + line, labels, line), Qt::AlignLeft | Qt::AlignVCenter,
                   tasksCount(row.tasks));
        // A row without tasks shows its name and count but no bars, which also avoids dividing by
        // zero below.
        if (row.tasks == 0) continue;
        const double barHeight = std::max(4.0, line * 0.8);
        // Stops at the shorter of the two lists, so a row with too few counts is not read past its
        // end.
        for (std::size_t s = 0; s < series_.size() && s < row.counts.size(); ++s) {
            const double by = y + double(s) * line + (line - barHeight) / 2;
            const double share = double(row.counts[s]) / row.tasks;
            p.fillRect(QRectF(barLeft, by, barWidth, barHeight), track);
            // Painted over the full-length track, so the order matters: 9 of 12 tasks cover 150 of
            // 200 pixels and leave the rest grey.
            p.fillRect(QRectF(barLeft, by, barWidth * share, barHeight), series_[s].colour);
            p.setPen(ink);
            drawShaped(p, QRectF(barLeft + barWidth + 4, y + double(s) * line, shareWidth, line),
                       Qt::AlignLeft | Qt::AlignVCenter, percent(row.counts[s], row.tasks));
        }
    }
}

TimeChart::TimeChart(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The kept picture covers the whole chart, its background too: nothing under it is painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TimeChart::setWeeks(std::vector<WeekFigures> weeks) {
    weeks_ = std::move(weeks);
    painted_.clear();
    update();
}

void TimeChart::paintEvent(QPaintEvent*) {
    painted_.paint(*this, [this](QPainter& p) {
        if (!weeks_.empty()) draw(p);
    });
}

void TimeChart::draw(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(smaller(*this, 0.9));
    const QFontMetricsF fm(p.font());
    const double labelWidth = shapedWidth(p, "000\u00a0" + secondsUnit());
    const QRectF plot(labelWidth + 10, fm.height() + 4, width() - labelWidth - 20,
                      height() - 3 * fm.height() - 10);

    // The axis reaches at least 10 seconds, so very short times do not fill the whole height. A
    // highest median of 23 gives step 10 and top 30.
    double highest = 10;
    for (const WeekFigures& w : weeks_)
        if (w.medianSeconds) highest = std::max(highest, *w.medianSeconds);
    const int top = drawValueAxis(p, plot, highest, "\u00a0" + secondsUnit());

    const double slot = plot.width() / double(weeks_.size());
    // Puts a week in the middle of its slot; the line and the dots both use this, so they meet.
    auto pointOf = [&](std::size_t i, double seconds) {
        return QPointF(plot.left() + slot * (double(i) + 0.5), plot.bottom() - plot.height() * seconds / top);
    };
    QPainterPath path;
    // Whether the previous week had a time. After a gap moveTo starts a new piece: with times in
    // weeks 1, 2 and 4, the line joins 1 and 2, and week 4 has only its dot.
    bool drawing = false;
    for (std::size_t i = 0; i < weeks_.size(); ++i) {
        if (!weeks_[i].medianSeconds) {
            drawing = false;
            continue;
        }
        const QPointF at = pointOf(i, *weeks_[i].medianSeconds);
        if (drawing)
            path.lineTo(at);
        else
            path.moveTo(at);
        drawing = true;
    }
    p.setPen(QPen(timeColour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Drawn before the loop below sets a brush, since drawPath would fill the area along the line
    // with it. The dots then lie on top of the line.
    p.drawPath(path);

    for (std::size_t i = 0; i < weeks_.size(); ++i) {
        const WeekFigures& w = weeks_[i];
        const double centre = plot.left() + slot * (double(i) + 0.5);
        if (w.medianSeconds) {
            const QPointF at = pointOf(i, *w.medianSeconds);
            p.setPen(Qt::NoPen);
            p.setBrush(timeColour);
            p.drawEllipse(at, 4, 4);
            p.setPen(ink);
            drawShaped(p, QRectF(at.x() - slot / 2, at.y() - fm.height() - 5, slot, fm.height()),
                       Qt::AlignHCenter, seconds(*w.medianSeconds));
        }
        // A week is seven days with both ends counted, so one that ends on the 14th starts on the
        // 8th, 6 days earlier.
        const QString first = dayMonth(w.lastDay - chr::days{6});
        const QString last = dayMonth(w.lastDay);
        p.setPen(w.tasks > 0 ? ink : faint);
        const QRectF below(centre - slot / 2, plot.bottom() + 3, slot, fm.height());
        // The range stays on one line if it fits the slot with 2 pixels to spare; otherwise it
        // breaks after the dash, into the second line that the plot leaves free below.
        if (shapedWidth(p, first + "–" + last) <= slot - 2) {
            drawShaped(p, below, Qt::AlignHCenter, first + "–" + last);
        } else {
            drawShaped(p, below, Qt::AlignHCenter, first + "–");
            drawShaped(p, below.translated(0, fm.height()), Qt::AlignHCenter, last);
        }
    }
}

} // namespace stolbik
