// The seal at its true size for other programs: the physical resolution from
// imageSize and sealSizeMm, paper (pure white and nothing else) made transparent
// with every ink colour kept exactly, and the clipboard's two forms.
#include "core/document/SealDocument.h"
#include "core/output/SealExport.h"
#include "core/session/FreshDocument.h"

#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>

using namespace tamblor;

namespace {

// A working image with paper, black, a near-white and a coloured ink.
SealDocument documentWithInk()
{
    SealDocument doc = freshDocument();
    doc.image.workImage = QImage(768, 768, QImage::Format_RGB32);
    doc.image.workImage.fill(Qt::white);
    doc.image.workImage.setPixel(10, 10, qRgb(0, 0, 0));
    doc.image.workImage.setPixel(11, 10, qRgb(255, 255, 254)); // almost paper, still ink
    doc.image.workImage.setPixel(12, 10, qRgb(31, 63, 160));
    return doc;
}

} // namespace

TEST(SealExport, ResolutionIsTheSealsOwn)
{
    struct Case {
        int imageSize, sealSizeMm, dotsPerMetre;
    };
    for (const Case &c : {Case{768, 40, 19200}, Case{768, 60, 12800}, Case{768, 20, 38400}, Case{768, 160, 4800},
                          Case{1000, 40, 25000}, Case{768, 70, 10971}}) {
        SCOPED_TRACE(::testing::Message() << c.imageSize << " px, " << c.sealSizeMm << " mm");
        SealDocument doc = freshDocument();
        doc.design.imageSize = c.imageSize;
        doc.design.sealSizeMm = c.sealSizeMm;
        EXPECT_EQ(sealDotsPerMetre(doc), c.dotsPerMetre);
        EXPECT_EQ(transparentSealImage(doc).dotsPerMeterX(), c.dotsPerMetre);
        for (Paper paper : {Paper::White, Paper::Transparent}) {
            QImage back;
            ASSERT_TRUE(back.loadFromData(encodeSealPng(doc, paper), "PNG"));
            EXPECT_EQ(back.dotsPerMeterX(), c.dotsPerMetre);
            EXPECT_EQ(back.dotsPerMeterY(), c.dotsPerMetre);
        }
    }
}

TEST(SealExport, OnlyPureWhiteBecomesTransparent)
{
    const SealDocument doc = documentWithInk();
    const QImage image = transparentSealImage(doc);
    ASSERT_EQ(image.size(), QSize(768, 768));
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 255, 255, 0));
    EXPECT_EQ(image.pixel(767, 767), qRgba(255, 255, 255, 0));
    EXPECT_EQ(image.pixel(10, 10), qRgba(0, 0, 0, 255));
    EXPECT_EQ(image.pixel(11, 10), qRgba(255, 255, 254, 255));
    EXPECT_EQ(image.pixel(12, 10), qRgba(31, 63, 160, 255));
}

// What a reader of the files gets back: the alpha, the colours and the resolution survive PNG.
TEST(SealExport, PngKeepsAlphaColoursAndResolution)
{
    SealDocument doc = documentWithInk();
    doc.design.sealSizeMm = 60;
    for (Paper paper : {Paper::White, Paper::Transparent}) {
        QImage back;
        ASSERT_TRUE(back.loadFromData(encodeSealPng(doc, paper), "PNG"));
        EXPECT_EQ(back.hasAlphaChannel(), paper == Paper::Transparent);
        EXPECT_EQ(back.dotsPerMeterX(), 12800);
        EXPECT_EQ(back.dotsPerMeterY(), 12800);
        EXPECT_EQ(back.width() / (back.dotsPerMeterX() / 1000.0), 60.0);
        EXPECT_EQ(back.pixel(12, 10), qRgba(31, 63, 160, 255));
        EXPECT_EQ(qAlpha(back.pixel(0, 0)), paper == Paper::Transparent ? 0 : 255);
    }
}

// A finished seal of another size keeps the document's scale: imageSize pixels to sealSizeMm.
TEST(SealExport, FinishedSealOfAnotherSizeKeepsTheScale)
{
    SealDocument doc = freshDocument();
    doc.image.workImage = QImage(100, 50, QImage::Format_Indexed8);
    doc.image.workImage.setColorTable({qRgb(255, 255, 255), qRgb(200, 0, 0)});
    doc.image.workImage.fill(0);
    doc.image.workImage.setPixel(5, 5, 1);
    const QImage image = transparentSealImage(doc);
    EXPECT_EQ(image.size(), QSize(100, 50));
    EXPECT_EQ(image.dotsPerMeterX(), 19200);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(5, 5), qRgba(200, 0, 0, 255));
}

TEST(SealExport, ClipboardHoldsPngAndAPlainImage)
{
    const SealDocument doc = documentWithInk();
    const std::unique_ptr<QMimeData> data(sealMimeData(doc));
    ASSERT_TRUE(data->hasFormat(QStringLiteral("image/png")));
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
    EXPECT_EQ(png.dotsPerMeterX(), 19200);
    ASSERT_TRUE(data->hasImage());
    const QImage plain = qvariant_cast<QImage>(data->imageData());
    EXPECT_EQ(plain.size(), QSize(768, 768));
    EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 0);
    EXPECT_EQ(plain.pixel(12, 10), qRgba(31, 63, 160, 255));
}
