// The class view over a made-up class: one row per child, player and operation, the children who
// have not played yet, sorting by numbers, a child's page opened, the table printed to PDF.
#include "JournalFiles.h"
#include "journal/JournalEntry.h"
#include "journal/JournalReader.h"
#include "progress/ClassView.h"
#include "progress/ParentsWindow.h"
#include "progress/ProgressModel.h"
#include "progress/ProgressWindow.h"
#include "progress/RussianText.h"
#include "progress/SettingsPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace stolbik;
using ::testing::HasSubstr;

namespace {

constexpr auto today = std::chrono::local_days{std::chrono::year{2026} / 12 / 16};

using stolbik::test::journal;
using stolbik::test::write;

// Аня (anna): three subtractions today, each wrong at first as a child who takes the smaller digit
// from the larger writes it. boris: twelve right additions a month ago. vera: no task yet.
struct MadeUpClass : ::testing::Test {
    QTemporaryDir root;
    QString folder(const QString& child) const { return root.filePath(child); }

    void SetUp() override {
        for (const char* child : {"anna", "boris", "vera", ".trash"})
            ASSERT_TRUE(QDir(root.path()).mkdir(child));
        write(folder("anna/settings.ini"), "[Players]\nA=Аня\n");
        write(folder("anna/journal.csv"), journal({"2026-12-16 10:00:00;A;-;2;63 - 29;34;1;0;30;2;2;46",
                                                   "2026-12-16 10:01:00;A;-;2;52 - 18;34;1;0;30;2;4;46",
                                                   "2026-12-16 10:02:00;A;-;2;41 - 17;24;1;0;30;2;6;36"}));
        QList<QByteArray> lines;
        for (int i = 0; i < 12; ++i)
            lines << QByteArray("2026-11-10 10:") + QByteArray::number(10 + i) +
                         ":00;A;+;1;2 + 3;5;0;0;20;1;" + QByteArray::number(i + 1) + ";";
        write(folder("boris/journal.csv"), journal(lines));
    }

