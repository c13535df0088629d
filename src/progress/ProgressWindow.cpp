#include "progress/ProgressWindow.h"

#include "base/CommandLine.h"
#include "base/Folder.h"
#include "mistakes/Diagnosis.h"
#include "progress/MistakeNotes.h"

#include "progress/Charts.h"
#include "progress/PaintCache.h"
#include "progress/Players.h"
#include "progress/RussianText.h"
#include "progress/TextTable.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace stolbik {

namespace chr = std::chrono;

namespace {

enum Page { EmptyJournal, NoTasks }; // then the figures of the tab shown

QString operationName(char operation) {
    const OperationInfo* o = operationInfo(operation);
    return o != nullptr ? QCoreApplication::translate("Operations", o->name) : QString(QChar(operation));
}

QString taskText(const JournalEntry& e, std::int32_t answer) {
    const OperationInfo* o = operationInfo(e.operation);
    return QString("%1 %2 %3 = %4")
        .arg(e.first)
        .arg(o != nullptr ? QString::fromUtf8(o->shown) : QString(QChar(e.operation)))
        .arg(e.second)
        .arg(e.remainder != 0 ? ProgressWindow::tr("%1 ост. %2", "a quotient and its remainder")
                                    .arg(answer)
                                    .arg(e.remainder)
                              : QString::number(answer));
}

// The page's labels paint every pixel from their kept pictures: what is under them is not painted.
void paintOpaque(QWidget* page) {
    for (KeptLabel* label : page->findChildren<KeptLabel*>())
        label->setAttribute(Qt::WA_OpaquePaintEvent);
}

// Every label shows its text as it stands: a name with "<b>" or "&amp;" in it is shown so, not as markup.
QLabel* plainLabel(const QString& text) {
    auto* label = new KeptLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// A tip shows rich text where it looks like markup; this one never does.
QString plainTip(const QString& text) {
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

QLabel* heading(const QString& text) {
    auto* label = plainLabel(text);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.1);
    label->setFont(f);
    label->setWordWrap(true);
    return label;
}

QLabel* wrapped(const QString& text = {}) {
    auto* label = plainLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel* note(const QString& text = {}) {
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
    const QString to = seconds(*p.trendTo), from = seconds(*p.trendFrom);
    switch (p.trend) {
    case Trend::Faster:
        return ProgressWindow::tr(
                   "В последнюю неделю занятий — обычно %1 на пример, в предыдущую — %2: быстрее.")
            .arg(to, from);
    case Trend::Slower:
        return ProgressWindow::tr(
                   "В последнюю неделю занятий — обычно %1 на пример, в предыдущую — %2: медленнее.")
            .arg(to, from);
    case Trend::Same:
        return ProgressWindow::tr(
                   "В последнюю неделю занятий — обычно %1 на пример, в предыдущую — %2: примерно так же.")
            .arg(to, from);
    case Trend::Unknown:
        break;
    }
    return ProgressWindow::tr("Чтобы сравнить, нужны две недели занятий из последних восьми.");
}

QString whenText(const JournalEntry& e, chr::local_days today) {
    const bool thisYear =
        chr::year_month_day{chr::floor<chr::days>(e.when)}.year() == chr::year_month_day{today}.year();
    return dateTimeText(e.when, thisYear);
}

} // namespace

// The tabs' pages of figures, one shown at a time, each as large as the shelf. Unlike a stacked widget it
// has no layout: bringing a page forward shows it and hides the one before, and nothing around it is
// laid out or painted again. It asks the window around it to lay out again only when its sizes change:
// as large as its largest page wants, as small as its largest page allows, as the stack held them.
class PageShelf final : public QWidget {
  public:
    // page: one of the shelf's own.
    void bringForward(QWidget* page) {
        if (page->geometry() != rect()) page->setGeometry(rect());
        if (page == shown_) return;
        page->show();
        if (shown_ != nullptr) shown_->hide();
        shown_ = page;
        askForLayout();
    }
    QWidget* shown() const { return shown_; }

    QSize sizeHint() const override {
        QSize size(0, 0);
        for (const QWidget* page : pages()) {
            QSize wanted = page->sizeHint();
            if (page->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) wanted.setWidth(0);
            if (page->sizePolicy().verticalPolicy() == QSizePolicy::Ignored) wanted.setHeight(0);
            size = size.expandedTo(wanted);
        }
        return size;
    }
    QSize minimumSizeHint() const override {
        QSize size(0, 0);
        for (const QWidget* page : pages()) {
            // As a layout takes a widget's smallest size, hidden or not.
            const QSizePolicy policy = page->sizePolicy();
            const QSize wanted = page->sizeHint(), least = page->minimumSizeHint();
            QSize smallest(0, 0);
            if (policy.horizontalPolicy() != QSizePolicy::Ignored)
                smallest.setWidth(policy.horizontalPolicy() & QSizePolicy::ShrinkFlag
                                      ? least.width()
                                      : std::max(wanted.width(), least.width()));
            if (policy.verticalPolicy() != QSizePolicy::Ignored)
                smallest.setHeight(policy.verticalPolicy() & QSizePolicy::ShrinkFlag
                                       ? least.height()
                                       : std::max(wanted.height(), least.height()));
            smallest = smallest.boundedTo(page->maximumSize());
            if (page->minimumWidth() > 0) smallest.setWidth(page->minimumWidth());
            if (page->minimumHeight() > 0) smallest.setHeight(page->minimumHeight());
            size = size.expandedTo(smallest);
        }
        return size;
    }

  protected:
    bool event(QEvent* event) override {
        // A page hidden or a page's sizes changed: only a change of the shelf's own sizes goes further.
        if (event->type() == QEvent::LayoutRequest) askForLayout();
        return QWidget::event(event);
    }
    void resizeEvent(QResizeEvent*) override {
        if (shown_ != nullptr) shown_->setGeometry(rect());
    }

  private:
    QList<QWidget*> pages() const { return findChildren<QWidget*>(Qt::FindDirectChildrenOnly); }
    void askForLayout() {
        const QSize hint = sizeHint(), minimum = minimumSizeHint();
        if (hint == hint_ && minimum == minimum_) return;
        hint_ = hint;
        minimum_ = minimum;
        updateGeometry();
    }

    QWidget* shown_ = nullptr;
    QSize hint_{0, 0}, minimum_{0, 0};
};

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

namespace {

int playerIndex(char player) {
    return player == progressPlayers[0] ? 0 : 1;
}

int operationIndex(char operation) {
    const auto all = progressOperations();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].sign == operation) return int(i);
    return -1;
}

int tabIndex(std::pair<char, char> tab) {
    const auto& all = ProgressWindow::tabs();
    const auto it = std::find(all.begin(), all.end(), tab);
    return it != all.end() ? int(it - all.begin()) : -1;
}

// A tab's text as QTabBar takes it: an ampersand stands for itself, not for a shortcut.
QString tabLabel(QString text) {
    return text.replace('&', "&&");
}

// A tab bar lays its tabs out again at every text set, the same text too.
void setTabText(QTabBar* bar, int index, const QString& text) {
    if (bar->tabText(index) != text) bar->setTabText(index, text);
}

void setTabVisible(QTabBar* bar, int index, bool visible) {
    if (bar->isTabVisible(index) != visible) bar->setTabVisible(index, visible);
}

} // namespace

