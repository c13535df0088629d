#include "assets/Catalogue.h"
#include "assets/PictureResources.h"
#include "platform/JpegDecoder.h"
#include "platform/PictureStore.h"
#include "platform/PngDecoder.h"
#include "screens/DelenLayout.h"
#include "screens/Layout.h"
#include "screens/ScreenList.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace stolbik;

namespace {

QString resourcePath(std::string_view id) {
    return QStringLiteral(":/pictures/%1.jpg").arg(QString::fromUtf8(id.data(), id.size()));
}

QByteArray embedded(std::string_view id) {
    pictures::registerPictures();
    QFile f(resourcePath(id));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The frame marker as written in the file, read without libjpeg: 0xC0 baseline, 0xC2 progressive.
int frameMarker(const QByteArray& jpeg) {
    int i = 2; // after SOI
    while (i + 4 <= jpeg.size()) {
        if (static_cast<unsigned char>(jpeg[i]) != 0xFF) return -1;
        const int marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker;
        const int length =
            (static_cast<unsigned char>(jpeg[i + 2]) << 8) | static_cast<unsigned char>(jpeg[i + 3]);
        i += 2 + length;
    }
    return -1;
}

} // namespace

TEST(PictureCatalogue, HasFiftyNineDistinctIdsAndExactlyTheThreeProgressiveOnes) {
    std::set<std::string_view> ids;
    std::set<std::string_view> progressive;
    for (const auto& row : pictures::catalogue()) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        EXPECT_GT(row.width, 0);
        EXPECT_GT(row.height, 0);
        if (row.progressive) progressive.insert(row.id);
        EXPECT_EQ(pictures::find(row.id), &row);
    }
    EXPECT_EQ(ids.size(), 59u);
    EXPECT_EQ(progressive, (std::set<std::string_view>{"Rub5Sum", "ImDwn", "ImT"}));
    EXPECT_EQ(pictures::find("Rub5"), nullptr);
}

TEST(EmbeddedPictures, EveryOneDecodesAtItsSizeInFullColourWithItsCoding) {
    for (const auto& row : pictures::catalogue()) {
        SCOPED_TRACE(std::string(row.id));
        const QByteArray bytes = embedded(row.id);
        ASSERT_FALSE(bytes.isEmpty()) << "not embedded";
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
        EXPECT_EQ(d.image.size(), QSize(2 * row.width, 2 * row.height));
        EXPECT_TRUE(d.info.fullChroma);
    }
}

TEST(EmbeddedPictures, EveryPictureControlOfTheThreeScreensShowsACataloguedImage) {
    for (const ControlSet& screen : {layout::vych(), layout::sum(), layout::umn(), layout::delen()}) {
        for (const Control& c : screen.all()) {
            if (c.kind != Kind::Picture) continue;
            const auto* row = pictures::find(c.image);
            ASSERT_NE(row, nullptr) << c.name << " shows " << c.image;
            // A pressed look stands in for its picture, so the two images must cover the same pixels.
            if (!c.pressedLook.empty()) {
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
    EXPECT_EQ(&picture("ImKart"), &first);
    // A yellow key digit on blue: the decoded colours are those drawn, not a grey placeholder.
    const QImage& key = picture("Ik1");
    const QColor corner = key.pixelColor(key.width() / 2, 8);
    EXPECT_GT(corner.blue(), corner.red());
}

TEST(PictureStore, AnUnknownPictureIsReportedByNameAndIsNull) {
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
    for (int i = scribbled.size() / 2; i < scribbled.size() / 2 + 64; ++i)
        scribbled[i] = static_cast<char>(0xFF);
    QByteArray hugeFrame = good;
    const int sof = static_cast<int>(hugeFrame.indexOf("\xFF\xC0"));
    ASSERT_GT(sof, 0);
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
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        QFile f(QStringLiteral(":/icons/") + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray bytes = f.readAll();
        const QImage expected = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
        const QImage decoded = decodePng(bytes);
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
