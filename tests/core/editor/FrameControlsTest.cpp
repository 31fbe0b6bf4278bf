// The frame's controls: the four supplied frames with their presets, the
// thickness stepper and the thumbnail.
#include "FrameTestSupport.h"

#include "core/document/SealDocument.h"
#include "core/editor/FrameControls.h"
#include "core/session/FreshDocument.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tamblor;
using namespace tamblor::frametest;

// The pictures r1..r4 are 11..14 pixels wide, so the loaded width shows which file was taken. The
// cases run 2, 3, 4, 1, so each choice must overwrite the preset left by the one before.
TEST_F(PictureFiles, SuppliedFramesSetTheirPresets)
{
    for (int n = 1; n <= 4; ++n)
        writePicture(start, QStringLiteral("r%1.bmp").arg(n), filledPicture(10 + n, 6, kDark));
    struct Case {
        int position;
        bool convex, even, alongSide;
        const char *thickness;
        int tenths, count;
    };
    const Case cases[] = {
        {2, false, true, false, "0,3", 3, 10},
        {3, true, false, true, "1,5", 15, 40},
        {4, true, false, true, "1,5", 15, 40},
        {1, false, true, false, "1", 10, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        chooseFramePicture(doc, c.position);
        const Settings &s = doc.design.settings;
        EXPECT_EQ(doc.pictures.framePicture.width(), 10 + c.position);
        EXPECT_EQ(doc.design.framePicName, inStart(QStringLiteral("r%1.bmp").arg(c.position)));
        EXPECT_EQ(s.framePictureChoice, c.position);
        EXPECT_EQ(s.frameConvex, c.convex);
        EXPECT_EQ(s.frameEven, c.even);
        EXPECT_EQ(s.frameAlongSide, c.alongSide);
        EXPECT_EQ(s.frameThicknessText, QString::fromUtf8(c.thickness));
        EXPECT_EQ(s.frameThicknessCounter, c.tenths);
        EXPECT_EQ(s.framePictureCount, c.count);
    }
    // A supplied picture that is missing: the error comes before any preset.
    QFile::remove(inStart(QStringLiteral("r3.bmp")));
    EXPECT_THROW(chooseFramePicture(doc, 3), TamblorError);
    EXPECT_FALSE(doc.design.settings.frameConvex);
    EXPECT_EQ(doc.design.settings.frameThicknessText, QStringLiteral("1"));
    EXPECT_EQ(doc.pictures.framePicture.width(), 11);
}

// A step adds or removes 0.1, and the result is never below zero. "0,05" stepped down and "-3"
// stepped up both give "0". A whole result such as 3 is written without a decimal part. A box that
// is not a number throws.
TEST(FrameThickness, StepsByATenthNeverBelowZero)
{
    setDecimalSeparator(QLatin1Char(','));
    struct Case {
        const char *before;
        int direction;
        const char *after;
    };
    const Case cases[] = {
        {"1", +1, "1,1"}, {"1", -1, "0,9"},  {"0,3", -1, "0,2"}, {"0,1", -1, "0"},
        {"0", -1, "0"},   {"0,05", -1, "0"}, {"-3", +1, "0"},    {"2,9", +1, "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        SealDocument doc = freshDocument();
        doc.design.settings.frameThicknessText = QString::fromLatin1(c.before);
        stepFrameThickness(doc, c.direction);
        EXPECT_EQ(doc.design.settings.frameThicknessText, QString::fromLatin1(c.after));
    }
    SealDocument doc = freshDocument();
    doc.design.settings.frameThicknessText = QStringLiteral("один");
    EXPECT_THROW(stepFrameThickness(doc, 1), TamblorError);
}

TEST(FrameThumbnail, GreyWhereThePictureIsDark)
{
    // Left half dark (sum 383), right half just light enough (sum 384).
    QImage picture = filledPicture(120, 80, qRgb(128, 128, 128));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 60; ++x)
            picture.setPixel(x, y, qRgb(127, 128, 128));
    const QImage thumbnail = frameThumbnail(picture);
    ASSERT_EQ(thumbnail.size(), QSize(60, 39));
    for (int j : {0, 20, 38}) {
        EXPECT_EQ(thumbnail.pixel(0, j), qRgb(128, 128, 128));
        EXPECT_EQ(thumbnail.pixel(29, j), qRgb(128, 128, 128));
        EXPECT_EQ(thumbnail.pixel(30, j), kLight);
        EXPECT_EQ(thumbnail.pixel(59, j), kLight);
    }
}