ProgressWindow::ProgressWindow(TabbedReading reading, chr::local_days today, QWidget* parent)
    : QWidget(parent), reading_(std::move(reading)), today_(today) {
    setWindowTitle(tr("Успехи"));
    auto* layout = new QVBoxLayout(this);

    damaged_ = note();
    layout->addWidget(damaged_);
    partial_ = note(tr("Журнал очень большой: показаны только последние записи."));
    layout->addWidget(partial_);
    // A journal the parents may not read is not an empty one: whose it is and how to give it back.
    cannotRead_ = note();
    cannotRead_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(cannotRead_);

    // The players who have played, each as the game's picture with the name; under them the chosen
    // player's operations. Neither row scrolls: a long name is shortened, the whole of it in the tip.
    players_ = new QTabBar;
    players_->setObjectName("players");
    players_->setExpanding(false);
    players_->setUsesScrollButtons(false);
    players_->setElideMode(Qt::ElideRight);
    const int iconHeight = fontMetrics().height() * 2;
    players_->setIconSize(QSize(iconHeight, iconHeight));
    // The pictures are drawn when the row is first shown (showTabs): an empty journal never needs them.
    for (std::size_t i = 0; i < std::size(progressPlayers); ++i)
        players_->addTab(QString());
    layout->addWidget(players_);
    operations_ = new QTabBar;
    operations_->setObjectName("operations");
    operations_->setExpanding(false);
    operations_->setUsesScrollButtons(false);
    operations_->setElideMode(Qt::ElideRight);
    for (std::size_t i = 0; i < progressOperations().size(); ++i)
        operations_->addTab(QString());
    layout->addWidget(operations_);

    pages_ = new QStackedWidget;
    empty_ = wrapped();
    empty_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    empty_->setAlignment(Qt::AlignCenter);
    QFont larger = empty_->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.4);
    empty_->setFont(larger);
    pages_->addWidget(empty_);
    noTasks_ = wrapped();
    noTasks_->setAlignment(Qt::AlignCenter);
    noTasks_->setFont(larger);
    pages_->addWidget(noTasks_);
    shelf_ = new PageShelf;
    pages_->addWidget(shelf_);
    // The figures' page is made when there are first figures to show (choose).
    layout->addWidget(pages_, 1);

    connect(players_, &QTabBar::currentChanged, this, [this](int index) {
        if (choosing_ || index < 0) return;
        const char player = progressPlayers[index];
        // The same operation where the other player has it, else subtraction.
        const int same = tabIndex({player, shown_.second});
        choose(player, same >= 0 && hasTab(same) ? shown_.second : progressOperations()[0].sign);
    });
    connect(operations_, &QTabBar::currentChanged, this, [this](int index) {
        if (choosing_ || index < 0) return;
        choose(shown_.first, progressOperations()[std::size_t(index)].sign);
    });
    showTabs();
}

