#include "core/frame/Frame.h"

#include "core/progress/Progress.h"
#include "core/document/BoxFields.h"
#include "core/document/BuildFigures.h"
#include "core/document/SealDesign.h"
#include "core/geometry/InsetPath.h"
#include "core/geometry/Trig.h"
#include "core/raster/Canvas.h"
#include "core/raster/DrawingCache.h"
#include "core/util/Numbers.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tamblor {

namespace {

// A frame thicker than this many image sides covers the whole image anyway;
// the bound keeps the integer arithmetic of the band far from overflow.
constexpr double kMaxFrameSides = 8.0;

// Frame pixels count as dark up to this sum of their colour bytes.
constexpr int kFrameDarkSum = 384;

// The frame picture as the band reads it: for every picture column the band
// rows (row 0 at the contour) whose pixel is dark. Outside the contour the
// picture is turned upside down.
class FrameTile {
public:
    FrameTile(const QImage &picture, bool upsideDown)
        : width_(picture.width()), height_(picture.height()), darkRows_(static_cast<std::size_t>(width_))
    {
        for (int y = 0; y < height_; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            const int row = upsideDown ? height_ - 1 - y : y;
            for (int x = 0; x < width_; ++x) {
                if (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]) <= kFrameDarkSum)
                    darkRows_[static_cast<std::size_t>(x)].push_back(row);
            }
        }
        for (auto &rows : darkRows_)
            std::sort(rows.begin(), rows.end());
    }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<int> &darkRows(int column) const { return darkRows_.at(static_cast<std::size_t>(column)); }

private:
    int width_;
    int height_;
    std::vector<std::vector<int>> darkRows_;
};

// What every step of one band shares. The quadrilaterals are gathered and
// filled in one painter pass (in the order drawn) per batch; with a drawing
// cache, all of them at the end from the cache's mask of the same band.
struct Band {
    static constexpr std::size_t kBatchQuads = 16384;

    const SealDesign &design;
    BuildFigures &figures;
    Canvas &canvas;
    const Progress &progress;
    const FrameTile &tile;
    int pictureCount;
    long long weightA = 1; // the repeat ratio's a and b for the current piece
    long long weightB = 1;
    DrawingCache *cache = nullptr; // set when the band's pixels may come from it
    std::vector<QPoint> batch{};

    // A quadrilateral in working-image coordinates, as fillQuadrilateral() takes it.
    void add(const std::array<QPoint, 4> &quad)
    {
        const QPoint shift(design.imageSize / 2, design.imageSize / 2);
        for (const QPoint &corner : quad)
            batch.push_back(corner + shift);
        if (!cache && batch.size() >= 4 * kBatchQuads)
            flush();
    }
    void flush()
    {
        if (cache)
            fillQuadsFromCache(canvas, std::move(batch), *cache);
        else
            canvas.polygons(batch.data(), static_cast<int>(batch.size() / 4), 4);
        batch.clear();
    }
};

// p moved by num/den of d, each coordinate divided separately (truncating).
QPoint partWay(QPoint p, QPoint d, long long num, long long den)
{
    return {p.x() + static_cast<int>(num * d.x() / den), p.y() + static_cast<int>(num * d.y() / den)};
}

// One step of the band from (p, o) to (p2, o2): every dark pixel of the picture
// column for this step becomes a quadrilateral reaching from the contour towards
// the mirror image of the offset points.
void frameStep(Band &band, QPoint p, QPoint o, QPoint p2, QPoint o2, int n, int i)
{
    const FrameTile &tile = band.tile;
    if (tile.width() == 0 || tile.height() == 0)
        return;
    const int period = repeatLength(band.pictureCount, band.weightA, band.weightB, n);
    const int column = static_cast<int>(static_cast<long long>(i % period) * tile.width() / period);
    const QPoint across = p - o, across2 = p2 - o2;
    const int h = tile.height();
    std::array<QPoint, 4> previous{};
    bool drawn = false;
    for (const int m : tile.darkRows(column)) {
        const std::array<QPoint, 4> quad{partWay(p, across, m, h), partWay(p, across, m + 1, h),
                                         partWay(p2, across2, m + 1, h), partWay(p2, across2, m, h)};
        // Picture rows finer than the band give the same quadrilateral again.
        if (drawn && quad == previous)
            continue;
        band.add(quad);
        previous = quad;
        drawn = true;
    }
}

QPoint pathPoint(const SealDesign &design, int j)
{
    return {design.pathX[static_cast<std::size_t>(j)], design.pathY[static_cast<std::size_t>(j)]};
}

// Circle: 1440 path points, each moved by k along its radius.
void circleBand(Band &band, int k)
{
    const SealDesign &design = band.design;
    const auto offset = [&](int j) {
        return pathPoint(design, j) + QPoint(k * cosTable(j + 360) / 1000, k * sinTable(j + 360) / 1000);
    };
    for (int i = 0; i <= 1438; ++i) {
        band.progress.report(ProgressStage::Frame, i, 1438);
        frameStep(band, pathPoint(design, i), offset(i), pathPoint(design, i + 1), offset(i + 1), 1440, i);
    }
    frameStep(band, pathPoint(design, 1439), offset(1439), pathPoint(design, 0), offset(0), 1440, 1439);
}

