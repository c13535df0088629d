// The progress window "Успехи" with the sample journal and with none: what it shows, and that it
// writes nothing. Its rendering is kept as progress.png in the test's folder to be looked at.
#include "journal/JournalReader.h"
#include "progress/ParentsWindow.h"
#include "progress/ProgressWindow.h"
#include "progress/RussianText.h"
#include "progress/SettingsPage.h"
#include "progress/WindowFit.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using namespace stolbik;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The sample journal's last day.
const auto sampleToday = std::chrono::local_days{std::chrono::year{2026} / 12 / 16};

// What a folder holds: every name with its size and modification time.
QStringList snapshot(const QString& folder) {
    QStringList all;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        all << it.filePath() + " " + QString::number(it.fileInfo().size()) + " " +
                   QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    all.sort();
    return all;
}

QString shownText(const ProgressWindow& window) {
    const auto* pages = window.findChild<QStackedWidget*>();
    QStringList texts;
    for (const QLabel* label : pages->currentWidget()->findChildren<QLabel*>())
        texts << label->text();
    if (const auto* label = qobject_cast<const QLabel*>(pages->currentWidget())) texts << label->text();
    return texts.join("\n");
}

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

constexpr QRgb barColour = 0x2e8b3e;   // the points and the first-try shares
constexpr QRgb todayColour = 0x1b5e20; // today's bar
constexpr QRgb helpColour = 0x1e6fb5;  // the shares without help

class SampleJournal : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFile::copy(SAMPLE_JOURNAL, folder.filePath("journal.csv")));
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(SampleJournal, OpensOnTheLatestPlayerAndOperationWithItsFiguresAndChartsAndWritesNothing) {
    const QStringList before = snapshot(folder.path());
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.resize(1200, 820);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Успехи");

    const auto* tabs = window.findChild<QTabBar*>();
    ASSERT_EQ(tabs->count(), 8);
    EXPECT_EQ(tabs->tabText(0), "А: вычитание (401)");
    EXPECT_EQ(tabs->tabText(4), "Е: вычитание (0)");
    for (int tab : {2, 3, 6, 7})
        EXPECT_FALSE(tabs->isTabVisible(tab))
            << tab << ": no multiplication or division in the journal, no tab";
    EXPECT_EQ(window.currentTab(), 0); // the last line is player A's subtraction
    EXPECT_THAT(
        shownText(window).toStdString(),
        HasSubstr("Всего: 401 пример, 949 очков, 38 дней занятий. Последнее занятие — 16 декабря 2026."));
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("в предыдущую — 32\u00a0с: быстрее."));

    const QImage shot = window.grab().toImage();
    shot.save("progress.png");
    EXPECT_GT(pixelsOf(shot, barColour), 5000);
    EXPECT_GT(pixelsOf(shot, todayColour), 100);
    EXPECT_GT(pixelsOf(shot, helpColour), 2000);

    window.showTab(4);
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Игрок Е: примеров на вычитание пока нет."));
    window.showTab(5);
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Всего: 157 примеров"));
    window.close();
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST_F(SampleJournal, MultiplicationTasksHaveTheirOwnTab) {
    QFile journal(folder.filePath("journal.csv"));
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("2026-12-16 19:00:00;A;×;5;405 × 36;14580;1;0;95;5;300\n");
    journal.close();
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    const auto* tabs = window.findChild<QTabBar*>();
    ASSERT_EQ(tabs->count(), 8);
    EXPECT_TRUE(tabs->isTabVisible(2));
    EXPECT_FALSE(tabs->isTabVisible(6)) << "player E has solved none";
    EXPECT_EQ(tabs->tabText(2), "А: умножение (1)");
    EXPECT_EQ(window.currentTab(), 2) << "the latest task's tab";
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Всего: 1 пример, 5 очков"));
}

TEST_F(SampleJournal, SaysHowManyDamagedLinesItSkipped) {
    QFile journal(folder.filePath("journal.csv"));
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("2026-12-16 19:00:00;A;-;3;47 - 38;10;0;0;14;3;57\nnonsense\n");
    journal.close();
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_THAT(labels.join("\n").toStdString(), HasSubstr("Пропущено повреждённых строк журнала: 2."));
}

