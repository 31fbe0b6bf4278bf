// The centre picture's box (auto size, per cent, offsets) and its imposition
// into the working image (threshold, own size, clipping).
#include "FrameTestSupport.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/frame/CentrePicture.h"
#include "core/raster/Canvas.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"
#include "core/session/FreshDocument.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tamblor;
using namespace tamblor::frametest;

namespace {

// Each test starts from a fresh document with a white working image and a dark 200 x 100 centre
// picture. impose() draws into that image and records every progress message in messages.
class CentreImposition : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A comma separator makes offset texts such as "-2,5" parse. The test that expects "2.5."
        // to throw relies on this too.
        setDecimalSeparator(QLatin1Char(','));
        doc.image.workImage.fill(Qt::white);
        doc.pictures.centrePicture = filledPicture(200, 100, kDark);
    }

    void impose()
    {
        Canvas canvas(doc.image.workImage);
        imposeCentrePicture(doc.design, doc.pictures, canvas, doc.design.ringInset,
                            Progress([this](const QString &t) { messages << t; }));
    }

    void useSquare(int half)
    {
        // The fifth vertex repeats the first, closing the square's outline.
        setVertices(doc, {{-half, -half}, {half, -half}, {half, half}, {-half, half}, {-half, -half}});
    }

    SealDocument doc = freshDocument();
    QStringList messages;
};

} // namespace

