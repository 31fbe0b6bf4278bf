/*
 * Reads and writes the seal document as the binary parameter file (.t73). The file holds, in this
 * order, the rows, the centre lines, the scalars, the contour arrays, every control from
 * controlTable(), the two picture names and the dark pixels of the model view. Integers are
 * little-endian, doubles are raw bits, and texts are a length byte followed by code page 1251
 * bytes. ByteWriter builds the whole file in memory before anything is written, and ByteReader
 * checks every read against the bytes that are left. Each write* step has a read* partner that
 * must keep the same field order. Reading fills a copy of the document and assigns it only after
 * refreshOpenedDocument has run.
 */
#include "io/ParameterFile.h"

#include "document/EditorPages.h"
#include "document/SealDocument.h"
#include "geometry/RadiusBoxes.h"
#include "io/BmpFile.h"
#include "io/ControlTable.h"
#include "io/Cp1251.h"
#include "raster/Canvas.h"
#include "raster/Colour.h"
#include "util/Error.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace tamblor {

namespace {

// The model view is 133 x 133, so every listed pixel coordinate fits in one byte.
constexpr int kModelSide = 133;
// A pixel counts as dark when fromQRgb of it, taken as a signed 32-bit value, is below this limit.
constexpr std::int32_t kModelDarkLimit = 0x00FED260; // model view pixels below this are listed
// Each contour array is stored with ten more numbers than its count: vertices -1..vertexCount + 8
// and points 0..pathLast + 9.
constexpr int kExtraElements = 10;                    // wrap-around copies after the last vertex / point
// The writer stores this count before the same number of zero bytes, and the reader skips however
// many the count byte says.
constexpr int kReservedBytes = 4;
// Largest file the layout can produce is about 0.7 MB; anything far beyond is not one.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

// A negative index would wrap to a huge size_t, so callers check the sign first or pass indices
// already known to be non-negative.
std::size_t idx(int i) { return static_cast<std::size_t>(i); }

const char *lineName(int part) { return part == 0 ? "upper" : "lower"; }

// Every structural fault shares this prefix so the message shows it came from a parameter file.
[[noreturn]] void invalidFile(const QString &what)
{
    throw TamblorError(QStringLiteral("Invalid parameter file: %1").arg(what));
}

// The star boxes Edit22..24 show a star's character code in its own font.
bool isStarBox(const ControlSlot &slot)
{
    // These are Edit slots 22..24, and each one maps to doc.rowSlots[index - 22].
    return slot.group == ControlGroup::Edit && slot.index >= 22 && slot.index <= 24;
}

// ---------------------------------------------------------------- writing

class ByteWriter {
public:
    // notes may be null, and then truncation of long texts is not reported.
    explicit ByteWriter(QStringList *notes) : notes_(notes) { bytes_.reserve(512 * 1024); }

    void byte(int v) { bytes_.append(static_cast<char>(v & 0xFF)); }
    void boolean(bool v) { byte(v ? 1 : 0); }
    // Only the low 16 bits are kept, so 70000 is stored as 4464 and -1 as 0xFFFF.
    void i16(int v) { put(static_cast<quint16>(static_cast<unsigned>(v) & 0xFFFFu)); }
    void i32(std::int32_t v) { put(static_cast<quint32>(v)); }
    void f64(double v)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        put(bits);
    }
    void zeros(int count) { bytes_.append(count, '\0'); }

    // A string: length byte, then that many 1251 bytes. label() names the field
    // and is built only when the text needs a message.
    template <typename Label>
    void text(const QString &value, Label &&label)
    {
        // toCp1251 returns the index of the first character it cannot encode, or -1; on success
        // scratch_ holds the encoded bytes.
        if (toCp1251(value, scratch_) >= 0)
            refuseText(value, label());
        rawText(scratch_, label);
    }

    // A text the code page cannot hold: the message names the character and the
    // field, and points to the format that keeps any script.
    [[noreturn]] static void refuseText(const QString &value, const QString &label)
    {
        // toCp1251OrThrow builds the message that names the character and the field, and the
        // advice about JSON is then appended to it.
        try {
            toCp1251OrThrow(value, label);
        } catch (const TamblorError &e) {
            throw TamblorError(e.message() + QStringLiteral(". The parameter file (.t73) holds code page 1251 only: "
                                                            "save the document as JSON (*.json) to keep this text"));
        }
        throw TamblorError(label); // not reached: the text was refused above
    }

