/*
 * Shows a class folder as a sortable table and prints it or saves it as PDF. The constructor lays
 * out the widgets and ends with fill, which reads the children's folders into rows_ and idle_ and
 * writes both into the table. From then on the table's cells are the source: a click, the printed
 * page and the PDF all read them, and so follow the order the user has sorted. print and saveAsPdf
 * differ only in the printer they set up and share printedHtml and printOn. A child's page goes
 * through openChild, either to the opener that was set or to openParentsWindow.
 */
#include "progress/ClassView.h"

#include "base/Language.h"
#include "mistakes/Procedures.h"
#include "progress/ParentsWindow.h"
#include "progress/Players.h"
#include "progress/ProgressModel.h"
#include "progress/ProgressWindow.h"
#include "progress/RussianText.h"
#include "progress/SettingsPage.h"
#include "progress/WindowFit.h"
#include "settings/Settings.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>

namespace stolbik {

namespace chr = std::chrono;
namespace fs = std::filesystem;

namespace {

// A cell sorted by its number (a count, a share, a level, a day) rather than by its words.
class Cell final : public QTableWidgetItem {
  public:
    // A cell given a key keeps it under Qt::UserRole and is aligned right as a number; a cell
    // without one is sorted by its text.
    explicit Cell(const QString& text, const QVariant& key = {}) : QTableWidgetItem(text) {
        if (key.isValid()) {
            setData(Qt::UserRole, key);
            setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // Leaving out the editable flag keeps the cell read-only while it can still be selected.
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    // Numbers are compared only when both cells have a key: "9 %" then comes before "10 %", which
    // as text would be the other way round. Otherwise the texts are compared by the rules of the
    // user's locale.
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant mine = data(Qt::UserRole), theirs = other.data(Qt::UserRole);
        if (mine.isValid() && theirs.isValid()) return mine.toLongLong() < theirs.toLongLong();
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }
};

// Kept apart from Qt::UserRole, where Cell looks for its sort key. A folder stored there would be
// compared as a number, and the children would no longer sort by name.
constexpr int folderRole = Qt::UserRole + 1;

// cleanPath removes a trailing slash first; without it "class/Anna/" would give an empty name
// instead of "Anna".
QString folderName(const std::string& folder) {
    return QFileInfo(QDir::cleanPath(QString::fromStdString(folder))).fileName();
}

// An operation that operationInfo does not know is shown by its own sign.
QString operationWord(char operation) {
    const OperationInfo* o = operationInfo(operation);
    return o != nullptr ? QCoreApplication::translate("Operations", o->name) : QString(QChar(operation));
}

// One line per mistake. An id that procedureById does not know is still shown, only without a
// description. The line breaks are turned into <br> by printedHtml.
QString mistakesText(const std::vector<std::string>& ids) {
    QStringList lines;
    for (const std::string& id : ids) {
        const auto procedure = procedureById(id);
        // The description is a marked literal, so its view ends where the text does.
        lines << (procedure
                      ? QString::fromStdString(id) + " — " +
                            QCoreApplication::translate("Procedures", infoOf(*procedure).description.data())
                      : QString::fromStdString(id));
    }
    return lines.join('\n');
}

} // namespace

ClassView::ClassView(const QString& classFolder, chr::local_days today, QWidget* parent,
                     std::string keptFolder)
    : QWidget(parent), classFolder_(classFolder), today_(today), keptFolder_(std::move(keptFolder)) {
    setWindowTitle(tr("Класс") + " — " + isolatedName(QFileInfo(QDir::cleanPath(classFolder)).fileName()));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    heading_ = new QLabel;
    // The heading contains a folder path; as plain text its characters cannot be taken for markup.
    heading_->setTextFormat(Qt::PlainText);
    heading_->setWordWrap(true);
    top->addWidget(heading_, 1);
    auto* print = new QPushButton(tr("Печать…"));
    print->setObjectName("print");
    // The local button hides the method of the same name here, so the call has to go through this.
    connect(print, &QPushButton::clicked, this, [this] { this->print(); });
    top->addWidget(print);
    auto* pdf = new QPushButton(tr("Сохранить в PDF…"));
    pdf->setObjectName("pdf");
    connect(pdf, &QPushButton::clicked, this, [this] { askPdf(); });
    top->addWidget(pdf);
    layout->addLayout(top);

    // The table starts without rows; fill sets their number once the folders have been read. The
    // titles below must follow the order of the Column enumeration.
    table_ = new QTableWidget(0, ColumnCount);
    table_->setHorizontalHeaderLabels({tr("Ребёнок"), tr("Игрок"), tr("Действие"), tr("За неделю"),
                                       tr("Всего"), tr("С первой попытки"), tr("Уровень"),
                                       tr("Последний день"), tr("Ошибки")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(true);
    table_->setToolTip(tr("Щелчок по имени или двойной щелчок по строке открывает успехи ребёнка"));
    layout->addWidget(table_, 1);
    // A child's name is a link to the child's page; a double click on any cell opens it too.
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == Child) openChild(row);
    });
    // The mistakes are written out whole: the rows grow with the column's width.
    connect(table_->horizontalHeader(), &QHeaderView::sectionResized, table_, [this](int column) {
        if (column == Mistakes) table_->resizeRowsToContents();
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openChild(row); });
    // Comes last because fill writes to heading_ and table_, which must exist by then.
    fill();
}

// Sorts the folders into children with tasks and children without, fills the table, then words the
// heading. rows_ and idle_ are only appended to, so this runs once, from the constructor; a second
// call would first have to clear both.
void ClassView::fill() {
    std::string error;
    const std::string given = classFolder_.toStdString();
    std::vector<std::string> folders = reportFolders(given, error, translatedText);
    // A class folder lists its children who have not played yet too: a teacher looks for them.
    if (!(folders.size() == 1 && folders.front() == given && readJournal(given).found)) {
        // Skipped when the folder given is itself one child's folder. reportFolders returns that
        // folder alone both when it has a journal and when nothing below it has one; found tells
        // the two cases apart.
        std::error_code ec;
        // If the folder cannot be opened, the iterator equals the end and the loop does nothing;
        // the reason is already in error from reportFolders.
        for (const fs::directory_entry& entry : fs::directory_iterator(given, ec)) {
            std::error_code ignored;
            const std::string name = entry.path().filename().string();
            if (!entry.is_directory(ignored) || name.starts_with('.')) continue;
            // Joined exactly as in reportFolders, because the search below compares text; a
            // different spelling would list a child with a journal as idle too.
            const std::string path = (given.ends_with('/') ? given : given + '/') + name;
            if (std::find(folders.begin(), folders.end(), path) == folders.end()) idle_.push_back(path);
        }
        // Nothing below has a journal, so the only entry is the class folder itself. It is
        // removed, or it would appear as a child.
        if (!folders.empty() && folders.front() == given && !readJournal(given).found) folders.clear();
    }
    for (const std::string& folder : folders) {
        std::string settingsError;
        const Settings settings = readSettings((fs::path(folder) / settingsFileName).string(), settingsError);
        FolderSummaries summaries =
            folderSummaries(folder, {settings.playerA, settings.playerE}, today_, false, keptFolder_);
        // A journal that yields no rows puts the child among the idle ones, so each child's folder
        // has at least one row in the table.
        if (summaries.rows.empty()) idle_.push_back(folder);
        for (ChildSummary& s : summaries.rows)
            rows_.push_back(std::move(s));
    }
    std::sort(idle_.begin(), idle_.end());

    // With sorting on, setting a cell could move its row at once, and the next cells for the same
    // number would land in another child's row.
    table_->setSortingEnabled(false);
    table_->setRowCount(int(rows_.size() + idle_.size()));
    int row = 0;
    QFont link = font();
    link.setUnderline(true);
    // The cell shows only the last part of the path but carries the whole folder under folderRole.
    // That is what folderOfRow reads, wherever sorting has moved the row.
    const auto childCell = [&](const std::string& folder) {
        auto* cell = new Cell(isolatedName(folderName(folder)));
        cell->setData(folderRole, QString::fromStdString(folder));
        cell->setFont(link);
        cell->setForeground(palette().color(QPalette::Link));
        cell->setToolTip(QDir::toNativeSeparators(QString::fromStdString(folder)));
        return cell;
    };
    for (const ChildSummary& s : rows_) {
        table_->setItem(row, Child, childCell(s.folder));
        table_->setItem(row, Player, new Cell(playerTitle(s.player, QString::fromStdString(s.name))));
        table_->setItem(row, Operation, new Cell(operationWord(s.operation)));
        table_->setItem(row, ThisWeek, new Cell(QString::number(s.thisWeek), s.thisWeek));
        table_->setItem(row, Tasks, new Cell(QString::number(s.tasks), s.tasks));
        // The percent sign is only for show; sorting uses the bare number.
        table_->setItem(row, FirstTry,
                        new Cell(QString::number(s.rightFirstTryPercent()) + " %", s.rightFirstTryPercent()));
        table_->setItem(
            row, Level,
            new Cell(QString::fromStdString(levelCaption(s.operation, s.levelReached)), s.levelReached));
        // The key is the number of days since 1970. A missing day gets -1000000, more than 2,700
        // years before that, so it sorts ahead of real days.
        table_->setItem(row, LastDay,
                        s.lastDay
                            ? new Cell(dateText(*s.lastDay), qlonglong(s.lastDay->time_since_epoch().count()))
                            : new Cell(QString(), qlonglong(-1000000)));
        table_->setItem(row, Mistakes, new Cell(mistakesText(s.mistakes)));
        ++row;
    }
    // Continues at the row where the loop above stopped. Every column gets a cell, so idle
    // children take part in sorting and printing like the others.
    for (const std::string& folder : idle_) {
        table_->setItem(row, Child, childCell(folder));
        table_->setItem(row, Player, new Cell("—"));
        table_->setItem(row, Operation, new Cell(tr("примеров пока нет")));
        // The key -1 places a child who has not started below one whose figure is 0.
        for (int column : {ThisWeek, Tasks, FirstTry, Level})
            table_->setItem(row, column, new Cell("—", -1));
        table_->setItem(row, LastDay, new Cell("—", qlonglong(-1000000)));
        table_->setItem(row, Mistakes, new Cell(QString()));
        ++row;
    }
    // Once sorting is back on, a row's number no longer matches its place in rows_ or idle_; use
    // folderOfRow from here on.
    table_->setSortingEnabled(true);
    table_->sortByColumn(Child, Qt::AscendingOrder);
    // Columns before rows: the height of a wrapped text depends on the width it is given.
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();

    // The heading counts children, while rows_ has a row per player and operation. Folders a, a, b
    // are therefore reduced to a, b and count as 2.
    std::vector<std::string> children;
    std::vector<std::string> thisWeek;
    for (const ChildSummary& s : rows_) {
        children.push_back(s.folder);
        if (s.thisWeek > 0) thisWeek.push_back(s.folder);
    }
    for (auto* list : {&children, &thisWeek}) {
        // unique removes only neighbouring duplicates, so the list must be sorted first.
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    // A folder is idle only if it has no rows, so the two lists do not overlap and nobody is
    // counted twice.
    const int all = int(children.size() + idle_.size());
    QString text =
        all == 0
            ? tr("В папке «%1» нет папок детей с журналом.").arg(QDir::toNativeSeparators(classFolder_))
            : tr("Папка класса: %1. Детей: %2, занимались на этой неделе: %3, ещё не решали примеров: %4. "
                 "Неделя — семь дней по %5.")
                  .arg(QDir::toNativeSeparators(classFolder_))
                  .arg(all)
                  .arg(thisWeek.size())
                  .arg(idle_.size())
                  .arg(dateText(today_));
    // The reason replaces the heading only when there is no child to list; otherwise the table is
    // shown with its usual heading.
    if (!error.empty() && all == 0)
        text = tr("Папку «%1» не удаётся прочитать: %2")
                   .arg(QDir::toNativeSeparators(classFolder_), QString::fromStdString(error));
    heading_->setText(text);
}

// A row outside the table has no item and gives an empty string, which openChild takes as nothing
// to open.
QString ClassView::folderOfRow(int row) const {
    const QTableWidgetItem* item = table_->item(row, Child);
    return item != nullptr ? item->data(folderRole).toString() : QString();
}

// An opener that was set takes the place of the parents' window; it is not called in addition to
// it.
void ClassView::openChild(int row) {
    const QString folder = folderOfRow(row);
    if (folder.isEmpty()) return;
    if (opener_)
        opener_(folder);
    else
        openParentsWindow(folder, today_);
}

// Built from the table's cells rather than from rows_, so the page has the order seen on the
// screen. Every text is escaped, since names and folders may contain characters that mean
// something in HTML.
QString ClassView::printedHtml() const {
    QString html = "<html><body style=\"font-size: 9pt\"><h3>" + heading_->text().toHtmlEscaped() + "</h3>";
    // The titles stand in thead, which Qt repeats on each page when a table runs over several.
    html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>";
    for (int c = 0; c < ColumnCount; ++c)
        html += "<th>" + table_->horizontalHeaderItem(c)->text().toHtmlEscaped() + "</th>";
    html += "</tr></thead>";
    for (int r = 0; r < table_->rowCount(); ++r) {
        html += "<tr>";
        for (int c = 0; c < ColumnCount; ++c) {
            const QTableWidgetItem* item = table_->item(r, c);
            // Escaping comes before the line breaks are replaced; the other way round the <br>
            // itself would be escaped and printed as text.
            const QString text =
                item != nullptr ? item->text().toHtmlEscaped().replace('\n', "<br>") : QString();
            const bool number = c == ThisWeek || c == Tasks || c == FirstTry;
            html += QString(number ? "<td align=\"right\">" : "<td>") + text + "</td>";
        }
        html += "</tr>";
    }
    return html + "</table></body></html>";
}

namespace {

// The orientation is set again here, after the print dialog, so the wide table is printed
// landscape even if portrait was chosen there.
void printOn(QPrinter& printer, const QString& html) {
    printer.setPageOrientation(QPageLayout::Landscape);
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
}

} // namespace

bool ClassView::saveAsPdf(const QString& path) const {
    // The printer says nothing of a file it could not make: a file that cannot be written is found first.
    {
        // Opening for writing also empties a file that was there before, so the size checked at
        // the end cannot be that of an old file. The inner block closes the file before the
        // printer opens it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(windowTitle());
    printOn(printer, printedHtml());
    // The file was empty before printing, so any size above zero comes from this run.
    return QFileInfo(path).size() > 0;
}

void ClassView::print() {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog so that it opens with landscape already chosen.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    printOn(printer, printedHtml());
}

void ClassView::askPdf() {
    // The suggested name is the class folder's: "5b" gives "5b.pdf" in the home folder. A root
    // folder has no name, and "class" is used instead.
    const QString name = QFileInfo(QDir::cleanPath(classFolder_)).fileName();
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Сохранить в PDF"),
        QDir::home().filePath((name.isEmpty() ? QString("class") : name) + ".pdf"), tr("PDF (*.pdf)"));
    // An empty path means the user cancelled; that is no failure and brings no warning.
    if (path.isEmpty()) return;
    if (!saveAsPdf(path))
        QMessageBox::warning(this, windowTitle(),
                             tr("Не удалось записать файл:\n%1").arg(QDir::toNativeSeparators(path)));
}

// Reads the child's journal and settings anew from the folder, so the window does not depend on
// the class view's rows.
void openParentsWindow(const QString& folder, chr::local_days today) {
    auto* window = new ParentsWindow(
        new ProgressWindow(readJournalTabbed(folder.toStdString(), journalCacheFolder()), today),
        new SettingsPage((fs::path(folder.toStdString()) / settingsFileName).string(), schoolSettingsPaths()),
        folder);
    window->nameFolder(QFileInfo(QDir::cleanPath(folder)).fileName());
    // No pointer to the window is kept here; this attribute makes Qt delete it when it is closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    showFitted(*window, ParentsWindow::preferredSize);
}

} // namespace stolbik
