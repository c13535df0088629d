// Every word of the parents' window in the user's language: on an English desktop no Russian is left in
// any page (the progress of each player and operation, the settings with their problems and a change
// made meanwhile in the file, the folder's path, the class view), and on a Russian desktop the window
// speaks Russian, with Russian's own plural forms and dates. The names typed in the fixture are Latin,
// so any Cyrillic letter seen under English is the program's own word left untranslated.
#include "base/Language.h"
#include "JournalFiles.h"
#include "journal/JournalEntry.h"
#include "journal/JournalFile.h"
#include "journal/JournalReader.h"
#include "mistakes/Procedures.h"
#include "platform/WavReader.h"
#include "progress/Charts.h"
#include "progress/ChildSummary.h"
#include "progress/ClassView.h"
#include "progress/MistakeNotes.h"
#include "progress/ParentsWindow.h"
#include "progress/TextTable.h"
#include "progress/ProgressWindow.h"
#include "progress/RussianText.h"
#include "progress/SettingsPage.h"
#include "progress/TaskKinds.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace stolbik;
namespace chr = std::chrono;

namespace {

constexpr auto today = chr::local_days{chr::year{2026} / 12 / 16};

bool russianRun() {
    const char* language = std::getenv("STOLBIK_TEST_LANGUAGE");
    return language != nullptr && std::string(language) == "ru";
}

bool hasCyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

using stolbik::test::journal;
using stolbik::test::write;

// Every text a user can read on a window and what it holds, each with where it was found.
QStringList visibleTexts(const QWidget& top) {
    QStringList texts;
    const auto add = [&](const QObject* where, const QString& what, const QString& text) {
        if (!text.isEmpty()) texts << where->metaObject()->className() + QString(" ") + what + ": " + text;
    };
    QList<const QWidget*> widgets{&top};
    for (const QWidget* w : top.findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        add(w, "title", w->windowTitle());
        add(w, "tip", w->toolTip());
        add(w, "accessible name", w->accessibleName());
        if (const auto* l = qobject_cast<const QLabel*>(w)) add(w, "text", l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) add(w, "text", b->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) add(w, "title", g->title());
        if (const auto* e = qobject_cast<const QLineEdit*>(w)) add(w, "placeholder", e->placeholderText());
        if (const auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) {
                add(w, "tab", t->tabText(i));
                add(w, "tab tip", t->tabToolTip(i));
            }
        if (const auto* t = qobject_cast<const TextTable*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                add(w, "header", t->headerText(c));
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    add(w, "cell", t->text(r, c));
        }
        if (const auto* t = qobject_cast<const QTableWidget*>(w)) {
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem* h = t->horizontalHeaderItem(c)) add(w, "header", h->text());
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (const QTableWidgetItem* item = t->item(r, c)) {
                        add(w, "cell", item->text());
                        add(w, "cell tip", item->toolTip());
                    }
        }
    }
    return texts;
}

QStringList cyrillicOf(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts)
        if (hasCyrillic(text)) found << text;
    return found;
}

// A child who has played every operation, with named mistakes, wrong answers, a division with a
// remainder and help; a second player on addition; names in Latin letters; a settings file with a
// bad line; a school's file that gives a value.
struct ChildFolder : ::testing::Test {
    QTemporaryDir root;
    QString classFolder() const { return root.filePath("class"); }
    QString folder() const { return root.filePath("class/sasha"); }

    void SetUp() override {
        ASSERT_TRUE(QDir(root.path()).mkpath("class/sasha"));
        ASSERT_TRUE(QDir(root.path()).mkpath("class/idle"));
        ASSERT_TRUE(QDir(root.path()).mkpath("school/stolbik"));
        write(folder() + "/settings.ini", "[Players]\nA=Sasha\nE=Pat\n[Sound]\nVolume=1e99\n");
        write(root.filePath("school/stolbik/settings.ini"), "[Operations]\nMultiplication=true\n");
        qputenv("XDG_CONFIG_DIRS", root.filePath("school").toUtf8());
        write(folder() + "/journal.csv", journal({
                                             "2026-10-01 10:00:00;A;-;2;63 - 29;34;1;0;30;2;2;46",
                                             "2026-10-01 10:01:00;A;-;2;52 - 18;34;1;0;30;2;4;46",
                                             "2026-10-08 10:02:00;A;-;2;41 - 17;24;1;1;31;2;6;36",
                                             "2026-12-16 10:03:00;A;-;2;41 - 17;24;0;0;20;2;8;",
                                             "2025-12-01 10:00:00;A;+;5;456 + 789;1245;0;0;40;3;11;",
                                             "2026-12-15 10:00:00;A;+;1;2 + 3;5;2;0;12;1;12;",
                                             "2026-12-01 10:00:00;A;×;1;47 × 36;1692;1;0;60;1;13;423",
                                             "2026-12-02 10:00:00;A;×;1;52 × 43;2236;1;0;60;1;14;364",
                                             "2026-12-03 10:00:00;A;×;1;63 × 21;1323;1;0;60;1;15;189",
                                             "2026-12-04 10:00:00;A;:;1;59 : 4;14 ост. 3;1;1;60;1;16;13ост.7",
                                             "2026-12-05 10:00:00;A;:;1;47 : 3;15 ост. 2;1;0;60;1;17;14ост.5",
                                             "2026-12-06 10:00:00;A;:;1;38 : 5;7 ост. 3;1;0;60;1;18;6ост.8",
                                             "2026-12-16 11:00:00;E;+;1;2 + 2;4;0;0;5;1;1;",
                                         }));
    }
};

