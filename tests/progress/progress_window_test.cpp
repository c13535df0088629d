// The progress window "Успехи" with the sample journal and with none: what it shows, and that it
// writes nothing. Its rendering is kept as progress.png in the test's folder to be looked at.
#include "base/CommandLine.h"
#include "journal/JournalReader.h"
#include "journal/KeptReading.h"
#include "progress/PaintCache.h"
#include "progress/ParentsWindow.h"
#include "progress/Players.h"
#include "progress/ProgressWindow.h"
#include "progress/RussianText.h"
#include "progress/SettingsPage.h"
#include "progress/TextTable.h"
#include "progress/WindowFit.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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

// The page shown: a line of its own, or the figures of the tab shown (each tab keeps a page of its own,
// the one not hidden among them).
QWidget* shownPage(const ProgressWindow& window) {
    QWidget* shown = window.findChild<QStackedWidget*>()->currentWidget();
    if (qobject_cast<QLabel*>(shown) != nullptr) return shown;
    for (QWidget* page : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!page->isHidden()) return page;
    return nullptr;
}

// The tables of the page shown.
QList<TextTable*> shownTables(const ProgressWindow& window) {
    return shownPage(window)->findChildren<TextTable*>();
}

QString shownText(const ProgressWindow& window) {
    QWidget* page = shownPage(window);
    QStringList texts;
    for (const QLabel* label : page->findChildren<QLabel*>())
        texts << label->text();
    if (const auto* label = qobject_cast<const QLabel*>(page)) texts << label->text();
    return texts.join("\n");
}

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

// The texts of a row's tabs that are there to click, as shown (a doubled "&" is one).
QStringList tabTexts(const QWidget& window, const char* row) {
    const auto* bar = window.findChild<QTabBar*>(row);
    QStringList texts;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabVisible(i)) // "&&" is an ampersand, a lone "&" marks the shortcut letter
            texts << bar->tabText(i).replace("&&", QChar(0xE000)).remove('&').replace(QChar(0xE000), "&");
    return texts;
}

// A name as the window sets it among other words: inside a bidirectional isolate.
QString isolated(const QString& name) {
    return QChar(0x2068) + name + QChar(0x2069);
}

constexpr QRgb barColour = 0x2e8b3e;   // the points and the first-try shares
constexpr QRgb todayColour = 0x1b5e20; // today's bar
constexpr QRgb helpColour = 0x1e6fb5;  // the shares without help

// The texts of a window's labels that are not hidden, one a line.
std::string labelsOf(const QWidget& window) {
    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (!label->isHidden()) labels << label->text();
    return labels.join("\n").toStdString();
}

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

    // Both have played; no multiplication or division in the journal, no tab for them.
    EXPECT_EQ(tabTexts(window, "players"), (QStringList{"Игрок А", "Игрок Е"}));
    EXPECT_EQ(tabTexts(window, "operations"), (QStringList{"вычитание: 401 пример", "сложение: 44 примера"}));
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
    EXPECT_EQ(tabTexts(window, "operations"),
              (QStringList{"вычитание: 0 примеров", "сложение: 157 примеров"}));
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
    EXPECT_EQ(window.currentTab(), 2) << "the latest task's tab";
    EXPECT_EQ(tabTexts(window, "operations"),
              (QStringList{"вычитание: 401 пример", "сложение: 44 примера", "умножение: 1 пример"}));
    EXPECT_FALSE(window.hasTab(6)) << "player E has solved none";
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
    JournalReading reading = readJournal(folder.path().toStdString());
    const std::string note = "Журнал очень большой: показаны только последние записи.";
    EXPECT_THAT(labelsOf(ProgressWindow(reading, sampleToday)), Not(HasSubstr(note)));
    reading.partial = true;
    EXPECT_THAT(labelsOf(ProgressWindow(reading, sampleToday)), HasSubstr(note));
}

