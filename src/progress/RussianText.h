#pragma once

#include <QString>

#include <chrono>

namespace stolbik {

// The parents' window's words and numbers in the user's language: Russian as written here, any other
// language from the translation (translations/stolbik_en.ts, context "Words").

// The form of a Russian noun after n: plural(1, "пример", "примера", "примеров") is "пример", 3
// "примера", 11 "примеров".
QString plural(long long n, const char* one, const char* few, const char* many);
// n with its noun. forms are Russian's three, "%n пример|%n примера|%n примеров", marked for the
// translation with QT_TRANSLATE_N_NOOP("Words", ...): Russian picks its form by plural(), a translation
// by its own rule ("1 task", "2 tasks").
QString counted(long long n, const char* forms);
QString tasksCount(long long n);
// A division's answer as the game writes it ("23 ост. 5", or "23ост.5" in the journal) with the
// remainder's mark in the user's language ("23 R 5"); the Russian stays as it is.
QString
withRemainderMark(const QString& answer); // "1 пример", "3 примера", "25 примеров"; "1 task", "25 tasks"
// "86 %" for 12 of 14: rounded, but never 100 % short of all nor 0 % above none.
QString percent(int count, int total);
QString secondsUnit();                         // "с", "s"
QString seconds(double value);                 // "14 с", "13,5 с"; "13.5 s"
QString usualSeconds(double value);            // "14 секунд", "22 секунды": whole, at least 1
QString monthShort(unsigned month);            // "янв" ... "дек"; "Jan" ... "Dec"
QString dateText(std::chrono::local_days day); // "16 декабря 2026"; "December 16, 2026"
QString dayMonth(std::chrono::local_days day); // "16.12"; "Dec 16"
// "16.12.2026 10:15", or "16.12 10:15" without the year; "Dec 16, 2026 10:15", "Dec 16 10:15"
QString dateTimeText(std::chrono::local_seconds when, bool withoutYear = false);

} // namespace stolbik
