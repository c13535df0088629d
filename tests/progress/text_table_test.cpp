// The parents' window's tables: drawn as the style's table view draws the same texts, and readable by code.
#include "progress/TextTable.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <vector>

using namespace stolbik;

namespace {

const QStringList titles = {"Когда", "Пример", "Неверные ответы", "Очки"};
// A title wider than its cells, a column of centred figures, and a wrong answer far longer than the rest.
const std::vector<QStringList> rows = {
    {"сегодня, 19:00", "603 − 45 = 558", "568, 6_8", "12"},
    {"вчера, 8:05", "7 − 2 = 5", "не записан", "3"},
    {"14 декабря, 17:30", "1000 − 1 = 999", "990, 909, 899, 1001, 998, 989, 997, 996, 995, 994, 993", "120"},
};

// A table view of the style set up in `window` to show the same: sections as wide as their widest cell or
// title, the stretched one taking the rest, as tall as its rows, nothing chosen, no scroll bars.
QTableWidget* tableView(QWidget& window, int stretch, int leftColumns) {
    auto* t = new QTableWidget(0, int(titles.size()));
    window.layout()->addWidget(t);
    auto* header = t->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    t->setHorizontalHeaderLabels(titles);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setWordWrap(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(stretch, QHeaderView::Stretch);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    t->setRowCount(int(rows.size()));
    const int padding = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 8;
    std::vector<int> widths(titles.size(), 0);
    for (int row = 0; row < int(rows.size()); ++row)
        for (int column = 0; column < int(titles.size()); ++column) {
            auto* item = new QTableWidgetItem(rows[std::size_t(row)][column]);
            item->setTextAlignment(column < leftColumns ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            t->setItem(row, column, item);
            widths[std::size_t(column)] =
                std::max(widths[std::size_t(column)],
                         t->fontMetrics().horizontalAdvance(rows[std::size_t(row)][column]) + padding);
        }
    int width = 2 * t->frameWidth();
    for (int column = 0; column < int(titles.size()); ++column) {
        const int w = std::max(widths[std::size_t(column)], header->sectionSizeHint(column));
        if (column != stretch) header->resizeSection(column, w);
        width += w;
    }
    t->setMinimumWidth(width);
    t->setFixedHeight(2 * t->frameWidth() + header->sizeHint().height() +
                      t->rowCount() * t->verticalHeader()->defaultSectionSize());
    return t;
}

// A window for one table, on the given screen in the given font.
std::unique_ptr<QWidget> window(QScreen* screen, const QFont& font) {
    auto made = std::make_unique<QWidget>();
    made->setScreen(screen);
    made->move(screen->geometry().topLeft() + QPoint(10, 10));
    made->setFont(font);
    auto* layout = new QHBoxLayout(made.get());
    layout->setContentsMargins(0, 0, 0, 0);
    return made;
}

} // namespace

// Side by side with the style's own table view, at both screens' dots per inch, in several fonts and from
// too narrow (the long answer cut short with an ellipsis) to wide: the same sizes and the same pixels.
TEST(TextTable, LooksAsTheStylesTableView) {
    QFont larger = QApplication::font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    QFont serif("DejaVu Serif");
    serif.setPointSizeF(QApplication::font().pointSizeF() * 0.9);
    const std::vector<std::pair<const char*, QFont>> fonts = {
        {"the usual font", QApplication::font()}, {"a larger font", larger}, {"a serif font", serif}};
    for (QScreen* screen : QGuiApplication::screens())
        for (const auto& [fontName, font] : fonts)
            for (const auto& [stretch, leftColumns] : {std::pair{2, 2}, std::pair{1, 3}}) {
                // The fonts are set on the windows before the tables are filled, as the pages are.
                auto viewWindow = window(screen, font);
                QTableWidget* view = tableView(*viewWindow, stretch, leftColumns);
                auto ownWindow = window(screen, font);
                auto* own = new TextTable(titles, stretch);
                ownWindow->layout()->addWidget(own);
                own->setRows(rows, leftColumns);
                viewWindow->show();
                ownWindow->show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(viewWindow.get()));
                ASSERT_TRUE(QTest::qWaitForWindowExposed(ownWindow.get()));
                const std::string what = screen->name().toStdString() + ", " + fontName + ", stretching " +
                                         std::to_string(stretch);
                ASSERT_EQ(own->minimumSizeHint().width(), view->minimumWidth()) << what;
                ASSERT_EQ(own->sizeHint().height(), view->height()) << what;
                const int least = view->minimumWidth();
                for (const int width : {least - 40, least, least + 1, least + 53, 1000}) {
                    view->setFixedWidth(width);
                    own->setFixedWidth(width);
                    QCoreApplication::processEvents();
                    const std::string at = what + ", " + std::to_string(width) + " wide";
                    for (int column = 0; column < own->columnCount(); ++column)
                        EXPECT_EQ(own->columnWidth(column), view->columnWidth(column))
                            << at << ", column " << column;
                    // The whole table, and a part of it beginning and ending within rows, as a page
                    // scrolled over it paints it.
                    const QRect whole(QPoint(), view->size());
                    const QRect part(5, whole.height() / 2 + 3, whole.width() / 2, whole.height() / 3);
                    for (const QRect& shownPart : {whole, part}) {
                        const QImage expected = view->grab(shownPart).toImage();
                        const QImage shown = own->grab(shownPart).toImage();
                        EXPECT_EQ(shown.size(), expected.size()) << at;
                        if (shown != expected) {
                            ADD_FAILURE()
                                << at << ": the pixels differ (table-expected.png, table-shown.png)";
                            expected.save("table-expected.png");
                            shown.save("table-shown.png");
                            return;
                        }
                    }
                }
            }
}

// After each change the table looks as one made anew with the same texts, font and colours does.
TEST(TextTable, LooksAsOnePaintedAnewAfterEachChange) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* kept = new TextTable(titles, 2);
    layout->addWidget(kept);
    int left = 2; // the columns aligned left
    kept->setRows(rows, left);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::vector<std::pair<const char*, std::function<void(TextTable*)>>> changes = {
        {"as first shown", [](TextTable*) {}},
        {"hidden and shown again",
         [](TextTable* t) {
             t->hide();
             t->show();
         }},
        {"the rows in another order",
         [](TextTable* t) {
             t->setRows({rows[2], rows[0], rows[1]}, 2);
         }},
        {"other rows",
         [&left](TextTable* t) {
             t->setRows({rows[1], rows[0]}, left = 1);
         }},
        {"no rows", [&left](TextTable* t) { t->setRows({}, left = 1); }},
        {"rows again", [&left](TextTable* t) { t->setRows(rows, left = 2); }},
        {"wider", [](TextTable* t) { t->setFixedWidth(t->width() + 31); }},
        {"a larger font",
         [](TextTable* t) {
             QFont larger = t->font();
             larger.setPointSizeF(larger.pointSizeF() * 1.5);
             t->setFont(larger);
         }},
        {"other colours",
         [](TextTable* t) {
             QPalette palette = t->palette();
             palette.setColor(QPalette::Base, Qt::yellow);
             t->setPalette(palette);
         }},
        {"switched off", [](TextTable* t) { t->setEnabled(false); }},
    };
    for (const auto& [what, change] : changes) {
        change(kept);
        QCoreApplication::processEvents();
        const QImage shown = window.grab(kept->geometry()).toImage();
        // A table made now with the same texts, font and colours, in the same place.
        auto* fresh = new TextTable(titles, 2, &window);
        std::vector<QStringList> same;
        for (int row = 0; row < kept->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < kept->columnCount(); ++column)
                cells << kept->text(row, column);
            same.push_back(cells);
        }
        fresh->setFont(kept->font());
        fresh->setPalette(kept->palette());
        fresh->setEnabled(kept->isEnabled());
        fresh->setRows(same, left);
        fresh->setGeometry(kept->geometry());
        fresh->show();
        kept->hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, window.grab(fresh->geometry()).toImage()) << what;
        delete fresh;
        kept->show();
    }
}

// The texts as code and assistive technology read them; a short row leaves its last cells empty.
TEST(TextTable, GivesItsTexts) {
    TextTable table(titles, 2);
    table.setRows({rows[0], {"вчера", "7 − 2 = 5"}}, 2);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columnCount(), 4);
    EXPECT_EQ(table.headerText(2), "Неверные ответы");
    EXPECT_EQ(table.text(0, 2), "568, 6_8");
    EXPECT_EQ(table.text(1, 3), "");
    EXPECT_EQ(table.text(2, 0), "") << "past the last row";
    EXPECT_EQ(table.text(0, 4), "") << "past the last column";

    table.show();
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->text(QAccessible::Name), "Когда, Пример, Неверные ответы, Очки");
    EXPECT_EQ(told->text(QAccessible::Description),
              "Когда: сегодня, 19:00; Пример: 603 − 45 = 558; Неверные ответы: 568, 6_8; Очки: 12\n"
              "Когда: вчера; Пример: 7 − 2 = 5; Неверные ответы: ; Очки: ");
    table.setAccessibleName("Последние примеры");
    EXPECT_EQ(told->text(QAccessible::Name), "Последние примеры");
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