TEST_F(ChildFolder, EveryPageOfTheParentsWindowSpeaksTheDesktopsLanguage) {
    ParentsWindow window(new ProgressWindow(readJournal(folder().toStdString()), today),
                         new SettingsPage((folder() + "/settings.ini").toStdString(), schoolSettingsPaths()),
                         folder());
    window.resize(1200, 860);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList texts = visibleTexts(window);

    // Every player and every operation of each.
    auto* players = window.findChild<QTabBar*>("players");
    auto* operations = window.findChild<QTabBar*>("operations");
    ASSERT_NE(players, nullptr);
    int pages = 0;
    for (int p = 0; p < players->count(); ++p) {
        if (!players->isTabVisible(p)) continue;
        players->setCurrentIndex(p);
        for (int o = 0; o < operations->count(); ++o) {
            if (!operations->isTabVisible(o)) continue;
            operations->setCurrentIndex(o);
            QCoreApplication::processEvents();
            texts << visibleTexts(window);
            ++pages;
        }
    }
    EXPECT_EQ(pages, 4 + 2) << "player A's four operations, and player E's subtraction and addition";
    ASSERT_NE(window.findChild<QWidget*>("mistakes"), nullptr);

    // The settings, with the file's bad line, the school's mark and a change made meanwhile in the file.
    window.pages()->setCurrentIndex(1);
    QCoreApplication::processEvents();
    auto* nameA = window.settings()->findChild<QLineEdit*>();
    ASSERT_NE(nameA, nullptr);
    nameA->setText("Alex");
    write(folder() + "/settings.ini", "[Players]\nA=Sam\nE=Pat\n");
    EXPECT_FALSE(window.settings()->save());
    texts << visibleTexts(window);

    // The folder's path, where nothing opens folders.
    window.setFolderOpener([](const QUrl&) { return false; });
    QString folderBox;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            folderBox = box->text() + "\n" + box->windowTitle();
            for (QAbstractButton* b : box->buttons())
                folderBox += "\n" + b->text();
            box->accept();
        }
    });
    window.openFolderButton()->click();
    EXPECT_FALSE(folderBox.isEmpty());
    texts << folderBox;

    // The class view: this child and one who has not played.
    ClassView view(classFolder(), today);
    view.show();
    texts << visibleTexts(view);

    if (russianRun()) {
        EXPECT_TRUE(window.windowTitle().startsWith(QString::fromUtf8("Успехи и настройки — ")))
            << window.windowTitle().toStdString();
        EXPECT_EQ(window.pages()->tabText(1), QString::fromUtf8("Настройки"));
        EXPECT_EQ(view.table()->horizontalHeaderItem(ClassView::Child)->text().toStdString(), "Ребёнок");
        EXPECT_TRUE(texts.join("\n").contains(QString::fromUtf8("Какие ошибки повторяются")));
        EXPECT_TRUE(
            texts.join("\n").contains(QString::fromUtf8("здесь должно быть целое число от 0 до 100")));
    } else {
        const QStringList russian = cyrillicOf(texts);
        EXPECT_TRUE(russian.isEmpty()) << "Russian left on an English desktop:\n"
                                       << russian.join("\n").toStdString();
        EXPECT_TRUE(window.windowTitle().startsWith("Progress and settings — "))
            << window.windowTitle().toStdString();
        EXPECT_EQ(view.table()->horizontalHeaderItem(ClassView::Child)->text().toStdString(), "Child");
    }
}

