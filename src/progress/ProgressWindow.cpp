#include "progress/ProgressWindow.h"

#include "base/Folder.h"

#include "progress/Charts.h"
#include "progress/Players.h"
#include "progress/RussianText.h"

#include <QBoxLayout>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace stolbik {

namespace chr = std::chrono;

namespace {

enum Page { EmptyJournal, NoTasks, Figures };

QString operationName(char operation) {
    const OperationInfo* o = operationInfo(operation);
    return o != nullptr ? QString::fromUtf8(o->name) : QString(QChar(operation));
}

QString taskText(const JournalEntry& e, std::int32_t answer) {
    const OperationInfo* o = operationInfo(e.operation);
    return QString("%1 %2 %3 = %4")
        .arg(e.first)
        .arg(o != nullptr ? QString::fromUtf8(o->shown) : QString(QChar(e.operation)))
        .arg(e.second)
        .arg(e.remainder != 0 ? QString("%1 ост. %2").arg(answer).arg(e.remainder) : QString::number(answer));
}

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.1);
    label->setFont(f);
    label->setWordWrap(true);
    return label;
}

QLabel* wrapped(const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel* note(const QString& text) {
    QLabel* label = wrapped(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    label->setPalette(palette);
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

// A read-only table as tall as its rows, so that the page's scroll bar is the only one.
QTableWidget* table(const QStringList& headers, int stretchColumn) {
    auto* t = new QTableWidget(0, int(headers.size()));
    t->setHorizontalHeaderLabels(headers);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setSectionResizeMode(stretchColumn, QHeaderView::Stretch);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return t;
}

// Fills a table's rows, then makes it wide enough for every cell and exactly as tall as its rows.
void fillTable(QTableWidget* t, const std::vector<QStringList>& rows, int leftColumns) {
    t->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < rows[std::size_t(row)].size(); ++column) {
            auto* item = new QTableWidgetItem(rows[std::size_t(row)][column]);
            item->setTextAlignment(column < leftColumns ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            t->setItem(row, column, item);
        }
    int width = 2 * t->frameWidth();
    const QAbstractItemView* view = t; // where the size hint is public
    for (int column = 0; column < t->columnCount(); ++column)
        width += std::max(view->sizeHintForColumn(column), t->horizontalHeader()->sectionSizeHint(column));
    t->setMinimumWidth(width);
    int height = 2 * t->frameWidth() + t->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < t->rowCount(); ++row)
        height += t->rowHeight(row);
    t->setFixedHeight(height);
}

// Two panels side by side where the width allows, one above the other where not, so that a
// narrow window (a small display, or a large one at 200 %) scrolls down rather than sideways.
class PairRow final : public QWidget {
  public:
    PairRow(QWidget* left, QWidget* right) : left_(left), right_(right) {
        layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        layout_->setContentsMargins(0, 0, 0, 0);
        layout_->addWidget(left, 1, Qt::AlignTop);
        layout_->addWidget(right, 1, Qt::AlignTop);
    }
    QSize minimumSizeHint() const override {
        const QSize l = left_->minimumSizeHint(), r = right_->minimumSizeHint();
        const bool sideBySide = layout_->direction() == QBoxLayout::LeftToRight;
        return {std::max(l.width(), r.width()),
                sideBySide ? std::max(l.height(), r.height()) : l.height() + layout_->spacing() + r.height()};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        const int both =
            left_->minimumSizeHint().width() + layout_->spacing() + right_->minimumSizeHint().width();
        const auto direction = width() >= both ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (direction != layout_->direction()) {
            layout_->setDirection(direction);
            updateGeometry();
        }
        QWidget::resizeEvent(event);
    }

  private:
    QWidget* left_;
    QWidget* right_;
    QBoxLayout* layout_;
};

QString trendText(const Progress& p) {
    const QString weeks = QString("В последнюю неделю занятий — обычно %1 на пример, в предыдущую — %2")
                              .arg(seconds(*p.trendTo), seconds(*p.trendFrom));
    switch (p.trend) {
    case Trend::Faster:
        return weeks + ": быстрее.";
    case Trend::Slower:
        return weeks + ": медленнее.";
    case Trend::Same:
        return weeks + ": примерно так же.";
    case Trend::Unknown:
        break;
    }
    return "Чтобы сравнить, нужны две недели занятий из последних восьми.";
}

QString whenText(const JournalEntry& e, chr::local_days today) {
    const bool thisYear =
        chr::year_month_day{chr::floor<chr::days>(e.when)}.year() == chr::year_month_day{today}.year();
    return dateTimeText(e.when, thisYear);
}

} // namespace

const std::vector<std::pair<char, char>>& ProgressWindow::tabs() {
    static const std::vector<std::pair<char, char>> all = [] {
        std::vector<std::pair<char, char>> list;
        for (char player : progressPlayers)
            for (const OperationInfo& o : progressOperations())
                list.emplace_back(player, o.sign);
        return list;
    }();
    return all;
}

ProgressWindow::ProgressWindow(JournalReading reading, chr::local_days today, QWidget* parent)
    : QWidget(parent), reading_(std::move(reading)), today_(today) {
    setWindowTitle("Успехи");
    auto* layout = new QVBoxLayout(this);

    auto* damaged = note(reading_.damagedLines > 0
                             ? QString("Пропущено повреждённых строк журнала: %1.").arg(reading_.damagedLines)
                             : QString());
    damaged->setVisible(reading_.damagedLines > 0);
    layout->addWidget(damaged);
    auto* partial = note("Журнал очень большой: показаны только последние записи.");
    partial->setVisible(reading_.partial);
    layout->addWidget(partial);
    // A journal the parents may not read is not an empty one: say whose it is and how to give it back.
    const QString unreadable =
        reading_.unreadable.empty()
            ? QString()
            : QString("Журнал «%1» не удаётся прочитать: нет права читать этот файл (его владелец — %2). "
                      "Чтобы вернуть файлы ребёнку, администратор компьютера может выполнить команду:\n%3")
                  .arg(QString::fromStdString(reading_.unreadable),
                       QString::fromStdString(ownerName(reading_.unreadableOwner)),
                       QString::fromStdString(giveBackCommand(QDir::currentPath().toStdString())));
    auto* cannotRead = note(unreadable);
    cannotRead->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cannotRead->setVisible(!unreadable.isEmpty() && !reading_.entries.empty());
    layout->addWidget(cannotRead);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    tabBar_ = new QTabBar;
    tabBar_->setExpanding(false);
    tabBar_->setUsesScrollButtons(true);
    const int iconHeight = fontMetrics().height() * 5 / 2;
    tabBar_->setIconSize(QSize(iconHeight, iconHeight));
    for (std::size_t i = 0; i < tabs().size(); ++i) {
        tabBar_->addTab(QString());
        tabBar_->setTabIcon(int(i), QIcon(playerPicture(tabs()[i].first, iconHeight, devicePixelRatioF())));
    }
    nameTabs();
    // Multiplication and division are switched on by a parent: a player's tab for them appears once the
    // journal holds one of that player's tasks.
    for (std::size_t i = 0; i < tabs().size(); ++i) {
        const auto [player, operation] = tabs()[i];
        if (operation == '-' || operation == '+') continue;
        tabBar_->setTabVisible(int(i), std::any_of(reading_.entries.begin(), reading_.entries.end(),
                                                   [player, operation](const JournalEntry& e) {
                                                       return e.player == player && e.operation == operation;
                                                   }));
    }
    top->addWidget(tabBar_, 1, Qt::AlignBottom);
    layout->addLayout(top);

    pages_ = new QStackedWidget;
    auto* empty =
        wrapped(unreadable.isEmpty()
                    ? "Журнал пока пуст. Здесь появятся успехи, как только ребёнок решит первый пример."
                    : unreadable);
    empty->setTextInteractionFlags(Qt::TextSelectableByMouse);
    empty->setAlignment(Qt::AlignCenter);
    QFont larger = empty->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.4);
    empty->setFont(larger);
    pages_->addWidget(empty);
    noTasks_ = wrapped();
    noTasks_->setAlignment(Qt::AlignCenter);
    noTasks_->setFont(larger);
    pages_->addWidget(noTasks_);
    // The figures scroll where the screen is too small for them all; nothing is cut.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(makePage());
    pages_->addWidget(scroll);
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
}

