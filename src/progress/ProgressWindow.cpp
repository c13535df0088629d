#include "progress/ProgressWindow.h"

#include "progress/Charts.h"
#include "progress/RussianText.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace stolbik {

namespace chr = std::chrono;

namespace {

enum Page { EmptyJournal, NoTasks, Figures };

QString operationName(char operation) {
    if (operation == multiplicationSign) return "умножение";
    return operation == '+' ? "сложение" : "вычитание";
}

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.1);
    label->setFont(f);
    return label;
}

QLabel* wrapped(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// A chart or table under its heading, in a light frame.
QFrame* panel(const QString& title, std::initializer_list<QWidget*> parts) {
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(heading(title));
    for (QWidget* part : parts)
        layout->addWidget(part, part->sizePolicy().verticalPolicy() == QSizePolicy::Expanding ? 1 : 0);
    return frame;
}

QString trendText(const Progress& p) {
    switch (p.trend) {
    case Trend::Faster:
        return QString("В последнюю неделю занятий — %1 на пример, в предыдущую — %2: быстрее.")
            .arg(seconds(*p.trendTo), seconds(*p.trendFrom));
    case Trend::Slower:
        return QString("В последнюю неделю занятий — %1 на пример, в предыдущую — %2: медленнее.")
            .arg(seconds(*p.trendTo), seconds(*p.trendFrom));
    case Trend::Same:
        return QString("В последнюю неделю занятий — %1 на пример, в предыдущую — %2: примерно так же.")
            .arg(seconds(*p.trendTo), seconds(*p.trendFrom));
    case Trend::Unknown:
        break;
    }
    return "Чтобы сравнить, нужны две недели занятий из последних восьми.";
}

} // namespace

const std::vector<std::pair<char, char>>& ProgressWindow::tabs() {
    // Multiplication last: its tabs show only once a parent has switched it on and a task was solved.
    static const std::vector<std::pair<char, char>> all{
        {'A', '-'}, {'A', '+'}, {'E', '-'}, {'E', '+'}, {'A', multiplicationSign}, {'E', multiplicationSign}};
    return all;
}

ProgressWindow::ProgressWindow(JournalReading reading, chr::local_days today, const QString& journalPlace,
                               QWidget* parent)
    : QWidget(parent), reading_(std::move(reading)), today_(today) {
    setWindowTitle("Успехи");
    auto* layout = new QVBoxLayout(this);

    auto* title = new QLabel("Успехи");
    QFont big = title->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    title->setFont(big);
    layout->addWidget(title);

    QString where =
        QString("Журнал: %1").arg(QDir::toNativeSeparators(QDir(journalPlace).filePath("journal.csv")));
    if (reading_.damagedLines > 0)
        where += QString(" (пропущено повреждённых строк: %1)").arg(reading_.damagedLines);
    auto* place = wrapped(where);
    place->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(place);

    tabBar_ = new QTabBar;
    for (const auto& [player, operation] : tabs()) {
        int count = 0;
        for (const JournalEntry& e : reading_.entries)
            count += e.player == player && e.operation == operation;
        const int tab = tabBar_->addTab(
            QString("Игрок %1: %2 (%3)").arg(player).arg(operationName(operation)).arg(count));
        tabBar_->setTabVisible(tab, count > 0 || operation != multiplicationSign);
    }
    layout->addWidget(tabBar_);

    pages_ = new QStackedWidget;
    auto* empty = wrapped("Журнал пока пуст. Здесь появятся успехи, как только ребёнок решит первый пример.");
    empty->setAlignment(Qt::AlignCenter);
    QFont larger = empty->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.4);
    empty->setFont(larger);
    pages_->addWidget(empty);
    noTasks_ = wrapped();
    noTasks_->setAlignment(Qt::AlignCenter);
    noTasks_->setFont(larger);
    pages_->addWidget(noTasks_);
    pages_->addWidget(makePage());
    layout->addWidget(pages_, 1);

    connect(tabBar_, &QTabBar::currentChanged, this, &ProgressWindow::showTab);
    // Open on the player and operation of the latest task.
    int first = 0;
    if (!reading_.entries.empty()) {
        const JournalEntry& last = reading_.entries.back();
        for (std::size_t i = 0; i < tabs().size(); ++i)
            if (tabs()[i] == std::pair{last.player, last.operation}) first = int(i);
    }
    tabBar_->setVisible(!reading_.entries.empty());
    if (first == tabBar_->currentIndex())
        showTab(first);
    else
        tabBar_->setCurrentIndex(first);
    QSize size(1200, 820);
    if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