bool ProgressWindow::hasTab(int index) const {
    if (index < 0 || index >= int(counts_.size())) return false;
    const auto [player, operation] = tabs()[std::size_t(index)];
    if (counts_[std::size_t(index)] > 0) return true;
    if (operation != '-' && operation != '+') return false;
    for (std::size_t i = 0; i < tabs().size(); ++i)
        if (tabs()[i].first == player && counts_[i] > 0) return true;
    return false;
}

void ProgressWindow::showTabs() {
    // Every tab's count of tasks at once; its entries and figures when it is first shown.
    const std::size_t figured = tabs().size();
    figures_.assign(figured, std::nullopt);
    notes_.assign(figured, std::nullopt);
    kept_ = KeptFigures(keptFiguresPath(reading_.keptFolder(), reading_.folder()), reading_.textsKey(), today_,
                        programVersion());
    figuresPages_.resize(figured);
    // The pages made so far show the reading before: each is filled again when it is next shown.
    for (const std::unique_ptr<FiguresPage>& page : figuresPages_)
        if (page) page->filled = page->mistakesFilled = false;
    counts_.assign(tabs().size(), 0);
    for (std::size_t i = 0; i < tabs().size(); ++i)
        if (progressIndex(tabs()[i].first, tabs()[i].second) >= 0)
            counts_[i] = reading_.count(tabs()[i].first, tabs()[i].second);
    damaged_->setText(reading_.damagedLines > 0
                          ? tr("Пропущено повреждённых строк журнала: %1.").arg(reading_.damagedLines)
                          : QString());
    damaged_->setVisible(reading_.damagedLines > 0);
    partial_->setVisible(reading_.partial);
    const QString unreadable = unreadableText();
    cannotRead_->setText(unreadable);
    cannotRead_->setVisible(!unreadable.isEmpty() && !reading_.empty());
    empty_->setText(
        unreadable.isEmpty()
            ? tr("Журнал пока пуст. Здесь появятся успехи, как только ребёнок решит первый пример.")
            : unreadable);
    choosing_ = true;
    for (char player : progressPlayers)
        setTabVisible(players_, playerIndex(player), hasTab(tabIndex({player, '-'})));
    choosing_ = false;
    if (!reading_.empty() && players_->tabIcon(0).isNull()) {
        const int iconHeight = players_->iconSize().height();
        for (char player : progressPlayers)
            players_->setTabIcon(playerIndex(player),
                                 QIcon(playerPicture(player, iconHeight, devicePixelRatioF())));
    }
    players_->setVisible(!reading_.empty());
    operations_->setVisible(!reading_.empty());
    if (reading_.empty()) {
        shown_ = {0, 0};
        pages_->setCurrentIndex(EmptyJournal);
        return;
    }
    // Where the tab shown still has tasks, it stays; otherwise the player and operation of the latest task.
    const int shown = tabIndex(shown_);
    if (shown >= 0 && hasTab(shown)) return choose(shown_.first, shown_.second);
    const auto [player, operation] = *reading_.last();
    choose(player, operation);
}

