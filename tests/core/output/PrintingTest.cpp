/*
 * Tests for printing a seal: turning its size and centre in millimetres into a printer-pixel
 * rectangle, mapping placement-panel clicks to millimetres and back to a cross, and drawing the
 * working image onto a page. The page drawn in the last test lands on the 40 mm, 150, 230, 300 dpi
 * rectangle of the first.
 */
#include "core/document/SealDocument.h"
#include "core/output/Printing.h"
#include "core/session/FreshDocument.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace tamblor;

TEST(Printing, DestinationFromPrinterResolution)
{
    struct Case {
        int sealSizeMm, posX, posY;
        double dpiX, dpiY;
        QRect expected;
    };
    for (const Case &c : {
             // posX and posY are the seal's centre: 150 mm at 600 dpi is about 3543 px, and less
             // half of 944 that gives 3071.
             Case{40, 150, 230, 600, 600, QRect(3071, 4961, 944, 944)},
             Case{40, 150, 230, 300, 300, QRect(1536, 2481, 472, 472)},
             Case{40, 0, 0, 600, 600, QRect(-472, -472, 944, 944)}, // three quarters off the page
             Case{80, 150, 230, 600, 600, QRect(2600, 4490, 1887, 1887)},
             Case{40, 150, 230, 600, 300, QRect(3071, 2481, 944, 472)},
         }) {
        SCOPED_TRACE(::testing::Message() << c.sealSizeMm << " mm at " << c.dpiX << "x" << c.dpiY);
        EXPECT_EQ(printDestination(c.sealSizeMm, c.posX, c.posY, c.dpiX, c.dpiY), c.expected);
    }
}

TEST(Printing, PanelClicksPlaceTheSealAndTheCross)
{
    struct Case {
        int x, y;
        int mmX, mmY;
        int crossX, crossY;
    };
    // Panel pixels and millimetres differ by a factor of ten thirds, truncated both ways, so 82
    // gives 273 mm and 273 mm gives a cross at 81.
    for (const Case &c : {Case{45, 69, 150, 230, 45, 69}, Case{0, 0, 0, 0, 0, 0}, Case{63, 82, 210, 273, 63, 81},
                          Case{1, 2, 3, 6, 0, 1}, Case{2, 1, 6, 3, 1, 0}}) {
        SCOPED_TRACE(::testing::Message() << "click " << c.x << "," << c.y);
        SealDocument doc = freshDocument();
        placeFromPanel(doc, c.x, c.y);
        EXPECT_EQ(doc.design.printPosX, c.mmX);
        EXPECT_EQ(doc.design.printPosY, c.mmY);
        const PrintMarker marker = printMarker(doc.design.printPosX, doc.design.printPosY);
        EXPECT_EQ(marker.centre(), QPoint(c.crossX, c.crossY));
        // Each arm is 9 pixels, reaching 4 either side of the centre.
        EXPECT_EQ(marker.vertical, QRect(c.crossX, c.crossY - 4, 1, 9));
        EXPECT_EQ(marker.horizontal, QRect(c.crossX - 4, c.crossY, 9, 1));
    }
}

// The page receives the whole working image, unsmoothed, in the destination rectangle.
TEST(Printing, DrawsTheWorkingImageIntoTheDestination)
{
    SealDocument doc = freshDocument();
    doc.image.workImage.fill(Qt::black);
    // A white top-left quarter shows the picture is not turned or mirrored.
    for (int y = 0; y < 384; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(doc.image.workImage.scanLine(y)), 384, qRgb(255, 255, 255));

    QImage page(2480, 3508, QImage::Format_RGB32); // A4 at 300 dpi
    // 11811 dots per metre is 300 dpi, which the painter must report for the destination to match.
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    page.fill(Qt::white);
    QPainter painter(&page);
    ASSERT_EQ(page.logicalDpiX(), 300);
    drawSealPage(doc, painter);
    painter.end();

    // The white quarter blends into the page, but black beside and below it still stretches the
    // box of dark pixels to the full rectangle.
    QRect ink;
    for (int y = 0; y < page.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x)
            if (qRed(row[x]) < 128)
                ink |= QRect(x, y, 1, 1);
    }
    EXPECT_EQ(ink, QRect(1536, 2481, 472, 472));
    EXPECT_EQ(page.pixel(1536 + 100, 2481 + 100), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(1536 + 400, 2481 + 400), qRgb(0, 0, 0));
    // With white at the top left, black at the top right rules out a mirror.
    EXPECT_EQ(page.pixel(1536 + 400, 2481 + 100), qRgb(0, 0, 0));
}