TEST_F(CentreImposition, BoxFromTheFreeAreaOrThePicture)
{
    struct Case {
        const char *what;
        bool autoSize;
        int percentX, percentY;
        int ringInset;
        QSize picture;
        int hx, hy;
    };
    // The auto half size is the free radius times the per cent, cut toward zero. 367 - 23 = 344
    // gives 344 at 100% and 309 at 90% (from 309.6). With inset 0, 50% of 367 gives 183. 367 - 400
    // = -33 gives -29 at 90%. Own size halves the picture, 200 x 100 giving 100 x 50, and 1% of a
    // 5 x 5 picture still gives 1.
    const Case cases[] = {
        // Default circle of radius 367; frame band 19 and outline ring 4 pixels.
        {"auto 90%", true, 90, 90, 23, {200, 100}, 309, 309},
        {"auto 100%", true, 100, 100, 23, {200, 100}, 344, 344},
        {"auto 50% x 100%", true, 50, 100, 0, {200, 100}, 183, 367},
        {"auto, rings deeper than the radius", true, 90, 90, 400, {200, 100}, -29, -29},
        {"own size", false, 100, 100, 23, {200, 100}, 100, 50},
        {"own size 1% of a small picture", false, 1, 1, 0, {5, 5}, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        doc.design.settings.pictureAutoSize = c.autoSize;
        doc.design.settings.pictureSizeX = c.percentX;
        doc.design.settings.pictureSizeY = c.percentY;
        doc.design.ringInset = c.ringInset;
        doc.pictures.centrePicture = filledPicture(c.picture.width(), c.picture.height(), kDark);
        const PictureBox box = centrePictureBox(doc.design, doc.pictures, doc.design.ringInset);
        EXPECT_EQ(box.hx, c.hx);
        EXPECT_EQ(box.hy, c.hy);
        // With no offsets the box is centred at 384, 384, the middle of the 768-pixel working
        // image.
        EXPECT_EQ(box.centre, QPoint(384, 384));
    }
}

TEST_F(CentreImposition, AutoSizeOnASegmentedContourUsesTheNearestInsetSample)
{
    doc.design.settings.pictureSizeX = doc.design.settings.pictureSizeY = 100;
    useSquare(100);
    doc.design.ringInset = 10;
    // 100 - 10: the square's half side less the ring inset.
    EXPECT_EQ(centrePictureBox(doc.design, doc.pictures, doc.design.ringInset).hx, 90);
    doc.design.vertexCount = 0; // no pieces: the search starts from 100000
    EXPECT_EQ(centrePictureBox(doc.design, doc.pictures, doc.design.ringInset).hx, 316);
}

TEST_F(CentreImposition, OffsetsAreMillimetres)
{
    doc.design.settings.pictureOffsetXText = QStringLiteral("5");
    doc.design.settings.pictureOffsetYText = QStringLiteral("-2,5");
    // An offset of 5 mm moves the centre 96 pixels and -2,5 mm moves it -48, both at 19.2 pixels
    // per millimetre. A negative y offset lowers the y coordinate.
    EXPECT_EQ(centrePictureBox(doc.design, doc.pictures, doc.design.ringInset).centre, QPoint(384 + 96, 384 - 48));

    doc.design.settings.pictureAutoSize = false;
    doc.design.settings.pictureSizeX = doc.design.settings.pictureSizeY = 100;
    impose();
    // Halves of 100 and 50 around the shifted centre. Both ends are inked, hence 201 x 101.
    EXPECT_EQ(inkBounds(doc.image.workImage), QRect(384 + 96 - 100, 384 - 48 - 50, 201, 101));

    // The text is read at impose time, so an unparsable offset throws from impose itself.
    doc.design.settings.pictureOffsetYText = QStringLiteral("2.5.");
    EXPECT_THROW(impose(), TamblorError);
}

TEST_F(CentreImposition, PictureAtItsOwnSize)
{
    doc.design.settings.pictureAutoSize = false;
    doc.design.settings.pictureSizeX = doc.design.settings.pictureSizeY = 100;
    QImage picture = filledPicture(200, 100, kLight);
    picture.setPixel(0, 0, kDark);    // top-left corner
    picture.setPixel(199, 99, kDark); // bottom-right corner
    picture.setPixel(100, 50, kDark); // middle
    doc.pictures.centrePicture = picture;
    impose();
    EXPECT_EQ(inkCount(doc.image.workImage), 1 + 2 * 2 + 1); // the last row and column repeat their neighbours
    // inkAt is checked relative to the box centre: the top-left pixel lands at -100, -50, the
    // middle at 0, 0, and the bottom-right one at 99, 49 and its repeat at 100, 50.
    EXPECT_TRUE(inkAt(doc.image.workImage, -100, -50));
    EXPECT_TRUE(inkAt(doc.image.workImage, 0, 0));
    EXPECT_TRUE(inkAt(doc.image.workImage, 99, 49));
    EXPECT_TRUE(inkAt(doc.image.workImage, 100, 50));

    doc.image.workImage.fill(Qt::white);
    doc.pictures.centrePicture = filledPicture(200, 100, kDark);
    impose();
    EXPECT_EQ(inkBounds(doc.image.workImage), QRect(384 - 100, 384 - 50, 201, 101));
    // A fully dark picture inks every pixel of the 201 x 101 box.
    EXPECT_EQ(inkCount(doc.image.workImage), 201 * 101);
    // Progress runs from 0% to 100% under the imposition's label.
    EXPECT_EQ(messages.first(), QStringLiteral("Наложение центральной картинки: 0%"));
    EXPECT_EQ(messages.last(), QStringLiteral("Наложение центральной картинки: 100%"));
}

// Threshold 384 - position: -384 makes every pixel ink, 383 only pure black.
TEST_F(CentreImposition, BrightnessMovesTheThreshold)
{
    doc.design.settings.pictureAutoSize = false;
    doc.design.settings.pictureSizeX = doc.design.settings.pictureSizeY = 100;
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, kDark);
    picture.setPixel(1, 0, qRgb(0, 0, 1));
    doc.pictures.centrePicture = picture; // box 3 x 3: column -1 from pixel 0, columns 0 and 1 from pixel 1
    struct Case {
        QImage picture;
        int position;
        int ink;
    };
    // At 383 the threshold is 1. Only pixel 0 (sum 0) is ink, so only its one column of three
    // cells counts, giving 3. At 0 the threshold is 384, so both pixels are ink and all 9 cells
    // count. White sums to 765, so it stays light up to threshold 765 and becomes ink only at 768,
    // where position -384 gives 9.
    const Case cases[] = {
        {picture, 383, 3},
        {picture, 0, 9},
        {filledPicture(2, 1, kLight), 0, 0},
        {filledPicture(2, 1, kLight), -381, 0}, // threshold 765: white (765) stays light
        {filledPicture(2, 1, kLight), -384, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        doc.image.workImage.fill(Qt::white);
        doc.pictures.centrePicture = c.picture;
        doc.design.settings.brightness = c.position;
        impose();
        EXPECT_EQ(inkCount(doc.image.workImage), c.ink);
    }
    // The threshold's two ends: 384 + 384 = 768 and 384 - 383 = 1.
    EXPECT_EQ(brightnessThreshold(-384), 768);
    EXPECT_EQ(brightnessThreshold(383), 1);
}

TEST_F(CentreImposition, NothingWhenSwitchedOffOrWithoutRoom)
{
    // Negative half sizes draw nothing at all.
    doc.design.ringInset = 400; // deeper than the radius: negative half sizes
    impose();
    EXPECT_EQ(inkCount(doc.image.workImage), 0);

    doc.design.ringInset = 0;
    // With the setting off, nothing is drawn even though a picture is held.
    doc.design.settings.centrePicture = false;
    impose();
    EXPECT_EQ(inkCount(doc.image.workImage), 0);

    doc.design.settings.centrePicture = true;
    // A null picture with the setting on also draws nothing.
    doc.pictures.centrePicture = QImage();
    impose();
    EXPECT_EQ(inkCount(doc.image.workImage), 0);
}

TEST_F(CentreImposition, BoxBeyondTheImageIsClipped)
{
    // At 1000% and 30 mm to the right, the box overruns the image on every side, so the ink covers
    // exactly the whole 768 x 768 image.
    doc.design.settings.pictureSizeX = doc.design.settings.pictureSizeY = 1000;
    doc.design.settings.pictureOffsetXText = QStringLiteral("30");
    impose();
    const QRect bounds = inkBounds(doc.image.workImage);
    EXPECT_EQ(bounds, QRect(0, 0, 768, 768));

    // A hostile size or offset neither overflows nor walks billions of pixels.
    doc.design.settings.pictureSizeX = 2'000'000'000;
    // "1e300" is a parsable number far beyond any pixel range.
    doc.design.settings.pictureOffsetXText = QStringLiteral("1e300");
    EXPECT_NO_THROW(impose());
}
