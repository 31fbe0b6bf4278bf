// The negative: every channel complemented within the 768-pixel square, twice
// gives the seal back, and its progress in both languages.
#include "LanguageScope.h"
#include "TestSeal.h"

#include "core/document/SealDocument.h"
#include "core/effects/Negative.h"
#include "core/progress/Progress.h"
#include "core/session/FreshDocument.h"
#include "core/session/ImageEdits.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tamblor;

// A negative complements each channel and leaves the document's ink colour alone; a second
// negative gives back the same image.
TEST(Negative, ComplementsEveryChannelAndTwiceRestores)
{
    SealDocument doc = freshDocument();
    testseal::drawTestSeal(doc.image.workImage, 0x00802010);
    doc.image.workImage.setPixel(5, 7, qRgb(10, 20, 30));
    const QImage before = doc.image.workImage.copy();
    const std::uint32_t ink = doc.design.inkColour;

    negative(doc, Progress());
    // 255 − 10, 255 − 20 and 255 − 30.
    EXPECT_EQ(doc.image.workImage.pixel(5, 7), qRgb(245, 235, 225));
    EXPECT_EQ(doc.image.workImage.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(doc.image.workImage.pixel(767, 767), qRgb(0, 0, 0));
    EXPECT_EQ(doc.design.inkColour, ink);
    negative(doc, Progress());
    EXPECT_EQ(doc.image.workImage, before);
}

// On an 800 × 700 image the negative covers x < 768 and every row the image has: (767, 699) turns
// black while column 768 stays white.
TEST(Negative, OnlyThe768Square)
{
    QImage image(800, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    makeNegative(image);
    EXPECT_EQ(image.pixel(767, 699), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(768, 0), qRgb(255, 255, 255));
}

TEST(Negative, LeavesItsMessageInBothLanguages)
{
    for (const bool english : {false, true}) {
        SealDocument doc = freshDocument();
        QStringList texts;
        const LanguageScope language(english);
        negative(doc, Progress([&](const QString &t) { texts << t; }));
        // Texts 0 and 767 are the first and last progress steps, 0% and 100% in the current
        // language, and a 769th text follows them.
        ASSERT_EQ(texts.size(), 769);
        EXPECT_EQ(texts.first(),
                  english ? QStringLiteral("Converting colors: 0%") : QStringLiteral("Преобразование цветов: 0%"));
        EXPECT_EQ(texts.at(767),
                  english ? QStringLiteral("Converting colors: 100%") : QStringLiteral("Преобразование цветов: 100%"));
        // The final text has no space after the colon and equals negativeDoneMessage in both
        // languages.
        EXPECT_EQ(texts.last(), QStringLiteral("Преобразование цветов:100%"));
        EXPECT_EQ(texts.last(), negativeDoneMessage());
    }
}
