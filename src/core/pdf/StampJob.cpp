/*
 * Serialises the stamping job, and the program's answers, with QDataStream. writeStampJob and
 * readStampJob must keep the same field order: the magic number, the request, the seal's size in
 * mm, the seed, the seal picture and the strokes. Reading checks the magic number, the picture's
 * dimensions and the outline's length, and any failure becomes one "Not a stamping job" error.
 * Summaries and results are streams with a count before each list; their decoders stop at the
 * first stream error. StrokeSettings copies to and from StrokeRun so the strokes can travel in the
 * job.
 */
#include "core/pdf/StampJob.h"

#include "core/util/Error.h"

#include <QDataStream>
#include <QIODevice>

#include <cstring>

namespace tamblor {

namespace {

// A job file starts with these bytes; another version of the programs writes others.
constexpr quint32 kJobMagic = 0x544a4231; // "TJB1"
// Both ends set this version, so QString, QPointF and double are encoded alike; the summary and
// result streams below leave the default on both ends.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
// The largest seal picture a job carries (the working image is far smaller).
constexpr qint64 kMostSealPixels = qint64(1) << 26;
// The largest outline a job carries.
constexpr quint32 kMostOutlinePoints = 1u << 20;

// The encoding is a presence flag followed by the value only when present; readOptional must
// mirror it exactly.
template <typename T> void writeOptional(QDataStream &out, const std::optional<T> &value)
{
    out << value.has_value();
    if (value)
        out << *value;
}

template <typename T> std::optional<T> readOptional(QDataStream &in)
{
    bool present = false;
    in >> present;
    if (!present)
        return std::nullopt;
    // Value-initialised, so a read that fails leaves zero rather than garbage.
    T value{};
    in >> value;
    return value;
}

void writeRequest(QDataStream &out, const StampRequest &r)
{
    // This order is the file format: readRequest reads the same fields in the same order, and a
    // new field must be added to both.
    out << r.input << r.output;
    writeOptional(out, r.page);
    writeOptional(out, r.placeMm);
    // Page lists travel as their text and are parsed again on reading.
    out << r.pages.text() << r.anchors << r.anchorLast << r.anchorOffsetMm << r.acrossPages.text() << r.turnDeg;
    // inkPercent goes as qint32, a fixed width whatever its type in HandLook.
    out << r.look.turnDeg << r.look.shiftMm << qint32(r.look.inkPercent) << r.look.pressure;
}

PageList pageListOf(const QString &text)
{
    // Empty text gives an empty list without calling parse.
    return text.isEmpty() ? PageList() : PageList::parse(text);
}

StampRequest readRequest(QDataStream &in)
{
    StampRequest r;
    in >> r.input >> r.output;
    r.page = readOptional<int>(in);
    r.placeMm = readOptional<QPointF>(in);
    QString pages, across;
    // The 100 stays only if the stream fails before this field.
    qint32 inkPercent = 100;
    in >> pages >> r.anchors >> r.anchorLast >> r.anchorOffsetMm >> across >> r.turnDeg;
    in >> r.look.turnDeg >> r.look.shiftMm >> inkPercent >> r.look.pressure;
    r.look.inkPercent = inkPercent;
    r.pages = pageListOf(pages);
    r.acrossPages = pageListOf(across);
    return r;
}

void writeImage(QDataStream &out, const QImage &image)
{
    // In RGB32 every pixel is 4 bytes, so each row goes as exactly width × 4 raw bytes after the
    // two dimensions.
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    out << qint32(rgb32.width()) << qint32(rgb32.height());
    const int rowBytes = rgb32.width() * 4;
    for (int y = 0; y < rgb32.height(); ++y)
        out.writeRawData(reinterpret_cast<const char *>(rgb32.constScanLine(y)), rowBytes);
}

QImage readImage(QDataStream &in)
{
    qint32 width = 0, height = 0;
    in >> width >> height;
    // Dimensions are checked before allocating, and the product is taken in qint64 so that it
    // cannot overflow. A 10000 × 10000 picture (1e8 pixels) is above 2^26 = 67,108,864 pixels and
    // is refused.
    if (in.status() != QDataStream::Ok || width <= 0 || height <= 0 || qint64(width) * height > kMostSealPixels)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    const int rowBytes = width * 4;
    for (int y = 0; y < height; ++y)
        if (in.readRawData(reinterpret_cast<char *>(image.scanLine(y)), rowBytes) != rowBytes)
            return {};
    return image;
}

void writeStrokes(QDataStream &out, const StrokeSettings &s)
{
    // outlineY is indexed with outlineX's size, so the two must have the same length.
    out << quint32(s.outlineX.size());
    for (std::size_t i = 0; i < s.outlineX.size(); ++i)
        out << qint32(s.outlineX[i]) << qint32(s.outlineY[i]);
    out << qint32(s.outlineLast) << qint32(s.direction.dx) << qint32(s.direction.dy) << qint32(s.lines)
        << qint32(s.tolerance);
}

bool readStrokes(QDataStream &in, StrokeSettings &s)
{
    quint32 count = 0;
    in >> count;
    // The count is bounded before resize, so a corrupt count of up to 2^32 − 1 cannot force a huge
    // allocation; the bound is 1,048,576 points.
    if (in.status() != QDataStream::Ok || count > kMostOutlinePoints)
        return false;
    s.outlineX.resize(count);
    s.outlineY.resize(count);
    // Points are read without a status check each; a short stream sets the status, which the final
    // check catches.
    for (quint32 i = 0; i < count; ++i) {
        qint32 x = 0, y = 0;
        in >> x >> y;
        s.outlineX[i] = x;
        s.outlineY[i] = y;
    }
    qint32 last = -1, dx = 0, dy = 0, lines = 0, tolerance = 0;
    in >> last >> dx >> dy >> lines >> tolerance;
    s.outlineLast = last;
    s.direction = {dx, dy};
    s.lines = lines;
    s.tolerance = tolerance;
    // The strokes read points 0..outlineLast, and point 0 at least.
    return in.status() == QDataStream::Ok && count > 0 && last < static_cast<qint64>(count);
}

} // namespace

StrokeSettings StrokeSettings::of(const StrokeRun &run)
{
    return {{run.outlineX.begin(), run.outlineX.end()},
            {run.outlineY.begin(), run.outlineY.end()},
            run.outlineLast,
            run.direction,
            run.lines,
            run.tolerance};
}

StrokeRun StrokeSettings::run() const
{
    // Designated initialisers must follow StrokeRun's member declaration order; run() is the
    // inverse of of().
    return {.outlineX = outlineX,
            .outlineY = outlineY,
            .outlineLast = outlineLast,
            .direction = direction,
            .lines = lines,
            .tolerance = tolerance};
}

void writeStampJob(const StampJob &job, QIODevice &out)
{
    QDataStream stream(&out);
    stream.setVersion(kStreamVersion);
    // The magic number comes first so that readStampJob can refuse a foreign file before reading
    // anything else.
    stream << kJobMagic;
    writeRequest(stream, job.request);
    stream << job.sealMm << quint64(job.seed);
    writeImage(stream, job.seal);
    writeStrokes(stream, job.strokes);
    // A device write failure anywhere leaves the status not Ok, so a single check at the end is
    // enough.
    if (stream.status() != QDataStream::Ok)
        throw TamblorError(QStringLiteral("Cannot write the stamping job"));
}

StampJob readStampJob(QIODevice &in, const QString &name)
{
    QDataStream stream(&in);
    stream.setVersion(kStreamVersion);
    quint32 magic = 0;
    stream >> magic;
    // A single error value serves every failure path below.
    const TamblorError notAJob(QStringLiteral("Not a stamping job: %1").arg(name));
    if (magic != kJobMagic)
        throw notAJob;
    StampJob job;
    job.request = readRequest(stream);
    quint64 seed = 0;
    stream >> job.sealMm >> seed;
    job.seed = seed;
    job.seal = readImage(stream);
    // readStrokes runs only when the image was read; the final status check also catches request
    // or size fields that ran past the end.
    if (job.seal.isNull() || !readStrokes(stream, job.strokes) || stream.status() != QDataStream::Ok)
        throw notAJob;
    return job;
}

QByteArray encodedSummary(const PdfSummary &summary)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The layout is a quint32 count, then a width and a height as doubles for each page.
    out << static_cast<quint32>(summary.pageSizesMm.size());
    for (const QSizeF &size : summary.pageSizesMm)
        out << size.width() << size.height();
    return bytes;
}

PdfSummary decodedSummary(const QByteArray &bytes)
{
    QDataStream in(bytes);
    quint32 count = 0;
    in >> count;
    PdfSummary summary;
    // The status is checked before each pair, so a count larger than the payload does not keep the
    // loop going.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        double width = 0, height = 0;
        in >> width >> height;
        summary.pageSizesMm.emplace_back(width, height);
    }
    return summary;
}

QByteArray encodedResult(const StampResult &result)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The layout is the page, x and y, then a count and that many qint32 page numbers.
    out << static_cast<qint32>(result.page) << result.placeMm.x() << result.placeMm.y();
    out << static_cast<quint32>(result.pages.size());
    for (const int page : result.pages)
        out << static_cast<qint32>(page);
    return bytes;
}

StampResult decodedResult(const QByteArray &bytes)
{
    QDataStream in(bytes);
    qint32 page = 0;
    double x = 0, y = 0;
    quint32 count = 0;
    in >> page >> x >> y >> count;
    // An empty payload fails the stream, leaving page 0, place (0, 0) and no pages.
    StampResult result{page, {x, y}, {}};
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 stamped = 0;
        in >> stamped;
        result.pages.push_back(stamped);
    }
    return result;
}

} // namespace tamblor