QString ProgressWindow::unreadableText() const {
    if (reading_.unreadable.empty()) return {};
    const QString folder = folder_.isEmpty() ? QDir::currentPath() : folder_;
    return tr("Журнал «%1» не удаётся прочитать: нет права читать этот файл (его владелец — %2). "
              "Чтобы вернуть файлы ребёнку, администратор компьютера может выполнить команду:\n%3")
        .arg(QString::fromStdString(reading_.unreadable),
             QString::fromStdString(ownerName(reading_.unreadableOwner)),
             QString::fromStdString(giveBackCommand(folder.toStdString())));
}

void ProgressWindow::setReading(TabbedReading reading, chr::local_days today) {
    reading_ = std::move(reading);
    today_ = today;
    showTabs();
}

void ProgressWindow::setPlayerNames(const QString& a, const QString& e) {
    names_[0] = a;
    names_[1] = e;
    nameTabs();
    if (pages_->currentIndex() == NoTasks) {
        const int shown = tabIndex(shown_);
        if (shown >= 0) showTab(shown);
    }
}

void ProgressWindow::nameTabs() {
    const auto operations = progressOperations();
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const int tab = tabIndex({shown_.first, operations[i].sign});
        setTabText(operations_, int(i),
                   operationName(operations[i].sign) + ": " +
                       tasksCount(tab >= 0 ? counts_[std::size_t(tab)] : 0));
    }
    for (char player : progressPlayers) {
        const QString title = playerTitle(player, names_[playerIndex(player)]);
        setTabText(players_, playerIndex(player), tabLabel(title));
        if (const QString tip = plainTip(title); players_->tabToolTip(playerIndex(player)) != tip)
            players_->setTabToolTip(playerIndex(player), tip);
    }
}

void ProgressWindow::choose(char player, char operation) {
    choosing_ = true;
    shown_ = {player, operation};
    players_->setCurrentIndex(playerIndex(player));
    for (const OperationInfo& o : progressOperations())
        setTabVisible(operations_, operationIndex(o.sign), hasTab(tabIndex({player, o.sign})));
    operations_->setCurrentIndex(operationIndex(operation));
    choosing_ = false;
    nameTabs();
    static const Progress none;
    const int index = progressIndex(player, operation);
    if (index >= 0 && !figures_[std::size_t(index)]) {
        // Figures worked out before from the same journal texts on the same day are taken as they were.
        std::optional<Progress>& figures = figures_[std::size_t(index)];
        figures = kept_.progress(index);
        if (!figures) {
            const std::vector<JournalEntry>* entries = entriesOf(player, operation);
            if (entries == nullptr) return;
            figures = progressOf(*entries, player, operation, today_);
            kept_.keep(index, *figures);
        }
    }
    const Progress& progress = index >= 0 ? *figures_[std::size_t(index)] : none;
    if (progress.tasks == 0) {
        noTasks_->setText(
            tr("%1: примеров на %2 пока нет.", "a player, an operation")
                .arg(playerTitle(player, names_[playerIndex(player)]), operationName(operation)));
        pages_->setCurrentIndex(NoTasks);
        return;
    }
    std::unique_ptr<FiguresPage>& kept = figuresPages_[std::size_t(index)];
    if (!kept) kept = makePage();
    FiguresPage& page = *kept;
    if (!page.filled) fill(page, progress);
    if (!page.mistakesFilled && !fillMistakes(page)) return;
    // Into the scroll area once filled: its size is worked out once, for the figures it shows.
    if (page.scroll->widget() == nullptr) page.scroll->setWidget(page.page);
    showPage(page);
}

