#pragma once
// Where the seal goes on a PDF page: the page as a reader sees it (crop box,
// turned by the page's rotation) in millimetres from its top-left corner, and the
// matrix that puts the seal's picture there, upright and at its true size, in the
// page's own coordinates.

#include <QPointF>
#include <QSizeF>

namespace tamblor {

struct SealDocument;

// A rectangle in PDF user space (y up), normalised: left < right, bottom < top.
struct PdfRect {
    double left = 0, bottom = 0, right = 0, top = 0;
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

// One page as its dictionary describes it.
struct PdfPageBox {
    PdfRect cropBox;       // the visible area in user units
    int rotation = 0;      // clockwise turn when shown: 0, 90, 180 or 270
    double userUnit = 1.0; // size of a user unit in points (1/72 inch)
};

// A PDF matrix [a b c d e f]: (x, y) goes to (a x + c y + e, b x + d y + f).
struct PdfMatrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// Any angle to one of 0, 90, 180, 270 (a multiple of 90 after reduction); other
// values count as 0, as readers do.
int normalisedRotation(long long degrees);

// The page's size as shown, in millimetres.
QSizeF shownPageSizeMm(const PdfPageBox &page);

// The working image's size on paper: imageSize pixels to sealSizeMm millimetres.
QSizeF sealSizeOnPaperMm(const SealDocument &doc);

// The default place of the seal's centre, where a signature block usually is:
// 60 mm from the right edge and 67 mm from the bottom edge (150, 230 on A4, the
// default print place), moved in so the seal stays on a small page.
QPointF defaultStampPlaceMm(QSizeF pageMm, QSizeF sealMm);

// A point of the shown page, in mm from its top-left corner, in the page's own
// coordinates (user space).
QPointF shownMmToUser(const PdfPageBox &page, QPointF placeMm);

// The matrix that maps the picture's unit square (as PDF image space: y up) to a
// seal of sealMm centred at placeMm (from the shown page's top-left corner, y down),
// upright as the page is shown.
PdfMatrix stampMatrix(const PdfPageBox &page, QPointF placeMm, QSizeF sealMm);

} // namespace tamblor
