#pragma once

#include "journal/JournalReader.h"
#include "progress/ProgressModel.h"

#include <QWidget>

#include <chrono>
#include <utility>
#include <vector>

class QLabel;
class QStackedWidget;
class QTabBar;
class QTableWidget;

namespace stolbik {

class PointsChart;
class SharesChart;
class TimeChart;

// "Успехи": a parent's view of the journal, one tab per player and operation. It only reads.
class ProgressWindow final : public QWidget {
  public:
    ProgressWindow(JournalReading reading, std::chrono::local_days today, QWidget* parent = nullptr);

    // The tabs in their order: (player, operation), every operation of progressOperations() per player.
    static const std::vector<std::pair<char, char>>& tabs();
    void showTab(int index);
    int currentTab() const;
    // The names given to the players in the settings; empty for the plain "Игрок А".
    void setPlayerNames(const QString& a, const QString& e);

  private:
    QWidget* makePage();
    void fill(const Progress& progress);
    void nameTabs();

    JournalReading reading_;
    std::chrono::local_days today_;
    QString names_[2];
    QTabBar* tabBar_ = nullptr;
    QStackedWidget* pages_ = nullptr; // the empty-journal line, a tab without tasks, the figures
    QLabel* noTasks_ = nullptr;
    QLabel* summary_ = nullptr;
    PointsChart* points_ = nullptr;
    SharesChart* levels_ = nullptr;
    SharesChart* kinds_ = nullptr;
    QWidget* kindsPanel_ = nullptr;
    TimeChart* time_ = nullptr;
    QLabel* timeVerdict_ = nullptr;
    QTableWidget* lastTasks_ = nullptr;
    QTableWidget* wrongTasks_ = nullptr;
    QLabel* noWrongTasks_ = nullptr;
};

} // namespace stolbik