    template <typename Label>
    void rawText(const QByteArray &encoded, Label &&label)
    {
        // The length byte holds the size modulo 256, so a 300-byte text keeps only its first 44
        // bytes.
        const auto length = static_cast<int>(encoded.size() % 256);
        if (encoded.size() > kMaxStoredText && notes_)
            notes_->append(QStringLiteral("%1: %2 characters, of which the file keeps only the first %3")
                               .arg(label())
                               .arg(encoded.size())
                               .arg(length));
        byte(length);
        bytes_.append(encoded.constData(), length);
    }

    // The buffer is moved out, so the writer is empty afterwards.
    QByteArray take() { return std::move(bytes_); }

private:
    template <typename T>
    void put(T v)
    {
        // Values are converted to little-endian first, so the file looks the same on any host.
        const T le = qToLittleEndian(v);
        bytes_.append(reinterpret_cast<const char *>(&le), sizeof le);
    }

    QByteArray bytes_;
    QByteArray scratch_;
    QStringList *notes_;
};

// Rows 1..kRowCount are written upper part then lower part, matching readRows field for field.
void writeRows(ByteWriter &out, const SealDocument &doc)
{
    for (int k = 1; k <= kRowCount; ++k) {
        const RingRow &row = doc.lines.at(idx(k));
        for (int part = 0; part < 2; ++part) {
            const auto p = idx(part);
            out.text(row.text[p], [&] { return QStringLiteral("row %1, %2 text").arg(k).arg(QLatin1String(lineName(part))); });
            out.text(row.font[p], [&] { return QStringLiteral("row %1, %2 font").arg(k).arg(QLatin1String(lineName(part))); });
            out.i16(row.size[p]);
            out.boolean(row.bold[p]);
            out.boolean(row.italic[p]);
        }
        out.boolean(row.inverse);
        out.i16(row.star);
        out.i16(row.angle);
        out.f64(row.underline);
        out.f64(row.topIndent);
        out.f64(row.bottomIndent);
    }
}

// The zero i16 after the style flags is the reserved field that readCentreLines skips.
void writeCentreLines(ByteWriter &out, const SealDocument &doc)
{
    for (int k = 1; k <= kCentreLineCount; ++k) {
        const CentreLine &line = doc.centreLines.at(idx(k));
        out.text(line.text, [&] { return QStringLiteral("centre line %1, text").arg(k); });
        out.text(line.font, [&] { return QStringLiteral("centre line %1, font").arg(k); });
        out.i16(line.size);
        out.boolean(line.bold);
        out.boolean(line.italic);
        out.i16(0); // reserved
        out.f64(line.indent);
    }
}

// The field order here mirrors readScalars exactly; the reserved fields are written as constants.
void writeScalars(ByteWriter &out, const SealDocument &doc)
{
    out.i16(doc.textCharTotal);
    out.i16(doc.textCharDone);
    out.i16(doc.imageSize);
    out.i16(doc.sealSizeMm);
    out.i16(0); // reserved
    out.boolean(doc.contourRound);
    out.boolean(doc.shapeOpen);
    out.f64(doc.modelScale);
    out.i32(1); // reserved remembered position
    // These are fourteen 32-bit values, and readScalars reads them back one by one in this same
    // order.
    for (int v : {doc.linesPageRow, doc.paramsPageRow, doc.ringInset, doc.pathLast, doc.radiusXPx, doc.radiusYPx,
                  doc.pressX, doc.pressY, doc.releaseX, doc.releaseY, doc.dragRadius, doc.lastMouseX, doc.lastMouseY,
                  doc.vertexCount})
        out.i32(v);
    out.i16(doc.smudgeDx);
    out.i16(doc.smudgeDy);
    out.byte(kReservedBytes);
    out.zeros(kReservedBytes);
    out.i32(static_cast<std::int32_t>(doc.inkColour));
    out.byte(doc.pathShape);
    out.byte(doc.shapeType);
}

// Elements first..last of an array; positions past the storage are written as 0.
template <typename Array>
void writeRun(ByteWriter &out, const Array &values, int offset, int first, int last)
{
    // Exactly last - first + 1 numbers are written whatever the storage size, so the reader's
    // counts stay in step. With offset 1, index -1 maps to storage element 0.
    for (int i = first; i <= last; ++i) {
        const int at = i + offset;
        out.i32(at >= 0 && idx(at) < values.size() ? values[idx(at)] : 0);
    }
}