TEST_F(SampleJournal, SaysWhenItShowsOnlyTheEndOfAHugeJournal) {
    const auto labelsOf = [](const ProgressWindow& window) {
        QStringList labels;
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (!label->isHidden()) labels << label->text();
        return labels.join("\n").toStdString();
    };
    JournalReading reading = readJournal(folder.path().toStdString());
    const std::string note = "Журнал очень большой: показаны только последние записи.";
    EXPECT_THAT(labelsOf(ProgressWindow(reading, sampleToday)), Not(HasSubstr(note)));
    reading.partial = true;
    EXPECT_THAT(labelsOf(ProgressWindow(reading, sampleToday)), HasSubstr(note));
}

TEST(EmptyJournal, ShowsAFriendlyLineInsteadOfEmptyCharts) {
    QTemporaryDir folder;
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(shownText(window),
              "Журнал пока пуст. Здесь появятся успехи, как только ребёнок решит первый пример.");
    EXPECT_FALSE(window.findChild<QTabBar*>()->isVisible());
    const QImage shot = window.grab().toImage();
    shot.save("progress-empty.png");
    EXPECT_EQ(pixelsOf(shot, barColour), 0);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

// A journal the parents may not read (a copy that kept another owner) is not an empty one.
TEST(UnreadableJournal, SaysWhoseItIsAndHowToGiveItBackInsteadOfEmpty) {
    JournalReading reading;
    reading.unreadable = "journal.csv";
    ProgressWindow window(reading, sampleToday);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::string shown = shownText(window).toStdString();
    EXPECT_THAT(shown, HasSubstr("Журнал «journal.csv» не удаётся прочитать"));
    EXPECT_THAT(shown, HasSubstr("владелец — root"));
    EXPECT_THAT(shown, HasSubstr("sudo chown -R "));
    EXPECT_THAT(shown, Not(HasSubstr("пока пуст")));
}

TEST_F(SampleJournal, ShowsEachPlayerAsTheGamesPictureWithTheNameGivenAndNoPathNorJargon) {
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.setPlayerNames("Маша", "  ");
    const auto* tabs = window.findChild<QTabBar*>();
    EXPECT_EQ(tabs->tabText(0), "Маша: вычитание (401)");
    EXPECT_EQ(tabs->tabText(5), "Е: сложение (157)"); // a blank name is no name
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
    // The two pictures differ: the same as the game shows, one per player.
    EXPECT_NE(tabs->tabIcon(0).pixmap(32).toImage(), tabs->tabIcon(4).pixmap(32).toImage());

    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    const std::string all = texts.join("\n").toStdString();
    EXPECT_THAT(all, ::testing::Not(HasSubstr(folder.path().toStdString())));
    EXPECT_THAT(all, ::testing::Not(HasSubstr("едиан")));
    EXPECT_THAT(all, HasSubstr("Обычно 40 секунд на пример."));
}

// The tasks with a wrong answer, newest first, with the answers the child gave; lines written
// before the answers were kept say so.
TEST_F(SampleJournal, ListsTheTasksGotWrongWithTheWrongAnswersGiven) {
    QFile journal(folder.filePath("journal.csv"));
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("2026-12-16 19:00:00;A;-;3;603 - 45;558;2;0;14;3;952;568 658\n");
    journal.close();
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.resize(1200, 820);
    const QList<QTableWidget*> tables = window.findChildren<QTableWidget*>();
    ASSERT_EQ(tables.size(), 2);
    const QTableWidget* wrong = tables[1];
    ASSERT_GE(wrong->rowCount(), 2);
    EXPECT_EQ(wrong->item(0, 1)->text(), "603 − 45 = 558");
    EXPECT_EQ(wrong->item(0, 2)->text(), "568, 658");
    EXPECT_THAT(wrong->item(1, 2)->text().toStdString(), ::testing::StartsWith("не записан"));

    const std::string shown = shownText(window).toStdString();
    EXPECT_THAT(shown, HasSubstr("Что даётся труднее"));
    EXPECT_THAT(shown, HasSubstr("Где были ошибки"));
}

namespace {

// The settings page's controls, found as a parent finds them: by what they say.
struct SettingsControls {
    explicit SettingsControls(const QWidget& page) {
        for (QCheckBox* box : page.findChildren<QCheckBox*>())
            boxes[box->text()] = box;
        volume = page.findChild<QSlider*>();
        for (QLineEdit* name : page.findChildren<QLineEdit*>())
            (name->accessibleName().endsWith("А") ? nameA : nameE) = name;
        for (QPushButton* button : page.findChildren<QPushButton*>())
            if (button->text() == "Сохранить") save = button;
    }
    std::map<QString, QCheckBox*> boxes;
    QSlider* volume = nullptr;
    QLineEdit* nameA = nullptr;
    QLineEdit* nameE = nullptr;
    QPushButton* save = nullptr;
};

QString allText(const QWidget& page) {
    QStringList texts;
    for (const QLabel* label : page.findChildren<QLabel*>())
        texts << label->text();
    return texts.join("\n");
}

} // namespace

// What the page shows is what the file holds; what is changed on it and saved is what the next
// reading gives, and the names appear on the progress tabs at once.
TEST_F(SampleJournal, TheSettingsGoRoundThroughThePageAndTheFile) {
    const std::string path = folder.filePath("settings.ini").toStdString();
    std::string error;
    Settings before;
    before.division = true;
    before.volume = 35;
    before.playerE = "Петя";
    ASSERT_TRUE(writeSettings(path, before, error)) << error;
    ParentsWindow window(new ProgressWindow(readJournal(folder.path().toStdString()), sampleToday),
                         new SettingsPage(readSettings(path, error), path), folder.path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SettingsControls c(*window.settings());
    ASSERT_TRUE(c.volume && c.nameA && c.nameE && c.save);
    EXPECT_FALSE(c.boxes.at("Умножение")->isChecked());
    EXPECT_TRUE(c.boxes.at("Деление")->isChecked());
    EXPECT_TRUE(c.boxes.at("Звук включён")->isChecked());
    EXPECT_EQ(c.volume->value(), 35);
    EXPECT_EQ(c.nameA->text(), "");
    EXPECT_EQ(c.nameE->text(), "Петя");
    EXPECT_FALSE(c.save->isEnabled()) << "nothing to save yet";

    c.boxes.at("Умножение")->click();
    c.boxes.at("Звук включён")->click();
    EXPECT_FALSE(c.volume->isEnabled()) << "no volume without sound";
    c.nameA->setText("  Маша  ");
    ASSERT_TRUE(c.save->isEnabled());
    QTest::mouseClick(c.save, Qt::LeftButton);
    EXPECT_FALSE(c.save->isEnabled());
    EXPECT_THAT(allText(*window.settings()).toStdString(), HasSubstr("Сохранено."));

    const Settings saved = readSettings(path, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(saved, (Settings{.multiplication = true,
                               .division = true,
                               .soundEnabled = false,
                               .volume = 35,
                               .playerA = "Маша",
                               .playerE = "Петя"}));
    EXPECT_EQ(SettingsPage(saved, path).shown(), saved);
    const auto* progressTabs = window.progress()->findChild<QTabBar*>();
    EXPECT_EQ(progressTabs->tabText(0), "Маша: вычитание (401)");
    EXPECT_EQ(progressTabs->tabText(4), "Петя: вычитание (0)");
}

TEST(SettingsPage, SaysWhenTheFileCouldNotBeReadOrWritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("settings.ini")); // a folder where the file should be
    const std::string path = folder.filePath("settings.ini").toStdString();
    std::string error;
    const Settings read = readSettings(path, error);
    ASSERT_NE(error, "");
    SettingsPage page(read, path, QString::fromStdString(error));
    EXPECT_THAT(allText(page).toStdString(), HasSubstr("показаны настройки по умолчанию"));
    EXPECT_EQ(page.shown(), Settings{});

    SettingsControls c(page);
    c.volume->setValue(60);
    EXPECT_FALSE(page.save());
    EXPECT_THAT(allText(page).toStdString(), HasSubstr("Не сохранено"));
    EXPECT_TRUE(c.save->isEnabled()) << "the change is still there to be saved";
    EXPECT_TRUE(QFileInfo(folder.filePath("settings.ini")).isDir());
}

TEST(SettingsPage, ANameIsAtMostThirtyLettersOnOneLine) {
    QTemporaryDir folder;
    SettingsPage page({}, folder.filePath("settings.ini").toStdString());
    SettingsControls c(page);
    c.nameA->setText(QString(40, QChar(u'я')));
    c.nameE->setText("Петя\tи\nКоля");
    EXPECT_EQ(QString::fromStdString(page.shown().playerA), QString(30, QChar(u'я')));
    EXPECT_EQ(page.shown().playerE, "Петя и Коля");
}

// Closing the window with settings changed and not saved asks; unchanged, it just closes.
TEST(ParentsWindow, AsksBeforeClosingOnUnsavedSettings) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("settings.ini").toStdString();
    for (const auto& [answer, closes, saved] : std::initializer_list<std::tuple<const char*, bool, bool>>{
             {"Отмена", false, false}, {"Не сохранять", true, false}, {"Сохранить", true, true}}) {
        SCOPED_TRACE(answer);
        QFile::remove(folder.filePath("settings.ini"));
        ParentsWindow window(new ProgressWindow({}, sampleToday), new SettingsPage({}, path), folder.path());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        SettingsControls(*window.settings()).volume->setValue(30);
        QString question;
        QTimer::singleShot(0, [&, answer = QString(answer)] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question = box->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answer) button->click();
        });
        EXPECT_EQ(window.close(), closes);
        EXPECT_EQ(question, "Сохранить изменения настроек?");
        std::string error;
        EXPECT_EQ(readSettings(path, error).volume, saved ? 30 : 100);
    }
    ParentsWindow unchanged(new ProgressWindow({}, sampleToday), new SettingsPage({}, path), folder.path());
    unchanged.show();
    EXPECT_TRUE(unchanged.close());
}