// A window opened again on the same journal the same day takes the figures worked out the time before;
// once the game has written to the journal, it works them out anew.
TEST_F(SampleJournal, TakesTheFiguresOfAnEarlierWindowOnlyWhileTheJournalIsAsItWas) {
    QTemporaryDir cache;
    const std::string journal = folder.path().toStdString(), kept = cache.path().toStdString();
    const std::string worked = labelsOf(ProgressWindow(readJournal(journal), sampleToday));
    EXPECT_EQ(labelsOf(ProgressWindow(readJournalTabbed(journal, kept), sampleToday)), worked);
    const TabbedReading reading = readJournalTabbed(journal, kept);
    ASSERT_TRUE(reading.last());
    const int shown = progressIndex(reading.last()->first, reading.last()->second);
    KeptFigures figures(keptFiguresPath(kept, journal), reading.textsKey(), sampleToday, programVersion());
    ASSERT_TRUE(figures.progress(shown));
    Progress planted = *figures.progress(shown);
    planted.tasks = 777;
    figures.keep(shown, planted);
    EXPECT_THAT(labelsOf(ProgressWindow(readJournalTabbed(journal, kept), sampleToday)), HasSubstr("777"));

    QFile file(folder.filePath("journal.csv"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    JournalEntry played;
    played.when = std::chrono::local_seconds{sampleToday.time_since_epoch()} + std::chrono::hours{12};
    played.player = reading.last()->first;
    played.operation = reading.last()->second;
    played.first = 2;
    played.second = 1;
    played.answer = played.operation == '+' ? 3 : played.operation == '-' ? 1 : 2;
    file.write(formatLine(played).c_str());
    file.close();
    const std::string now = labelsOf(ProgressWindow(readJournal(journal), sampleToday));
    ASSERT_NE(now, worked);
    EXPECT_EQ(labelsOf(ProgressWindow(readJournalTabbed(journal, kept), sampleToday)), now);
}

TEST(EmptyJournal, ShowsAFriendlyLineInsteadOfEmptyCharts) {
    QTemporaryDir folder;
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(shownText(window),
              "Журнал пока пуст. Здесь появятся успехи, как только ребёнок решит первый пример.");
    EXPECT_FALSE(window.findChild<QTabBar*>("players")->isVisible());
    EXPECT_FALSE(window.findChild<QTabBar*>("operations")->isVisible());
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
    const auto* tabs = window.findChild<QTabBar*>("players");
    EXPECT_EQ(tabTexts(window, "players"), (QStringList{isolated("Маша"), "Игрок Е"})); // blank is no name
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
    // The two pictures differ: the same as the game shows, one per player.
    EXPECT_NE(tabs->tabIcon(0).pixmap(32).toImage(), tabs->tabIcon(1).pixmap(32).toImage());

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
    journal.write("2026-12-16 19:00:00;A;-;3;603 - 45;558;2;0;14;3;952;568 6_8\n");
    journal.close();
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.resize(1200, 820);
    const QList<TextTable*> tables = shownTables(window);
    ASSERT_EQ(tables.size(), 2);
    const TextTable* wrong = tables[1];
    ASSERT_GE(wrong->rowCount(), 2);
    EXPECT_EQ(wrong->text(0, 1), "603 − 45 = 558");
    EXPECT_EQ(wrong->text(0, 2), "568, 6_8") << "as written, the gap included";
    EXPECT_THAT(wrong->text(1, 2).toStdString(), ::testing::StartsWith("не записан"));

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
                         new SettingsPage(path), folder.path());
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
    Settings expected = before;
    expected.multiplication = true;
    expected.soundEnabled = false;
    expected.playerA = "Маша";
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(SettingsPage(path).shown(), saved);
    EXPECT_EQ(tabTexts(*window.progress(), "players"), (QStringList{isolated("Маша"), isolated("Петя")}));
    EXPECT_EQ(window.windowTitle(), "Успехи и настройки — " + isolated("Маша") + " и " + isolated("Петя"));
}

// The settings page, opened from the window, shows each name beside the player's own picture.
TEST(SettingsPage, OpenedShowsThePlayersPicturesBesideTheirNames) {
    QTemporaryDir folder;
    ParentsWindow window(new ProgressWindow({}, sampleToday),
                         new SettingsPage(folder.filePath("settings.ini").toStdString()), folder.path());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.pages()->setCurrentIndex(1);
    QTest::qWait(50);
    SettingsControls c(*window.settings());
    ASSERT_TRUE(c.nameA && c.nameE);
    EXPECT_TRUE(c.nameA->isVisible());
    std::vector<QImage> pictures;
    for (const QLabel* label : window.settings()->findChildren<QLabel*>())
        if (!label->pixmap().isNull()) {
            EXPECT_TRUE(label->isVisible());
            EXPECT_GT(label->height(), c.nameA->height());
            pictures.push_back(label->pixmap().toImage());
        }
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0], pictures[1]);
}

TEST(SettingsPage, SaysWhenTheFileCouldNotBeReadOrWritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("settings.ini")); // a folder where the file should be
    const std::string path = folder.filePath("settings.ini").toStdString();
    SettingsPage page(path);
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
    SettingsPage page(folder.filePath("settings.ini").toStdString());
    SettingsControls c(page);
    c.nameA->setText(QString(40, QChar(u'я')));
    c.nameE->setText("Петя\tи\nКоля");
    EXPECT_EQ(QString::fromStdString(page.shown().playerA), QString(30, QChar(u'я')));
    EXPECT_EQ(page.shown().playerE, "Петя и Коля");
}

void writeText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A save writes the parent's changes on top of the file as it is then. Where the same setting was
// changed in the file meanwhile, the page shows both and writes nothing until asked again.
TEST(SettingsPage, ASaveKeepsWhatWasChangedInTheFileMeanwhile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    writeText(path, "[Sound]\nVolume=35\n[Players]\nE=Петя\n");
    SettingsPage page(path.toStdString());
    SettingsControls c(page);
    // Another window, or a hand, changes other settings; this page changes the volume.
    writeText(path, "[Sound]\nVolume=35\n[Players]\nE=Коля\n[Operations]\nDivision=true\n");
    c.volume->setValue(60);
    ASSERT_TRUE(page.save());
    EXPECT_EQ(readText(path), "[Sound]\nVolume=60\n[Players]\nE=Коля\n[Operations]\nDivision=true\n");
    EXPECT_EQ(c.nameE->text(), "Коля") << "the page shows the file as it now is";

    writeText(path, "[Sound]\nVolume=40\n[Players]\nE=Коля\n[Operations]\nDivision=true\n");
    c.volume->setValue(70);
    EXPECT_FALSE(page.save());
    const std::string said = allText(page).toStdString();
    EXPECT_THAT(said, HasSubstr("«Громкость»: в файле теперь 40\u00a0%, на этой странице 70\u00a0%"));
    EXPECT_THAT(readText(path).toStdString(), HasSubstr("Volume=40"));
    ASSERT_TRUE(page.save()) << "asked again, the page's value is written";
    EXPECT_THAT(readText(path).toStdString(), HasSubstr("Volume=70"));
}

