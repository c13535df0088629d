#pragma once

#include <QString>

#include <chrono>

namespace stolbik {

// The progress window's words and numbers in Russian.

// The form of a noun after n: plural(1, "пример", "примера", "примеров") is "пример", 3 "примера", 11
// "примеров".
QString plural(long long n, const char* one, const char* few, const char* many);
QString tasksCount(long long n);               // "1 пример", "3 примера", "25 примеров"
QString percent(int count, int total);         // "85 %", rounded down so that 100 % means all
QString seconds(double value);                 // "14 с", "13,5 с"
QString monthShort(unsigned month);            // "янв" ... "дек"
QString dateText(std::chrono::local_days day); // "16 декабря 2026"
// "16.12.2026 10:15", or "16.12 10:15" without the year
QString dateTimeText(std::chrono::local_seconds when, bool withoutYear = false);

} // namespace stolbik
