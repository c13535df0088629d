#include "progress/RussianText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace stolbik {

namespace chr = std::chrono;

QString plural(long long n, const char* one, const char* few, const char* many) {
    const long long tens = std::llabs(n) % 100, units = std::llabs(n) % 10;
    if (tens >= 11 && tens <= 14) return QString::fromUtf8(many);
    if (units == 1) return QString::fromUtf8(one);
    if (units >= 2 && units <= 4) return QString::fromUtf8(few);
    return QString::fromUtf8(many);
}

QString tasksCount(long long n) {
    return QString::number(n) + " " + plural(n, "пример", "примера", "примеров");
}

QString percent(int count, int total) {
    if (total <= 0) return "—";
    long long rounded = std::llround(double(count) * 100 / total);
    // 100 % and 0 % keep meaning all and none.
    if (count < total) rounded = std::min(rounded, 99LL);
    if (count > 0) rounded = std::max(rounded, 1LL);
    return QString::number(rounded) + "\u00a0%";
}

QString seconds(double value) {
    const double tenths = std::round(value * 10) / 10;
    QString text =
        tenths == std::floor(tenths) ? QString::number(qint64(tenths)) : QString::number(tenths, 'f', 1);
    return text.replace('.', ',') + "\u00a0с";
}

QString monthShort(unsigned month) {
    static const std::array<const char*, 12> names{"янв", "фев", "мар", "апр", "май", "июн",
                                                   "июл", "авг", "сен", "окт", "ноя", "дек"};
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

QString dateText(chr::local_days day) {
    static const std::array<const char*, 12> names{"января",   "февраля", "марта",  "апреля",
                                                   "мая",      "июня",    "июля",   "августа",
                                                   "сентября", "октября", "ноября", "декабря"};
    const chr::year_month_day d{day};
    return QString("%1 %2 %3")
        .arg(unsigned(d.day()))
        .arg(QString::fromUtf8(names[unsigned(d.month()) - 1]))
        .arg(int(d.year()));
}

QString dateTimeText(chr::local_seconds when, bool withoutYear) {
    const auto day = chr::floor<chr::days>(when);
    const chr::year_month_day d{day};
    const chr::hh_mm_ss t{when - day};
    return QString("%1.%2%3 %4:%5")
        .arg(unsigned(d.day()), 2, 10, QChar('0'))
        .arg(unsigned(d.month()), 2, 10, QChar('0'))
        .arg(withoutYear ? QString() : "." + QString::number(int(d.year())))
        .arg(int(t.hours().count()), 2, 10, QChar('0'))
        .arg(int(t.minutes().count()), 2, 10, QChar('0'));
}

} // namespace stolbik

namespace stolbik {

QString usualSeconds(double value) {
    const long long whole = std::max(1LL, std::llround(value));
    return QString("%1 %2").arg(whole).arg(plural(whole, "секунда", "секунды", "секунд"));
}

} // namespace stolbik