QWidget* ProgressWindow::makePage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    summary_ = wrapped();
    grid->addWidget(summary_, 0, 0, 1, 2);

    points_ = new PointsChart;
    grid->addWidget(panel("Очки по дням за последние четыре недели", {points_}), 1, 0);
    levels_ = new LevelsChart;
    grid->addWidget(panel("Примеры по уровням (за всё время)", {levels_}), 1, 1);

    time_ = new TimeChart;
    timeVerdict_ = wrapped();
    grid->addWidget(panel("Время на пример: медиана по неделям", {time_, timeVerdict_}), 2, 0);

    lastTasks_ = new QTableWidget(0, 7);
    lastTasks_->setHorizontalHeaderLabels({"Когда", "Пример", "Ур.", "Ошибок", "Помощь", "Время", "Очки"});
    lastTasks_->verticalHeader()->hide();
    lastTasks_->verticalHeader()->setDefaultSectionSize(lastTasks_->fontMetrics().height() + 6);
    lastTasks_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lastTasks_->setSelectionMode(QAbstractItemView::NoSelection);
    lastTasks_->setFocusPolicy(Qt::NoFocus);
    lastTasks_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lastTasks_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lastTasks_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->addWidget(panel("Последние примеры", {lastTasks_}), 2, 1);

    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

int ProgressWindow::currentTab() const {
    return tabBar_->currentIndex();
}

void ProgressWindow::showTab(int index) {
    if (reading_.entries.empty()) {
        pages_->setCurrentIndex(EmptyJournal);
        return;
    }
    if (index < 0 || index >= int(tabs().size())) return;
    if (tabBar_->currentIndex() != index) return tabBar_->setCurrentIndex(index);
    const auto [player, operation] = tabs()[std::size_t(index)];
    const Progress progress = progressOf(reading_.entries, player, operation, today_);
    if (progress.tasks == 0) {
        noTasks_->setText(
            QString("Игрок %1 ещё не решал примеры на %2.").arg(player).arg(operationName(operation)));
        pages_->setCurrentIndex(NoTasks);
        return;
    }
    fill(progress, player, operation);
    pages_->setCurrentIndex(Figures);
}

void ProgressWindow::fill(const Progress& p, char, char) {
    summary_->setText(
        QString("Всего: %1, %2 %3, %4 %5. Последнее занятие — %6. Медиана времени на пример — %7.")
            .arg(tasksCount(p.tasks))
            .arg(p.points)
            .arg(plural(p.points, "очко", "очка", "очков"))
            .arg(p.daysPractised)
            .arg(plural(p.daysPractised, "день занятий", "дня занятий", "дней занятий"))
            .arg(p.lastDay ? dateText(*p.lastDay) : QString("—"))
            .arg(p.medianSeconds ? seconds(*p.medianSeconds) : QString("—")));
    points_->setDays(p.days);
    levels_->setLevels(p.levels);
    time_->setWeeks(p.weeks);
    timeVerdict_->setText(trendText(p));

    lastTasks_->setRowCount(int(p.lastTasks.size()));
    for (int row = 0; row < int(p.lastTasks.size()); ++row) {
        const JournalEntry& e = p.lastTasks[std::size_t(row)];
        const bool thisYear =
            chr::year_month_day{chr::floor<chr::days>(e.when)}.year() == chr::year_month_day{today_}.year();
        const QStringList cells{dateTimeText(e.when, thisYear),
                                QString("%1 %2 %3 = %4")
                                    .arg(e.first)
                                    .arg(QChar(e.operation == '-'                  ? u'−'
                                               : e.operation == multiplicationSign ? u'×'
                                                                                   : u'+'))
                                    .arg(e.second)
                                    .arg(e.answer),
                                QString::number(e.level),
                                QString::number(e.wrongAnswers),
                                e.helpUsed ? "да" : "нет",
                                seconds(e.seconds),
                                QString::number(e.points)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column <= 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            lastTasks_->setItem(row, column, item);
        }
    }
}

} // namespace stolbik
