/*
 * Checks the embedded pictures and the code that decodes, keeps and caches them. The JPEG files
 * are held against the catalogue for size, colour and coding, and the screens' controls against
 * the same catalogue. Both decoders are given damaged bytes and must return a null image. The disk
 * cache is tried alone in a temporary folder, then through the picture store with the user's cache
 * folder redirected, where the order of the calls decides whether memory, disk or the original
 * picture answers.
 */
#include "assets/Catalogue.h"
#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"
#include "platform/PictureCache.h"
#include "platform/PictureStore.h"
#include "platform/PngDecoder.h"
#include "screens/DelenLayout.h"
#include "screens/Layout.h"
#include "screens/ScreenList.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace stolbik;

namespace {

QString resourcePath(std::string_view id) {
    // The id is a view that need not end in a zero byte, so its length is passed along. "ImMin"
    // becomes ":/pictures/ImMin.jpg".
    return QStringLiteral(":/pictures/%1.jpg").arg(QString::fromUtf8(id.data(), id.size()));
}

QByteArray embedded(std::string_view id) {
    // Registering on each call lets a test run alone or in any order.
    pictures::registerPictures();
    QFile f(resourcePath(id));
    // A picture that cannot be opened comes back as empty bytes, which the callers that depend on
    // it check for.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The frame marker as written in the file, read without libjpeg: 0xC0 baseline, 0xC2 progressive.
int frameMarker(const QByteArray& jpeg) {
    int i = 2; // after SOI
    // Four bytes are needed at each step: two for the marker and two for the segment's length.
    while (i + 4 <= jpeg.size()) {
        if (static_cast<unsigned char>(jpeg[i]) != 0xFF) return -1;
        const int marker = static_cast<unsigned char>(jpeg[i + 1]);
        // C4, C8 and CC lie in the same range but do not start a frame, so they are passed over
        // like other segments.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        const int length =
            (static_cast<unsigned char>(jpeg[i + 2]) << 8) | static_cast<unsigned char>(jpeg[i + 3]);
        // The length is stored high byte first and counts its own two bytes but not the marker's
        // two. A segment at 2 with length 16 is thus followed by one at 20.
        i += 2 + length;
    }
    return -1;
}

// A picture with every pixel different, as a made picture is.
QImage gradient(QSize size) {
    // This format takes four bytes a pixel, so rows have no padding: a row of 40 pixels is 160
    // bytes. The damage done to cached files further down relies on that.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 7, y * 13, (x + y) * 3));
    return image;
}

// A missing file and an empty one look the same here, so a test that needs the bytes asserts that
// there are some.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void replace(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed ASSERT leaves only this function, and the calling test goes on. It also requires
    // the function to return void.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is closed as the function returns, so the bytes are written out before the caller
    // reads the path.
    f.write(bytes);
}

// The user's cache folder pointed elsewhere for one test.
class CacheHome {
  public:
    // The old value is saved in the initialiser list, which runs before the body overwrites the
    // variable.
    explicit CacheHome(const QString& path) : old_(qgetenv("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", path.toLocal8Bit());
    }
    // Runs also when an ASSERT leaves the test early, so later tests do not inherit the redirected
    // folder.
    ~CacheHome() { qputenv("XDG_CACHE_HOME", old_); }

  private:
    QByteArray old_;
};

} // namespace

TEST(PictureCatalogue, HasFiftyNineDistinctIdsAndExactlyTheThreeProgressiveOnes) {
    std::set<std::string_view> ids;
    std::set<std::string_view> progressive;
    for (const auto& row : pictures::catalogue()) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_GT(row.width, 0);
        EXPECT_GT(row.height, 0);
        if (row.progressive) progressive.insert(row.id);
        // find must return the row of the catalogue itself, not a copy.
        EXPECT_EQ(pictures::find(row.id), &row);
    }
    EXPECT_EQ(ids.size(), 59u);
    EXPECT_EQ(progressive, (std::set<std::string_view>{"Rub5Sum", "ImDwn", "ImT"}));
    // "Rub5" is only the beginning of "Rub5Sum", so a lookup by prefix would fail here.
    EXPECT_EQ(pictures::find("Rub5"), nullptr);
}

