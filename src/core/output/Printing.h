#pragma once
// Printing the working image at its true size at a place on the sheet: the
// "Лист A4" panel (3 panel pixels to 10 mm), the destination rectangle from the
// printer's resolution, and the drawing onto any paint device (printer or PDF).

#include <QRect>
#include <QString>

class QPaintDevice;
class QPainter;

class QIODevice;

namespace tamblor {

struct SealDocument;

// A click released at panel pixel (x, y) places the seal's centre at
// x * 10 div 3, y * 10 div 3 millimetres.
void placeFromPanel(SealDocument &doc, int x, int y);

// Where the two bars of the cross stand on the panel for the current place.
struct PrintMarker {
    QRect vertical;   // 1 wide, 9 high
    QRect horizontal; // 9 wide, 1 high
    QPoint centre() const { return {vertical.left(), horizontal.top()}; }
};
PrintMarker printMarker(int printPosX, int printPosY);

// The destination of the working image on the printer page, in printer dots from
// the top-left corner of the sheet: 767 working-image pixels of the
// fixed 768-pixel side scaled to sealSizeMm, centred at (printPosX, printPosY) mm.
QRect printDestination(int sealSizeMm, int printPosX, int printPosY, double dpiX, double dpiY);

// Where the printable area's top-left corner lies on the sheet, in device dots: a
// printer or PDF writer puts its drawing origin there, unless it paints the full page.
// (0, 0) for a device that is not paged.
QPoint printableAreaCorner(const QPaintDevice &device);

// Draws the whole working image, unsmoothed, into printDestination on the
// painter's device, taking the resolution from the device. The place is measured
// from the sheet's corner whatever margins the printer reports.
void drawSealPage(const SealDocument &doc, QPainter &painter);

// Prints the working image as a one-page A4 PDF at dpi dots per inch, the
// drawing surface being the whole sheet. Throws TamblorError("Cannot create file %s").
void printSealToPdf(const SealDocument &doc, const QString &path, int dpi);
// The same page written into out; name is the file out is for, as messages give it.
// Throws TamblorError("Cannot create file NAME: REASON") when a write to out failed.
void printSealToPdf(const SealDocument &doc, QIODevice &out, int dpi, const QString &name);

} // namespace tamblor
