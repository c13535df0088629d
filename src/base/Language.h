#pragma once
// The language of what the user reads outside the game's own screens: the parents' window, the
// command line's answers, the messages on stderr and the dialogs of start-up. The program's texts are
// written in Russian, its users' language; a Russian desktop reads them as written, with Qt's own
// texts (a field's right-click menu, the standard buttons) from Qt's Russian translation, and any
// other desktop reads the English translation (translations/stolbik_en.ts, built into the program).
// The game's screens keep their texts under every language.

#include <QString>
#include <QStringList>

#include <string>

namespace stolbik {

// Whether the desktop's languages (QLocale::uiLanguages(), most wanted first) ask for Russian: the
// first of them that is Russian or English decides; none of the two means English.
bool russianWanted(const QStringList& uiLanguages);

// Loads the texts for the system's languages once; after the application object exists, also hands
// them to it, so that tr() and Qt's own widgets use them. Call right after making the application.
void useTranslations();

// A text in the user's language, also before the application object exists (a message on stderr at
// start-up). Mark the source for lupdate: translated("ctx", QT_TRANSLATE_NOOP("ctx", "текст")).
QString translated(const char* context, const char* source);

// The Translator for the parts without Qt (base/UserText.h): a marked text in the user's language,
// UTF-8. With the application object, as QCoreApplication::translate gives it; before, as translated.
std::string translatedText(const char* context, const char* russian);

} // namespace stolbik