// Names the file holds are shown whole and written back byte for byte unless edited; a value that
// cannot be read keeps its default alone, and the page names its line.
TEST(SettingsPage, WhatTheFileHoldsIsShownAndKeptUnlessEdited) {
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.ini");
    const QString longName = QString(36, QChar(u'я'));
    const QByteArray file =
        "[Players]\nA=" + longName.toUtf8() + "\nE=\"  Аня  и\\x1\\x62 \"\n[Sound]\nVolume=1e99\n";
    writeText(path, file);
    SettingsPage page(path.toStdString());
    SettingsControls c(page);
    EXPECT_EQ(c.nameA->text(), longName);
    EXPECT_EQ(page.shown().playerE, "  Аня  и\x01"
                                    "b ");
    EXPECT_FALSE(page.unsaved()) << "nothing was edited";
    EXPECT_EQ(c.volume->value(), 100);
    const std::string said = allText(page).toStdString();
    EXPECT_THAT(said, HasSubstr("строка 5 («Volume=1e99») не прочитана"));
    EXPECT_THAT(said, HasSubstr("Для настройки «Громкость» взято значение по умолчанию"));

    c.boxes.at("Деление")->click();
    ASSERT_TRUE(page.save());
    EXPECT_EQ(readText(path), file + "\n[Operations]\nDivision=true\n");
    c.nameA->setText(longName + "ещё");
    EXPECT_EQ(QString::fromStdString(page.shown().playerA), longName) << "typing stops at the longest name";
}

// The school's values show as such, and a save writes only what was changed for this child.
TEST(SettingsPage, SchoolValuesAreMarkedAndOnlyTheChildsOwnAreSaved) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("xdg/stolbik"));
    const QString school = folder.filePath("xdg/stolbik/settings.ini");
    writeText(school, "[Sound]\nVolume=40\n[Operations]\nMultiplication=true\n");
    const QString path = folder.filePath("settings.ini");
    SettingsPage page(path.toStdString(), {school.toStdString()});
    page.show();
    SettingsControls c(page);
    EXPECT_TRUE(c.boxes.at("Умножение")->isChecked());
    EXPECT_EQ(c.volume->value(), 40);
    int marked = 0;
    for (const QLabel* label : page.findChildren<QLabel*>())
        marked += label->text() == "общая для всех детей" && label->isVisible();
    EXPECT_EQ(marked, 2);
    EXPECT_THAT(allText(page).toStdString(), HasSubstr(school.toStdString()));

    c.boxes.at("Деление")->click();
    ASSERT_TRUE(page.save());
    EXPECT_EQ(readText(path), "[Operations]\nDivision=true\n");
    EXPECT_EQ(readText(school), "[Sound]\nVolume=40\n[Operations]\nMultiplication=true\n");
}

// Closing the window with settings changed and not saved asks; unchanged, it just closes.
TEST(ParentsWindow, AsksBeforeClosingOnUnsavedSettings) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("settings.ini").toStdString();
    for (const auto& [answer, closes, saved] : std::initializer_list<std::tuple<const char*, bool, bool>>{
             {"Отмена", false, false}, {"Не сохранять", true, false}, {"Сохранить", true, true}}) {
        SCOPED_TRACE(answer);
        QFile::remove(folder.filePath("settings.ini"));
        ParentsWindow window(new ProgressWindow({}, sampleToday), new SettingsPage(path), folder.path());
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
    ParentsWindow unchanged(new ProgressWindow({}, sampleToday), new SettingsPage(path), folder.path());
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
                             new SettingsPage(folder.filePath("settings.ini").toStdString()), folder.path());
        showFitted(window, ParentsWindow::preferredSize, screen);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        const QRect area = screen->availableGeometry();
        EXPECT_TRUE(area.contains(window.frameGeometry()))
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
        EXPECT_TRUE(window.isMaximized()); // 1200 x 860 fits neither
        EXPECT_LE(window.minimumSizeHint().width(), area.width());
        EXPECT_LE(window.minimumSizeHint().height(), area.height());
        // Every cell's text wholly shown, between the style's margins.
        for (const TextTable* table : window.findChildren<TextTable*>()) {
            EXPECT_GT(table->width(), 0);
            const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
            for (int column = 0; column < table->columnCount(); ++column)
                for (int row = 0; row < table->rowCount(); ++row)
                    EXPECT_GE(table->columnWidth(column),
                              table->fontMetrics().horizontalAdvance(table->text(row, column)) + margins)
                        << table->headerText(column).toStdString() << " " << row;
        }
        for (const QLabel* label : window.findChildren<QLabel*>())
            EXPECT_FALSE(label->text().contains(folder.path())) << "the folder is shown on request only";
        if (screen->devicePixelRatio() > 1)
            window.grab().save("parents-200.png");
        else
            window.grab().save("parents-1366.png");
    }
}

namespace {

// A journal line of a player's task, solved at the given minute of 16 December 2026.
QByteArray line(char player, const char* operation, const char* task, const char* answer, int minute = 0) {
    return QString("2026-12-16 18:%1:00;%2;%3;1;%4;%5;0;0;12;1;10\n")
        .arg(minute, 2, 10, QChar('0'))
        .arg(QChar(player), QString::fromUtf8(operation), QString::fromUtf8(task), QString::fromUtf8(answer))
        .toUtf8();
}

// Whether a row of tabs comes to say this within a few seconds.
bool shows(const QWidget& window, const char* row, const QStringList& texts) {
    if (QTest::qWaitFor([&] { return tabTexts(window, row) == texts; }, 5000)) return true;
    ADD_FAILURE() << tabTexts(window, row).join(" | ").toStdString();
    return false;
}

void append(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(text);
}

} // namespace

