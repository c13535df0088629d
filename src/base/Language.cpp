/*
 * Chooses between the Russian source texts and their English translation, once per process. The
 * first call of translations() reads the system's languages and loads one translator: Qt's Russian
 * texts, or the program's English ones. translated asks the program's translator directly, while
 * useTranslations installs what was loaded into the application for tr() and Qt's widgets.
 */
#include "base/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace stolbik {

namespace {

struct Translations {
    bool russian = false;
    QTranslator own; // the program's English texts
    QTranslator qt;  // Qt's Russian texts
    bool ownLoaded = false;
    bool qtLoaded = false;
    bool installed = false;
};

Translations& translations() {
    // Made once and never destroyed: a message may be translated while the program ends.
    static Translations* loaded = [] {
        auto* t = new Translations;
        t->russian = russianWanted(QLocale::system().uiLanguages());
        if (t->russian)
            t->qtLoaded = t->qt.load(QLocale(QLocale::Russian), "qtbase", "_",
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        else
            t->ownLoaded = t->own.load(":/i18n/stolbik_en.qm");
        return t;
    }();
    return *loaded;
}

} // namespace

bool russianWanted(const QStringList& uiLanguages) {
    // Only the part before "-" or "_" counts. With "de-DE", "ru-RU", "en-US", German is passed
    // over and Russian decides.
    for (const QString& language : uiLanguages) {
        const QString code =
            language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (code == QLatin1String("ru")) return true;
        if (code == QLatin1String("en")) return false;
    }
    return false;
}

void useTranslations() {
    Translations& t = translations();
    // A call before the application exists leaves installed false, so a later call can still do
    // the work; repeated calls change nothing.
    if (t.installed || QCoreApplication::instance() == nullptr) return;
    if (t.ownLoaded) QCoreApplication::installTranslator(&t.own);
    if (t.qtLoaded) QCoreApplication::installTranslator(&t.qt);
    t.installed = true;
}

QString translated(const char* context, const char* source) {
    Translations& t = translations();
    if (t.ownLoaded) {
        const QString text = t.own.translate(context, source);
        // An empty result means no translation was found, and the Russian source is shown instead.
        if (!text.isEmpty()) return text;
    }
    return QString::fromUtf8(source);
}

std::string translatedText(const char* context, const char* russian) {
    // The application searches only installed translators, so English appears on this path only
    // after useTranslations.
    const QString text = QCoreApplication::instance() != nullptr
                             ? QCoreApplication::translate(context, russian)
                             : translated(context, russian);
    return text.toStdString();
}

} // namespace stolbik