// The counts, dates and times the window writes, in each language: Russian keeps its three forms.
TEST(Words, CountsDatesAndTimesInTheDesktopsLanguage) {
    const chr::local_days day{chr::year{2026} / 12 / 6};
    const auto when = chr::local_seconds{day} + chr::hours{9} + chr::minutes{5};
    const struct {
        QString shown, russian, english;
    } cases[] = {
        {tasksCount(1), "1 пример", "1 task"},
        {tasksCount(2), "2 примера", "2 tasks"},
        {tasksCount(5), "5 примеров", "5 tasks"},
        {tasksCount(11), "11 примеров", "11 tasks"},
        {tasksCount(21), "21 пример", "21 tasks"},
        {tasksCount(0), "0 примеров", "0 tasks"},
        {usualSeconds(22), "22 секунды", "22 seconds"},
        {usualSeconds(1), "1 секунда", "1 second"},
        {seconds(13.5), "13,5\u00a0с", "13.5\u00a0s"},
        {dateText(day), "6 декабря 2026", "December 6, 2026"},
        {dateText(chr::local_days{chr::year{2026} / 5 / 1}), "1 мая 2026", "May 1, 2026"},
        {dateTimeText(when), "06.12.2026 09:05", "Dec 6, 2026 09:05"},
        {dateTimeText(when, true), "06.12 09:05", "Dec 6 09:05"},
        {dayMonth(day), "6.12", "Dec 6"},
        {monthShort(5), "май", "May"},
        {withRemainderMark("23ост.5"), "23ост.5", "23 R 5"},
        {withRemainderMark("23 ост. 5"), "23 ост. 5", "23 R 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown.toStdString(), (russianRun() ? c.russian : c.english).toStdString());
}

// The words the charts paint and the tables of the parts without Qt: every operation, kind of task and
// wrong procedure, and a level as its button says it.
TEST(Words, TheChartsAndTheOperationsKindsAndProceduresInTheDesktopsLanguage) {
    QStringList shown;
    for (const OperationInfo& o : progressOperations())
        shown << QCoreApplication::translate("Operations", o.name);
    for (char operation : {'+', '-'})
        for (TaskKind kind : kindsOf(operation))
            shown << QCoreApplication::translate("TaskKinds", kindName(kind));
    for (const ProcedureInfo& p : allProcedures()) {
        shown << QCoreApplication::translate("Procedures", p.description.data());
        shown << QCoreApplication::translate("Mistakes", describe(p.procedure).c_str());
    }
    for (const SettingRow& row : settingRows)
        shown << QCoreApplication::translate("Settings", row.label.data());
    const QString level = levelRows({LevelFigures{.level = 5}}, '+').front().label;
    if (russianRun()) {
        EXPECT_EQ(level.toStdString(), "Уровень 999");
        EXPECT_EQ(shown.front().toStdString(), "вычитание");
    } else {
        EXPECT_EQ(level.toStdString(), "Level 999");
        EXPECT_TRUE(cyrillicOf(shown).isEmpty()) << cyrillicOf(shown).join("\n").toStdString();
    }
}

// What the programs write on stderr, and the reasons inside: a damaged settings line, a folder the
// report cannot read, a task the journal could not keep, a sound file skipped.
TEST(Words, TheMessagesOnStderrInTheDesktopsLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LoadedSettings loaded;
    loaded.own = parseSettingsText("[Sound]\nVolume=1e99\n");
    QStringList said;
    for (const std::string& line : describeProblems(loaded, translatedText))
        said << QString::fromStdString(line);

    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    const std::string missing = dir.filePath("no-such-child").toStdString();
    std::FILE* out = std::tmpfile();
    EXPECT_EQ(writeReport(std::vector<std::string>{missing}, today, out, err, translatedText), 1);
    ASSERT_TRUE(QDir(dir.path()).mkdir("journal.csv")); // a folder where the journal should be
    JournalFile journal(dir.path().toStdString(), JournalFile::sizeLimitBytes, err, translatedText);
    journal.record(JournalEntry{});
    std::rewind(err);
    char buffer[4096] = {};
    said << QString::fromUtf8(buffer, qsizetype(std::fread(buffer, 1, sizeof buffer - 1, err)));
    std::fclose(err);
    std::fclose(out);

    std::string why;
    EXPECT_FALSE(parsePcmWav({'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '!', '!'}, why));
    said << QString::fromStdString(why);
    const QString all = said.join("\n");
    if (russianRun()) {
        for (const char* russian : {"здесь должно быть целое число от 0 до 100", "папки нет",
                                    "пример не записан", "это не файл WAV"})
            EXPECT_TRUE(all.contains(QString::fromUtf8(russian))) << all.toStdString();
    } else {
        EXPECT_TRUE(cyrillicOf(said).isEmpty()) << all.toStdString();
        for (const char* english : {"this must be a whole number from 0 to 100", "the folder does not exist",
                                    "task not recorded", "not a WAV file"})
            EXPECT_TRUE(all.contains(english)) << all.toStdString();
    }
}

// No text of the translation file is left without its English.
TEST(Words, EveryTextHasItsEnglish) {
    QFile file(TRANSLATION_FILE);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString ts = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(ts.contains("type=\"unfinished\"")) << "a text marked unfinished";
    EXPECT_FALSE(ts.contains("<translation></translation>")) << "a text without its English";
    EXPECT_FALSE(ts.contains("<numerusform></numerusform>")) << "a count without its English";
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    useTranslations();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