// A name is shown as it was typed wherever it appears: never as markup, never as a placeholder of the
// text around it, its right-to-left marks kept inside it.
TEST(PlayerNames, AreShownAsTypedOnTheTabsThePageAndTheTitle) {
    QTemporaryDir folder;
    append(folder.filePath("journal.csv"), line('A', "-", "9 - 2", "7") + line('E', "+", "2 + 2", "4", 1));
    const QString names[] = {"%1 %2",
                             "<h1>Маша</h1>",
                             "<img src=\"/etc/passwd\">",
                             "Маша & Петя",
                             "[*] Петя",
                             QString::fromUtf8("\u200fعلي"),
                             "Анна-Мария Константинопольская"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Settings named;
        named.playerA = name.toStdString();
        std::string error;
        const std::string settingsPath = folder.filePath("settings.ini").toStdString();
        ASSERT_TRUE(writeSettings(settingsPath, named, error)) << error;
        ParentsWindow window(new ProgressWindow(readJournal(folder.path().toStdString()), sampleToday),
                             new SettingsPage(settingsPath), folder.path());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(tabTexts(*window.progress(), "players"), (QStringList{isolated(name), "Игрок Е"}));
        EXPECT_EQ(window.windowHandle()->title(), "Успехи и настройки — " + isolated(name));
        // The tip with the whole name shows it as text too.
        const QString tip = window.progress()->findChild<QTabBar*>("players")->tabToolTip(0);
        QTextDocument document;
        document.setHtml(tip);
        EXPECT_EQ(document.toPlainText(), isolated(name));

        window.progress()->showTab(1); // A has no addition yet
        const auto* noTasks = qobject_cast<const QLabel*>(shownPage(*window.progress()));
        ASSERT_NE(noTasks, nullptr);
        EXPECT_EQ(noTasks->text(), isolated(name) + ": примеров на сложение пока нет.");
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text().contains(isolated(name))) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            }
        }
    }
    // A name's own isolates and overrides could reach past its isolate: they are left out, unseen.
    EXPECT_EQ(isolatedName(QString::fromUtf8("\u2069\u202eМаша")), isolated("Маша"));
    EXPECT_EQ(isolatedName("  "), "");
}

// The title names the children and, where a folder was named on the command line, the folder too.
TEST(ParentsWindow, TheTitleNamesTheChildrenAndTheFolderNamed) {
    struct Case {
        QString a, e, shownFolder, title;
    };
    const Case cases[] = {
        {"", "", "", "Успехи и настройки — " + isolated("stolbik")},
        {"", "", "маша", "Успехи и настройки — " + isolated("маша")},
        {"Маша", "", "", "Успехи и настройки — " + isolated("Маша")},
        {"Маша", "Петя", "класс-2б",
         "Успехи и настройки — " + isolated("Маша") + " и " + isolated("Петя") + " (" + isolated("класс-2б") +
             ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(ParentsWindow::windowTitleFor(c.a, c.e, "/home/child/.local/share/stolbik", c.shownFolder),
                  c.title);
    }
    // Named after the window is made, the folder stays in the title when names are saved.
    QTemporaryDir folder;
    const std::string settingsPath = folder.filePath("settings.ini").toStdString();
    ParentsWindow window(new ProgressWindow(readJournal(folder.path().toStdString()), sampleToday),
                         new SettingsPage(settingsPath), folder.path());
    window.nameFolder("маша");
    EXPECT_EQ(window.windowTitle(), "Успехи и настройки — " + isolated("маша"));
    for (QLineEdit* name : window.settings()->findChildren<QLineEdit*>())
        if (name->accessibleName().endsWith("А")) name->setText("Маша");
    ASSERT_TRUE(window.settings()->save());
    EXPECT_EQ(window.windowTitle(),
              "Успехи и настройки — " + isolated("Маша") + " (" + isolated("маша") + ")");
}

// The window follows the journal: a journal given back to the child is shown, one taken away is
// named again, at each reading.
TEST(UnreadableJournal, TheNoteFollowsEachReading) {
    QTemporaryDir folder;
    append(folder.filePath("journal.csv"), line('A', "-", "9 - 2", "7"));
    JournalReading unreadable;
    unreadable.unreadable = "journal.csv";
    ProgressWindow window(unreadable, sampleToday);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto noteShown = [&window] {
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisible() && label->text().contains("не удаётся прочитать")) return true;
        return false;
    };
    EXPECT_TRUE(noteShown());

    window.setReading(readJournal(folder.path().toStdString()), sampleToday);
    EXPECT_FALSE(noteShown());
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Всего: 1 пример"));

    // The old journal readable, the new one not: the figures and, above them, the note.
    JournalReading both = readJournal(folder.path().toStdString());
    both.unreadable = "journal.csv";
    window.setReading(both, sampleToday);
    EXPECT_TRUE(noteShown());
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Всего: 1 пример"));
}