    int rowOf(const ClassView& view, const QString& child) const {
        for (int r = 0; r < view.table()->rowCount(); ++r)
            if (view.folderOfRow(r) == folder(child)) return r;
        return -1;
    }
    static QString cell(const ClassView& view, int row, int column) {
        return view.table()->item(row, column)->text();
    }
};

TEST_F(MadeUpClass, ARowPerChildPlayerAndOperationAndOneForAChildWithoutTasks) {
    ClassView view(root.path(), today);
    ASSERT_EQ(view.table()->rowCount(), 3) << "anna, boris, vera; a hidden folder is no child";

    const int anna = rowOf(view, "anna");
    ASSERT_GE(anna, 0);
    EXPECT_THAT(cell(view, anna, ClassView::Player).toStdString(), HasSubstr("Аня"));
    EXPECT_EQ(cell(view, anna, ClassView::Operation), "вычитание");
    EXPECT_EQ(cell(view, anna, ClassView::ThisWeek), "3");
    EXPECT_EQ(cell(view, anna, ClassView::Tasks), "3");
    EXPECT_EQ(cell(view, anna, ClassView::FirstTry), "0 %");
    EXPECT_EQ(cell(view, anna, ClassView::Level), QString::fromStdString(levelCaption('-', 2)));
    EXPECT_EQ(cell(view, anna, ClassView::LastDay), dateText(today));
    EXPECT_THAT(cell(view, anna, ClassView::Mistakes).toStdString(),
                HasSubstr("smaller-from-larger — в каждом разряде вычитает из большей цифры меньшую"));

    const int boris = rowOf(view, "boris");
    ASSERT_GE(boris, 0);
    EXPECT_EQ(cell(view, boris, ClassView::Operation), "сложение");
    EXPECT_EQ(cell(view, boris, ClassView::ThisWeek), "0");
    EXPECT_EQ(cell(view, boris, ClassView::Tasks), "12");
    EXPECT_EQ(cell(view, boris, ClassView::FirstTry), "100 %");
    EXPECT_EQ(cell(view, boris, ClassView::Mistakes), "");

    const int vera = rowOf(view, "vera");
    ASSERT_GE(vera, 0);
    EXPECT_EQ(cell(view, vera, ClassView::Operation), "примеров пока нет");

    const QString heading = view.findChild<QLabel*>()->text();
    EXPECT_THAT(heading.toStdString(),
                HasSubstr("Детей: 3, занимались на этой неделе: 1, ещё не решали примеров: 1"));
}

// Counts, shares and days sort as numbers: 12 tasks come before 3 going down, not after.
TEST_F(MadeUpClass, SortsByTheNumbersAndDaysNotByTheirWords) {
    ClassView view(root.path(), today);
    struct Case {
        int column;
        Qt::SortOrder order;
        QStringList children;
    };
    const Case cases[] = {
        {ClassView::Tasks, Qt::DescendingOrder, {"boris", "anna", "vera"}},
        {ClassView::Tasks, Qt::AscendingOrder, {"vera", "anna", "boris"}},
        {ClassView::FirstTry, Qt::DescendingOrder, {"boris", "anna", "vera"}},
        {ClassView::LastDay, Qt::DescendingOrder, {"anna", "boris", "vera"}},
        {ClassView::Child, Qt::AscendingOrder, {"anna", "boris", "vera"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        view.table()->sortByColumn(c.column, c.order);
        QStringList shown;
        for (int r = 0; r < view.table()->rowCount(); ++r)
            shown << QFileInfo(view.folderOfRow(r)).fileName();
        EXPECT_EQ(shown, c.children);
    }
}

// A click on a child's name, or a double click anywhere on the row, opens that child's page, the
// row found as the table is sorted now.
TEST_F(MadeUpClass, AClickOnTheNameOpensThatChildsPage) {
    ClassView view(root.path(), today);
    QStringList opened;
    view.setChildOpener([&opened](const QString& folder) { opened << folder; });
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.table()->sortByColumn(ClassView::Tasks, Qt::DescendingOrder); // boris first
    QTableWidget* table = view.table();
    const auto centre = [table](int row, int column) {
        return table->visualItemRect(table->item(row, column)).center();
    };
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre(0, ClassView::Tasks));
    EXPECT_TRUE(opened.isEmpty()) << "a click on a figure only picks the row";
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre(0, ClassView::Child));
    EXPECT_EQ(opened, QStringList{folder("boris")});
    // A double click: its first press picks the row, the second opens it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre(1, ClassView::Mistakes));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre(1, ClassView::Mistakes));
    EXPECT_EQ(opened, (QStringList{folder("boris"), folder("anna")}));
}

// Unless told otherwise, the child's page is a parents' window on that folder, its title naming
// the child and the folder.
TEST_F(MadeUpClass, TheChildsPageIsAParentsWindowOnTheFolder) {
    ClassView view(root.path(), today);
    view.openChild(rowOf(view, "anna"));
    ParentsWindow* page = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = dynamic_cast<ParentsWindow*>(w); p != nullptr && p->isVisible()) page = p;
    ASSERT_NE(page, nullptr);
    EXPECT_THAT(page->windowTitle().toStdString(), HasSubstr("Аня"));
    EXPECT_THAT(page->windowTitle().toStdString(), HasSubstr("anna"));
    EXPECT_EQ(page->progress()->currentTab(), 0) << "Аня's subtraction";
    page->close();
}

TEST_F(MadeUpClass, PrintsToAPdfFileAndSaysWhenItCannot) {
    write(folder("boris/settings.ini"), "[Players]\nA=<b>Боря</b>\n");
    ClassView view(root.path(), today);
    const QString html = view.printedHtml();
    EXPECT_THAT(html.toStdString(), HasSubstr("&lt;b&gt;Боря&lt;/b&gt;")) << "a name is text, never markup";
    EXPECT_THAT(html.toStdString(), HasSubstr("smaller-from-larger"));

    QTemporaryDir out;
    const QString pdf = out.filePath("класс.pdf");
    ASSERT_TRUE(view.saveAsPdf(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_GT(file.size(), 1000);

    EXPECT_FALSE(view.saveAsPdf(out.filePath("no-such-folder/класс.pdf")));
}

// The parents' window asks for a class folder and opens the class view on it.
TEST_F(MadeUpClass, TheParentsWindowOpensTheClassView) {
    QTemporaryDir own;
    ParentsWindow window(new ProgressWindow(readJournal(own.path().toStdString()), today),
                         new SettingsPage(own.filePath("settings.ini").toStdString()), own.path());
    int asked = 0;
    window.setClassFolderChooser([&] {
        ++asked;
        return asked == 1 ? QString() : root.path();
    });
    window.classButton()->click(); // the dialog closed without a folder: nothing opens
    const auto views = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += dynamic_cast<ClassView*>(w) != nullptr && w->isVisible() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(views(), 0);
    window.classButton()->click();
    EXPECT_EQ(views(), 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* view = dynamic_cast<ClassView*>(w)) {
            EXPECT_EQ(view->table()->rowCount(), 3);
            view->close();
        }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