// Ellipse: every path point moved by the band's width along the ray from the centre.
void ellipseBand(Band &band, int frameW, int dir)
{
    const SealDesign &design = band.design;
    const int last = std::min(design.pathLast, kPathCapacity - 1);
    if (last < 0)
        return;
    const auto offset = [&](int j) {
        const QPoint p = pathPoint(design, j);
        int r = roundi(std::sqrt(double(p.x()) * p.x() + double(p.y()) * p.y()));
        if (r == 0)
            r = 1;
        const long long w = frameW;
        return p + QPoint(dir * static_cast<int>(p.x() * w / r), dir * static_cast<int>(p.y() * w / r));
    };
    for (int j = 0; j <= last - 1; ++j) {
        band.progress.report(ProgressStage::Frame, j, last - 1);
        frameStep(band, pathPoint(design, j), offset(j), pathPoint(design, j + 1), offset(j + 1), last, j);
    }
    frameStep(band, pathPoint(design, last), offset(last), pathPoint(design, 0), offset(0), last, last);
}

// Vertex k of the list; vertex 0 and vertex count + 1 stand for the neighbours
// across the closing corner (count - 1 and 2).
QPoint vertexAt(const SealDesign &design, int k)
{
    const int count = std::min(design.vertexCount, kMaxVertices);
    if (k == 0)
        k = count - 1;
    else if (k == count + 1)
        k = 2;
    return {design.vertexX(k), design.vertexY(k)};
}

int roundedLength(QPoint a, QPoint b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    return roundi(std::sqrt(dx * dx + dy * dy));
}

// Outward normal of the piece a -> b, frameW long, turned by dir.
QPoint bandNormal(QPoint a, QPoint b, int frameW, int dir)
{
    return pieceNormal(a.x(), a.y(), b.x(), b.y(), frameW) * dir;
}

SlopeLine offsetLine(QPoint a, QPoint b, QPoint normal)
{
    return lineThrough(a.x() + normal.x(), a.y() + normal.y(), b.x() + normal.x(), b.y() + normal.y());
}

// One drawn piece k (vertex k to vertex k+1). The offset edge is mitred against
// the neighbouring pieces when "Равномерность" is ticked, otherwise it is the
// piece moved along its normal.
void pieceBand(Band &band, int k, int frameW, int dir, long long total)
{
    const SealDesign &design = band.design;
    const QPoint a = vertexAt(design, k), b = vertexAt(design, k + 1);
    const QPoint before = vertexAt(design, k - 1), after = vertexAt(design, k + 2);
    const int dx = b.x() - a.x(), dy = b.y() - a.y();
    const int steps = roundi(1.5 * std::sqrt(double(dx) * dx + double(dy) * dy));
    if (steps == 0)
        return;

    const QPoint n = bandNormal(a, b, frameW, dir);
    const SlopeLine current = offsetLine(a, b, n);
    const QPoint s = intersectLines(current, offsetLine(before, a, bandNormal(before, a, frameW, dir)));
    const QPoint e = intersectLines(current, offsetLine(b, after, bandNormal(b, after, frameW, dir)));

    band.weightA = design.contourRound ? 1 : steps;
    band.weightB = design.contourRound ? 1 : design.settings.frameAlongSide ? total : steps;
    const bool mitred = design.settings.frameEven;
    const QPoint piece(dx, dy), edge = e - s;
    const auto inner = [&](int j) { return partWay(a, piece, j, steps); };
    const auto outer = [&](int j) { return mitred ? partWay(s, edge, j, steps) : inner(j) + n; };
    for (int j = 0; j <= steps - 1; ++j) {
        band.progress.report(ProgressStage::Frame, j, steps);
        frameStep(band, inner(j), outer(j), inner(j + 1), outer(j + 1), steps, j);
    }
}

// Vertex list: the drawn pieces in order, each mitred with its neighbours
// (across the closing corner for the first and the last).
void vertexListBand(Band &band, int frameW, int dir)
{
    const SealDesign &design = band.design;
    const int count = std::min(design.vertexCount, kMaxVertices);
    if (count < 2)
        return;
    band.figures.vertexListWalked = true;

    long long total = 0;
    for (int k = 1; k <= count - 1; ++k) {
        if (design.vertexFlags(k + 1) == 0)
            total += roundedLength(vertexAt(design, k), vertexAt(design, k + 1));
    }
    for (int k = 1; k <= count - 1; ++k) {
        if (design.vertexFlags(k + 1) == 0)
            pieceBand(band, k, frameW, dir, total);
    }
}

} // namespace

int frameWidthPx(const SealDesign &design, int size)
{
    const double mm = parseFloatText(design.settings.frameThicknessText, boxfield::kFrameThickness);
    const double limit = kMaxFrameSides * size;
    return roundi(std::clamp(mm * size / design.sealSizeMm, -limit, limit));
}

int repeatLength(int pictureCount, long long a, long long b, int n)
{
    const long long q = pictureCount * (a + 1) * 2 / (std::max(b, 1LL) * 3);
    const long long period = q == 0 ? n : n / q;
    return static_cast<int>(std::max(period, 1LL));
}

void buildFrame(const SealDesign &design, const SealPictures &pictures, Canvas &canvas, int size, BuildFigures &figures,
                const Progress &progress, DrawingCache *cache)
{
    const int frameW = frameWidthPx(design, size);
    if (frameW == 0) {
        figures.ringInset = 0;
        return;
    }
    const int dir = design.settings.frameConvex ? -1 : 1;
    figures.ringInset = dir == -1 ? 0 : frameW;

    const FrameTile tile(pictures.framePicture, dir == -1);
    Band band{design, figures, canvas, progress, tile, design.settings.framePictureCount};
    if (cache && quadsCoverInOneColour(canvas))
        band.cache = cache;
    // Room for a round seal's whole band at once (it is gathered whole for the
    // cache): growing there step by step would copy it over and over.
    band.batch.reserve(4 * Band::kBatchQuads);
    if (design.pathShape == ShapeCircle)
        circleBand(band, dir * frameW);
    else if (design.pathShape == ShapeEllipse)
        ellipseBand(band, frameW, dir);
    else
        vertexListBand(band, frameW, dir);
    band.flush();
}

} // namespace tamblor