// Open before the game, the window shows each task as it is solved: a new journal, more lines, a new
// player, a new operation, the journal moved aside.
TEST(FollowingTheGame, TheWindowReadsTheJournalAgainWhenItChanges) {
    QTemporaryDir folder;
    const QString journal = folder.filePath("journal.csv");
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.follow(folder.path(), [] { return sampleToday; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_THAT(shownText(window).toStdString(), HasSubstr("Журнал пока пуст"));

    append(journal, line('A', "-", "9 - 2", "7"));
    EXPECT_TRUE(shows(window, "operations", {"вычитание: 1 пример", "сложение: 0 примеров"}));
    EXPECT_EQ(tabTexts(window, "players"), QStringList{"Игрок А"});
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Всего: 1 пример"));

    append(journal, line('A', "-", "8 - 2", "6", 1) + line('E', "×", "3 × 4", "12", 2));
    EXPECT_TRUE(shows(window, "players", {"Игрок А", "Игрок Е"}));
    EXPECT_EQ(window.currentTab(), 0) << "the tab shown stays";
    EXPECT_EQ(tabTexts(window, "operations"), (QStringList{"вычитание: 2 примера", "сложение: 0 примеров"}));
    EXPECT_THAT(shownText(window).toStdString(), HasSubstr("Всего: 2 примера"));

    // The journal moved aside and a new one begun: both are read.
    ASSERT_TRUE(QFile::rename(journal, folder.filePath("journal-old.csv")));
    append(journal, line('A', "-", "7 - 2", "5", 3));
    EXPECT_TRUE(shows(window, "operations", {"вычитание: 3 примера", "сложение: 0 примеров"}));
}

// Everything a tab's page says: its texts, the tables' cells.
QString pageText(const ProgressWindow& window) {
    QString text = shownText(window);
    for (const TextTable* table : shownTables(window))
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                text += "|" + table->text(row, column);
    return text;
}

// The window works out the tabs' figures once per reading and each tab's mistakes when it is first
// shown: a window that has shown every tab of an earlier reading, given a new one, shows on each tab
// what a window opened on it shows.
TEST(FollowingTheGame, EachTabShowsTheNewReadingAsAWindowOpenedOnIt) {
    QFile file(MISTAKES_JOURNAL);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    const auto mistakesToday = std::chrono::local_days{std::chrono::year{2026} / 12 / 6};
    JournalReading earlier, later;
    readJournalText(std::string_view(whole.constData(), std::size_t(whole.size() / 3)), earlier);
    readJournalText(std::string_view(whole.constData(), std::size_t(whole.size())), later);
    ASSERT_LT(earlier.entries.size() + 10, later.entries.size());

    // Each tab keeps its page and its charts' and texts' painting: seen again, they are the new ones.
    ProgressWindow window(earlier, mistakesToday);
    window.resize(1200, 820);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int tab = 0; tab < int(ProgressWindow::tabs().size()); ++tab) {
        window.showTab(tab);
        window.grab();
    }
    window.setReading(later, mistakesToday);
    ProgressWindow opened(later, mistakesToday);
    opened.resize(window.size());
    opened.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened));
    int tabsWithMistakes = 0;
    for (int tab = 0; tab < int(ProgressWindow::tabs().size()); ++tab) {
        ASSERT_EQ(window.hasTab(tab), opened.hasTab(tab)) << tab;
        if (!opened.hasTab(tab)) continue;
        window.showTab(tab);
        opened.showTab(tab);
        QCoreApplication::processEvents(); // the pages laid out, as before they are painted
        EXPECT_EQ(pageText(window), pageText(opened)) << "tab " << tab;
        const QImage seen = window.grab().toImage(), fresh = opened.grab().toImage();
        EXPECT_EQ(seen, fresh) << "tab " << tab;
        if (seen != fresh) {
            seen.save(QString("tab-%1-seen.png").arg(tab));
            fresh.save(QString("tab-%1-fresh.png").arg(tab));
        }
        tabsWithMistakes += pageText(opened).contains("Пример ребёнка");
    }
    EXPECT_GT(tabsWithMistakes, 0) << "the journal names mistakes";
}

// What was kept of a journal is checked a tab at a time: a tab's entries found damaged when it is first
// shown have the journal read anew, and the window shows that reading throughout (the counts, the note of
// damaged lines, the tab), as a window opened on it does, never the counts kept before beside it.
// Found when the tab's figures are worked out, or, where they were kept, when its named mistakes are; the
// window then shows the journal read anew as a window opened on it, the tab asked for in front.
TEST(FollowingTheGame, ATabFoundDamagedWhenFirstShownShowsTheJournalReadAnew) {
  struct Case {
    const char* what;
    bool figuresKept;
    QByteArray played; // the task the game writes after the damage
  };
  for (const Case& c : {Case{"the figures worked out", false, line('A', "+", "4 + 2", "6", 6)},
                        Case{"the figures kept", true, line('A', "+", "4 + 2", "6", 6)},
                        Case{"the figures kept, a subtraction played", true, line('A', "-", "6 - 2", "4", 6)}}) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder, kept;
    const QString journal = folder.filePath("journal.csv");
    append(journal, line('A', "+", "2 + 2", "4", 1) + line('A', "+", "3 + 2", "5", 2) +
                        line('A', "-", "9 - 2", "7", 3) + line('A', "-", "8 - 2", "6", 4) +
                        line('A', "-", "7 - 2", "5", 5));
    const auto addition =
        std::find(ProgressWindow::tabs().begin(), ProgressWindow::tabs().end(), std::pair('A', '+'));
    const int tab = int(addition - ProgressWindow::tabs().begin());
    readJournalTabbed(folder.path().toStdString(), kept.path().toStdString());
    const QString keptFile = QString::fromStdString(
        keptReadingPath(kept.path().toStdString(), folder.path().toStdString(), journalFileName));
    // A byte of the last record of the additions, before the three of the subtractions (48 bytes each,
    // no wrong answers) and the five bytes of the records' order that end the file.
    QFile file(keptFile);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    bytes[bytes.size() - 5 - 3 * 48 - 10] ^= 1;
    ASSERT_TRUE(file.seek(0));
    file.write(bytes);
    file.close();
    TabbedReading reading = readJournalTabbed(folder.path().toStdString(), kept.path().toStdString());
    if (c.figuresKept)
        KeptFigures(keptFiguresPath(reading.keptFolder(), reading.folder()), reading.textsKey(), sampleToday,
                    programVersion())
            .keep(progressIndex('A', '+'),
                  progressOf(readJournal(folder.path().toStdString()).entries, 'A', '+', sampleToday));
    // Then the game writes on: a line damaged, an addition.
    append(journal, "a damaged line\n" + c.played);

    ProgressWindow window(std::move(reading), sampleToday);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(tabTexts(window, "operations"), (QStringList{"вычитание: 3 примера", "сложение: 2 примера"}));
    const auto notes = [](const ProgressWindow& shown) {
        QStringList texts;
        for (const QLabel* label : shown.findChildren<QLabel*>())
            if (label->isVisible() && label->text().contains("повреждённых")) texts << label->text();
        return texts;
    };
    ASSERT_TRUE(notes(window).isEmpty());
    window.showTab(tab);

    ProgressWindow opened(readJournal(folder.path().toStdString()), sampleToday);
    opened.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened));
    opened.showTab(tab);
    EXPECT_EQ(window.currentTab(), tab);
    EXPECT_EQ(tabTexts(window, "operations"), tabTexts(opened, "operations"));
    EXPECT_EQ(notes(window), QStringList{"Пропущено повреждённых строк журнала: 1."});
    EXPECT_EQ(pageText(window), pageText(opened));
  }
}

