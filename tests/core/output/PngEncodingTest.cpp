// PNG files written by the seal's own encoder: what any reader decodes from them is
// exactly the image given (every colour, straight alpha, odd sizes), the resolution
// travels with it; an image of up to 256 colours gets a palette of the fewest bits a
// pixel, a larger one says RGB or RGBA as the image has alpha or not.
#include "core/output/PngEncoding.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <random>

using namespace tamblor;

namespace {

// Seeded noise with runs of one colour in it, like ink on paper, in format.
QImage patterned(int width, int height, QImage::Format format, unsigned seed)
{
    QImage image(width, height, format);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool run = (x / 7 + y / 5) % 3 == 0;
            const QRgb noise = static_cast<QRgb>(random());
            image.setPixel(x, y, run ? qRgba(255, 255, 255, 0) : noise);
        }
    }
    image.setDotsPerMeterX(19200);
    image.setDotsPerMeterY(12800);
    return image;
}

int colourType(const QByteArray &png)
{
    return static_cast<unsigned char>(png.at(25));
} // IHDR's colour type

int bitDepth(const QByteArray &png)
{
    return static_cast<unsigned char>(png.at(24));
} // IHDR's bit depth

// Every pixel one of the first colourCount colours of a spread of opaque and
// translucent ones, in a pattern that changes colour along rows and down columns.
QImage fewColours(int width, int height, int colourCount, bool alpha)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int k = (x * 7 + y * 3 + x * y) % colourCount;
            const int translucent = alpha && k % 3 == 1 ? 255 - 60 * (k % 4) : 255;
            image.setPixel(x, y, qRgba(k % 256, 255 - k / 2, k * 11 % 256, translucent));
        }
    }
    image.setDotsPerMeterX(19200);
    image.setDotsPerMeterY(19200);
    return image;
}

} // namespace

TEST(PngEncoding, ReadersGetBackEveryPixelAndTheResolution)
{
    struct Case {
        QImage::Format format;
        int width, height, colourType;
    };
    for (const Case &c :
         {Case{QImage::Format_RGB32, 768, 768, 2}, Case{QImage::Format_RGB888, 1, 1, 3}, // few pixels: a palette
          Case{QImage::Format_RGB32, 769, 3, 2}, Case{QImage::Format_ARGB32, 768, 40, 6},
          Case{QImage::Format_ARGB32, 5, 9, 3}, Case{QImage::Format_RGBA8888, 33, 17, 6}}) {
        SCOPED_TRACE(::testing::Message() << "format " << c.format << ", " << c.width << " x " << c.height);
        const QImage image = patterned(c.width, c.height, c.format, static_cast<unsigned>(c.width * 31 + c.height));
        const QByteArray png = encodePng(image);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        EXPECT_EQ(colourType(png), c.colourType);
        QImage back;
        ASSERT_TRUE(back.loadFromData(png, "PNG"));
        EXPECT_EQ(back.size(), image.size());
        EXPECT_EQ(back.dotsPerMeterX(), 19200);
        EXPECT_EQ(back.dotsPerMeterY(), 12800);
        const QImage::Format compared = image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(back.convertToFormat(compared), image.convertToFormat(compared));
    }
}

// Up to 256 colours: an indexed file of 1, 2, 4 or 8 bits a pixel (rows of widths
// that fill no whole byte included), alpha kept in the palette; one colour more
// and the file is RGB or RGBA again.
TEST(PngEncoding, FewColoursGetAPaletteOfTheFewestBits)
{
    struct Case {
        int colours, width;
        bool alpha;
        int colourType, bitDepth;
    };
    for (const Case &c :
         {Case{1, 768, false, 3, 1}, Case{2, 768, false, 3, 1}, Case{2, 9, true, 3, 1}, Case{3, 7, false, 3, 2},
          Case{4, 769, true, 3, 2}, Case{5, 3, false, 3, 4}, Case{16, 1, true, 3, 4}, Case{17, 31, false, 3, 8},
          Case{256, 300, true, 3, 8}, Case{257, 300, false, 2, 8}, Case{257, 300, true, 6, 8}}) {
        SCOPED_TRACE(::testing::Message() << c.colours << " colours, " << c.width << " wide, alpha " << c.alpha);
        const QImage image = fewColours(c.width, 40, c.colours, c.alpha);
        const QByteArray png = encodePng(image);
        EXPECT_EQ(colourType(png), c.colourType);
        EXPECT_EQ(bitDepth(png), c.bitDepth);
        QImage back;
        ASSERT_TRUE(back.loadFromData(png, "PNG"));
        EXPECT_EQ(back.dotsPerMeterX(), 19200);
        const QImage::Format compared = c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(back.convertToFormat(compared), image.convertToFormat(compared));
    }
}

