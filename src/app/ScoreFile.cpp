#include "app/ScoreFile.h"

#include <QFile>
#include <QSaveFile>

#include <limits>

namespace stolbik {

namespace {

constexpr int MaxTokenLength = 32;

ScoreToken parseToken(const std::string& token) {
    if (token.empty()) return {};
    std::size_t i = 0;
    const bool negative = token[0] == '-';
    if (token[0] == '+' || token[0] == '-') ++i;
    if (i == token.size()) return {0, false};
    std::int64_t magnitude = 0;
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9') return {0, false};
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) return {0, false};
    }
    if (!negative && magnitude == limit) return {0, false};
    return {static_cast<std::int32_t>(negative ? -magnitude : magnitude), true};
}

// Does the file hold something other than a number the program could read? Missing counts as no.
bool holdsUnreadableScore(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return !readScoreToken(file).valid;
}

QString quoted(const std::string& fileName) {
    return "\"" + QString::fromStdString(fileName) + "\"";
}

} // namespace

ScoreToken readScoreToken(QIODevice& in) {
    std::string token;
    char c = 0;
    bool found = false;
    while (!found && in.getChar(&c))
        found = static_cast<unsigned char>(c) > 32;
    if (!found) return {};
    token.push_back(c);
    while (token.size() < MaxTokenLength && in.getChar(&c) && static_cast<unsigned char>(c) > 32)
        token.push_back(c);
    return parseToken(token);
}

QString backupName(const QString& fileName) {
    QString name = fileName + ".bad";
    for (int n = 2; QFile::exists(name); ++n)
        name = fileName + "." + QString::number(n) + ".bad";
    return name;
}

std::int32_t FileScores::load(const std::string& fileName) {
    QFile file(QString::fromStdString(fileName));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return readScoreToken(file).value;
}

bool FileScores::save(const std::string& fileName, std::int32_t score, std::string& error) {
    const QString name = QString::fromStdString(fileName);
    if (holdsUnreadableScore(name)) {
        QFile old(name);
        const QString backup = backupName(name);
        if (!old.copy(backup)) {
            error = ("Не удалось сохранить результат: файл " + quoted(fileName) +
                     " не удалось сохранить как \"" + backup + "\" (" + old.errorString() + ").")
                        .toStdString();
            return false;
        }
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(score)) < 0 || !file.commit()) {
        error =
            ("Не удалось сохранить результат в файл " + quoted(fileName) + ": " + file.errorString() + ".")
                .toStdString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace stolbik