// The pages kept for the tabs not shown follow the window's size: each shown again after the window
// was made narrower and lower looks as in a window opened at that size.
TEST_F(SampleJournal, APageShownAgainAfterAResizeIsAsInAWindowOpenedAtThatSize) {
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.resize(1200, 820);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int tab = 0; tab < int(ProgressWindow::tabs().size()); ++tab) {
        if (!window.hasTab(tab)) continue;
        window.showTab(tab);
        window.grab();
    }
    window.resize(900, 640);
    QCoreApplication::processEvents();
    ProgressWindow opened(readJournal(folder.path().toStdString()), sampleToday);
    opened.resize(window.size());
    opened.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened));
    for (int tab = 0; tab < int(ProgressWindow::tabs().size()); ++tab) {
        if (!opened.hasTab(tab)) continue;
        window.showTab(tab);
        opened.showTab(tab);
        QCoreApplication::processEvents();
        const QImage seen = window.grab().toImage(), fresh = opened.grab().toImage();
        EXPECT_TRUE(seen == fresh) << "tab " << tab;
        if (seen != fresh) {
            seen.save(QString("resized-tab-%1-seen.png").arg(tab));
            fresh.save(QString("resized-tab-%1-fresh.png").arg(tab));
        }
    }
}

// Each tab keeps a page of its own; the next one shown comes up scrolled as far as the one before, as
// a page filled anew would.
TEST_F(SampleJournal, TheNextTabComesUpScrolledAsFarAsTheOneBefore) {
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.resize(1200, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto scrolled = [&] {
        auto* page = qobject_cast<QScrollArea*>(shownPage(window));
        return page != nullptr ? page->verticalScrollBar() : nullptr;
    };
    ASSERT_NE(scrolled(), nullptr);
    ASSERT_GT(scrolled()->maximum(), 300);
    scrolled()->setValue(300);
    window.showTab(1); // A's addition, first shown
    QCoreApplication::processEvents();
    EXPECT_EQ(scrolled()->value(), std::min(300, scrolled()->maximum()));
    const int there = scrolled()->value();
    scrolled()->setValue(there / 2);
    window.showTab(0); // shown before, at 300
    EXPECT_EQ(scrolled()->value(), there / 2);
}

// Only a player who has played has a tab; the other one's name stays on the settings page.
TEST(PlayerTabs, OnlyForAPlayerWhoHasPlayed) {
    QTemporaryDir folder;
    append(folder.filePath("journal.csv"), line('E', "+", "2 + 2", "4"));
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.setPlayerNames("Маша", "Петя");
    EXPECT_EQ(tabTexts(window, "players"), QStringList{isolated("Петя")});
    EXPECT_EQ(window.currentTab(), 5);
    EXPECT_FALSE(window.hasTab(0));
    EXPECT_TRUE(window.hasTab(4)) << "a player who has played has subtraction beside addition";
}

// Addition's levels are the child's buttons 9, 99 and 999, not Levels 1, 2 and 5.
TEST_F(SampleJournal, NamesTheLevelsAsTheChildsButtonsDo) {
    ProgressWindow window(readJournal(folder.path().toStdString()), sampleToday);
    window.showTab(1); // A's addition
    const TextTable* last = shownTables(window).at(0);
    ASSERT_GT(last->rowCount(), 0);
    QSet<QString> shown;
    for (int row = 0; row < last->rowCount(); ++row)
        shown << last->text(row, 2);
    for (const QString& level : shown)
        EXPECT_TRUE(level == "9" || level == "99" || level == "999") << level.toStdString();
}

// With both players at every operation and long names, the tabs of both rows are wholly in view at
// 1024 x 600 and on the 1920 x 1080 display at 200 %: nothing to scroll to.
TEST_F(SampleJournal, TheTabsFitASmallDisplayWithLongNames) {
    append(folder.filePath("journal.csv"),
           line('A', "×", "3 × 4", "12") + line('A', ":", "8 : 2", "4", 1) + line('E', "-", "9 - 2", "7", 2) +
               line('E', "×", "3 × 4", "12", 3) + line('E', ":", "8 : 2", "4", 4));
    Settings names;
    names.playerA = "Анна-Мария Константинопольская";
    names.playerE = "Александр Иванович Петров";
    std::string error;
    const std::string settingsPath = folder.filePath("settings.ini").toStdString();
    ASSERT_TRUE(writeSettings(settingsPath, names, error)) << error;
    for (QScreen* screen : QGuiApplication::screens()) {
        SCOPED_TRACE(screen->name().toStdString());
        ParentsWindow window(new ProgressWindow(readJournal(folder.path().toStdString()), sampleToday),
                             new SettingsPage(settingsPath), folder.path());
        window.setScreen(screen);
        if (screen->devicePixelRatio() > 1 || screen->logicalDotsPerInch() > 100)
            showFitted(window, ParentsWindow::preferredSize, screen);
        else {
            window.setGeometry(QRect(screen->geometry().topLeft(), QSize(1024, 560)));
            window.show();
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        // The file may hold names longer than the page lets one type.
        window.progress()->setPlayerNames(QString::fromStdString(names.playerA) + " Щербакова-Голенищева",
                                          QString::fromStdString(names.playerE) + " младший из Петровых");
        window.progress()->showTab(6); // E's multiplication: every operation tab of E is there
        for (const char* row : {"players", "operations"}) {
            const auto* bar = window.progress()->findChild<QTabBar*>(row);
            int shown = 0;
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i)) continue;
                ++shown;
                EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << row << " " << i;
            }
            EXPECT_EQ(shown, row == std::string("players") ? 2 : 4);
            EXPECT_LE(bar->mapTo(&window, QPoint(bar->width(), 0)).x(), window.width()) << row;
        }
        window.grab().save(QString("tabs-%1.png").arg(screen->name()));
    }
}

