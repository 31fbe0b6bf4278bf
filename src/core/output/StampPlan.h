#pragma once
// Stamping as an office does, page by page: which pages get the seal (a list such
// as "1,3-5,last" or "all"), how a hand lands it on each of them (a small random
// turn and shift, the ink's density, an uneven pressure), and the slices of a seal
// put across the joint of several pages. Pure arithmetic, no PDF: the stamping
// (core/pdf/PdfStamp.h) and the stamp dialog share it.

#include "core/output/StampPlacement.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tamblor {

// A list of pages as typed: numbers from 1, ranges "A-B", "last" (also as either
// end of a range), or "all", separated by commas.
class PageList {
public:
    PageList() = default;
    // Throws TamblorError("Bad page list (use e.g. 1,3-5,last or all): TEXT").
    static PageList parse(const QString &text);

    bool isEmpty() const { return ranges_.empty(); }
    const QString &text() const { return text_; }
    // The pages of a document of count pages, 1-based, ascending, each once.
    // Throws TamblorError("No page N in DOC: it has COUNT pages") naming docName.
    std::vector<int> resolve(int count, const QString &docName) const;

private:
    struct Range {
        int first = 0, last = 0; // 0 stands for the last page
    };
    QString text_;
    std::vector<Range> ranges_;
};

// How a hand lands the seal; the default is the seal as designed, the same on
// every page.
struct HandLook {
    double turnDeg = 0;    // each page turned by up to this many degrees either way
    double shiftMm = 0;    // and moved by up to this many millimetres along each side
    int inkPercent = 100;  // the ink's density (opacity), 60..100
    bool pressure = false; // an uneven pressure: ageing strokes and hollows, different on each page

    bool isPlain() const { return turnDeg == 0 && shiftMm == 0 && inkPercent == 100 && !pressure; }
};

constexpr int kLeastInkPercent = 60;
constexpr double kMostTurnDeg = 30;
constexpr double kMostShiftMm = 20;

// One impression: what the look gives one page.
struct Impression {
    double turnDeg = 0;                        // clockwise as the page is shown
    QPointF shiftMm;                           // right and down on the shown page
    double opacity = 1;                        // 0.6..1
    std::optional<std::uint64_t> pressureSeed; // the ageing's seed, when the pressure is uneven
};

// The impression of page (1-based) for seed: the same seed and page give the same
// impression whatever else is stamped; different pages get different ones.
Impression impressionOf(const HandLook &look, std::uint64_t seed, int page);

// One page's share of a seal put across the joint of pages fanned out to the
// right: the seal's centre and the strip of the page it may show.
struct JointSlice {
    QPointF placeMm;        // the seal's centre on the shown page
    double stripLeftMm = 0; // the strip runs from here to the page's right edge
};

// Slice index (0 = the leftmost part of the seal) of count on a page of pageMm,
// the seal of sealMm centred at heightMm from the page's top.
JointSlice jointSlice(int index, int count, QSizeF pageMm, QSizeF sealMm, double heightMm);

// The matrix of a seal of sealMm centred at placeMm and turned clockwise by
// turnDeg on the shown page; stampMatrix when turnDeg is 0.
PdfMatrix turnedStampMatrix(const PdfPageBox &page, QPointF placeMm, QSizeF sealMm, double turnDeg);

// The rectangle of the shown page from leftMm to the right edge, over the page's
// whole height, in the page's own coordinates.
PdfRect stripToRightEdge(const PdfPageBox &page, double leftMm);

} // namespace tamblor