void writeContour(ByteWriter &out, const SealDocument &doc)
{
    // For example, vertexCount 5 gives lastVertex 13, so indices -1..13 make 15 numbers, the same
    // as readContour's vertexCount + 10.
    const int lastVertex = doc.vertexCount + kExtraElements - 2; // indices -1 .. vertexCount + 8
    writeRun(out, doc.vertexXStore, 1, -1, lastVertex);
    writeRun(out, doc.vertexYStore, 1, -1, lastVertex);
    writeRun(out, doc.vertexFlagsStore, 1, -1, lastVertex);
    // For example, pathLast 99 gives lastPoint 108, so indices 0..108 make 109 numbers, which is
    // pathLast + 10.
    const int lastPoint = doc.pathLast + kExtraElements - 1; // indices 0 .. pathLast + 9
    writeRun(out, doc.pathX, 0, 0, lastPoint);
    writeRun(out, doc.pathY, 0, 0, lastPoint);
    writeRun(out, doc.pathAngle, 0, 0, lastPoint);
}

void writeControls(ByteWriter &out, const SealDocument &constDoc)
{
    // controlField takes a non-const document; here the pointers it returns are only read.
    auto &doc = const_cast<SealDocument &>(constDoc); // the table hands out pointers; nothing is written
    for (const ControlSlot &slot : controlTable()) {
        const ControlRef ref = controlField(doc, slot);
        const auto label = [&] { return slot.name; };
        // A star box is stored as the one-byte code of the star at its row slot's position,
        // clamped to 1..17, and not as the box's text.
        if (isStarBox(slot)) {
            const int position = doc.rowSlots.at(idx(slot.index - 22)).starPosition;
            const auto code = static_cast<char>(starTable().at(idx(std::clamp(position, 1, 17) - 1)).code);
            out.rawText(QByteArray(1, code), label);
        } else if (auto *b = std::get_if<bool *>(&ref)) {
            out.boolean(**b);
        } else if (auto *s = std::get_if<QString *>(&ref)) {
            out.text(**s, label);
        } else {
            out.i16(*std::get<int *>(ref));
        }
    }
}

void writeModelView(ByteWriter &out, const SealDocument &doc)
{
    // Converting to RGB32 lets each scan line be read as QRgb; a view smaller than 133 is scanned
    // only within its own size.
    const QImage view = doc.modelView.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(kModelSide, view.width());
    const int h = std::min(kModelSide, view.height());
    // Scanned by rows, listed by columns (x outer, y inner).
    std::vector<char> dark(idx(kModelSide * kModelSide), 0);
    int count = 0;
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(view.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (static_cast<std::int32_t>(fromQRgb(line[x])) < kModelDarkLimit) {
                dark[idx(x * kModelSide + y)] = 1;
                ++count;
            }
        }
    }
    // At most 133 * 133 = 17689 pixels, which fits in 16 bits.
    out.i16(count);
    for (int x = 0; x < kModelSide; ++x)
        for (int y = 0; y < kModelSide; ++y)
            if (dark[idx(x * kModelSide + y)]) {
                out.byte(x);
                out.byte(y);
            }
}

// ---------------------------------------------------------------- reading

class ByteReader {
public:
    // Only a pointer into bytes is kept, so the QByteArray must outlive the reader.
    explicit ByteReader(const QByteArray &bytes)
        : data_(reinterpret_cast<const uchar *>(bytes.constData())), size_(bytes.size()) {}