// A page's scroll bar keeps its painting: after each change it looks as a scroll bar painted anew does,
// in the same state.
TEST(KeptScrollBar, LooksAsOnePaintedAnewAfterEachChange) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* kept = new KeptScrollBar(Qt::Vertical);
    auto* plain = new QScrollBar(Qt::Vertical);
    for (QScrollBar* bar : {static_cast<QScrollBar*>(kept), plain}) {
        bar->setFixedSize(16, 300);
        bar->setRange(0, 100);
        layout->addWidget(bar);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto handle = [](QScrollBar* bar) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        return bar->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
            .center();
    };
    const std::vector<std::pair<const char*, std::function<void(QScrollBar*)>>> changes = {
        {"as first shown", [](QScrollBar*) {}},
        {"shown again", [](QScrollBar*) {}},
        {"scrolled", [](QScrollBar* bar) { bar->setValue(60); }},
        {"a longer page", [](QScrollBar* bar) { bar->setRange(0, 400); }},
        {"a page step", [](QScrollBar* bar) { bar->setPageStep(200); }},
        {"pressed on its handle",
         [&](QScrollBar* bar) { QTest::mousePress(bar, Qt::LeftButton, {}, handle(bar)); }},
        {"let go", [&](QScrollBar* bar) { QTest::mouseRelease(bar, Qt::LeftButton, {}, handle(bar)); }},
        {"switched off", [](QScrollBar* bar) { bar->setEnabled(false); }},
        {"on again", [](QScrollBar* bar) { bar->setEnabled(true); }},
    };
    for (const auto& [what, change] : changes) {
        change(kept);
        change(plain);
        QCoreApplication::processEvents();
        EXPECT_TRUE(kept->grab().toImage() == plain->grab().toImage()) << what;
    }
}

// A page's labels measure their texts once for the whole program: whatever was measured before, a label
// has the sizes a plain label with the same text and settings has.
TEST(KeptLabel, MeasuresAsAPlainLabelWhateverWasMeasuredBefore) {
    KeptLabel kept;
    QLabel plain;
    for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) {
        label->setTextFormat(Qt::PlainText);
        label->setText("Где доля меньше, там стоит позаниматься вместе.");
    }
    const std::vector<std::pair<const char*, std::function<void(QLabel*)>>> settings = {
        {"one line", [](QLabel*) {}},
        {"wrapped", [](QLabel* l) { l->setWordWrap(true); }},
        {"a longer text", [](QLabel* l) { l->setText(l->text() + " И ещё немного слов."); }},
        {"bold",
         [](QLabel* l) {
             QFont f = l->font();
             f.setBold(true);
             l->setFont(f);
         }},
        {"larger",
         [](QLabel* l) {
             QFont f = l->font();
             f.setPointSizeF(f.pointSizeF() * 1.4);
             l->setFont(f);
         }},
        {"a margin", [](QLabel* l) { l->setMargin(5); }},
        {"an indent", [](QLabel* l) { l->setIndent(12); }},
        {"contents margins", [](QLabel* l) { l->setContentsMargins(3, 4, 5, 6); }},
        {"centred", [](QLabel* l) { l->setAlignment(Qt::AlignCenter); }},
        {"a frame", [](QLabel* l) { l->setFrameShape(QFrame::Box); }},
        {"at least 300 wide", [](QLabel* l) { l->setMinimumWidth(300); }},
        {"at most 200 wide", [](QLabel* l) { l->setMaximumWidth(200); }},
        {"on one line again", [](QLabel* l) { l->setWordWrap(false); }},
    };
    for (const auto& [what, change] : settings) {
        change(&kept);
        change(&plain);
        EXPECT_EQ(kept.sizeHint(), plain.sizeHint()) << what;
        EXPECT_EQ(kept.minimumSizeHint(), plain.minimumSizeHint()) << what;
        for (int width : {60, 150, 400}) {
            EXPECT_EQ(kept.heightForWidth(width), plain.heightForWidth(width)) << what << " at " << width;
        }
    }
}

