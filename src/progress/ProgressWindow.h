#pragma once

#include "journal/JournalReader.h"
#include "journal/KeptReading.h"
#include "progress/KeptFigures.h"
#include "progress/MistakeNotes.h"
#include "progress/ProgressModel.h"

#include <QCoreApplication>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QFileSystemWatcher;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QTabBar;

namespace stolbik {

class PageShelf;
class PointsChart;
class SharesChart;
class TextTable;
class TimeChart;

// "Успехи": a parent's view of the journal, a row of tabs for the players who have played and under it
// one tab per operation of the chosen player. It only reads.
class ProgressWindow final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ProgressWindow)

  public:
    // A JournalReading is taken as a TabbedReading with every entry made.
    ProgressWindow(TabbedReading reading, std::chrono::local_days today, QWidget* parent = nullptr);

    // Every (player, operation) the window can show, each operation of progressOperations() per player;
    // showTab and currentTab count in this list.
    static const std::vector<std::pair<char, char>>& tabs();
    void showTab(int index);
    int currentTab() const;
    // Whether a (player, operation) of tabs() has a tab: a player who has played has subtraction and
    // addition, and multiplication and division once the journal holds one of that player's tasks.
    bool hasTab(int index) const;
    // The names given to the players in the settings; empty for the plain "Игрок А".
    void setPlayerNames(const QString& a, const QString& e);
    // Whether the game practises the named mistakes ([Practice] Mistakes): five such tasks in a row
    // right at the first try then also overcome one.
    void setPractising(bool practising);
    // Shows another reading of the journal, keeping the player and operation shown where they still are.
    void setReading(TabbedReading reading, std::chrono::local_days today);
    // Reads the folder's journal again whenever a journal file there changes, appears or goes, so the
    // window follows a game played while it is open. today gives the date at each reading.
    void follow(const QString& folder, std::function<std::chrono::local_days()> today);

  private:
    // A tab's figures: made when the tab is first shown, filled once per reading, so that a click on a
    // tab shown before only brings its page forward.
    struct FiguresPage {
        QScrollArea* scroll = nullptr; // what the stack shows; the page scrolls where it does not fit
        QWidget* page = nullptr;       // in the scroll area
        QLabel* summary = nullptr;
        PointsChart* points = nullptr;
        SharesChart* levels = nullptr;
        SharesChart* kinds = nullptr;
        QWidget* kindsPanel = nullptr;
        TimeChart* time = nullptr;
        QLabel* timeVerdict = nullptr;
        TextTable* lastTasks = nullptr;
        TextTable* wrongTasks = nullptr;
        QLabel* noWrongTasks = nullptr;
        QWidget* mistakesPanel = nullptr; // the named mistakes, hidden when there are none
        QWidget* mistakesList = nullptr;
        bool filled = false;         // shows this reading's figures
        bool mistakesFilled = false; // shows this reading's named mistakes, as practised now
    };

    std::unique_ptr<FiguresPage> makePage(); // its scroll area holds it, not yet shown
    void fill(FiguresPage& page, const Progress& progress);
    // False where the journal was read anew instead (entriesOf): the window then shows that reading.
    bool fillMistakes(FiguresPage& page);
    // A tab's entries; nullptr where making them found what was kept of the journal damaged, and the window
    // shows the journal read anew whole.
    const std::vector<JournalEntry>* entriesOf(char player, char operation);
    void showPage(FiguresPage& page);
    void nameTabs();
    void showTabs(); // which tabs there are, after a new reading
    void choose(char player, char operation);
    void watchFiles();
    QString unreadableText() const; // empty unless a journal file is there but may not be read

    TabbedReading reading_; // each tab's entries made when the tab is first shown
    std::chrono::local_days today_;
    QString names_[2];
    std::vector<int> counts_; // tasks per tab of tabs(), in this reading
    // The figures of this reading, at progressIndex, worked out when their tab is first shown.
    std::vector<std::optional<Progress>> figures_;
    // The named mistakes of each tab of this reading, at progressIndex, once the tab has been shown.
    std::vector<std::optional<std::vector<MistakeNote>>> notes_;
    KeptFigures kept_; // the figures and notes worked out from this reading before, and kept for the next
    std::pair<char, char> shown_{0, 0}; // the tab whose figures are on the page
    bool choosing_ = false;
    QLabel* damaged_ = nullptr;
    QLabel* partial_ = nullptr;
    QLabel* cannotRead_ = nullptr;
    QLabel* empty_ = nullptr;
    QTabBar* players_ = nullptr;
    QTabBar* operations_ = nullptr;
    QString folder_;
    std::function<std::chrono::local_days()> clock_;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* reread_ = nullptr;
    // The empty-journal line, a tab without tasks, and each tab's figures once it has been shown.
    QStackedWidget* pages_ = nullptr;
    QLabel* noTasks_ = nullptr;
    PageShelf* shelf_ = nullptr;                             // each tab's page of figures, as first shown
    std::vector<std::unique_ptr<FiguresPage>> figuresPages_; // at progressIndex
    FiguresPage* lastFigures_ = nullptr; // the figures shown last, whose scrolling the next one takes
    bool practising_ = false;
};

} // namespace stolbik