TEST(Percent, IsRoundedAndKeepsAllAndNoneForAllAndNone) {
    for (const auto& [count, total, text] :
         std::initializer_list<std::tuple<int, int, const char*>>{{12, 14, "86"},
                                                                  {1, 3, "33"},
                                                                  {2, 3, "67"},
                                                                  {1, 2, "50"},
                                                                  {0, 5, "0"},
                                                                  {5, 5, "100"},
                                                                  {199, 200, "99"},
                                                                  {1, 300, "1"}})
        EXPECT_EQ(percent(count, total), QString(text) + "\u00a0%") << count << " of " << total;
    EXPECT_EQ(percent(0, 0), "—");
}

// The offscreen platform of this test has two displays: 1366 x 768 at 100 % and 1920 x 1080 at
// 200 %. On each the parents' window lies wholly in the available area, can be made smaller, and
// every column of its tables is as wide as its widest cell.
TEST_F(SampleJournal, TheParentsWindowFitsEachDisplayWithNothingCut) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    for (QScreen* screen : screens) {
        SCOPED_TRACE(screen->name().toStdString());
        ParentsWindow window(new ProgressWindow(readJournal(folder.path().toStdString()), sampleToday),
                             new SettingsPage({}, folder.filePath("settings.ini").toStdString()),
                             folder.path());
        showFitted(window, ParentsWindow::preferredSize, screen);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        const QRect area = screen->availableGeometry();
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        EXPECT_TRUE(window.isMaximized()); // 1200 x 860 fits neither
        EXPECT_LE(window.minimumSizeHint().width(), area.width());
        EXPECT_LE(window.minimumSizeHint().height(), area.height());
        for (const QTableWidget* table : window.findChildren<QTableWidget*>()) {
            EXPECT_GT(table->width(), 0);
            for (int column = 0; column < table->columnCount(); ++column)
                EXPECT_GE(table->columnWidth(column),
                          static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(column))
                    << table->horizontalHeaderItem(column)->text().toStdString();
        }
        for (const QLabel* label : window.findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(folder.path())) << "the folder is shown on request only";
        if (screen->devicePixelRatio() > 1)
            window.grab().save("parents-200.png");
        else
            window.grab().save("parents-1366.png");
    }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