// A wrapped label whose text stands on one line is measured and painted from that line shaped once: at
// every width, narrower than the text, about as wide or far wider, it has the sizes and the pixels of a
// plain label with the same text and settings.
TEST(KeptLabel, MeasuresAndPaintsAsAPlainLabelAtEveryWidth) {
    const QString text = "Где доля меньше, там стоит позаниматься вместе.";
    const std::vector<std::pair<const char*, std::function<void(QLabel*)>>> cases = {
        {"as on a page", [](QLabel*) {}},
        {"a heading",
         [](QLabel* l) {
             QFont f = l->font();
             f.setBold(true);
             f.setPointSizeF(f.pointSizeF() * 1.1);
             l->setFont(f);
         }},
        {"centred", [](QLabel* l) { l->setAlignment(Qt::AlignCenter); }},
        {"at the top right", [](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignTop); }},
        {"at the bottom", [](QLabel* l) { l->setAlignment(Qt::AlignLeft | Qt::AlignBottom); }},
        // A last glyph reaching past its advance where the line barely fits.
        {"italic, ending in f",
         [](QLabel* l) {
             QFont f = l->font();
             f.setItalic(true);
             l->setFont(f);
             l->setText("Где доля меньше, там стоит позаниматься: f");
         }},
        {"one word", [](QLabel* l) { l->setText("Очки"); }},
        {"many words",
         [](QLabel* l) {
             l->setText("Такую ошибку ребёнок делает не случайно, а по своему правилу. Разберите с ним его "
                        "пример: как он считал и как нужно.");
         }},
        {"a dash, a hyphen and figures",
         [](QLabel* l) {
             l->setText("В последнюю неделю занятий — обычно 12 с на пример, в какой-то из них (70 %)!");
         }},
        {"a double space", [](QLabel* l) { l->setText("Где доля меньше,  там стоит позаниматься вместе."); }},
        {"two paragraphs", [](QLabel* l) { l->setText("Первая строка.\nВторая, подлиннее первой."); }},
        {"spaces around", [](QLabel* l) { l->setText("  Где доля меньше,  там  "); }},
        {"contents margins", [](QLabel* l) { l->setContentsMargins(3, 4, 5, 6); }},
        {"at least 300 wide", [](QLabel* l) { l->setMinimumWidth(300); }},
        {"at most 200 wide", [](QLabel* l) { l->setMaximumWidth(200); }},
        {"grey",
         [](QLabel* l) {
             QPalette palette = l->palette();
             palette.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
             l->setPalette(palette);
         }},
        {"switched off", [](QLabel* l) { l->setEnabled(false); }},
    };
    for (const auto& [what, change] : cases) {
        KeptLabel kept;
        QLabel plain;
        for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) {
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setText(text);
            change(label);
        }
        EXPECT_EQ(kept.sizeHint(), plain.sizeHint()) << what;
        EXPECT_EQ(kept.minimumSizeHint(), plain.minimumSizeHint()) << what;
        const int line = plain.fontMetrics().horizontalAdvance(plain.text());
        for (int width : {0, 60, 150, 250, line / 2, line - 1, line, line + 1, line + 3, line + 20, 1000}) {
            EXPECT_EQ(kept.heightForWidth(width), plain.heightForWidth(width)) << what << " at " << width;
            const int height = std::max(plain.heightForWidth(width), plain.sizeHint().height());
            for (int taller : {0, 7}) {
                kept.resize(width, height + taller);
                plain.resize(width, height + taller);
                EXPECT_TRUE(kept.grab().toImage() == plain.grab().toImage())
                    << what << " painted at " << width << " × " << height + taller;
            }
        }
    }
}

// The charts' texts, shaped once: drawn where and as the painter draws them in a rectangle, whatever its
// place and alignment, and as wide as the font metrics measure them.
TEST(DrawShaped, DrawsAndMeasuresAsThePainter) {
    const QStringList texts = {"28",           "Уровень 1",   "70 %",
                               "40\u00a0с",    "25.11–1.12",  "0",
                               " с пробелом ", "две\nстроки", "много слов на одной строке и ещё немного"};
    const std::vector<std::pair<const char*, int>> alignments = {
        {"left, centred down", Qt::AlignLeft | Qt::AlignVCenter},
        {"centred across", Qt::AlignHCenter},
        {"centred at the bottom", Qt::AlignHCenter | Qt::AlignBottom},
        {"right, centred down", Qt::AlignRight | Qt::AlignVCenter},
        {"centred", Qt::AlignCenter},
        {"not clipped", Qt::AlignRight | Qt::AlignBottom | Qt::TextDontClip},
        {"wrapped", Qt::AlignLeft | Qt::TextWordWrap},
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const QFont& font : {QApplication::font(), bold})
        for (const QString& text : texts)
            for (const auto& [what, flags] : alignments)
                // Fractional places and sizes, narrower and wider than the text.
                for (const QRectF rect :
                     {QRectF(3.3, 4.6, 60.5, 17.25), QRectF(0, 0, 200, 40), QRectF(12.75, 1.5, 8, 9.5)}) {
                    QImage drawn(220, 50, QImage::Format_RGB32), painted(220, 50, QImage::Format_RGB32);
                    for (QImage* image : {&drawn, &painted}) {
                        image->fill(Qt::white);
                        QPainter p(image);
                        p.setRenderHint(QPainter::Antialiasing);
                        p.setLayoutDirection(Qt::LeftToRight); // as a widget's painter starts
                        p.setFont(font);
                        p.setPen(QColor(0x33, 0x33, 0x33));
                        if (image == &drawn)
                            drawShaped(p, rect, flags, text);
                        else
                            p.drawText(rect, flags, text);
                    }
                    EXPECT_TRUE(drawn == painted) << what << " «" << text.toStdString() << "» in " << rect.x()
                                                  << " " << rect.y() << " " << rect.width();
                    QImage image(10, 10, QImage::Format_RGB32);
                    QPainter p(&image);
                    p.setLayoutDirection(Qt::LeftToRight);
                    p.setFont(font);
                    EXPECT_EQ(shapedWidth(p, text), QFontMetricsF(p.font()).horizontalAdvance(text))
                        << text.toStdString();
                }
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// «Открыть папку с журналом» where the desktop has nothing that opens folders: a dialog names the
// folder, as plain text a parent can select and copy; where the folder opens, no dialog.
TEST(ParentsWindow, ShowsTheFolderWhereNothingOpensIt) {
    QTemporaryDir base;
    const QString folder = base.filePath("<b>Маша</b> 100%1");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens ? "opens" : "nothing opens it");
        ParentsWindow window(new ProgressWindow({}, sampleToday),
                             new SettingsPage(base.filePath("settings.ini").toStdString()), folder);
        QUrl asked;
        window.setFolderOpener([&](const QUrl& url) {
            asked = url;
            return opens;
        });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        Qt::TextInteractionFlags flags;
        bool shown = false;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = true;
                text = box->text();
                format = box->textFormat();
                flags = box->textInteractionFlags();
                box->accept();
            }
        });
        window.openFolderButton()->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(asked, QUrl::fromLocalFile(folder));
        EXPECT_EQ(shown, !opens);
        if (!opens) {
            EXPECT_TRUE(text.endsWith("\n" + folder)) << text.toStdString();
            EXPECT_EQ(format, Qt::PlainText);
            EXPECT_TRUE(flags & Qt::TextSelectableByMouse);
        }
    }
}