// Paper and ink take a bit a pixel; a single pixel of a third colour anywhere
// (the first row, deep in a row, the last of a row that fills no whole byte,
// the very last) makes it two bits, and every pixel still comes back.
TEST(PngEncoding, OnePixelOfAThirdColourAnywhereTakesTwoBits)
{
    struct Case {
        int x, y, bitDepth; // x < 0: no third colour
    };
    constexpr int kWidth = 771, kHeight = 30;
    for (const Case &c :
         {Case{-1, 0, 1}, Case{1, 0, 2}, Case{400, 17, 2}, Case{770, 5, 2}, Case{770, 29, 2}, Case{768, 29, 2}}) {
        SCOPED_TRACE(::testing::Message() << "third colour at " << c.x << ", " << c.y);
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < kHeight; ++y)
            for (int x = (y * 5) % 11; x < kWidth; x += 13 + y % 4)
                image.setPixel(x, y, qRgb(20, 40, 160));
        if (c.x >= 0)
            image.setPixel(c.x, c.y, qRgb(200, 16, 32));
        const QByteArray png = encodePng(image);
        EXPECT_EQ(colourType(png), 3);
        EXPECT_EQ(bitDepth(png), c.bitDepth);
        QImage back;
        ASSERT_TRUE(back.loadFromData(png, "PNG"));
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
    }
}

// The same pixels as Qt's own PNG writer gives, for a seal-like image.
TEST(PngEncoding, DecodesLikeQtsOwnWriter)
{
    for (QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32}) {
        for (const QImage &image :
             {patterned(300, 200, format, 7), fewColours(300, 200, 3, format == QImage::Format_ARGB32)}) {
            QByteArray qtPng;
            {
                QImage written = image;
                QBuffer buffer(&qtPng);
                ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
                ASSERT_TRUE(written.save(&buffer, "PNG"));
            }
            QImage ours, qts;
            ASSERT_TRUE(ours.loadFromData(encodePng(image), "PNG"));
            ASSERT_TRUE(qts.loadFromData(qtPng, "PNG"));
            EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32), qts.convertToFormat(QImage::Format_ARGB32));
        }
    }
}

// Paper and solid ink compress to almost nothing in every form a seal is written
// in (a filter that left transparent paper as repeating 4-byte pixels gave 380 KB).
TEST(PngEncoding, PaperAndSolidInkStaySmall)
{
    struct Case {
        const char *name;
        QImage::Format format;
        QRgb fill, block;
    };
    for (const Case &c :
         {Case{"white paper", QImage::Format_RGB888, qRgb(255, 255, 255), qRgb(255, 255, 255)},
          Case{"red ink block", QImage::Format_RGB888, qRgb(255, 255, 255), qRgb(200, 16, 32)},
          Case{"transparent paper", QImage::Format_ARGB32, qRgba(255, 255, 255, 0), qRgba(255, 255, 255, 0)},
          Case{"ink on transparent", QImage::Format_ARGB32, qRgba(255, 255, 255, 0), qRgba(20, 40, 160, 255)}}) {
        SCOPED_TRACE(c.name);
        QImage image(768, 768, c.format);
        image.fill(QColor::fromRgba(c.fill));
        for (int y = 200; y < 500; ++y)
            for (int x = 100; x < 700; ++x)
                image.setPixel(x, y, c.block);
        EXPECT_LT(encodePng(image).size(), 16 * 1024);
    }
}