    // Throws the platform's end-of-file error unless count more bytes are there.
    void need(qint64 count) const
    {
        // Comparing against size_ - pos_ instead of pos_ + count avoids overflow on a huge count
        // from the file.
        if (count < 0 || count > size_ - pos_)
            throw TamblorError(QStringLiteral("Read beyond end of file"));
    }
    void skip(qint64 count)
    {
        need(count);
        pos_ += count;
    }
    int byte()
    {
        need(1);
        return data_[pos_++];
    }
    // Only the byte 1 reads as true; any other value, 2 included, reads as false.
    bool boolean() { return byte() == 1; }
    // The same bytes 0xFFFF read as -1 here but as 65535 through u16().
    int i16() { return static_cast<qint16>(take<quint16>()); } // sign-extended
    int u16() { return take<quint16>(); }
    std::int32_t i32() { return static_cast<std::int32_t>(take<quint32>()); }
    double f64(const char *field)
    {
        const quint64 bits = take<quint64>();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // NaN and infinities are refused with the field's name instead of reaching the geometry.
        if (!std::isfinite(v))
            invalidFile(QStringLiteral("%1 is not a finite number").arg(QLatin1String(field)));
        return v;
    }
    QString text()
    {
        // A length is 0..255 because it comes from a single byte.
        const int length = byte();
        need(length);
        const QString s = fromCp1251(reinterpret_cast<const char *>(data_ + pos_), length);
        pos_ += length;
        return s;
    }

private:
    template <typename T>
    T take()
    {
        need(sizeof(T));
        const T v = qFromLittleEndian<T>(data_ + pos_);
        pos_ += static_cast<qsizetype>(sizeof(T));
        return v;
    }

