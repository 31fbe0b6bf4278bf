#include "core/files/ParameterFile.h"

#include "core/editor/EditorPages.h"
#include "core/io/InputFile.h"
#include "core/document/SealDocument.h"
#include "core/editor/RadiusBoxes.h"
#include "core/io/BmpFile.h"
#include "core/editor/ControlTable.h"
#include "core/io/Cp1251.h"
#include "core/io/InputOrigin.h"
#include "core/raster/Canvas.h"
#include "core/raster/Colour.h"
#include "core/util/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>

namespace tamblor {

namespace {

constexpr int kModelSide = 133;
constexpr std::int32_t kModelDarkLimit = 0x00FED260; // model view pixels below this are listed
constexpr int kExtraElements = 10;                   // wrap-around copies after the last vertex / point
constexpr int kReservedBytes = 4;
// Largest file the layout can produce is about 0.7 MB; anything far beyond is not one.
constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// The 32-bit run of section 3, in file order. It mixes the design with the
// editor's drag state: each scalar names its field in one of the two.
struct Int32Scalar {
    int SealDesign::*design;
    int EditorState::*editor;
    const char *name;
};
constexpr std::array<Int32Scalar, 14> kInt32Scalars{{
    {nullptr, &EditorState::linesPageRow, "linesPageRow"},
    {nullptr, &EditorState::paramsPageRow, "paramsPageRow"},
    {&SealDesign::ringInset, nullptr, "ringInset"},
    {&SealDesign::pathLast, nullptr, "pathLast"},
    {&SealDesign::radiusXPx, nullptr, "radiusXPx"},
    {&SealDesign::radiusYPx, nullptr, "radiusYPx"},
    {nullptr, &EditorState::pressX, "pressX"},
    {nullptr, &EditorState::pressY, "pressY"},
    {nullptr, &EditorState::releaseX, "releaseX"},
    {nullptr, &EditorState::releaseY, "releaseY"},
    {nullptr, &EditorState::dragRadius, "dragRadius"},
    {nullptr, &EditorState::lastMouseX, "lastMouseX"},
    {nullptr, &EditorState::lastMouseY, "lastMouseY"},
    {&SealDesign::vertexCount, nullptr, "vertexCount"},
}};
// The field of a scalar in a document, const or not.
template <class Document> auto &scalarField(Document &doc, const Int32Scalar &scalar)
{
    return scalar.design ? doc.design.*scalar.design : doc.editor.*scalar.editor;
}

constexpr std::size_t kPathLastScalar = 3;
constexpr std::size_t kVertexCountScalar = 13;

const char *lineName(int part)
{
    return part == 0 ? "upper" : "lower";
}

[[noreturn]] void invalidFile(const QString &what)
{
    throw TamblorError(QStringLiteral("Invalid parameter file: %1").arg(what));
}

// The star boxes Edit22..24 show a star's character code in its own font.
bool isStarBox(const ControlSlot &slot)
{
    return slot.group == ControlGroup::Edit && slot.index >= 22 && slot.index <= 24;
}

// ---------------------------------------------------------------- writing

class ByteWriter {
public:
    // A file with an empty path and short texts is about 22 kB; a full path grows it.
    explicit ByteWriter(QStringList *notes) : notes_(notes) { bytes_.reserve(32 * 1024); }

    void byte(int v) { bytes_.append(static_cast<char>(v & 0xFF)); }
    void boolean(bool v) { byte(v ? 1 : 0); }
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
    template <typename Label> void text(const QString &value, Label &&label)
    {
        if (toCp1251(value, scratch_) >= 0)
            refuseText(value, label());
        rawText(scratch_, label);
    }

    // A text the code page cannot hold: the message names the character and the
    // field, and points to the format that keeps any script.
    [[noreturn]] static void refuseText(const QString &value, const QString &label)
    {
        try {
            toCp1251OrThrow(value, label);
        } catch (const TamblorError &e) {
            throw TamblorError(e.message() + QStringLiteral(". The parameter file (.t73) holds code page 1251 only: "
                                                            "save the document as JSON (*.json) to keep this text"));
        }
        throw TamblorError(label); // not reached: the text was refused above
    }

