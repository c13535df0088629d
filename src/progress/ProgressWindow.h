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

class LevelsChart;
class PointsChart;
class TimeChart;

// "Успехи": a parent's view of the journal, one tab per player and operation. It only reads.
class ProgressWindow final : public QWidget {
  public:
    // journalPlace is the folder shown to the reader as where the journal lives.
    ProgressWindow(JournalReading reading, std::chrono::local_days today, const QString& journalPlace,
                   QWidget* parent = nullptr);

    // The tabs in their order: (player, operation).
    static const std::vector<std::pair<char, char>>& tabs();
    void showTab(int index);
    int currentTab() const;

  private:
    QWidget* makePage();
    void fill(const Progress& progress, char player, char operation);

    JournalReading reading_;
    std::chrono::local_days today_;
    QTabBar* tabBar_ = nullptr;
    QStackedWidget* pages_ = nullptr; // the empty-journal line, a tab without tasks, the figures
    QLabel* noTasks_ = nullptr;
    QLabel* summary_ = nullptr;
    PointsChart* points_ = nullptr;
    LevelsChart* levels_ = nullptr;
    TimeChart* time_ = nullptr;
    QLabel* timeVerdict_ = nullptr;
    QTableWidget* lastTasks_ = nullptr;
};

} // namespace stolbik
