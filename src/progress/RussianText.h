#pragma once

#include <QString>

#include <chrono>

namespace stolbik {

// The progress window's words and numbers in Russian.

// The form of a noun after n: plural(1, "пример", "примера", "примеров") is "пример", 3 "примера", 11
// "примеров".
QString plural(long long n, const char* one, const char* few, const char* many);
QString tasksCount(long long n); // "1 пример", "3 примера", "25 примеров"
// "86 %" for 12 of 14: rounded, but never 100 % short of all nor 0 % above none.
QString percent(int count, int total);
QString seconds(double value);                 // "14 с", "13,5 с"
QString usualSeconds(double value);            // "14 секунд", "22 секунды": whole, at least 1
QString monthShort(unsigned month);            // "янв" ... "дек"
QString dateText(std::chrono::local_days day); // "16 декабря 2026"
// "16.12.2026 10:15", or "16.12 10:15" without the year
QString dateTimeText(std::chrono::local_seconds when, bool withoutYear = false);

} // namespace stolbik