    const uchar *data_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

// The value is returned unchanged when it lies in min..max; otherwise the file is refused with the
// field, the value and the range.
int checkedRange(int value, int min, int max, const char *field)
{
    if (value < min || value > max)
        invalidFile(QStringLiteral("%1 %2 is outside %3..%4").arg(QLatin1String(field)).arg(value).arg(min).arg(max));
    return value;
}

void readRows(ByteReader &in, SealDocument &doc)
{
    for (int k = 1; k <= kRowCount; ++k) {
        RingRow &row = doc.lines.at(idx(k));
        for (std::size_t p = 0; p < 2; ++p) {
            row.text[p] = in.text();
            row.font[p] = in.text();
            row.size[p] = in.i16();
            row.bold[p] = in.boolean();
            row.italic[p] = in.boolean();
        }
        row.inverse = in.boolean();
        // An out-of-range star is pulled to the nearest limit instead of refusing the file.
        row.star = std::clamp(in.i16(), 0, 16); // an index into the star table
        row.angle = in.i16();
        row.underline = in.f64("underline");
        row.topIndent = in.f64("topIndent");
        row.bottomIndent = in.f64("bottomIndent");
    }
}

void readCentreLines(ByteReader &in, SealDocument &doc)
{
    for (int k = 1; k <= kCentreLineCount; ++k) {
        CentreLine &line = doc.centreLines.at(idx(k));
        line.text = in.text();
        line.font = in.text();
        line.size = in.i16();
        line.bold = in.boolean();
        line.italic = in.boolean();
        in.skip(2); // reserved
        line.indent = in.f64("indent");
    }
}

void readScalars(ByteReader &in, SealDocument &doc)
{
    doc.textCharTotal = in.u16();
    doc.textCharDone = in.u16();
    // These ranges are the same as those of SpinEdit8 (150..2000) and SpinEdit7 (20..160).
    doc.imageSize = checkedRange(in.u16(), 150, 2000, "imageSize");
    doc.sealSizeMm = checkedRange(in.u16(), 20, 160, "sealSizeMm");
    in.skip(2); // reserved
    doc.contourRound = in.boolean();
    doc.shapeOpen = in.boolean();
    doc.modelScale = in.f64("modelScale");
    in.skip(4); // reserved remembered position
    doc.linesPageRow = in.i32();
    doc.paramsPageRow = in.i32();
    doc.ringInset = in.i32();
    doc.pathLast = in.i32();
    doc.radiusXPx = in.i32();
    doc.radiusYPx = in.i32();
    doc.pressX = in.i32();
    doc.pressY = in.i32();
    doc.releaseX = in.i32();
    doc.releaseY = in.i32();
    doc.dragRadius = in.i32();
    doc.lastMouseX = in.i32();
    doc.lastMouseY = in.i32();
    doc.vertexCount = in.i32();
    doc.smudgeDx = checkedRange(in.i16(), -1, 1, "smudgeDx");
    doc.smudgeDy = checkedRange(in.i16(), -1, 1, "smudgeDy");
    // The reserved block is skipped by its own count byte, so a file with a different count still
    // reads.
    in.skip(in.byte()); // reserved bytes, as many as their count says
    doc.inkColour = static_cast<std::uint32_t>(in.i32());
    // Both shape codes must lie between ShapeNone and ShapeCircle.
    doc.pathShape = checkedRange(in.byte(), ShapeNone, ShapeCircle, "pathShape");
    doc.shapeType = checkedRange(in.byte(), ShapeNone, ShapeCircle, "shapeType");
}

// Reads count numbers into values[offset + first ...], keeping those that fit.
template <typename Array>
void readRun(ByteReader &in, Array &values, int offset, int first, qint64 count)
{
    // Every number is consumed even when it does not fit the storage, so the read position stays
    // aligned with the file.
    for (qint64 n = 0; n < count; ++n) {
        const std::int32_t v = in.i32();
        const qint64 at = first + offset + n;
        if (at >= 0 && static_cast<std::size_t>(at) < values.size())
            values[static_cast<std::size_t>(at)] = v;
    }
}

void readContour(ByteReader &in, SealDocument &doc)
{
    // The counts come from the file: first they must fit in what is left of it,
    // then in the document's storage.
    const qint64 vertexNumbers = std::max<qint64>(0, qint64(doc.vertexCount) + kExtraElements);
    in.need(vertexNumbers * 4 * 3);
    checkedRange(doc.vertexCount, 0, kMaxVertices, "vertexCount");
    readRun(in, doc.vertexXStore, 1, -1, vertexNumbers);
    readRun(in, doc.vertexYStore, 1, -1, vertexNumbers);
    readRun(in, doc.vertexFlagsStore, 1, -1, vertexNumbers);

    const qint64 pathNumbers = std::max<qint64>(0, qint64(doc.pathLast) + kExtraElements);
    in.need(pathNumbers * 4 * 3);
    // pathLast -1 is allowed and gives 9 numbers per path array.
    checkedRange(doc.pathLast, -1, kPathCapacity - 1, "pathLast");
    readRun(in, doc.pathX, 0, 0, pathNumbers);
    readRun(in, doc.pathY, 0, 0, pathNumbers);
    readRun(in, doc.pathAngle, 0, 0, pathNumbers);
}

// Sets every control from the file. Spin edits, track bars and counters keep
// within their ranges. The change handlers that reach the document run for the
// controls whose value changed: SpinEdit7 (seal size), SpinEdit8 (image size and
// scale), SpinEdit9 (ends a drag) and the colour sliders. The handlers of the
// text boxes only touch the boxes and counters, which the steps after reading
// set anew, so they are not repeated here.
void readControls(ByteReader &in, SealDocument &doc)
{
    // This snapshot lets the steps below run only the effects of the controls whose values
    // changed.
    const Settings before = doc.settings;
    for (const ControlSlot &slot : controlTable()) {
        const ControlRef ref = controlField(doc, slot);
        if (auto *b = std::get_if<bool *>(&ref))
            **b = in.boolean();
        else if (auto *s = std::get_if<QString *>(&ref))
            **s = in.text();
        else
            *std::get<int *>(ref) = std::clamp(in.i16(), slot.minimum, slot.maximum);
    }

    const Settings &now = doc.settings;
    if (now.sealSizeMmControl != before.sealSizeMmControl)
        doc.sealSizeMm = now.sealSizeMmControl;
    if (now.imageSizeControl != before.imageSizeControl) {
        doc.imageSize = now.imageSizeControl;
        // An image of 660 pixels gives modelScale 5.0 and scrollMax 509; an image of 150 gives
        // max(0, -1) = 0.
        doc.modelScale = doc.imageSize / 132.0;
        doc.scrollX = doc.scrollY = 0;
        doc.scrollMax = std::max(0, doc.imageSize - 151);
        doc.scrollMaxY = doc.scrollMax;
    }
    if (now.polygonSides != before.polygonSides)
        doc.dragging = false;
    const bool sliderMoved = now.trackRed != before.trackRed || now.trackGreen != before.trackGreen ||
                             now.trackBlue != before.trackBlue;
    // The ink is recomputed only when a slider changed and doc.settingColour is false.
    if (sliderMoved && !doc.settingColour)
        doc.inkColour = inkFromTrackBars(now.trackRed, now.trackGreen, now.trackBlue);
}

void readModelView(ByteReader &in, SealDocument &doc)
{
    const int count = in.u16();
    // The whole pixel list must be present before the view is touched.
    in.need(qint64(count) * 2);
    QImage &view = doc.modelView;
    // A view of any other size is replaced by a fresh 133 x 133 image before clearing.
    if (view.width() != kModelSide || view.height() != kModelSide)
        view = QImage(kModelSide, kModelSide, QImage::Format_RGB32);
    Canvas canvas(view);
    // The view is cleared first, and then only the listed pixels are painted black over it.
    clearing(canvas);
    for (int n = 0; n < count; ++n) {
        const int x = in.byte();
        const int y = in.byte();
        canvas.setPixel(x, y, kBlack); // pairs outside the view change nothing
    }
}


} // namespace