void ProgressWindow::showPage(FiguresPage& page) {
    // The page comes up scrolled as far as the one shown before it was, as one page filled anew would.
    const int scrolled = lastFigures_ != nullptr && lastFigures_ != &page
                             ? lastFigures_->scroll->verticalScrollBar()->value()
                             : -1;
    if (shelf_->geometry() != pages_->contentsRect()) shelf_->setGeometry(pages_->contentsRect());
    shelf_->bringForward(page.scroll);
    if (pages_->currentWidget() != shelf_) pages_->setCurrentWidget(shelf_);
    if (scrolled >= 0) page.scroll->verticalScrollBar()->setValue(scrolled);
    lastFigures_ = &page;
}

void ProgressWindow::follow(const QString& folder, std::function<chr::local_days()> today) {
    folder_ = folder;
    clock_ = std::move(today);
    if (watcher_ == nullptr) {
        watcher_ = new QFileSystemWatcher(this);
        // A game's answer may touch both files at once (the journal moved aside, a new one begun): one
        // reading after the changes settle.
        reread_ = new QTimer(this);
        reread_->setSingleShot(true);
        reread_->setInterval(200);
        connect(reread_, &QTimer::timeout, this, [this] {
            watchFiles();
            setReading(readJournal(folder_.toStdString()), clock_());
        });
        connect(watcher_, &QFileSystemWatcher::directoryChanged, reread_, qOverload<>(&QTimer::start));
        connect(watcher_, &QFileSystemWatcher::fileChanged, reread_, qOverload<>(&QTimer::start));
    }
    watchFiles();
}

void ProgressWindow::watchFiles() {
    // The folder tells of a file made, moved or removed; each file of its own changes. A file moved or
    // replaced leaves the watch, so the list is made again at each reading.
    if (!watcher_->directories().contains(folder_)) watcher_->addPath(folder_);
    for (std::string_view name : {journalOldFileName, journalFileName}) {
        const QString path = folder_ + "/" + QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (QFileInfo(path).isFile() && !watcher_->files().contains(path)) watcher_->addPath(path);
    }
}

std::unique_ptr<ProgressWindow::FiguresPage> ProgressWindow::makePage() {
    auto made = std::make_unique<FiguresPage>();
    FiguresPage& f = *made;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    f.summary = wrapped();
    grid->addWidget(f.summary, 0, 0, 1, 2);

    f.points = new PointsChart;
    grid->addWidget(panel(tr("Очки по дням за последние четыре недели"), {f.points}), 1, 0);
    f.levels =
        new SharesChart({{firstTryColour, tr("с первой попытки")}, {withoutHelpColour, tr("без подсказки")}});
    grid->addWidget(panel(tr("Примеры по уровням (за всё время)"), {f.levels}), 1, 1);

    f.time = new TimeChart;
    f.timeVerdict = wrapped();
    grid->addWidget(
        panel(tr("Сколько секунд обычно уходит на пример, по неделям"),
              {f.time, f.timeVerdict,
               note(tr("«Обычно» — середина: половина примеров недели решена быстрее, половина — дольше."))}),
        2, 0);
    f.kinds = new SharesChart({{firstTryColour, tr("с первой попытки")}});
    f.kindsPanel = panel(tr("Что даётся труднее: доля примеров, решённых с первой попытки"),
                         {f.kinds, note(tr("Где доля меньше, там стоит позаниматься вместе."))});
    grid->addWidget(f.kindsPanel, 2, 1);

    f.mistakesList = new QWidget;
    auto* mistakes = new QVBoxLayout(f.mistakesList);
    mistakes->setContentsMargins(0, 0, 0, 0);
    f.mistakesPanel =
        panel(tr("Какие ошибки повторяются: что ребёнок делает не так"),
              {f.mistakesList, note(tr("Такую ошибку ребёнок делает не случайно, а по своему "
                                       "правилу. Разберите с ним его пример: как он считал и как "
                                       "нужно."))});
    f.mistakesPanel->setObjectName("mistakes");
    grid->addWidget(f.mistakesPanel, 3, 0, 1, 2);

    f.lastTasks = new TextTable(
        {tr("Когда"), tr("Пример"), tr("Уровень"), tr("Ошибок"), tr("Подсказка"), tr("Время"), tr("Очки")},
        1);
    f.wrongTasks = new TextTable({tr("Когда"), tr("Пример"), tr("Неверные ответы"), tr("Подсказка")}, 2);
    f.noWrongTasks = wrapped(tr("Ошибок не было: каждый пример решён с первой попытки."));
    grid->addWidget(new PairRow(panel(tr("Последние примеры"), {f.lastTasks}),
                                panel(tr("Где были ошибки: пример и неверные ответы ребёнка"),
                                      {f.wrongTasks, f.noWrongTasks})),
                    4, 0, 1, 2);

    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);

    // The figures scroll where the screen is too small for them all; nothing is cut. The page goes into
    // it once filled (choose).
    f.scroll = new QScrollArea(shelf_);
    f.scroll->setWidgetResizable(true);
    f.scroll->setFrameShape(QFrame::NoFrame);
    f.scroll->setVerticalScrollBar(new KeptScrollBar(Qt::Vertical));
    paintOpaque(page);
    f.page = page;
    return made;
}

