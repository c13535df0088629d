// Which language the desktop asks for, and that the chosen one reaches the program's own texts and
// Qt's (a text field's right-click menu), before and after the application object exists.
#include "base/Language.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

TEST(LanguageChoice, FirstRussianOrEnglishLanguageDecides) {
    const struct {
        QStringList languages;
        bool russian;
    } cases[] = {
        {{"ru-RU"}, true},
        {{"ru"}, true},
        {{"ru_UA"}, true},
        {{"RU-ru"}, true},
        {{"en-US"}, false},
        {{"en-US", "ru-RU"}, false},
        {{"de-DE", "ru-RU", "en-US"}, true}, // no German texts: the next language the program has
        {{"de-DE"}, false},                  // none of the two: English
        {{"C"}, false},
        {{}, false},
        {{"rue"}, false}, // Rusyn, not Russian
    };
    for (const auto& c : cases)
        EXPECT_EQ(stolbik::russianWanted(c.languages), c.russian) << c.languages.join(':').toStdString();
}

// The language the run was started for (its environment sets LANGUAGE to match).
bool russianRun() {
    const char* language = std::getenv("STOLBIK_TEST_LANGUAGE");
    return language != nullptr && std::string(language) == "ru";
}

const char* const windowMessage =
    QT_TRANSLATE_NOOP("Messages", "Программа уже запущена в этой папке.\nПапка: %1");

TEST(Texts, ProgramTextsBeforeAndAfterTheApplication) {
    // Before the application object: a message at start-up, before Qt has found a display.
    const QString before = stolbik::translated("Messages", windowMessage);
    int argc = 1;
    char name[] = "language_test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    stolbik::useTranslations();
    const QString after = QCoreApplication::translate("Messages", windowMessage);
    const QString want = russianRun()
                             ? QString::fromUtf8(windowMessage)
                             : QStringLiteral("The program is already running in this folder.\nFolder: %1");
    EXPECT_EQ(before, want);
    EXPECT_EQ(after, want);

    // Qt's own texts: a text field's right-click menu.
    QLineEdit field(QStringLiteral("Маша"));
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    ASSERT_FALSE(texts.isEmpty());
    if (russianRun()) {
        for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
            for (const QString& text : texts)
                EXPECT_FALSE(text.startsWith(english)) << "English in the menu: " << text.toStdString();
        EXPECT_TRUE(texts.first().contains(QStringLiteral("Отменить"))) << texts.join(", ").toStdString();
    } else {
        EXPECT_TRUE(texts.first().startsWith(QStringLiteral("&Undo"))) << texts.join(", ").toStdString();
    }
}

} // namespace