// All page rows are reset to 1 before the pages are loaded, so the editor shows row 1 on each
// page.
void refreshOpenedDocument(SealDocument &doc)
{
    doc.lineRow = doc.centreRow = doc.linesPageRow = doc.paramsPageRow = 1;
    doc.reservedPageRow = 1;
    loadLinesPage(doc);
    loadParamsPage(doc);
    loadCentrePage(doc);
    convertQuotesInBoxes(doc);
    // The angle boxes show their counters (a row angle beyond -360..360 shows the limit).
    for (RowSlotControls &slot : doc.rowSlots)
        slot.angleText = QString::number(slot.angleCounter);
}

QString parameterFileName(const QString &chosenName)
{
    // The test is case-sensitive: "seal" becomes "seal.t73", and "a.T73" becomes "a.T73.t73".
    if (chosenName.contains(QLatin1String("t73"), Qt::CaseSensitive))
        return chosenName;
    return chosenName + QStringLiteral(".t73");
}

QByteArray encodeParameterFile(const SealDocument &doc, QStringList *notes)
{
    // The sections come in the same order that decodeParameterFile reads them.
    ByteWriter out(notes);
    writeRows(out, doc);
    writeCentreLines(out, doc);
    writeScalars(out, doc);
    writeContour(out, doc);
    writeControls(out, doc);
    out.text(doc.centrePicName, [] { return QStringLiteral("centre picture name"); });
    out.text(doc.framePicName, [] { return QStringLiteral("frame picture name"); });
    writeModelView(out, doc);
    return out.take();
}

void writeParameterFile(const SealDocument &doc, const QString &path, QStringList *notes)
{
    // Encoded whole first: a text that cannot be stored stops the save before
    // the file is touched.
    writeFileAtomically(path, encodeParameterFile(doc, notes));
}

ParameterSaveResult saveParameterFile(SealDocument &doc, const QString &chosenName)
{
    // storeAllPages runs first so the edits on the pages reach the document before it is encoded.
    storeAllPages(doc);
    ParameterSaveResult result;
    result.fileName = parameterFileName(chosenName);
    writeParameterFile(doc, result.fileName, &result.notes);
    return result;
}

void decodeParameterFile(SealDocument &doc, const QByteArray &bytes)
{
    SealDocument opened = doc; // the document changes only once the whole file has been read
    ByteReader in(bytes);
    // The copy is marked shapeComputed before reading; none of the read steps changes this field.
    opened.shapeComputed = true;
    readRows(in, opened);
    readCentreLines(in, opened);
    readScalars(in, opened);
    readContour(in, opened);
    readControls(in, opened);
    opened.centrePicName = in.text();
    opened.framePicName = in.text();
    readModelView(in, opened);
    // The pages are refreshed on the copy, so a fault there also leaves doc untouched.
    refreshOpenedDocument(opened);
    doc = std::move(opened);
}

void openParameterFile(SealDocument &doc, const QString &path, const PictureReload &pictures)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    // The size is checked before readAll, so an oversized file is refused without loading it.
    if (file.size() > kMaxFileSize)
        invalidFile(QStringLiteral("%1 is too large").arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw TamblorError(QStringLiteral("Cannot read file %1").arg(path));
    decodeParameterFile(doc, bytes);
    reloadOpenedPictures(doc, pictures);
}

void reloadOpenedPictures(SealDocument &doc, const PictureReload &pictures)
{
    // The centre picture is reloaded only when settings.centrePicture is on and a callback is
    // given; the frame is reloaded whenever its callback is given.
    if (doc.settings.centrePicture && pictures.centre)
        pictures.centre(doc);
    if (pictures.frame)
        pictures.frame(doc);
}

} // namespace tamblor
