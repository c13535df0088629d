#pragma once
// Files for the parents' window's tests: a journal written from its lines, as the game writes it.
#include "journal/JournalEntry.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

namespace stolbik::test {

inline void write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A journal's whole text: the byte order mark, the header row and the given lines.
inline QByteArray journal(const QList<QByteArray>& lines) {
    QByteArray text = QByteArray(byteOrderMark.data(), qsizetype(byteOrderMark.size())) +
                      QByteArray(journalHeader.data(), qsizetype(journalHeader.size())) + "\n";
    for (const QByteArray& line : lines)
        text += line + "\n";
    return text;
}

} // namespace stolbik::test
