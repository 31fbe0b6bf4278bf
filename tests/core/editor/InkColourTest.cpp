#include "LanguageScope.h"
#include "TestSeal.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/effects/Negative.h"
#include "core/editor/InkColour.h"
#include "core/session/ImageEdits.h"
#include "core/session/FreshDocument.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tamblor;

TEST(InkColour, SlidersComposeTheColour)
{
    const struct {
        int r, g, b;
        std::uint32_t ink;
    } cases[] = {{252, 0, 0, 252}, {0, 252, 0, 252u * 256}, {0, 0, 254, 254u * 65536}, {1, 2, 3, 0x030201}};
    for (const auto &c : cases) {
        SealDocument doc = freshDocument();
        doc.design.settings.trackRed = c.r;
        doc.design.settings.trackGreen = c.g;
        doc.design.settings.trackBlue = c.b;
        EXPECT_TRUE(setInkFromTrackBars(doc));
        EXPECT_EQ(doc.design.inkColour, c.ink);
    }
}

TEST(InkColour, DialogColourIsExactUntilASliderMoves)
{
    SealDocument doc = freshDocument();
    bool sawSettingFlag = false;
    setInkFromDialog(doc, 0x0000FF, [&] {
        // The window moves its sliders here; their change handler must not recompose.
        sawSettingFlag = doc.editor.settingColour;
        EXPECT_EQ(doc.design.settings.trackRed, 252);
        EXPECT_FALSE(setInkFromTrackBars(doc));
    });
    EXPECT_TRUE(sawSettingFlag);
    EXPECT_FALSE(doc.editor.settingColour);
    EXPECT_EQ(doc.design.inkColour, 255u);
    EXPECT_EQ(doc.design.settings.trackRed, 252);
    EXPECT_EQ(doc.design.settings.trackGreen, 0);
    EXPECT_EQ(doc.design.settings.trackBlue, 0);

    doc.design.settings.trackGreen = 17; // TrackBar3 moved afterwards
    EXPECT_TRUE(setInkFromTrackBars(doc));
    EXPECT_EQ(doc.design.inkColour, 252u + 256u * 17);
}

TEST(InkColour, DialogWhiteLimitsEverySlider)
{
    SealDocument doc = freshDocument();
    setInkFromDialog(doc, 0xFFFFFF);
    EXPECT_EQ(doc.design.inkColour, 0xFFFFFFu);
    EXPECT_EQ(doc.design.settings.trackRed, kTrackRedMax);
    EXPECT_EQ(doc.design.settings.trackGreen, kTrackGreenMax);
    EXPECT_EQ(doc.design.settings.trackBlue, kTrackBlueMax);
    setInkFromDialog(doc, 0x00102030);
    EXPECT_EQ(doc.design.settings.trackRed, 0x30);
    EXPECT_EQ(doc.design.settings.trackGreen, 0x20);
    EXPECT_EQ(doc.design.settings.trackBlue, 0x10);
}

TEST(Negative, ComplementsEveryChannelAndTwiceRestores)
{
    SealDocument doc = freshDocument();
    testseal::drawTestSeal(doc.image.workImage, 0x00802010);
    doc.image.workImage.setPixel(5, 7, qRgb(10, 20, 30));
    const QImage before = doc.image.workImage.copy();
    const std::uint32_t ink = doc.design.inkColour;

    negative(doc, Progress());
    EXPECT_EQ(doc.image.workImage.pixel(5, 7), qRgb(245, 235, 225));
    EXPECT_EQ(doc.image.workImage.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(doc.image.workImage.pixel(767, 767), qRgb(0, 0, 0));
    EXPECT_EQ(doc.design.inkColour, ink);
    negative(doc, Progress());
    EXPECT_EQ(doc.image.workImage, before);
}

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
        ASSERT_EQ(texts.size(), 769);
        EXPECT_EQ(texts.first(),
                  english ? QStringLiteral("Converting colors: 0%") : QStringLiteral("Преобразование цветов: 0%"));
        EXPECT_EQ(texts.at(767),
                  english ? QStringLiteral("Converting colors: 100%") : QStringLiteral("Преобразование цветов: 100%"));
        EXPECT_EQ(texts.last(), QStringLiteral("Преобразование цветов:100%"));
        EXPECT_EQ(texts.last(), negativeDoneMessage());
    }
}
