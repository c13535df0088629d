/*
 * Turns counts, shares, durations and dates into the short texts shown to the reader. The source
 * strings are Russian and looked up in the "Words" translation context at each call, so without a
 * translation the Russian text itself appears. Counted phrases go through one function that takes
 * a translation's own plural form or else picks among three Russian ones; dates put their parts
 * into a translatable pattern, which may reorder or drop them. The functions keep no changing
 * state between calls, so they can be called in any order.
 */
#include "progress/RussianText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace stolbik {

namespace chr = std::chrono;

namespace {

// The source must also be marked with QT_TRANSLATE_NOOP where it is written, since a string passed
// through a variable is not found by Qt's extraction.
QString words(const char* source, const char* disambiguation = nullptr) {
    return QCoreApplication::translate("Words", source, disambiguation);
}

// The pattern with %1 ... %9 replaced by values, in one pass: a value's own "%" stays as it is, and a
// placeholder that the pattern leaves out is simply not used.
QString filled(const QString& pattern, std::initializer_list<QString> values) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // The digit after position i as an index into values: "%1" gives 0. The last character has
        // no successor and gets -1, so a closing "%" is copied as it is. Only one digit is read:
        // "%10" is the first value followed by "0".
        const qsizetype k = i + 1 < pattern.size() ? pattern[i + 1].unicode() - '1' : -1;
        if (pattern[i] == '%' && k >= 0 && k < qsizetype(values.size())) {
            out += values.begin()[k];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace

// The last two digits are tested before the last one, because 11 to 14 take the third form
// whatever they end in: 21 takes one, 22 few, 25 many, but 112 many. The sign plays no part.
QString plural(long long n, const char* one, const char* few, const char* many) {
    const long long tens = std::llabs(n) % 100, units = std::llabs(n) % 10;
    if (tens >= 11 && tens <= 14) return QString::fromUtf8(many);
    if (units == 1) return QString::fromUtf8(one);
    if (units >= 2 && units <= 4) return QString::fromUtf8(few);
    return QString::fromUtf8(many);
}

QString counted(long long n, const char* forms) {
    // translate() takes the count as an int, so a larger value is clamped first; the number shown
    // is then the clamped one too.
    const int m = int(std::clamp<long long>(n, -2000000000, 2000000000));
    const QString number = QString::number(m);
    const QString source = QString::fromUtf8(forms);
    // Untranslated, Qt gives the source back with %n filled in; a translation has chosen its own form.
    const QString translated = QCoreApplication::translate("Words", forms, nullptr, m);
    if (translated != QString(source).replace("%n", number)) return translated;
    const QStringList russian = source.split('|');
    // A form left out falls back to the first. The byte arrays are named so that the pointers
    // given to plural() stay valid during the call.
    const QByteArray one = russian.value(0).toUtf8(), few = russian.value(1, russian.value(0)).toUtf8(),
                     many = russian.value(2, russian.value(0)).toUtf8();
    return plural(m, one.constData(), few.constData(), many.constData()).replace("%n", number);
}

QString tasksCount(long long n) {
    return counted(n, QT_TRANSLATE_N_NOOP("Words", "%n пример|%n примера|%n примеров"));
}

QString withRemainderMark(const QString& answer) {
    static const QString russian = QString::fromUtf8("ост.");
    const QString mark = QCoreApplication::translate(
        "Words", "ост.", "the remainder's mark, as in 23 ост. 5 (23 remainder 5)");
    if (mark == russian || !answer.contains(russian)) return answer;
    QString shown = answer;
    // Spaces around the mark are taken in with it and one is put back on each side, so the spacing
    // comes out the same however the answer was written. Escaping keeps the mark's dot from
    // matching any character.
    return shown.replace(QRegularExpression(QString("\\s*") + QRegularExpression::escape(russian) + "\\s*"),
                         " " + mark + " ");
}

QString percent(int count, int total) {
    if (total <= 0) return "—";
    // 199 of 200 is 99.5, which rounds to 100 and is then held at 99; 1 of 300 rounds to 0 and is
    // raised to 1.
    long long rounded = std::llround(double(count) * 100 / total);
    // 100 % and 0 % keep meaning all and none.
    if (count < total) rounded = std::min(rounded, 99LL);
    if (count > 0) rounded = std::max(rounded, 1LL);
    return QString::number(rounded) + "\u00a0%";
}

QString secondsUnit() {
    return QCoreApplication::translate("Words", "с", "seconds, after a number");
}

QString seconds(double value) {
    // Rounding comes before the test for a whole number, so 2.96 becomes 3.0 and is shown as "3",
    // while 7.46 is shown as "7,5".
    const double tenths = std::round(value * 10) / 10;
    QString text =
        tenths == std::floor(tenths) ? QString::number(qint64(tenths)) : QString::number(tenths, 'f', 1);
    return text.replace('.', QCoreApplication::translate("Words", ",", "the decimal mark")) + "\u00a0" +
           secondsUnit();
}

QString usualSeconds(double value) {
    // At least 1, so 0.3 gives one second and not none.
    const long long whole = std::max(1LL, std::llround(value));
    return counted(whole, QT_TRANSLATE_N_NOOP("Words", "%n секунда|%n секунды|%n секунд"));
}

QString monthShort(unsigned month) {
    // Holds the source texts, not their translations, so a change of language shows at the next
    // call.
    static const std::array<const char*, 12> names{
        QT_TRANSLATE_NOOP("Words", "янв"), QT_TRANSLATE_NOOP("Words", "фев"),
        QT_TRANSLATE_NOOP("Words", "мар"), QT_TRANSLATE_NOOP("Words", "апр"),
        QT_TRANSLATE_NOOP("Words", "май"), QT_TRANSLATE_NOOP("Words", "июн"),
        QT_TRANSLATE_NOOP("Words", "июл"), QT_TRANSLATE_NOOP("Words", "авг"),
        QT_TRANSLATE_NOOP("Words", "сен"), QT_TRANSLATE_NOOP("Words", "окт"),
        QT_TRANSLATE_NOOP("Words", "ноя"), QT_TRANSLATE_NOOP("Words", "дек")};
    return month >= 1 && month <= 12 ? words(names[month - 1]) : QString();
}

QString dateText(chr::local_days day) {
    // The month as it stands after the day's number.
    static const std::array<const char*, 12> names{
        QT_TRANSLATE_NOOP("Words", "января"),   QT_TRANSLATE_NOOP("Words", "февраля"),
        QT_TRANSLATE_NOOP("Words", "марта"),    QT_TRANSLATE_NOOP("Words", "апреля"),
        QT_TRANSLATE_NOOP("Words", "мая"),      QT_TRANSLATE_NOOP("Words", "июня"),
        QT_TRANSLATE_NOOP("Words", "июля"),     QT_TRANSLATE_NOOP("Words", "августа"),
        QT_TRANSLATE_NOOP("Words", "сентября"), QT_TRANSLATE_NOOP("Words", "октября"),
        QT_TRANSLATE_NOOP("Words", "ноября"),   QT_TRANSLATE_NOOP("Words", "декабря")};
    const chr::year_month_day d{day};
    return filled(
        QCoreApplication::translate("Words", "%1 %2 %3", "a date: the day, the month's name, the year"),
        {QString::number(unsigned(d.day())), words(names[unsigned(d.month()) - 1]),
         QString::number(int(d.year()))});
}

// The short month name is passed though the Russian pattern has no %3, so that a translation can
// use it: 5 March is "5.03" in Russian.
QString dayMonth(chr::local_days day) {
    const chr::year_month_day d{day};
    return filled(
        QCoreApplication::translate("Words", "%1.%2", "a day: the day, the month's number, its short name"),
        {QString::number(unsigned(d.day())), QString("%1").arg(unsigned(d.month()), 2, 10, QChar('0')),
         monthShort(unsigned(d.month()))});
}

QString dateTimeText(chr::local_seconds when, bool withoutYear) {
    // Rounds down, also for times before 1970, so the rest of the day taken below is never
    // negative and its hours stay within 0 to 23.
    const auto day = chr::floor<chr::days>(when);
    const chr::year_month_day d{day};
    const chr::hh_mm_ss t{when - day};
    const auto two = [](long long n) { return QString("%1").arg(n, 2, 10, QChar('0')); };
    const QString pattern =
        withoutYear
            ? QCoreApplication::translate("Words", "%1.%2 %5:%6",
                                          "a day and time this year: %1 the day (two digits), %2 the "
                                          "month's number, %3 its short name, %5 the hour, %6 the minute, "
                                          "%7 the day")
            : QCoreApplication::translate("Words", "%1.%2.%4 %5:%6",
                                          "a day and time: %1 the day (two digits), %2 the month's "
                                          "number, %3 its short name, %4 the year, %5 the hour, %6 the "
                                          "minute, %7 the day");
    // The order must match the numbers described to translators in both patterns; the year keeps
    // its place as %4 even when the pattern leaves it out.
    return filled(pattern, {two(unsigned(d.day())), two(unsigned(d.month())), monthShort(unsigned(d.month())),
                            QString::number(int(d.year())), two(t.hours().count()), two(t.minutes().count()),
                            QString::number(unsigned(d.day()))});
}

} // namespace stolbik