int ProgressWindow::currentTab() const {
    return tabIndex(shown_);
}

void ProgressWindow::showTab(int index) {
    if (reading_.empty()) {
        pages_->setCurrentIndex(EmptyJournal);
        return;
    }
    if (index < 0 || index >= int(tabs().size())) return;
    choose(tabs()[std::size_t(index)].first, tabs()[std::size_t(index)].second);
}

void ProgressWindow::fill(FiguresPage& f, const Progress& p) {
    f.summary->setText(
        tr("Всего: %1, %2, %3. Последнее занятие — %4. Обычно %5 на пример.")
            .arg(tasksCount(p.tasks),
                 counted(p.points, QT_TRANSLATE_N_NOOP("Words", "%n очко|%n очка|%n очков")),
                 counted(p.daysPractised,
                         QT_TRANSLATE_N_NOOP("Words", "%n день занятий|%n дня занятий|%n дней занятий")),
                 p.lastDay ? dateText(*p.lastDay) : QString("—"),
                 p.medianSeconds ? usualSeconds(*p.medianSeconds) : QString("—")));
    f.points->setDays(p.days);
    f.levels->setRows(levelRows(p.levels, shown_.second));
    std::vector<ShareRow> kinds;
    for (const KindFigures& k : p.kinds)
        kinds.push_back({.label = QCoreApplication::translate("TaskKinds", kindName(k.kind)),
                         .tasks = k.tasks,
                         .counts = {k.withoutWrong}});
    f.kinds->setRows(std::move(kinds));
    f.kindsPanel->setVisible(!p.kinds.empty());
    f.time->setWeeks(p.weeks);
    f.timeVerdict->setText(trendText(p));

    std::vector<QStringList> last;
    for (const JournalEntry& e : p.lastTasks)
        last.push_back({whenText(e, today_), taskText(e, e.answer),
                        QString::fromStdString(levelCaption(e.operation, e.level)),
                        QString::number(e.wrongAnswers), e.helpUsed ? tr("да") : tr("нет"),
                        seconds(e.seconds), QString::number(e.points)});
    f.lastTasks->setRows(std::move(last), 2);

    std::vector<QStringList> wrong;
    for (const JournalEntry& e : p.wrongTasks) {
        QStringList given;
        for (const std::string_view answer : e.wrongGiven)
            given << withRemainderMark(QString::fromUtf8(answer.data(), qsizetype(answer.size())));
        // Lines written before the answers were kept, or past the ones kept, say how many more.
        const int unknown = e.wrongAnswers - int(e.wrongGiven.size());
        if (unknown > 0)
            given << (!e.wrongGiven.empty() ? tr("и ещё %1").arg(unknown)
                      : unknown == 1        ? tr("не записан", "a wrong answer")
                                            : tr("не записаны (%1)", "wrong answers").arg(unknown));
        wrong.push_back({whenText(e, today_), taskText(e, e.answer), given.join(", "),
                         e.helpUsed ? tr("да") : tr("нет")});
    }
    const bool anyWrong = !wrong.empty();
    f.wrongTasks->setRows(std::move(wrong), 3);
    f.wrongTasks->setVisible(anyWrong);
    f.noWrongTasks->setVisible(!anyWrong);
    f.filled = true;
}