TEST(EmbeddedPictures, EveryOneDecodesAtItsSizeInFullColourWithItsCoding) {
    for (const auto& row : pictures::catalogue()) {
        SCOPED_TRACE(std::string(row.id));
        const QByteArray bytes = embedded(row.id);
        ASSERT_FALSE(bytes.isEmpty()) << "not embedded";
        // The coding is checked twice: here from the bytes of the file, and below from what the
        // decoder reports. A wrong catalogue row and a wrong decoder can so be told apart.
        EXPECT_EQ(frameMarker(bytes), row.progressive ? 0xC2 : 0xC0);

        const DecodedJpeg d = decodeJpeg(bytes);
        ASSERT_TRUE(d.ok()) << d.error.toStdString();
        EXPECT_EQ(d.info.width, row.width);
        EXPECT_EQ(d.info.height, row.height);
        EXPECT_EQ(d.info.components, 3);
        EXPECT_TRUE(d.info.fullChroma);
        EXPECT_EQ(d.info.progressive, row.progressive);
        EXPECT_EQ(d.image.size(), QSize(row.width, row.height));
    }
}

TEST(EmbeddedPictures, EveryOneHasATwiceSizeTwinCodedAlike) {
    pictures::registerPictures();
    for (const auto& row : pictures::catalogue()) {
        SCOPED_TRACE(std::string(row.id));
        QFile f(QStringLiteral(":/pictures/%1@2x.jpg").arg(QString::fromUtf8(row.id.data(), row.id.size())));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "not embedded";
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(frameMarker(bytes), row.progressive ? 0xC2 : 0xC0);
        const DecodedJpeg d = decodeJpeg(bytes);
        ASSERT_TRUE(d.ok()) << d.error.toStdString();
        // The twin is exactly double in both directions, with no rounding allowed.
        EXPECT_EQ(d.image.size(), QSize(2 * row.width, 2 * row.height));
        EXPECT_TRUE(d.info.fullChroma);
    }
}

TEST(EmbeddedPictures, EveryPictureControlOfTheThreeScreensShowsACataloguedImage) {
    for (const ControlSet& screen : {layout::vych(), layout::sum(), layout::umn(), layout::delen()}) {
        for (const Control& c : screen.all()) {
            // Only picture controls have to name a catalogued image, so the others are skipped.
            if (c.kind != Kind::Picture) continue;
            const auto* row = pictures::find(c.image);
            ASSERT_NE(row, nullptr) << c.name << " shows " << c.image;
            // A pressed look stands in for its picture, so the two images must cover the same pixels.
            if (!c.pressedLook.empty()) {
                // pressedLook names another control of the same screen, so the image is found
                // through that control and not looked up directly.
                const auto* pressed = pictures::find(screen.at(c.pressedLook).image);
                ASSERT_NE(pressed, nullptr) << c.pressedLook;
                EXPECT_EQ(pressed->width, row->width) << c.name;
                EXPECT_EQ(pressed->height, row->height) << c.name;
            }
        }
    }
}

TEST(PictureStore, DecodesOnceAndKeepsThePicture) {
    const QImage& first = picture("ImKart");
    EXPECT_EQ(first.size(), QSize(633, 317));
    // The same address shows that the second call gave back the kept picture instead of decoding
    // an equal one.
    EXPECT_EQ(&picture("ImKart"), &first);
    // A yellow key digit on blue: the decoded colours are those drawn, not a grey placeholder.
    const QImage& key = picture("Ik1");
    const QColor corner = key.pixelColor(key.width() / 2, 8);
    // A grey pixel has equal blue and red and would fail this.
    EXPECT_GT(corner.blue(), corner.red());
}

TEST(PictureStore, AnUnknownPictureIsReportedByNameAndIsNull) {
    // The capture has to begin before the picture is asked for, or the message would be missed.
    testing::internal::CaptureStderr();
    const QImage& none = picture("NoSuchPicture");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(none.isNull());
    EXPECT_NE(err.find("NoSuchPicture"), std::string::npos) << err;
}

