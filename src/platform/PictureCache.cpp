#include "platform/PictureCache.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace stolbik {

namespace {

constexpr char Magic[8] = {'S', 'T', 'L', 'B', 'P', 'I', 'X', '1'};
// Much larger than any picture at any display's scale; keeps a damaged header from asking for more.
constexpr qint64 MaxPixels = 64LL * 1024 * 1024;
constexpr quint64 PixelsSeed = 0x5354'4c42'5049'5831ULL;

struct Header {
    char magic[8];
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
    quint32 format;
    quint64 made;
    quint64 pixels; // checksum of the pixel rows
};
static_assert(sizeof(Header) == 40);

QString fileName(const QString& folder, std::string_view imageId) {
    return folder + QLatin1Char('/') + QString::fromUtf8(imageId.data(), qsizetype(imageId.size())) +
           QStringLiteral(".pixels");
}

quint64 pixelsSum(const QImage& image) {
    return pictureChecksum(image.constBits(), size_t(image.sizeInBytes()), PixelsSeed);
}

quint64 mixed(quint64 x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

quint64 pictureChecksum(const void* data, size_t size, quint64 seed) {
    // Four lanes of 64-bit words, each a running sum and a sum of the running sums (so that the
    // order of the words counts): two vector registers of two lanes each where there are some.
    const auto* bytes = static_cast<const unsigned char*>(data);
    alignas(16) quint64 a[4] = {seed, seed + 1, seed + 2, seed + 3};
    alignas(16) quint64 b[4] = {};
    size_t i = 0;
#ifdef __SSE2__
    __m128i a01 = _mm_load_si128(reinterpret_cast<const __m128i*>(a));
    __m128i a23 = _mm_load_si128(reinterpret_cast<const __m128i*>(a + 2));
    __m128i b01 = _mm_setzero_si128();
    __m128i b23 = _mm_setzero_si128();
    for (; i + 32 <= size; i += 32) {
        a01 = _mm_add_epi64(a01, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i)));
        a23 = _mm_add_epi64(a23, _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i + 16)));
        b01 = _mm_add_epi64(b01, a01);
        b23 = _mm_add_epi64(b23, a23);
    }
    _mm_store_si128(reinterpret_cast<__m128i*>(a), a01);
    _mm_store_si128(reinterpret_cast<__m128i*>(a + 2), a23);
    _mm_store_si128(reinterpret_cast<__m128i*>(b), b01);
    _mm_store_si128(reinterpret_cast<__m128i*>(b + 2), b23);
#else
    for (; i + 32 <= size; i += 32) {
        quint64 w[4];
        std::memcpy(w, bytes + i, sizeof w);
        for (int k = 0; k < 4; ++k) {
            a[k] += w[k];
            b[k] += a[k];
        }
    }
#endif
    unsigned char rest[32] = {};
    std::memcpy(rest, bytes + i, size - i);
    quint64 w[4];
    std::memcpy(w, rest, sizeof w);
    quint64 sum = mixed(size ^ seed);
    for (int k = 0; k < 4; ++k) sum = mixed(sum ^ mixed(a[k] + w[k]) ^ mixed(b[k] + a[k] + w[k] + k));
    return sum;
}

QString pictureCacheFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/stolbik/pictures");
}

QImage readCachedPicture(const QString& folder, std::string_view imageId, QSize size, quint64 made) {
    if (folder.isEmpty() || size.isEmpty() || qint64(size.width()) * size.height() > MaxPixels) return {};
    QFile file(fileName(folder, imageId));
    if (!file.open(QIODevice::ReadOnly)) return {};
    Header header{};
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)) return {};
    if (std::memcmp(header.magic, Magic, sizeof Magic) != 0 || header.made != made ||
        header.width != quint32(size.width()) || header.height != quint32(size.height()) ||
        header.format != quint32(QImage::Format_RGB32))
        return {};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull() || header.bytesPerLine != quint32(image.bytesPerLine()) ||
        file.size() != qint64(sizeof header) + image.sizeInBytes())
        return {};
    if (file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes()) return {};
    if (pixelsSum(image) != header.pixels) return {};
    return image;
}

bool writeCachedPicture(const QString& folder, std::string_view imageId, quint64 made, const QImage& picture) {
    if (folder.isEmpty() || picture.isNull()) return false;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    if (!QDir().mkpath(folder)) return false;
    Header header{};
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.bytesPerLine = quint32(image.bytesPerLine());
    header.format = quint32(QImage::Format_RGB32);
    header.made = made;
    header.pixels = pixelsSum(image);
    QSaveFile file(fileName(folder, imageId));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return file.commit();
}

} // namespace stolbik
