/*
 * Checks the 150×150 preview of the work image: shrunk whole, a one-pixel line must still show,
 * and when zoomed it shows a window of the image starting at the editor's scroll offsets.
 */
#include "WorkImageFixture.h"

#include "core/editor/SealPreview.h"

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

using PreviewTest = WorkImageFixture;

TEST_F(PreviewTest, ShrinkKeepsThinDarkLines)
{
    for (int x = 0; x < 768; ++x)
        ink(x, 401); // one-pixel line
    const QImage p = renderPreview(doc);
    ASSERT_EQ(p.size(), QSize(150, 150));
    int darkRows = 0;
    // Counts fully black pixels down column 75 over rows 0..148; the line at y = 401 must survive
    // the shrink as exactly one dark row.
    for (int y = 0; y < 149; ++y)
        darkRows += (fromQRgb(p.pixel(75, y)) & 0xFFFFFF) == 0;
    EXPECT_EQ(darkRows, 1);
    EXPECT_EQ(fromQRgb(p.pixel(75, 149)) & 0xFFFFFF, kWhite); // row 149 is not written
}

TEST_F(PreviewTest, ZoomedShowsWindowAtScrollPosition)
{
    // With scroll (450, 580), the pixel at (500, 600) lands at (50, 20); the white neighbour at x
    // = 51 shows one preview pixel per image pixel there.
    ink(500, 600);
    doc.editor.zoomed = true;
    doc.editor.scrollX = 450;
    doc.editor.scrollY = 580;
    const QImage p = renderPreview(doc);
    EXPECT_EQ(fromQRgb(p.pixel(50, 20)) & 0xFFFFFF, kBlack);
    EXPECT_EQ(fromQRgb(p.pixel(51, 20)) & 0xFFFFFF, kWhite);
}

} // namespace