    template <typename Label> void rawText(const QByteArray &encoded, Label &&label)
    {
        const auto length = static_cast<int>(encoded.size() % 256);
        if (encoded.size() > kMaxStoredText && notes_)
            notes_->append(QStringLiteral("%1: %2 characters, of which the file keeps only the first %3")
                               .arg(label())
                               .arg(encoded.size())
                               .arg(length));
        byte(length);
        bytes_.append(encoded.constData(), length);
    }

    QByteArray take() { return std::move(bytes_); }

private:
    template <typename T> void put(T v)
    {
        const T le = qToLittleEndian(v);
        bytes_.append(reinterpret_cast<const char *>(&le), sizeof le);
    }

    QByteArray bytes_;
    QByteArray scratch_;
    QStringList *notes_;
};

void writeRows(ByteWriter &out, const SealDocument &doc)
{
    for (int k = 1; k <= kRowCount; ++k) {
        const RingRow &row = doc.design.lines.at(idx(k));
        for (int part = 0; part < 2; ++part) {
            const auto p = idx(part);
            out.text(row.text[p],
                     [&] { return QStringLiteral("row %1, %2 text").arg(k).arg(QLatin1String(lineName(part))); });
            out.text(row.font[p],
                     [&] { return QStringLiteral("row %1, %2 font").arg(k).arg(QLatin1String(lineName(part))); });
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

void writeCentreLines(ByteWriter &out, const SealDocument &doc)
{
    for (int k = 1; k <= kCentreLineCount; ++k) {
        const CentreLine &line = doc.design.centreLines.at(idx(k));
        out.text(line.text, [&] { return QStringLiteral("centre line %1, text").arg(k); });
        out.text(line.font, [&] { return QStringLiteral("centre line %1, font").arg(k); });
        out.i16(line.size);
        out.boolean(line.bold);
        out.boolean(line.italic);
        out.i16(0); // reserved
        out.f64(line.indent);
    }
}

void writeScalars(ByteWriter &out, const SealDocument &doc)
{
    out.i16(doc.design.textCharTotal);
    out.i16(doc.design.textCharDone);
    out.i16(doc.design.imageSize);
    out.i16(doc.design.sealSizeMm);
    out.i16(0); // reserved
    out.boolean(doc.design.contourRound);
    out.boolean(doc.editor.shapeOpen);
    out.f64(doc.design.modelScale);
    out.i32(1); // reserved remembered position
    for (const Int32Scalar &scalar : kInt32Scalars)
        out.i32(scalarField(doc, scalar));
    out.i16(doc.design.smudgeDx);
    out.i16(doc.design.smudgeDy);
    out.byte(kReservedBytes);
    out.zeros(kReservedBytes);
    out.i32(static_cast<std::int32_t>(doc.design.inkColour));
    out.byte(doc.design.pathShape);
    out.byte(doc.design.shapeType);
}

// Elements first..last of an array; positions past the storage are written as 0.
template <typename Array> void writeRun(ByteWriter &out, const Array &values, int offset, int first, int last)
{
    for (int i = first; i <= last; ++i) {
        const int at = i + offset;
        out.i32(at >= 0 && idx(at) < values.size() ? values[idx(at)] : 0);
    }
}

void writeContour(ByteWriter &out, const SealDocument &doc)
{
    const int lastVertex = doc.design.vertexCount + kExtraElements - 2; // indices -1 .. vertexCount + 8
    writeRun(out, doc.design.vertexXStore, 1, -1, lastVertex);
    writeRun(out, doc.design.vertexYStore, 1, -1, lastVertex);
    writeRun(out, doc.design.vertexFlagsStore, 1, -1, lastVertex);
    const int lastPoint = doc.design.pathLast + kExtraElements - 1; // indices 0 .. pathLast + 9
    writeRun(out, doc.design.pathX, 0, 0, lastPoint);
    writeRun(out, doc.design.pathY, 0, 0, lastPoint);
    writeRun(out, doc.design.pathAngle, 0, 0, lastPoint);
}

void writeControls(ByteWriter &out, const SealDocument &doc)
{
    for (const ControlSlot &slot : controlTable()) {
        const ConstControlRef ref = controlField(doc, slot);
        const auto label = [&] { return slot.name; };
        if (isStarBox(slot)) {
            const int position = doc.editor.rowSlots.at(idx(slot.index - 22)).starPosition;
            const auto code = static_cast<char>(starTable().at(idx(std::clamp(position, 1, 17) - 1)).code);
            out.rawText(QByteArray(1, code), label);
        } else if (auto *b = std::get_if<const bool *>(&ref)) {
            out.boolean(**b);
        } else if (auto *s = std::get_if<const QString *>(&ref)) {
            out.text(**s, label);
        } else {
            out.i16(*std::get<const int *>(ref));
        }
    }
}

void writeModelView(ByteWriter &out, const SealDocument &doc)
{
    const QImage view = doc.editor.modelView.convertToFormat(QImage::Format_RGB32);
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
    out.i16(count);
    for (int x = 0; x < kModelSide; ++x)
        for (int y = 0; y < kModelSide; ++y)
            if (dark[idx(x * kModelSide + y)]) {
                out.byte(x);
                out.byte(y);
            }
}

// ---------------------------------------------------------------- reading
//
// Reading has two steps. parseFile reads the whole file into FileContents,
// checking every count against the bytes left before storing anything, so
// what it holds grows with the file and a damaged file costs no more than its
// own size. applyContents then puts a complete file into the document.

// The field being read, named only when an error needs it: "lines[2].size[0]",
// "imageSize", "pathX[17]", "Edit13". Rows and centre lines are numbered from 0
// and the two lines of a row are [0] upper and [1] lower, as in the JSON document.
struct FieldTag {
    const char *record = nullptr; // "lines" or "centreLines"
    int recordIndex = 0;
    const char *name = "";
    const QString *control = nullptr; // a control's name instead of name
    int element = -1;

    QString text() const
    {
        QString t;
        if (record)
            t = QStringLiteral("%1[%2].").arg(QLatin1String(record)).arg(recordIndex);
        t += control ? *control : QLatin1String(name);
        if (element >= 0)
            t += QStringLiteral("[%1]").arg(element);
        return t;
    }
};

class ByteReader {
public:
    explicit ByteReader(const QByteArray &bytes)
        : data_(reinterpret_cast<const uchar *>(bytes.constData())), size_(bytes.size())
    {
    }

    // Starts reading the field tag names (which starts at byte start when it
    // was read before).
    void field(const FieldTag &tag) { field(tag, pos_); }
    void field(const FieldTag &tag, qsizetype start)
    {
        tag_ = tag;
        fieldStart_ = start;
    }
    const FieldTag &currentField() const { return tag_; }
    qsizetype fieldStart() const { return fieldStart_; }
    qsizetype position() const { return pos_; }

    // Throws the platform's end-of-file error unless count more bytes are there.
    void need(qint64 count) const
    {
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
    bool boolean() { return byte() == 1; }
    int i16() { return static_cast<qint16>(take<quint16>()); } // sign-extended
    int u16() { return take<quint16>(); }
    std::int32_t i32() { return static_cast<std::int32_t>(take<quint32>()); }
    double f64()
    {
        const quint64 bits = take<quint64>();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v))
            invalidFile(QStringLiteral("not a finite number"));
        return v;
    }
    QString text()
    {
        const int length = byte();
        need(length);
        const QString s = fromCp1251(reinterpret_cast<const char *>(data_ + pos_), length);
        pos_ += length;
        return s;
    }

private:
    template <typename T> T take()
    {
        need(sizeof(T));
        const T v = qFromLittleEndian<T>(data_ + pos_);
        pos_ += static_cast<qsizetype>(sizeof(T));
        return v;
    }

    const uchar *data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    FieldTag tag_;
    qsizetype fieldStart_ = 0;
};

int checkedRange(int value, int min, int max)
{
    if (value < min || value > max)
        invalidFile(QStringLiteral("%1 is outside %2..%3").arg(value).arg(min).arg(max));
    return value;
}

// Section 3 apart from the 32-bit run below.
struct FileScalars {
    int textCharTotal = 0, textCharDone = 0, imageSize = 0, sealSizeMm = 0;
    bool contourRound = false, shapeOpen = false;
    double modelScale = 0;
    int smudgeDx = 0, smudgeDy = 0;
    std::uint32_t inkColour = 0;
    int pathShape = 0, shapeType = 0;
};

// One run of 32-bit numbers of section 4, as many as the file holds; only the
// elements the document can store are kept.
struct FileRun {
    std::vector<std::int32_t> values;
    qint64 count = 0; // numbers in the file
};

using ControlValue = std::variant<bool, QString, int>;

struct FileContents {
    std::array<RingRow, kRowCount + 1> lines;
    std::array<CentreLine, kCentreLineCount + 1> centreLines;
    FileScalars scalars;
    std::array<int, kInt32Scalars.size()> int32Scalars{};
    std::array<qsizetype, kInt32Scalars.size()> int32Offsets{};
    std::array<FileRun, 3> vertexRuns;  // vertexX, vertexY, vertexFlags
    std::array<FileRun, 3> pathRuns;    // pathX, pathY, pathAngle
    std::vector<ControlValue> controls; // in table order
    std::vector<qsizetype> controlOffsets;
    QString centrePicName, framePicName;
    QByteArray modelPixels; // (x, y) pairs
};

void readRows(ByteReader &in, FileContents &file)
{
    for (int k = 1; k <= kRowCount; ++k) {
        RingRow &row = file.lines.at(idx(k));
        const auto tag = [&](const char *name, int element = -1) {
            in.field({"lines", k - 1, name, nullptr, element});
        };
        for (int part = 0; part < 2; ++part) {
            const auto p = idx(part);
            tag("text", part);
            row.text[p] = in.text();
            tag("font", part);
            row.font[p] = in.text();
            tag("size", part);
            row.size[p] = in.i16();
            tag("bold", part);
            row.bold[p] = in.boolean();
            tag("italic", part);
            row.italic[p] = in.boolean();
        }
        tag("inverse");
        row.inverse = in.boolean();
        tag("star");
        row.star = std::clamp(in.i16(), 0, 16); // an index into the star table
        tag("angle");
        row.angle = in.i16();
        tag("underline");
        row.underline = in.f64();
        tag("topIndent");
        row.topIndent = in.f64();
        tag("bottomIndent");
        row.bottomIndent = in.f64();
    }
}

void readCentreLines(ByteReader &in, FileContents &file)
{
    for (int k = 1; k <= kCentreLineCount; ++k) {
        CentreLine &line = file.centreLines.at(idx(k));
        const auto tag = [&](const char *name) { in.field({"centreLines", k - 1, name}); };
        tag("text");
        line.text = in.text();
        tag("font");
        line.font = in.text();
        tag("size");
        line.size = in.i16();
        tag("bold");
        line.bold = in.boolean();
        tag("italic");
        line.italic = in.boolean();
        tag("reserved");
        in.skip(2);
        tag("indent");
        line.indent = in.f64();
    }
}

void readScalars(ByteReader &in, FileContents &file)
{
    FileScalars &s = file.scalars;
    const auto tag = [&](const char *name) { in.field({nullptr, 0, name}); };
    tag("textCharTotal");
    s.textCharTotal = in.u16();
    tag("textCharDone");
    s.textCharDone = in.u16();
    tag("imageSize");
    s.imageSize = checkedRange(in.u16(), 150, 2000);
    tag("sealSizeMm");
    s.sealSizeMm = checkedRange(in.u16(), 20, 160);
    tag("reserved");
    in.skip(2);
    tag("contourRound");
    s.contourRound = in.boolean();
    tag("shapeOpen");
    s.shapeOpen = in.boolean();
    tag("modelScale");
    s.modelScale = in.f64();
    tag("reserved");
    in.skip(4); // reserved remembered position
    for (std::size_t n = 0; n < kInt32Scalars.size(); ++n) {
        tag(kInt32Scalars[n].name);
        file.int32Offsets[n] = in.position();
        file.int32Scalars[n] = in.i32();
    }
    tag("smudgeDx");
    s.smudgeDx = checkedRange(in.i16(), -1, 1);
    tag("smudgeDy");
    s.smudgeDy = checkedRange(in.i16(), -1, 1);
    tag("reserved");
    in.skip(in.byte()); // reserved bytes, as many as their count says
    tag("inkColour");
    s.inkColour = static_cast<std::uint32_t>(in.i32());
    tag("pathShape");
    s.pathShape = checkedRange(in.byte(), ShapeNone, ShapeCircle);
    tag("shapeType");
    s.shapeType = checkedRange(in.byte(), ShapeNone, ShapeCircle);
}

// Reads count numbers, keeping the first keep of them.
void readRun(ByteReader &in, FileRun &run, const char *name, qint64 count, qint64 keep)
{
    run.count = count;
    run.values.reserve(static_cast<std::size_t>(std::clamp<qint64>(keep, 0, count)));
    for (qint64 n = 0; n < count; ++n) {
        in.field({nullptr, 0, name, nullptr, static_cast<int>(n)});
        const std::int32_t v = in.i32();
        if (n < keep)
            run.values.push_back(v);
    }
}

void readContour(ByteReader &in, FileContents &file)
{
    // The counts come from the file: first they must fit in what is left of it,
    // then in the document's storage.
    const int vertexCount = file.int32Scalars[kVertexCountScalar];
    const qint64 vertexNumbers = std::max<qint64>(0, qint64(vertexCount) + kExtraElements);
    in.field({nullptr, 0, "vertexX"});
    in.need(vertexNumbers * 4 * 3);
    in.field({nullptr, 0, "vertexCount"}, file.int32Offsets[kVertexCountScalar]);
    checkedRange(vertexCount, 0, kMaxVertices);
    const char *vertexNames[] = {"vertexX", "vertexY", "vertexFlags"};
    for (std::size_t r = 0; r < 3; ++r)
        readRun(in, file.vertexRuns[r], vertexNames[r], vertexNumbers, kVertexCapacity + 2);

    const int pathLast = file.int32Scalars[kPathLastScalar];
    const qint64 pathNumbers = std::max<qint64>(0, qint64(pathLast) + kExtraElements);
    in.field({nullptr, 0, "pathX"});
    in.need(pathNumbers * 4 * 3);
    in.field({nullptr, 0, "pathLast"}, file.int32Offsets[kPathLastScalar]);
    checkedRange(pathLast, -1, kPathCapacity - 1);
    const char *pathNames[] = {"pathX", "pathY", "pathAngle"};
    for (std::size_t r = 0; r < 3; ++r)
        readRun(in, file.pathRuns[r], pathNames[r], pathNumbers, kPathCapacity);
}

// Spin edits, track bars and counters keep within their ranges.
void readControls(ByteReader &in, FileContents &file)
{
    const std::vector<ControlSlot> &table = controlTable();
    file.controls.reserve(table.size());
    file.controlOffsets.reserve(table.size());
    for (const ControlSlot &slot : table) {
        in.field({nullptr, 0, "", &slot.name});
        file.controlOffsets.push_back(in.position());
        switch (slot.group) {
        case ControlGroup::CheckBox:
        case ControlGroup::ShapeButton: file.controls.emplace_back(in.boolean()); break;
        case ControlGroup::Edit: file.controls.emplace_back(in.text()); break;
        default: file.controls.emplace_back(std::clamp(in.i16(), slot.minimum, slot.maximum));
        }
    }
}

void readModelView(ByteReader &in, FileContents &file)
{
    in.field({nullptr, 0, "model view"});
    const int count = in.u16();
    in.need(qint64(count) * 2);
    file.modelPixels.resize(count * 2);
    for (int n = 0; n < count * 2; ++n)
        file.modelPixels[n] = static_cast<char>(in.byte());
}

FileContents parseFile(const QByteArray &bytes)
{
    FileContents file;
    ByteReader in(bytes);
    try {
        readRows(in, file);
        readCentreLines(in, file);
        readScalars(in, file);
        readContour(in, file);
        readControls(in, file);
        in.field({nullptr, 0, "centrePicName"});
        file.centrePicName = in.text();
        in.field({nullptr, 0, "framePicName"});
        file.framePicName = in.text();
        readModelView(in, file);
    } catch (TamblorError &e) {
        e.inField(in.currentField().text()).atByte(in.fieldStart());
        throw;
    }
    return file;
}

// ---------------------------------------------------------------- opening

void applyScalars(const FileContents &file, SealDocument &doc)
{
    const FileScalars &s = file.scalars;
    doc.design.textCharTotal = s.textCharTotal;
    doc.design.textCharDone = s.textCharDone;
    doc.design.imageSize = s.imageSize;
    doc.design.sealSizeMm = s.sealSizeMm;
    doc.design.contourRound = s.contourRound;
    doc.editor.shapeOpen = s.shapeOpen;
    doc.design.modelScale = s.modelScale;
    for (std::size_t n = 0; n < kInt32Scalars.size(); ++n)
        scalarField(doc, kInt32Scalars[n]) = file.int32Scalars[n];
    doc.design.smudgeDx = s.smudgeDx;
    doc.design.smudgeDy = s.smudgeDy;
    doc.design.inkColour = s.inkColour;
    doc.design.pathShape = s.pathShape;
    doc.design.shapeType = s.shapeType;
}

// The numbers of a run go to values[first + offset ...], as far as they fit.
template <typename Array> void applyRun(const FileRun &run, Array &values, int offset, int first)
{
    for (std::size_t n = 0; n < run.values.size(); ++n) {
        const qint64 at = first + offset + qint64(n);
        if (at >= 0 && static_cast<std::size_t>(at) < values.size())
            values[static_cast<std::size_t>(at)] = run.values[n];
    }
}

void applyContour(const FileContents &file, SealDocument &doc)
{
    applyRun(file.vertexRuns[0], doc.design.vertexXStore, 1, -1);
    applyRun(file.vertexRuns[1], doc.design.vertexYStore, 1, -1);
    applyRun(file.vertexRuns[2], doc.design.vertexFlagsStore, 1, -1);
    applyRun(file.pathRuns[0], doc.design.pathX, 0, 0);
    applyRun(file.pathRuns[1], doc.design.pathY, 0, 0);
    applyRun(file.pathRuns[2], doc.design.pathAngle, 0, 0);
}

// Sets every control from the file. The change handlers that reach the document
// run for the controls whose value changed: SpinEdit7 (seal size), SpinEdit8
// (image size and scale), SpinEdit9 (ends a drag) and the colour sliders. The
// handlers of the text boxes only touch the boxes and counters, which the steps
// after reading set anew, so they are not repeated here.
void applyControls(const FileContents &file, SealDocument &doc)
{
    const Settings before = doc.design.settings;
    const std::vector<ControlSlot> &table = controlTable();
    for (std::size_t n = 0; n < table.size(); ++n) {
        const ControlRef ref = controlField(doc, table[n]);
        const ControlValue &value = file.controls[n];
        if (auto *b = std::get_if<bool *>(&ref))
            **b = std::get<bool>(value);
        else if (auto *s = std::get_if<QString *>(&ref))
            **s = std::get<QString>(value);
        else
            *std::get<int *>(ref) = std::get<int>(value);
    }

    const Settings &now = doc.design.settings;
    if (now.sealSizeMmControl != before.sealSizeMmControl)
        doc.design.sealSizeMm = now.sealSizeMmControl;
    if (now.imageSizeControl != before.imageSizeControl) {
        doc.design.imageSize = now.imageSizeControl;
        doc.design.modelScale = doc.design.imageSize / 132.0;
        doc.editor.scrollX = doc.editor.scrollY = 0;
        doc.editor.scrollMax = std::max(0, doc.design.imageSize - 151);
        doc.editor.scrollMaxY = doc.editor.scrollMax;
    }
    if (now.polygonSides != before.polygonSides)
        doc.editor.dragging = false;
    const bool sliderMoved =
        now.trackRed != before.trackRed || now.trackGreen != before.trackGreen || now.trackBlue != before.trackBlue;
    if (sliderMoved && !doc.editor.settingColour)
        doc.design.inkColour = inkFromTrackBars(now.trackRed, now.trackGreen, now.trackBlue);
}

void applyModelView(const FileContents &file, SealDocument &doc)
{
    QImage &view = doc.editor.modelView;
    if (view.width() != kModelSide || view.height() != kModelSide)
        view = QImage(kModelSide, kModelSide, QImage::Format_RGB32);
    Canvas canvas(view);
    clearModelView(canvas);
    const auto *pairs = reinterpret_cast<const uchar *>(file.modelPixels.constData());
    for (qsizetype n = 0; n + 1 < file.modelPixels.size(); n += 2)
        canvas.setPixel(pairs[n], pairs[n + 1], kBlack); // pairs outside the view change nothing
}

} // namespace

void refreshOpenedDocument(SealDocument &doc)
{
    doc.editor.lineRow = doc.editor.centreRow = doc.editor.linesPageRow = doc.editor.paramsPageRow = 1;
    doc.editor.reservedPageRow = 1;
    loadLinesPage(doc);
    loadParamsPage(doc);
    loadCentrePage(doc);
    convertQuotesInBoxes(doc);
    // The angle boxes show their counters (a row angle beyond -360..360 shows the limit).
    for (RowSlotControls &slot : doc.editor.rowSlots)
        slot.angleText = QString::number(slot.angleCounter);
}

namespace {

void applyContents(const FileContents &file, SealDocument &doc)
{
    doc.editor.shapeComputed = true;
    std::copy(file.lines.begin() + 1, file.lines.end(), doc.design.lines.begin() + 1);
    std::copy(file.centreLines.begin() + 1, file.centreLines.end(), doc.design.centreLines.begin() + 1);
    applyScalars(file, doc);
    applyContour(file, doc);
    applyControls(file, doc);
    doc.design.centrePicName = file.centrePicName;
    doc.design.framePicName = file.framePicName;
    applyModelView(file, doc);
    refreshOpenedDocument(doc);
}

// Where each number box's text was read: a conversion error met later names it.
void recordBoxOffsets(const FileContents &file, InputOrigin &origin)
{
    const std::vector<ControlSlot> &table = controlTable();
    for (std::size_t n = 0; n < table.size(); ++n)
        if (table[n].group == ControlGroup::Edit)
            origin.record(table[n].name, QStringLiteral("byte %1").arg(file.controlOffsets[n]));
}

} // namespace

QString parameterFileName(const QString &chosenName)
{
    if (chosenName.contains(QLatin1String("t73"), Qt::CaseSensitive))
        return chosenName;
    return chosenName + QStringLiteral(".t73");
}

QByteArray encodeParameterFile(const SealDocument &doc, QStringList *notes)
{
    // The parameter file has no place for protective elements: refused rather than lost.
    if (!doc.design.protection.empty())
        throw TamblorError(QCoreApplication::translate(
            "ParameterFile", "Файл параметров (.t73) не хранит элементы защиты: сохраните документ как JSON (*.json)"));
    ByteWriter out(notes);
    writeRows(out, doc);
    writeCentreLines(out, doc);
    writeScalars(out, doc);
    writeContour(out, doc);
    writeControls(out, doc);
    out.text(doc.design.centrePicName, [] { return QStringLiteral("centre picture name"); });
    out.text(doc.design.framePicName, [] { return QStringLiteral("frame picture name"); });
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
    storeAllPages(doc);
    ParameterSaveResult result;
    result.fileName = parameterFileName(chosenName);
    writeParameterFile(doc, result.fileName, &result.notes);
    return result;
}

void decodeParameterFile(SealDocument &doc, const QByteArray &bytes, InputOrigin *origin)
{
    const FileContents file = parseFile(bytes); // the document changes only once the whole file has been read
    applyContents(file, doc);
    if (origin)
        recordBoxOffsets(file, *origin);
}

void openParameterFile(SealDocument &doc, const QString &path, const PictureReload &pictures, InputOrigin *origin)
{
    try {
        QFile file;
        openRegularFile(file, path);
        if (file.size() > kMaxFileSize)
            invalidFile(QStringLiteral("%1 bytes is too large").arg(file.size()));
        const QByteArray bytes = readAtMost(file, kMaxFileSize, path);
        if (bytes.size() > kMaxFileSize)
            invalidFile(QStringLiteral("more than %1 bytes is too large").arg(kMaxFileSize));
        decodeParameterFile(doc, bytes, origin);
    } catch (TamblorError &e) {
        e.inFile(path);
        throw;
    }
    if (origin)
        origin->setFile(path);
    reloadOpenedPictures(doc, pictures);
}

void reloadOpenedPictures(SealDocument &doc, const PictureReload &pictures)
{
    // A picture that fails is reported with the picture's own message.
    if (doc.design.settings.centrePicture && pictures.centre)
        pictures.centre(doc);
    if (pictures.frame)
        pictures.frame(doc);
}

} // namespace tamblor
