#include "BitmapTestSupport.h"

#include "core/io/BmpFile.h"
#include "core/io/BmpReader.h"
#include "core/util/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

using namespace tamblor;
using namespace tamblor::bmptest;

namespace {

QString refusal(const QByteArray &bytes, const BmpLimits &limits = {})
{
    try {
        decodeBmp(bytes, limits);
    } catch (const TamblorError &e) {
        return e.message();
    }
    return {};
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

QByteArray withWidthHeight(QByteArray bytes, qint32 w, qint32 h)
{
    if (bytes.size() < 26) {
        ADD_FAILURE() << "fixture too short to hold a bitmap header: " << bytes.size() << " bytes";
        return bytes;
    }
    qToLittleEndian(w, bytes.data() + 18);
    qToLittleEndian(h, bytes.data() + 22);
    return bytes;
}

const QString kNotValid = QStringLiteral("Bitmap image is not valid");

} // namespace

// Every good file decodes to the pixels that both independent readers give.
// Channels of fewer than 8 bits (16-bit files) may differ by one: readers scale
// 5- and 6-bit values to 0..255 with different rounding. Pillow 9 cannot read
// every file (it has no 32-bit masks other than the usual ones) and decodes RLE4
// wrongly (pal4rle must equal pal4, which ImageMagick and this reader agree on),
// so a file Pillow refuses or gets wrong is judged by ImageMagick alone.
TEST(BmpReader, GoodSuiteMatchesIndependentReaders)
{
    const QStringList files = bmpSuiteFiles("g");
    ASSERT_EQ(files.size(), 27);
    const std::vector<QImage> magick = decodeWithReference(Reference::ImageMagick, files);
    const std::vector<QImage> pillow = decodeWithReference(Reference::Pillow, files);
    ASSERT_EQ(magick.size(), static_cast<std::size_t>(files.size()));
    ASSERT_EQ(pillow.size(), static_cast<std::size_t>(files.size()));
    const QStringList pillowCannot{QStringLiteral("rgb32bf.bmp")};
    const QStringList pillowWrong{QStringLiteral("pal4rle.bmp")};
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        SCOPED_TRACE(name.toStdString());
        const DecodedBmp ours = readBmpFile(files[i]);
        const int tolerance = ours.bitsPerPixel == 16 ? 1 : 0;
        ASSERT_FALSE(magick[i].isNull());
        EXPECT_EQ(ours.image.size(), magick[i].size());
        EXPECT_LE(largestChannelDifference(ours.image, magick[i]), tolerance);
        EXPECT_EQ(pillow[i].isNull(), pillowCannot.contains(name));
        if (!pillow[i].isNull() && !pillowWrong.contains(name)) {
            EXPECT_EQ(ours.image.size(), pillow[i].size());
            EXPECT_LE(largestChannelDifference(ours.image, pillow[i]), tolerance);
        }
    }
    const auto rle = readBmpFile(bmpSuiteDir("g") + QStringLiteral("/pal4rle.bmp")).image;
    EXPECT_EQ(rle, readBmpFile(bmpSuiteDir("g") + QStringLiteral("/pal4.bmp")).image);
}

TEST(BmpReader, BadSuiteRefusedWithMessage)
{
    const QStringList files = bmpSuiteFiles("b");
    ASSERT_EQ(files.size(), 20);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(refusal(fileBytes(file)), kNotValid);
    }
}

// Questionable files either open with their stated size or are refused cleanly.
TEST(BmpReader, QuestionableSuiteOpensOrIsRefused)
{
    const QStringList files = bmpSuiteFiles("q");
    ASSERT_EQ(files.size(), 41); // the suite less the two files with embedded colour profiles
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        try {
            const DecodedBmp bmp = readBmpFile(file);
            EXPECT_EQ(bmp.image.size(), QSize(127, 64));
            EXPECT_EQ(bmp.image.format(), QImage::Format_RGB32);
        } catch (const TamblorError &e) {
            EXPECT_EQ(e.message(), kNotValid);
        }
    }
}