void ProgressWindow::setPractising(bool practising) {
    if (practising == practising_) return;
    practising_ = practising;
    notes_.assign(notes_.size(), std::nullopt);
    for (const std::unique_ptr<FiguresPage>& page : figuresPages_)
        if (page) page->mistakesFilled = false;
    if (lastFigures_ != nullptr && pages_->currentWidget() == shelf_ &&
        shelf_->shown() == lastFigures_->scroll)
        fillMistakes(*lastFigures_);
}

const std::vector<JournalEntry>* ProgressWindow::entriesOf(char player, char operation) {
    const int readAnew = reading_.timesReadAnew();
    const std::vector<JournalEntry>& entries = reading_.entriesOf(player, operation);
    if (reading_.timesReadAnew() == readAnew) return &entries;
    // What was kept of the journal was found damaged and the journal read anew whole: the counts, the notes
    // and the tab follow that reading, as after any new one.
    showTabs();
    return nullptr;
}

bool ProgressWindow::fillMistakes(FiguresPage& f) {
    f.mistakesFilled = true;
    QLayout* list = f.mistakesList->layout();
    while (QLayoutItem* item = list->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The mistakes of a tab are worked out when it is first shown, and kept until the next reading.
    const int index = progressIndex(shown_.first, shown_.second);
    if (index < 0) {
        f.mistakesPanel->setVisible(false);
        return true;
    }
    std::optional<std::vector<MistakeNote>>& kept = notes_[std::size_t(index)];
    if (!kept) kept = kept_.notes(index, practising_);
    if (!kept) {
        // Where the figures were kept, the entries are made only now.
        const std::vector<JournalEntry>* entries = entriesOf(shown_.first, shown_.second);
        if (entries == nullptr) return false;
        kept = mistakeNotes(*entries, shown_.first, shown_.second, practising_);
        kept_.keep(index, practising_, *kept);
    }
    const std::vector<MistakeNote>& notes = *kept;
    for (const MistakeNote& n : notes) {
        const QString description = QCoreApplication::translate("Mistakes", n.what.c_str());
        auto* what = wrapped(n.overcome ? tr("Преодолено. %1").arg(description) : description);
        QFont bold = what->font();
        bold.setBold(!n.overcome);
        what->setFont(bold);
        list->addWidget(what);
        QString example =
            tr("Пример ребёнка: %1 = %2, а верно %1 = %3.")
                .arg(QString::fromStdString(n.task), withRemainderMark(QString::fromStdString(n.childs)),
                     withRemainderMark(QString::fromStdString(n.right)));
        if (!n.childRows.empty())
            example +=
                " " + tr("(ребёнок складывает %1, а нужно %2)")
                          .arg(QString::fromStdString(n.childRows), QString::fromStdString(n.rightRows));
        const auto since = dateText(chr::floor<chr::days>(n.since));
        const auto last = dateText(chr::floor<chr::days>(n.last));
        const QString why =
            n.overcomeWhy == MistakeNote::Why::NotSeenLately
                ? tr("в последних %1 примерах, где она могла бы проявиться, её не было").arg(overcomeAfter)
                : tr("%1 таких примеров подряд решены с первой попытки").arg(overcomeByPractice);
        const QString when = n.overcome ? tr("Была с %1 по %2; %3.", "a mistake").arg(since, last, why)
                             : since == last
                                 ? tr("Так с %1.", "a mistake seen").arg(since)
                                 : tr("Так с %1, последний раз — %2.", "a mistake seen").arg(since, last);
        list->addWidget(n.overcome ? note(example + " " + when) : wrapped(example + " " + when));
    }
    paintOpaque(f.mistakesList);
    f.mistakesPanel->setVisible(!notes.empty());
    return true;
}

} // namespace stolbik