void ProgressWindow::setPlayerNames(const QString& a, const QString& e) {
    names_[0] = a;
    names_[1] = e;
    nameTabs();
    showTab(currentTab());
}

void ProgressWindow::nameTabs() {
    for (std::size_t i = 0; i < tabs().size(); ++i) {
        const auto [player, operation] = tabs()[i];
        int count = 0;
        for (const JournalEntry& e : reading_.entries)
            count += e.player == player && e.operation == operation;
        tabBar_->setTabText(int(i), QString("%1: %2 (%3)")
                                        .arg(playerLetterOrName(player, names_[player == 'A' ? 0 : 1]))
                                        .arg(operationName(operation))
                                        .arg(count));
    }
}

QWidget* ProgressWindow::makePage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    summary_ = wrapped();
    grid->addWidget(summary_, 0, 0, 1, 2);

    points_ = new PointsChart;
    grid->addWidget(panel("Очки по дням за последние четыре недели", {points_}), 1, 0);
    levels_ = new SharesChart({{firstTryColour, "с первой попытки"}, {withoutHelpColour, "без подсказки"}});
    grid->addWidget(panel("Примеры по уровням (за всё время)", {levels_}), 1, 1);

    time_ = new TimeChart;
    timeVerdict_ = wrapped();
    grid->addWidget(
        panel("Сколько секунд обычно уходит на пример, по неделям",
              {time_, timeVerdict_,
               note("«Обычно» — середина: половина примеров недели решена быстрее, половина — дольше.")}),
        2, 0);
    kinds_ = new SharesChart({{firstTryColour, "с первой попытки"}});
    kindsPanel_ = panel("Что даётся труднее: доля примеров, решённых с первой попытки",
                        {kinds_, note("Где доля меньше, там стоит позаниматься вместе.")});
    grid->addWidget(kindsPanel_, 2, 1);

    lastTasks_ = table({"Когда", "Пример", "Уровень", "Ошибок", "Подсказка", "Время", "Очки"}, 1);
    wrongTasks_ = table({"Когда", "Пример", "Неверные ответы", "Подсказка"}, 2);
    noWrongTasks_ = wrapped("Ошибок не было: каждый пример решён с первой попытки.");
    grid->addWidget(
        new PairRow(panel("Последние примеры", {lastTasks_}),
                    panel("Где были ошибки: пример и неверные ответы ребёнка", {wrongTasks_, noWrongTasks_})),
        3, 0, 1, 2);

    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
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
        noTasks_->setText(QString("%1: примеров на %2 пока нет.")
                              .arg(playerTitle(player, names_[player == 'A' ? 0 : 1]))
                              .arg(operationName(operation)));
        pages_->setCurrentIndex(NoTasks);
        return;
    }
    fill(progress);
    pages_->setCurrentIndex(Figures);
}