TEST(JpegDecoder, DamagedPicturesGiveAnErrorAndNoImage) {
    const QByteArray good = embedded("ImSunduk");
    const QByteArray progressive = embedded("Rub5Sum");
    ASSERT_FALSE(good.isEmpty());
    QByteArray scribbled = good;
    // In scan data a byte of 0xFF announces a marker unless a zero follows it, so a run of them
    // cannot pass as picture data.
    for (int i = scribbled.size() / 2; i < scribbled.size() / 2 + 64; ++i)
        scribbled[i] = static_cast<char>(0xFF);
    QByteArray hugeFrame = good;
    // This looks for a baseline frame header, so the picture damaged here must not be one of the
    // progressive ones.
    const int sof = static_cast<int>(hugeFrame.indexOf("\xFF\xC0"));
    ASSERT_GT(sof, 0);
    // After the marker's two bytes come two of length and one of precision, so the height is at 5
    // and 6 and the width at 7 and 8. All ones make it 65535 by 65535.
    hugeFrame[sof + 5] = hugeFrame[sof + 6] = hugeFrame[sof + 7] = hugeFrame[sof + 8] =
        static_cast<char>(0xFF);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"not a JPEG", QByteArray("GIF89a, certainly not a JPEG file at all")},
        {"header only", good.left(300)},
        {"cut in half", good.left(good.size() / 2)},
        {"progressive cut in half", progressive.left(progressive.size() / 2)},
        {"end marker missing", good.left(good.size() - 2)},
        {"scribbled scan data", scribbled},
        {"absurd frame size", hugeFrame},
    };
    // Even the file that lacks only its two closing bytes must be refused whole: the decoder may
    // not hand out a partly decoded image.
    for (const auto& c : cases) {
        const DecodedJpeg d = decodeJpeg(c.bytes);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_TRUE(d.image.isNull()) << c.what;
    }
}

TEST(JpegDecoder, ADamagedFileIsReportedByNameAndGivesANullPicture) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("Broken.jpg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(embedded("ImZd").left(700));
    // Closing writes out what is still buffered, so the loader finds all 700 bytes.
    f.close();

    testing::internal::CaptureStderr();
    const QImage image = loadJpegPicture(path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(image.isNull());
    EXPECT_NE(err.find("Broken.jpg"), std::string::npos) << err;
}

// The window's icon is decoded without Qt's image reader: every drawing must come out as that reader
// gives it, transparent corners and half-covered edge pixels included.
TEST(PngDecoder, EveryIconDrawingDecodesAsQtsReaderDecodesIt) {
    pictures::registerPictures();
    const QStringList files = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.png")});
    // Without this an empty folder would let the test pass with nothing compared.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        QFile f(QStringLiteral(":/icons/") + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray bytes = f.readAll();
        // Qt's reader may choose another format for a drawing, so its result is brought to the one
        // the decoder is expected to give.
        const QImage expected = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
        const QImage decoded = decodePng(bytes);
        // A null image has another format, so a failed decoding stops here, with the file's name.
        ASSERT_EQ(decoded.format(), QImage::Format_ARGB32) << file.toStdString();
        EXPECT_EQ(decoded, expected) << file.toStdString();
    }
}

