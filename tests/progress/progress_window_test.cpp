// The progress window "Успехи" with the sample journal and with none: what it shows, and that it
// writes nothing. Its rendering is kept as progress.png in the test's folder to be looked at.
#include "journal/JournalReader.h"
#include "progress/ProgressWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace stolbik;
using ::testing::HasSubstr;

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
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday, folder.path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "Успехи");

    const auto* tabs = window.findChild<QTabBar*>();
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_FALSE(tabs->isTabVisible(4)) << "no multiplication in the journal: its tabs stay away";
    EXPECT_FALSE(tabs->isTabVisible(5));
    EXPECT_EQ(tabs->tabText(0), "Игрок A: вычитание (401)");
    EXPECT_EQ(tabs->tabText(2), "Игрок E: вычитание (0)");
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

    window.showTab(2);
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Игрок E ещё не решал примеры на вычитание."));
    window.showTab(3);
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Всего: 157 примеров"));
    window.close();
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST_F(SampleJournal, MultiplicationTasksHaveTheirOwnTab) {
    QFile journal(folder.filePath("journal.csv"));
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("2026-12-16 19:00:00;A;×;5;405 × 36;14580;1;0;95;5;300\n");
    journal.close();
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday, folder.path());
    const auto* tabs = window.findChild<QTabBar*>();
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_TRUE(tabs->isTabVisible(4));
    EXPECT_FALSE(tabs->isTabVisible(5)) << "player E has solved none";
    EXPECT_EQ(tabs->tabText(4), "Игрок A: умножение (1)");
    EXPECT_EQ(window.currentTab(), 4) << "the latest task's tab";
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Всего: 1 пример, 5 очков"));
}

TEST_F(SampleJournal, SaysHowManyDamagedLinesItSkipped) {
    QFile journal(folder.filePath("journal.csv"));
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("2026-12-16 19:00:00;A;-;3;47 - 38;10;0;0;14;3;57\nnonsense\n");
    journal.close();
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday, folder.path());
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_THAT(labels.join("\n").toStdString(), HasSubstr("(пропущено повреждённых строк: 2)"));
}

TEST(EmptyJournal, ShowsAFriendlyLineInsteadOfEmptyCharts) {
    QTemporaryDir folder;
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday, folder.path());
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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
