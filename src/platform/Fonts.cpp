/*
 * Turns the controls' font descriptions into Qt fonts and measures lines, texts and labels with
 * them. loadFonts leaves the family name of the first face it registers in a shared static, and
 * qtFont builds on that name. The measuring functions go through qtFont, so loadFonts has to run
 * before them, or they measure the default face.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace stolbik {

namespace {

constexpr const char* FontFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                     "/usr/share/wine/fonts/tahomabd.ttf"};

QString& family() {
    static QString name;
    return name;
}

// The OS/2 table holds usWinAscent at byte 74 and usWinDescent at byte 76, big-endian.
std::pair<int, int> winMetrics(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    // Byte 77 is the last one read, hence 78. The -1 tells lineMetrics to fall back on Qt's
    // metrics.
    if (os2.size() < 78 || raw.unitsPerEm() <= 0) return {-1, -1};
    auto u16 = [&os2](int at) {
        return (static_cast<unsigned char>(os2[at]) << 8) | static_cast<unsigned char>(os2[at + 1]);
    };
    // Font units to pixels: 2000 units of a 2048-unit em at 64 px give 62.5, rounded to 63.
    const double scale = font.pixelSize() / raw.unitsPerEm();
    return {static_cast<int>(std::lround(u16(74) * scale)), static_cast<int>(std::lround(u16(76) * scale))};
}

} // namespace

bool loadFonts() {
    // A static's initialiser runs once, so later calls return the first result, failure included.
    static const bool loaded = [] {
        bool all = true;
        for (const char* file : FontFiles) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
            // One missing file makes the result false, yet a face that did load still supplies the
            // family.
            if (families.isEmpty())
                all = false;
            else if (family().isEmpty())
                family() = families.first();
        }
        return all;
    }();
    return loaded;
}

QFont qtFont(const Font& font) {
    QFont f = family().isEmpty() ? QFont() : QFont(family());
    if (family().isEmpty()) f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(font.pixelSize);
    f.setBold(font.bold);
    return f;
}

QFont qtFont(const Font& font, double scale) {
    // 27 px at scale 1.5 is 40.5, rounded to 41. The floor of 1 is there because Qt rejects a
    // pixel size of 0.
    return qtFont(Font{std::max(1, int(std::lround(font.pixelSize * scale))), font.bold});
}

LineMetrics lineMetrics(const Font& font) {
    // Entries stay for the whole run, so a size measured before loadFonts would keep the default
    // face's metrics.
    static std::map<std::pair<int, bool>, LineMetrics> cache;
    const auto key = std::make_pair(font.pixelSize, font.bold);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const QFont f = qtFont(font);
    auto [ascent, descent] = winMetrics(f);
    if (ascent < 0) { // no OS/2 table: the face's own metrics are the best there is
        const QFontMetrics m(f);
        ascent = m.ascent();
        descent = m.descent();
    }
    return cache[key] = LineMetrics{ascent, descent};
}

int textWidth(const Font& font, const QString& text) {
    return QFontMetrics(qtFont(font)).horizontalAdvance(text);
}

QRect labelRect(const Control& label) {
    const Rect& r = label.rect;
    if (!label.autoSize) return {r.left, r.top, r.width, r.height};
    return {r.left, r.top, textWidth(label.font, QString::fromStdString(label.text)),
            lineMetrics(label.font).height()};
}

} // namespace stolbik