void ProgressWindow::fill(const Progress& p) {
    summary_->setText(QString("Всего: %1, %2 %3, %4 %5. Последнее занятие — %6. Обычно %7 на пример.")
                          .arg(tasksCount(p.tasks))
                          .arg(p.points)
                          .arg(plural(p.points, "очко", "очка", "очков"))
                          .arg(p.daysPractised)
                          .arg(plural(p.daysPractised, "день занятий", "дня занятий", "дней занятий"))
                          .arg(p.lastDay ? dateText(*p.lastDay) : QString("—"))
                          .arg(p.medianSeconds ? usualSeconds(*p.medianSeconds) : QString("—")));
    points_->setDays(p.days);
    levels_->setRows(levelRows(p.levels));
    std::vector<ShareRow> kinds;
    for (const KindFigures& k : p.kinds)
        kinds.push_back(
            {.label = QString::fromUtf8(kindName(k.kind)), .tasks = k.tasks, .counts = {k.withoutWrong}});
    kinds_->setRows(std::move(kinds));
    kindsPanel_->setVisible(!p.kinds.empty());
    time_->setWeeks(p.weeks);
    timeVerdict_->setText(trendText(p));

    std::vector<QStringList> last;
    for (const JournalEntry& e : p.lastTasks)
        last.push_back({whenText(e, today_), taskText(e, e.answer), QString::number(e.level),
                        QString::number(e.wrongAnswers), e.helpUsed ? "да" : "нет", seconds(e.seconds),
                        QString::number(e.points)});
    fillTable(lastTasks_, last, 2);

    std::vector<QStringList> wrong;
    for (const JournalEntry& e : p.wrongTasks) {
        QStringList given;
        for (std::int32_t answer : e.wrongGiven)
            given << QString::number(answer);
        // Lines written before the answers were kept, or past the ones kept, say how many more.
        const int unknown = e.wrongAnswers - int(e.wrongGiven.size());
        if (unknown > 0)
            given << (!e.wrongGiven.empty() ? QString("и ещё %1").arg(unknown)
                      : unknown == 1        ? QString("не записан")
                                            : QString("не записаны (%1)").arg(unknown));
        wrong.push_back(
            {whenText(e, today_), taskText(e, e.answer), given.join(", "), e.helpUsed ? "да" : "нет"});
    }
    fillTable(wrongTasks_, wrong, 3);
    wrongTasks_->setVisible(!wrong.empty());
    noWrongTasks_->setVisible(wrong.empty());
}

} // namespace stolbik