TEST(PngDecoder, DamagedDrawingsGiveNoImage) {
    pictures::registerPictures();
    QFile f(QStringLiteral(":/icons/stolbik-64.png"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    QByteArray scribbled = good;
    for (int i = scribbled.size() / 2; i < scribbled.size() / 2 + 64; ++i)
        scribbled[i] = static_cast<char>(0x5A);
    QByteArray hugeHeader = good; // the IHDR's width, bytes 16 to 19, made 2^31 - 1
    hugeHeader[16] = char(0x7F);
    hugeHeader[17] = hugeHeader[18] = hugeHeader[19] = char(0xFF);
    // The first 33 bytes are the signature of 8 and the header chunk of 25: length 4, type 4, data
    // 13 and checksum 4. No image data is left after them.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"not a PNG", QByteArray("GIF89a, certainly not a PNG file at all")},
        {"signature and header only", good.left(33)},
        {"cut in half", good.left(good.size() / 2)},
        {"scribbled image data", scribbled},
        {"absurd width", hugeHeader},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(decodePng(c.bytes).isNull()) << c.what;
}

TEST(PictureCache, GivesBackTheSamePixelsOnlyForTheirPictureSizeAndMaking) {
    const QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/pictures");
    const QImage made = gradient(QSize(37, 11));
    // The folder does not exist yet, so writing has to create it.
    ASSERT_TRUE(writeCachedPicture(folder, "ImMin", 42, made));
    const QImage read = readCachedPicture(folder, "ImMin", made.size(), 42);
    EXPECT_EQ(read, made);
    EXPECT_EQ(read.format(), QImage::Format_RGB32);
    // Each of the next three lines changes one part of the key, the size, the making or the name,
    // and each must miss.
    EXPECT_TRUE(readCachedPicture(folder, "ImMin", QSize(37, 12), 42).isNull()) << "another size";
    EXPECT_TRUE(readCachedPicture(folder, "ImMin", made.size(), 43).isNull()) << "another making";
    EXPECT_TRUE(readCachedPicture(folder, "ImSum", made.size(), 42).isNull()) << "another picture";
    EXPECT_TRUE(readCachedPicture(QString(), "ImMin", made.size(), 42).isNull()) << "no folder";
}

TEST(PictureCache, ADamagedFileIsNotReadAndIsReplacedWhenThePictureIsKeptAgain) {
    const QTemporaryDir dir;
    const QString folder = dir.path();
    const QString file = folder + QStringLiteral("/ImZd.pixels");
    const QImage made = gradient(QSize(40, 9));
    ASSERT_TRUE(writeCachedPicture(folder, "ImZd", 7, made));
    const QByteArray good = contents(file);
    ASSERT_FALSE(good.isEmpty());
    // This takes the file to be a header followed by the raw rows and nothing after them. The
    // picture is 40 by 9, so the last 1440 bytes are pixels.
    const qsizetype pixels = good.size() - made.sizeInBytes(); // where the pixels begin
    QByteArray flipped = good;
    // Row 5, byte 17 is 5 x 160 + 17 = 817 bytes into the pixels. One changed bit there leaves the
    // file's size and header as they were.
    flipped[pixels + 5 * made.bytesPerLine() + 17] = char(flipped[pixels + 5 * made.bytesPerLine() + 17] ^ 0x04);
    QByteArray rowsExchanged = good; // the same bytes, the first eight pixels of two rows exchanged
    // Eight pixels are 32 bytes, exchanged between the first row and the second. The bytes add up
    // to the same total, so a plain sum would not notice: the check has to depend on where each
    // byte stands.
    std::swap_ranges(rowsExchanged.begin() + pixels, rowsExchanged.begin() + pixels + 32,
                     rowsExchanged.begin() + pixels + made.bytesPerLine());
    QByteArray otherMagic = good;
    otherMagic[0] = 'X';
    QByteArray wider = good; // the header's width, read as the file is, made larger by one
    const quint32 width = qFromLittleEndian<quint32>(good.constData() + 8) + 1;
    qToLittleEndian(width, wider.data() + 8);
    QByteArray otherFormat = good;
    // The other format also has four bytes a pixel, so the size of the file still fits and only
    // the format can give it away.
    otherFormat[20] = char(QImage::Format_ARGB32_Premultiplied);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", good.left(pixels)},
        {"cut short by a byte", good.left(good.size() - 1)},
        {"a byte more", good + QByteArray(1, '\0')},
        {"a bit flipped in a pixel", flipped},
        {"pixels exchanged", rowsExchanged},
        {"another kind of file", otherMagic},
        {"its width changed", wider},
        {"another pixel format", otherFormat},
    };
    for (const auto& c : cases) {
        replace(file, c.bytes);
        EXPECT_TRUE(readCachedPicture(folder, "ImZd", made.size(), 7).isNull()) << c.what;
        // Writing must replace the damaged file that is already there. It also leaves a good file
        // behind, so a failure in one case does not come from the case before.
        ASSERT_TRUE(writeCachedPicture(folder, "ImZd", 7, made)) << c.what;
        EXPECT_EQ(readCachedPicture(folder, "ImZd", made.size(), 7), made) << c.what;
    }
}

TEST(PictureCache, AFolderThatCannotBeMadeKeepsNothingAndStopsNothing) {
    const QTemporaryDir dir;
    const QString blocked = dir.path() + QStringLiteral("/file");
    // A plain file cannot hold a folder, so creating one beneath it fails.
    replace(blocked, "a file where the folder would be");
    EXPECT_FALSE(writeCachedPicture(blocked + QStringLiteral("/pictures"), "ImMin", 1, gradient(QSize(4, 4))));
    EXPECT_TRUE(readCachedPicture(blocked + QStringLiteral("/pictures"), "ImMin", QSize(4, 4), 1).isNull());
    // An empty folder name means there is no cache, and writing reports false just as reading
    // gives a null image.
    EXPECT_FALSE(writeCachedPicture(QString(), "ImMin", 1, gradient(QSize(4, 4))));
}

// A picture made for a scale is kept on disk under its making, read back when it is next needed
// instead of being made, and made again over a damaged file. Another picture asked for at 1.5 in
// between drops the pictures kept in memory, as a window moved to another display does.
TEST(PictureStore, APictureMadeForAScaleIsReadBackFromDiskAndADamagedOneIsMadeAgain) {
    const QTemporaryDir dir;
    // Declared after the temporary folder, so it is destroyed first: the variable is put back
    // before the folder is removed.
    const CacheHome home(dir.path());
    const QString file = pictureCacheFolder() + QStringLiteral("/ImMin.pixels");
    // Stops the test before it can write anything if the redirection had no effect.
    ASSERT_TRUE(file.startsWith(dir.path()));
    picture("ImSum", 1.5);
    // A copy is kept, since the pictures held in memory are dropped later in the test.
    const QImage made = picture("ImMin", 2.81);
    ASSERT_EQ(made.size(), QSize(756, 160));
    const QByteArray written = contents(file);
    ASSERT_FALSE(written.isEmpty()) << "the made picture is kept on disk";
    // The making is read from the file, so the test does not need to know how the store derives
    // it.
    const quint64 making = qFromLittleEndian<quint64>(written.constData() + 24);
    EXPECT_EQ(readCachedPicture(pictureCacheFolder(), "ImMin", made.size(), making), made);

    // What is on disk under that making is what the store shows.
    QImage marked = made.copy();
    // One flat colour cannot be mistaken for the real picture. If the store made the picture again
    // instead of reading the disk, the comparison below would fail.
    marked.fill(Qt::magenta);
    ASSERT_TRUE(writeCachedPicture(pictureCacheFolder(), "ImMin", making, marked));
    // Without this call the next one would be answered from memory, and the marked file would not
    // be read at all.
    picture("ImSum", 1.5);
    EXPECT_EQ(picture("ImMin", 2.81), marked);

    // Cut short: the picture is made from its file again, and kept sound.
    replace(file, written.left(written.size() / 2));
    // The memory is emptied again, so that the shortened file is really tried.
    picture("ImSum", 1.5);
    EXPECT_EQ(picture("ImMin", 2.81), made);
    // The new file equals the first byte for byte, so its header may hold nothing that changes
    // from one writing to the next, such as a time.
    EXPECT_EQ(contents(file), written);

    // The twice-size picture as it is, at 2, is kept as well; at 1 nothing is written.
    picture("ImSum", 2);
    EXPECT_TRUE(QFile::exists(pictureCacheFolder() + QStringLiteral("/ImSum.pixels")));
    picture("ImUmn", 1);
    // The absence proves something because no earlier line of this test asks for this picture at
    // another scale, and the folder began empty.
    EXPECT_FALSE(QFile::exists(pictureCacheFolder() + QStringLiteral("/ImUmn.pixels")));
}
