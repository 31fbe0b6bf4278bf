/*
 * Checks that createSeal rebuilds the work image from the document's design, resets the state the
 * build depends on and reports progress through the sink. It also checks that the build can be
 * repeated with the same result and leaves the image's last row and column untouched.
 */
#include "core/document/SealDocument.h"
#include "core/progress/Progress.h"
#include "core/raster/Canvas.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

TEST(CreateSeal, RepeatableAndRestoresSize)
{
    SealDocument doc = freshDocument();
    std::vector<QString> messages;
    Progress progress([&](const QString &t) { messages.push_back(t); });
    // Starts from a wrong-sized indexed image, a zero scrollMax and undo available, so the checks
    // below show createSeal sets each back: 768×768 RGB32, scrollMax 617, no undo.
    doc.image.workImage = QImage(100, 50, QImage::Format_Indexed8);
    doc.editor.scrollMax = 0;
    doc.image.undoAvailable = true;
    createSeal(doc, progress);
    EXPECT_EQ(doc.image.workImage.size(), QSize(768, 768));
    EXPECT_EQ(doc.image.workImage.format(), QImage::Format_RGB32);
    EXPECT_EQ(doc.editor.scrollMax, 617);
    EXPECT_TRUE(doc.session.builtOnce);
    EXPECT_FALSE(doc.image.undoAvailable);
    EXPECT_GE(doc.design.textCharTotal, 1);
    // The last progress message is empty, which clears the status; the first names the frame
    // stage.
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().isEmpty());
    EXPECT_TRUE(messages.front().startsWith(QStringLiteral("Создание рамки: ")));
    const QImage first = doc.image.workImage.copy();
    // A second build over the finished image must give identical pixels.
    createSeal(doc, progress);
    EXPECT_EQ(doc.image.workImage, first);
}

TEST(CreateSeal, LastRowAndColumnAreNotWhitened)
{
    SealDocument doc = freshDocument();
    // Column 767 and row 767 must keep their marked colour while (766, 766) turns white, so the
    // build whitens only x and y in 0..766.
    Canvas(doc.image.workImage).setPixel(767, 10, 0x00112233);
    Canvas(doc.image.workImage).setPixel(10, 767, 0x00112233);
    Canvas(doc.image.workImage).setPixel(766, 766, 0x00112233);
    createSeal(doc, Progress());
    Canvas c(doc.image.workImage);
    EXPECT_EQ(c.pixel(767, 10), 0x00112233u);
    EXPECT_EQ(c.pixel(10, 767), 0x00112233u);
    EXPECT_EQ(c.pixel(766, 766), kWhite);
}

} // namespace