TEST(BmpReader, DepthAndColourTableOfTheFile)
{
    struct Case {
        const char *file;
        int bits;
        qsizetype tableSize;
    };
    for (const Case &c : {Case{"g/pal1.bmp", 1, 2}, Case{"g/pal4rle.bmp", 4, 12}, Case{"g/pal8-0.bmp", 8, 256},
                          Case{"g/pal8os2.bmp", 8, 256}, Case{"g/rgb16-565.bmp", 16, 0}, Case{"g/rgb24pal.bmp", 24, 0},
                          Case{"g/rgb32bf.bmp", 32, 0}}) {
        SCOPED_TRACE(c.file);
        const DecodedBmp bmp = readBmpFile(QStringLiteral(TAMBLOR_TESTDATA_DIR "/bmpsuite/") + QLatin1String(c.file));
        EXPECT_EQ(bmp.bitsPerPixel, c.bits);
        EXPECT_EQ(bmp.colourTable.size(), c.tableSize);
    }
}

TEST(BmpReader, MissingFileCannotBeOpened)
{
    const QString path = QStringLiteral("/nonexistent/seal.bmp");
    try {
        readBmpFile(path);
        FAIL() << "no error";
    } catch (const TamblorError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot open file /nonexistent/seal.bmp"));
    }
}

// The size is checked against the bounds before anything is allocated.
TEST(BmpReader, DimensionBounds)
{
    const BmpLimits small{100, 5000};
    const QByteArray base = encodeBmp24(QImage(100, 51, QImage::Format_RGB32));
    EXPECT_TRUE(refusal(withWidthHeight(base, 100, 50), small).isEmpty());
    EXPECT_TRUE(refusal(withWidthHeight(base, 50, -100), small).isEmpty()); // top-down
    EXPECT_EQ(refusal(withWidthHeight(base, 101, 1), small), kNotValid);
    EXPECT_EQ(refusal(withWidthHeight(base, 1, -101), small), kNotValid);
    EXPECT_EQ(refusal(withWidthHeight(base, 100, 51), small), kNotValid); // 5100 pixels
    EXPECT_EQ(refusal(withWidthHeight(base, 0, 10), small), kNotValid);
    EXPECT_EQ(refusal(withWidthHeight(base, 10, 0), small), kNotValid);
    EXPECT_EQ(refusal(withWidthHeight(base, 10, std::numeric_limits<qint32>::min()), small), kNotValid);

    // Default bounds: 10000 a side, 40 million pixels. An RLE file can claim any
    // size in a few bytes, so the claim alone must be refused.
    QByteArray rle = fileBytes(bmpSuiteDir("g") + QStringLiteral("/pal8rle.bmp"));
    EXPECT_EQ(refusal(withWidthHeight(rle, 10001, 1)), kNotValid);
    EXPECT_EQ(refusal(withWidthHeight(rle, 1, 10001)), kNotValid);
    EXPECT_EQ(refusal(withWidthHeight(rle, 10000, 4001)), kNotValid);
}

// Every cut of a file is refused cleanly or decodes: no read past the data.
TEST(BmpReader, TruncatedFilesNeverReadPastTheEnd)
{
    for (const char *name : {"pal4rle.bmp", "pal8rle.bmp", "rgb16-565pal.bmp", "pal8v5.bmp", "pal8os2.bmp"}) {
        const QByteArray whole = fileBytes(bmpSuiteDir("g") + QLatin1Char('/') + QLatin1String(name));
        for (qsizetype cut = 0; cut < whole.size(); cut += 7) {
            const QString message = refusal(whole.left(cut));
            EXPECT_TRUE(message.isEmpty() || message == kNotValid);
        }
    }
}

// The pictures shipped in data/ open with this reader: an emblem and four
// different frame tiles, each with ink (R + G + B <= 384) on white.
TEST(BmpReader, DefaultPicturesOpen)
{
    std::vector<QImage> tiles;
    for (const char *name : {"rusgerb.bmp", "r1.bmp", "r2.bmp", "r3.bmp", "r4.bmp"}) {
        SCOPED_TRACE(name);
        const QImage image = readBmpFile(QStringLiteral(TAMBLOR_SOURCE_DIR "/data/") + QLatin1String(name)).image;
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                ink += qRed(c) + qGreen(c) + qBlue(c) <= 384;
            }
        EXPECT_GT(ink, image.width() * image.height() / 10);
        EXPECT_LT(ink, image.width() * image.height() * 7 / 10);
        if (name[0] == 'r' && name[1] != 'u') {
            EXPECT_EQ(image.size(), QSize(60, 39));
            for (const QImage &other : tiles)
                EXPECT_NE(image, other);
            tiles.push_back(image);
        }
    }
}
