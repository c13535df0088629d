#pragma once

#include "progress/ChildSummary.h"
#include "progress/KeptSummaries.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace stolbik {

// A class at a glance: every child's folder below a class folder, one row per child, player and
// operation played (tasks this week and in all, the share right at the first try, the level reached,
// the last day, the mistakes named), sortable by any column. A child's name opens that child's own
// parents' window; the table prints, or is saved as PDF. It only reads.
class ClassView final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ClassView)

  public:
    // keptFolder: where each child's rows and journal are kept between runs (folderSummaries); empty keeps
    // nothing.
    ClassView(const QString& classFolder, std::chrono::local_days today, QWidget* parent = nullptr,
              std::string keptFolder = journalCacheFolder());

    static constexpr QSize preferredSize{1300, 800};

    // The columns, in order.
    enum Column {
        Child,
        Player,
        Operation,
        ThisWeek,
        Tasks,
        FirstTry,
        Level,
        LastDay,
        Mistakes,
        ColumnCount
    };

    QTableWidget* table() const { return table_; }
    // The folder of the child a row of the table shows, as the table is now sorted.
    QString folderOfRow(int row) const;
    // What opens a child's page: a parents' window on the folder unless set.
    void setChildOpener(std::function<void(const QString& folder)> opener) { opener_ = std::move(opener); }
    void openChild(int row);

    // The table as a printed page: landscape, the class folder and the date at the top.
    QString printedHtml() const;
    // Writes the table as a PDF file; false where it could not be written.
    bool saveAsPdf(const QString& path) const;
    // Qt's print dialog, then the printer chosen.
    void print();

  private:
    void fill();
    void askPdf();

    QString classFolder_;
    std::chrono::local_days today_;
    std::string keptFolder_;
    std::vector<ChildSummary> rows_;
    std::vector<std::string> idle_; // the children's folders with no task yet
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
    std::function<void(const QString&)> opener_;
};

// A parents' window on a child's folder, shown on its own and gone when closed.
void openParentsWindow(const QString& folder, std::chrono::local_days today);

} // namespace stolbik
