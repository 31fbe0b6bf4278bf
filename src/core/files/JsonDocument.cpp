/*
 * Converts a seal document to and from a JSON object. Writing gathers the design, editor and
 * session values, with every control of the control table under "controls". Reading checks each
 * value's type and, where a window control edits it, that control's range, and throws a
 * TamblorError carrying the field's name and JSON path. openJsonDocument bounds and reads the
 * file, parseJsonText parses it and refuses repeated keys, and applyJson runs readDocument on a
 * copy that replaces the document only on success. Inside readDocument the order matters: controls
 * and their effects come first, then the top-level fields that override them, then the contour,
 * then the editor pages.
 */
#include "core/files/JsonDocument.h"

#include "core/editor/EditorPages.h"
#include "core/files/ProtectionJson.h"
#include "core/io/InputFile.h"
#include "core/io/JsonDuplicateKeys.h"
#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/editor/ControlTable.h"
#include "core/io/InputOrigin.h"
#include "core/raster/Colour.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {

// A seal document with a full path of 30001 points is about 1 MB of JSON.
constexpr qint64 kMaxJsonFileSize = 64 * 1024 * 1024;

// The nine text boxes of the rows and centre lines.
const QStringList kLineTextBoxes = {QStringLiteral("Edit1"),  QStringLiteral("Edit2"),  QStringLiteral("Edit3"),
                                    QStringLiteral("Edit4"),  QStringLiteral("Edit5"),  QStringLiteral("Edit6"),
                                    QStringLiteral("Edit26"), QStringLiteral("Edit27"), QStringLiteral("Edit28")};
// Boxes that hold a number without a counter: the radii and the frame thickness.
const QStringList kPlainNumberBoxes = {QStringLiteral("Edit7"), QStringLiteral("Edit8"), QStringLiteral("Edit9")};

// Copies the elements in order; for the two-part row fields (upper, lower) this gives the
// two-element arrays that readPair demands back.
template <typename T, std::size_t N> QJsonArray pair(const std::array<T, N> &values)
{
    QJsonArray a;
    for (const auto &v : values)
        a.append(v);
    return a;
}

// Takes elements first..last inclusive; with pathLast at -1 the loop never runs and the array is
// empty. at() throws std::out_of_range rather than reading past the vector if last lies beyond it.
QJsonArray intRange(const std::vector<int> &values, int first, int last)
{
    QJsonArray a;
    for (int i = first; i <= last; ++i)
        a.append(values.at(static_cast<std::size_t>(i)));
    return a;
}

// Its keys are the ones readRow reads. Since applyJson takes its list of known keys from a written
// document, a key added here also stops being reported as unknown.
QJsonObject rowToJson(const RingRow &row)
{
    QJsonObject o;
    o[QStringLiteral("text")] = pair(row.text);
    o[QStringLiteral("font")] = pair(row.font);
    o[QStringLiteral("size")] = pair(row.size);
    o[QStringLiteral("bold")] = pair(row.bold);
    o[QStringLiteral("italic")] = pair(row.italic);
    o[QStringLiteral("inverse")] = row.inverse;
    o[QStringLiteral("star")] = row.star;
    o[QStringLiteral("angle")] = row.angle;
    o[QStringLiteral("underline")] = row.underline;
    o[QStringLiteral("topIndent")] = row.topIndent;
    o[QStringLiteral("bottomIndent")] = row.bottomIndent;
    return o;
}

QJsonObject centreToJson(const CentreLine &line)
{
    QJsonObject o;
    o[QStringLiteral("text")] = line.text;
    o[QStringLiteral("font")] = line.font;
    o[QStringLiteral("size")] = line.size;
    o[QStringLiteral("bold")] = line.bold;
    o[QStringLiteral("italic")] = line.italic;
    o[QStringLiteral("indent")] = line.indent;
    return o;
}

// controlField yields a pointer, of one of several types, to the slot's value in the document; the
// generic lambda dereferences whichever it is, so each control is written as a bool, string or
// number under its own name.
QJsonObject controlsToJson(const SealDocument &doc)
{
    QJsonObject o;
    for (const ControlSlot &slot : controlTable()) {
        std::visit([&](auto *p) { o[slot.name] = QJsonValue(*p); }, controlField(doc, slot));
    }
    return o;
}

// ---------------------------------------------------------------- reading
//
// Every value is read at its JSON path ("lines[3].size[1]"); an error names the
// field (the document's or the control's name) and that path. Numbers that a
// control of the window edits must lie within that control's range.

// Where a value is: the field it sets and its JSON path.
struct Where {
    QString field;
    QString path;

    // member starts a new field named by the key, while element keeps the field: from an empty
    // Where, member("lines").element(3).member("size").element(1) has field "size" and path
    // "lines[3].size[1]".
    Where member(const QString &key) const { return {key, path.isEmpty() ? key : path + QLatin1Char('.') + key}; }
    Where element(qsizetype i) const { return {field, path + QStringLiteral("[%1]").arg(i)}; }
};

// Every reading error ends here; the throw abandons the copy that applyJson works on, so nothing
// read so far reaches the caller's document.
[[noreturn]] void refuse(const Where &where, const QString &message)
{
    TamblorError error(message);
    error.inField(where.field).atPosition(where.path);
    throw error;
}

// A number as JSON writes it: whole numbers in full, others at their shortest.
QString numberText(double v)
{
    // Whole values below 1e15 print without exponent or point (200.0 gives "200"), which keeps
    // range texts like "0..200" readable; the bound keeps the cast within qint64. Other values
    // take the shortest form that reads back the same, such as "0.1".
    if (v == std::trunc(v) && std::abs(v) < 1e15)
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// What a JSON value is, for a message: "a string "big"", "true", "null".
QString describe(const QJsonValue &v)
{
    // Strings are cut to 40 characters and passed through escapeControls, so a long value cannot
    // swamp the message. The default branch also takes the Undefined value that a missing key
    // yields.
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: return numberText(v.toDouble());
    case QJsonValue::String: return QStringLiteral("a string \"%1\"").arg(escapeControls(v.toString().left(40)));
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    default: return QStringLiteral("nothing");
    }
}

[[noreturn]] void wrongType(const Where &where, const char *expected, const QJsonValue &v)
{
    refuse(where, QStringLiteral("must be %1, not %2").arg(QLatin1String(expected), describe(v)));
}

// A range of values, as a control's range shows it ("0..200", "0..100").
struct Range {
    double min, max;
    // Both ends are included: for 0..200, both 0 and 200 pass, but 200.5 does not.
    bool holds(double v) const { return v >= min && v <= max; }
    QString text() const { return numberText(min) + QStringLiteral("..") + numberText(max); }
};

// The values that the control named control stands for: its positions divided
// by positionsPerUnit (10 for a counter of tenths), plus shift.
Range controlRange(const QString &control, int positionsPerUnit = 1, int shift = 0)
{
    // A counter of tenths with positions 0..1000 and positionsPerUnit 10 gives 0..100. shift moves
    // both ends, so positions p..q with shift -1 give p-1..q-1, as for a row's star checked
    // against UpDown14.
    const ControlSlot &slot = controlSlot(control);
    return {double(slot.minimum) / positionsPerUnit + shift, double(slot.maximum) / positionsPerUnit + shift};
}

void checkRange(const Where &where, double value, const Range &range)
{
    // The message reads, for example, "250 is outside 0..200".
    if (!range.holds(value))
        refuse(where, QStringLiteral("%1 is outside %2").arg(numberText(value), range.text()));
}

int toInt(const QJsonValue &v, const Where &where)
{
    if (!v.isDouble())
        wrongType(where, "a whole number", v);
    const double d = v.toDouble();
    // The range test runs before the casts, so a value such as 1e300 never reaches the conversion
    // to long long, whose result would be undefined. A fraction such as 2.5 fails because
    // truncating it gives 2; both cases read "must be a whole number, not 2.5".
    if (d < -2147483648.0 || d > 2147483647.0 || d != static_cast<double>(static_cast<long long>(d)))
        wrongType(where, "a whole number", v);
    return static_cast<int>(d);
}

double toDouble(const QJsonValue &v, const Where &where)
{
    if (!v.isDouble())
        wrongType(where, "a number", v);
    return v.toDouble();
}

bool toBool(const QJsonValue &v, const Where &where)
{
    if (!v.isBool())
        wrongType(where, "true or false", v);
    return v.toBool();
}

QString toText(const QJsonValue &v, const Where &where)
{
    if (!v.isString())
        wrongType(where, "a string", v);
    return v.toString();
}

// A row or centre line text: the editors and the layout take at most
// kMaxLineText characters, so a longer one is refused rather than cut.
QString toLineText(const QJsonValue &v, const Where &where)
{
    // QString::size counts UTF-16 units, so a character outside the Basic Multilingual Plane
    // counts as two toward kMaxLineText.
    QString text = toText(v, where);
    if (text.size() > kMaxLineText)
        refuse(where, QStringLiteral("a text of %1 characters is longer than %2").arg(text.size()).arg(kMaxLineText));
    return text;
}

// Readers of a number kept to the range of the control that edits it.
auto intIn(const Range &range)
{
    // The returned lambda has the same call shape as toInt, so readPair and readField take it as
    // their converter. It captures range by value, so the temporary Range built at the call site
    // may go. For SpinEdit1, a size of 250 passes toInt and then fails the range check.
    return [range](const QJsonValue &v, const Where &where) {
        const int value = toInt(v, where);
        checkRange(where, value, range);
        return value;
    };
}

auto numberIn(const Range &range)
{
    return [range](const QJsonValue &v, const Where &where) {
        const double value = toDouble(v, where);
        checkRange(where, value, range);
        return value;
    };
}

template <typename T, typename Convert>
void readPair(const QJsonObject &o, const Where &record, const char *key, std::array<T, 2> &out, Convert convert)
{
    const QString name = QLatin1String(key);
    // A missing key leaves out as it was.
    if (!o.contains(name))
        return;
    const Where where = record.member(name);
    const QJsonValue v = o.value(name);
    if (!v.isArray() || v.toArray().size() != 2)
        wrongType(where, "an array of two values", v);
    const QJsonArray a = v.toArray();
    // out[0] is set before out[1] is checked, so a bad second element leaves half a pair written,
    // but only in applyJson's copy.
    out[0] = convert(a.at(0), where.element(0));
    out[1] = convert(a.at(1), where.element(1));
}

template <typename T, typename Convert>
void readField(const QJsonObject &o, const Where &record, const char *key, T &out, Convert convert)
{
    const QString name = QLatin1String(key);
    // A present key is always converted, so an explicit null is refused ("must be true or false,
    // not null") rather than treated as absent.
    if (o.contains(name))
        out = convert(o.value(name), record.member(name));
}

void readRow(const QJsonObject &o, const Where &where, RingRow &row)
{
    readPair(o, where, "text", row.text, toLineText);
    readPair(o, where, "font", row.font, toText);
    // Sizes must be whole numbers within SpinEdit1's positions. The underline and both indents are
    // checked in millimetres: their counters' positions divided by 10.
    readPair(o, where, "size", row.size, intIn(controlRange(QStringLiteral("SpinEdit1"))));
    readPair(o, where, "bold", row.bold, toBool);
    readPair(o, where, "italic", row.italic, toBool);
    readField(o, where, "inverse", row.inverse, toBool);
    readField(o, where, "star", row.star, intIn(controlRange(QStringLiteral("UpDown14"), 1, -1)));
    readField(o, where, "angle", row.angle, intIn(controlRange(QStringLiteral("UpDown2"))));
    readField(o, where, "underline", row.underline, numberIn(controlRange(QStringLiteral("UpDown5"), 10)));
    readField(o, where, "topIndent", row.topIndent, numberIn(controlRange(QStringLiteral("UpDown8"), 10)));
    readField(o, where, "bottomIndent", row.bottomIndent, numberIn(controlRange(QStringLiteral("UpDown11"), 10)));
}

void readCentre(const QJsonObject &o, const Where &where, CentreLine &line)
{
    readField(o, where, "text", line.text, toLineText);
    readField(o, where, "font", line.font, toText);
    readField(o, where, "size", line.size, intIn(controlRange(QStringLiteral("SpinEdit11"))));
    readField(o, where, "bold", line.bold, toBool);
    readField(o, where, "italic", line.italic, toBool);
    readField(o, where, "indent", line.indent, numberIn(controlRange(QStringLiteral("UpDown19"), 10)));
}

template <typename Record, typename Reader>
void readRecords(const QJsonObject &json, const char *key, std::array<Record, 51> &records, Reader reader)
{
    const QString name = QLatin1String(key);
    if (!json.contains(name))
        return;
    const Where where{name, name};
    const QJsonValue v = json.value(name);
    if (!v.isArray())
        wrongType(where, "an array", v);
    const QJsonArray a = v.toArray();
    // At most 50 entries are taken, stored into records 1..50; element 0 of the records array is
    // never touched.
    if (a.size() > 50)
        refuse(where, QStringLiteral("%1 records are more than 50").arg(a.size()));
    for (int i = 0; i < a.size(); ++i) {
        // A null entry skips its record, which keeps its value: [null, null, {"angle": 90}]
        // changes only the third row.
        if (a.at(i).isNull())
            continue;
        if (!a.at(i).isObject())
            wrongType(where.element(i), "an object", a.at(i));
        // JSON index i fills record i + 1, while error paths keep the JSON index, so a bad value
        // in "lines[0]" belongs to record 1.
        reader(a.at(i).toObject(), where.element(i), records.at(static_cast<std::size_t>(i + 1)));
    }
}

// The text of an edit box: the nine text boxes hold at most 255 characters; a
// number box must hold a number within its counter's range (in the counter's
// units: degrees, or millimetres for a counter of tenths); the radius and
// frame thickness boxes must hold a number.
QString toBoxText(const QJsonValue &v, const Where &where)
{
    const QString &box = where.field;
    // The line text boxes are recognised by name before anything else, so they get the length
    // check and never a number parse.
    if (kLineTextBoxes.contains(box))
        return toLineText(v, where);
    const QString text = toText(v, where);
    try {
        // A parse error from parseIntText or parseFloatText names the box but not the JSON path;
        // the catch below adds the path and rethrows. The range is in the counter's units, so a
        // counter of tenths with positions 0..1000 lets its box hold 0..100.
        if (const NumberBox *number = findNumberBox(box)) {
            const double value = number->wholeNumber ? parseIntText(text, box) : parseFloatText(text, box);
            checkRange(where, value, controlRange(number->upDown, number->positionsPerUnit()));
        } else if (kPlainNumberBoxes.contains(box)) {
            // Radius and frame thickness boxes must parse as numbers, with no range; the parsed
            // value is discarded.
            parseFloatText(text, box);
        }
    } catch (TamblorError &e) {
        e.atPosition(where.path);
        throw;
    }
    // The text is kept exactly as written, not rewritten from the parsed number.
    return text;
}

void readControls(const QJsonObject &controls, SealDocument &doc, InputOrigin *origin)
{
    const Where all{QStringLiteral("controls"), QStringLiteral("controls")};
    // The loop follows the control table, so names the table lacks are skipped here;
    // collectUnknownKeys reports them when an origin is given.
    for (const ControlSlot &slot : controlTable()) {
        if (!controls.contains(slot.name))
            continue;
        const QJsonValue v = controls.value(slot.name);
        const Where where{slot.name, all.member(slot.name).path};
        // The path is recorded before the value is checked, so it is known even when this
        // control's value is then refused.
        if (origin)
            origin->record(slot.name, where.path);
        const ControlRef ref = controlField(doc, slot);
        // Integer controls are checked against the slot's raw minimum..maximum positions, without
        // the division used for row fields; a value outside that range is refused, not clamped.
        if (auto *b = std::get_if<bool *>(&ref))
            **b = toBool(v, where);
        else if (auto *s = std::get_if<QString *>(&ref))
            **s = toBoxText(v, where);
        else if (auto *i = std::get_if<int *>(&ref))
            **i = intIn(Range{double(slot.minimum), double(slot.maximum)})(v, where);
    }
}

// A run of whole numbers of the contour; ys and the others must match xs.
QJsonArray numberArray(const QJsonObject &json, const char *key)
{
    // A missing key gives an empty array, which checkMatching treats as absent for the optional
    // arrays. Only the array type is checked here; arrayInt checks each element later.
    const QString name = QLatin1String(key);
    const QJsonValue v = json.value(name);
    if (!json.contains(name))
        return {};
    if (!v.isArray())
        wrongType(Where{name, name}, "an array of whole numbers", v);
    return v.toArray();
}

int arrayInt(const QJsonArray &a, const char *key, qsizetype i)
{
    const QString name = QLatin1String(key);
    // The path names the element, e.g. "pathX[17]", so a fraction or a string in one coordinate is
    // reported where it is.
    return toInt(a.at(i), Where{name, name}.element(i));
}

void checkMatching(const QJsonArray &xs, const QJsonArray &other, const char *key, bool optional)
{
    // An absent or empty optional array is allowed and means zeros. Any other array must match the
    // first coordinate's length: 5 x values with 4 y values give "4 values do not match the 5 of
    // the first coordinate".
    if (optional && other.isEmpty())
        return;
    if (other.size() != xs.size()) {
        const QString name = QLatin1String(key);
        refuse(
            Where{name, name},
            QStringLiteral("%1 values do not match the %2 of the first coordinate").arg(other.size()).arg(xs.size()));
    }
}

// Reads the vertex list; returns true when the JSON gave one.
bool readVertices(const QJsonObject &json, SealDocument &doc)
{
    // vertexCount comes from the length of vertexX; the "vertexCount" key that documentToJson
    // writes is never read.
    if (!json.contains(QStringLiteral("vertexX")))
        return false;
    const QJsonArray xs = numberArray(json, "vertexX");
    const QJsonArray ys = numberArray(json, "vertexY");
    const QJsonArray flags = numberArray(json, "vertexFlags");
    // The length is checked before anything is stored, so the loop below stays within
    // kMaxVertices.
    if (xs.size() > kMaxVertices)
        refuse(Where{QStringLiteral("vertexX"), QStringLiteral("vertexX")},
               QStringLiteral("%1 vertices are more than %2").arg(xs.size()).arg(kMaxVertices));
    checkMatching(xs, ys, "vertexY", false);
    checkMatching(xs, flags, "vertexFlags", true);
    doc.design.vertexCount = static_cast<int>(xs.size());
    // The document numbers vertices from 1 and the JSON arrays from 0, hence k - 1.
    for (int k = 1; k <= doc.design.vertexCount; ++k) {
        doc.design.vertexX(k) = arrayInt(xs, "vertexX", k - 1);
        doc.design.vertexY(k) = arrayInt(ys, "vertexY", k - 1);
        doc.design.vertexFlags(k) = flags.isEmpty() ? 0 : arrayInt(flags, "vertexFlags", k - 1);
    }
    return true;
}

bool readPath(const QJsonObject &json, SealDocument &doc)
{
    // pathLast is likewise the length of pathX minus one, so an empty pathX gives -1 (no points);
    // the written "pathLast" key is not read.
    if (!json.contains(QStringLiteral("pathX")))
        return false;
    const QJsonArray xs = numberArray(json, "pathX");
    const QJsonArray ys = numberArray(json, "pathY");
    const QJsonArray as = numberArray(json, "pathAngle");
    if (xs.size() > kPathCapacity)
        refuse(Where{QStringLiteral("pathX"), QStringLiteral("pathX")},
               QStringLiteral("%1 points are more than %2").arg(xs.size()).arg(kPathCapacity));
    checkMatching(xs, ys, "pathY", false);
    checkMatching(xs, as, "pathAngle", true);
    doc.design.pathLast = static_cast<int>(xs.size()) - 1;
    for (int i = 0; i <= doc.design.pathLast; ++i) {
        const auto k = static_cast<std::size_t>(i);
        doc.design.pathX[k] = arrayInt(xs, "pathX", i);
        doc.design.pathY[k] = arrayInt(ys, "pathY", i);
        doc.design.pathAngle[k] = as.isEmpty() ? 0 : arrayInt(as, "pathAngle", i);
    }
    return true;
}

void readDocument(SealDocument &doc, const QJsonObject &json, InputOrigin *origin)
{
    // An empty Where, so member gives paths without a prefix, such as "controls" or "sealSizeMm".
    const Where top;
    readRecords(json, "lines", doc.design.lines, readRow);
    readRecords(json, "centreLines", doc.design.centreLines, readCentre);

    if (json.contains(QStringLiteral("controls"))) {
        const QJsonValue controls = json.value(QStringLiteral("controls"));
        if (!controls.isObject())
            wrongType(top.member(QStringLiteral("controls")), "an object", controls);
        readControls(controls.toObject(), doc, origin);
        // applyControlEffects sets sealSizeMm and inkColour from the controls just read. The
        // top-level keys below are read afterwards, so when both are given the top-level value
        // wins.
        applyControlEffects(doc);
    }
    // Both shape fields take codes from ShapeNone to ShapeCircle inclusive.
    const Range shapeCodes{ShapeNone, ShapeCircle};
    readField(json, top, "sealSizeMm", doc.design.sealSizeMm, intIn(controlRange(QStringLiteral("SpinEdit7"))));
    readField(json, top, "shapeType", doc.design.shapeType, intIn(shapeCodes));
    readField(json, top, "pathShape", doc.design.pathShape, intIn(shapeCodes));
    readField(json, top, "printPosX", doc.design.printPosX, toInt);
    readField(json, top, "printPosY", doc.design.printPosY, toInt);
    readField(json, top, "english", doc.session.english, toBool);
    // The value must fit an int, and only its low 24 bits are kept, so 0x01FF0000 is stored as
    // 0xFF0000.
    if (json.contains(QStringLiteral("inkColour")))
        doc.design.inkColour = static_cast<std::uint32_t>(toInt(json.value(QStringLiteral("inkColour")),
                                                                top.member(QStringLiteral("inkColour")))) &
                               0xFFFFFFu;
    readField(json, top, "centrePicName", doc.design.centrePicName, toText);
    readField(json, top, "framePicName", doc.design.framePicName, toText);
    if (json.contains(QStringLiteral("protection")))
        doc.design.protection = protectionFromJson(json.value(QStringLiteral("protection")));

    // Vertices are read before the path. With vertices but no path, the design goes through
    // sampleVertexList and pathShape takes shapeType, overriding any "pathShape" key read above;
    // with both, the path is kept as given.
    const bool haveVertices = readVertices(json, doc);
    const bool havePath = readPath(json, doc);
    if (haveVertices && !havePath) {
        sampleVertexList(doc.design);
        doc.design.pathShape = doc.design.shapeType;
    }
    readField(json, top, "contourRound", doc.design.contourRound, toBool);
    readField(json, top, "radiusXPx", doc.design.radiusXPx, toInt);
    readField(json, top, "radiusYPx", doc.design.radiusYPx, toInt);

    // The editor pages show rows 1..3 again, as after opening a parameter file.
    doc.editor.lineRow = doc.editor.centreRow = doc.editor.linesPageRow = doc.editor.paramsPageRow = 1;
    // The pages are reloaded from the records just read, so the boxes show the JSON's values
    // rather than those the copy held before.
    loadLinesPage(doc);
    loadParamsPage(doc);
    loadCentrePage(doc);
}

} // namespace

QJsonObject documentToJson(const SealDocument &doc)
{
    QJsonObject o;
    o[QStringLiteral("sealSizeMm")] = doc.design.sealSizeMm;
    o[QStringLiteral("imageSize")] = doc.design.imageSize;
    o[QStringLiteral("modelScale")] = doc.design.modelScale;
    QJsonArray rows;
    // Records 1..kRowCount go out as a 0-based array, the inverse of readRecords.
    for (int r = 1; r <= kRowCount; ++r)
        rows.append(rowToJson(doc.design.lines.at(static_cast<std::size_t>(r))));
    o[QStringLiteral("lines")] = rows;
    QJsonArray centre;
    for (int c = 1; c <= kCentreLineCount; ++c)
        centre.append(centreToJson(doc.design.centreLines.at(static_cast<std::size_t>(c))));
    o[QStringLiteral("centreLines")] = centre;
    o[QStringLiteral("lineRow")] = doc.editor.lineRow;
    o[QStringLiteral("linesPageRow")] = doc.editor.linesPageRow;
    o[QStringLiteral("paramsPageRow")] = doc.editor.paramsPageRow;
    o[QStringLiteral("centreRow")] = doc.editor.centreRow;
    o[QStringLiteral("shapeType")] = doc.design.shapeType;
    o[QStringLiteral("pathShape")] = doc.design.pathShape;
    o[QStringLiteral("contourRound")] = doc.design.contourRound;
    o[QStringLiteral("radiusXPx")] = doc.design.radiusXPx;
    o[QStringLiteral("radiusYPx")] = doc.design.radiusYPx;
    // vertexCount, pathLast, imageSize, modelScale and the editor's drag fields are written, but
    // readDocument does not read them back; because they are written, they still count as known
    // keys.
    o[QStringLiteral("vertexCount")] = doc.design.vertexCount;
    QJsonArray vx, vy, vf;
    for (int k = 1; k <= doc.design.vertexCount; ++k) {
        vx.append(doc.design.vertexX(k));
        vy.append(doc.design.vertexY(k));
        vf.append(doc.design.vertexFlags(k));
    }
    o[QStringLiteral("vertexX")] = vx;
    o[QStringLiteral("vertexY")] = vy;
    o[QStringLiteral("vertexFlags")] = vf;
    o[QStringLiteral("pathLast")] = doc.design.pathLast;
    o[QStringLiteral("pathX")] = intRange(doc.design.pathX, 0, doc.design.pathLast);
    o[QStringLiteral("pathY")] = intRange(doc.design.pathY, 0, doc.design.pathLast);
    o[QStringLiteral("pathAngle")] = intRange(doc.design.pathAngle, 0, doc.design.pathLast);
    o[QStringLiteral("ringInset")] = doc.design.ringInset;
    o[QStringLiteral("pressX")] = doc.editor.pressX;
    o[QStringLiteral("pressY")] = doc.editor.pressY;
    o[QStringLiteral("releaseX")] = doc.editor.releaseX;
    o[QStringLiteral("releaseY")] = doc.editor.releaseY;
    o[QStringLiteral("dragRadius")] = doc.editor.dragRadius;
    o[QStringLiteral("lastMouseX")] = doc.editor.lastMouseX;
    o[QStringLiteral("lastMouseY")] = doc.editor.lastMouseY;
    o[QStringLiteral("shapeOpen")] = doc.editor.shapeOpen;
    o[QStringLiteral("shapeComputed")] = doc.editor.shapeComputed;
    o[QStringLiteral("centrePicName")] = doc.design.centrePicName;
    o[QStringLiteral("framePicName")] = doc.design.framePicName;
    // The colour is written as a double so that every 32-bit value is exact.
    o[QStringLiteral("inkColour")] = static_cast<double>(doc.design.inkColour);
    o[QStringLiteral("smudgeDx")] = doc.design.smudgeDx;
    o[QStringLiteral("smudgeDy")] = doc.design.smudgeDy;
    o[QStringLiteral("textCharTotal")] = doc.design.textCharTotal;
    o[QStringLiteral("textCharDone")] = doc.design.textCharDone;
    o[QStringLiteral("english")] = doc.session.english;
    o[QStringLiteral("builtOnce")] = doc.session.builtOnce;
    o[QStringLiteral("printPosX")] = doc.design.printPosX;
    o[QStringLiteral("printPosY")] = doc.design.printPosY;
    o[QStringLiteral("controls")] = controlsToJson(doc);
    // protection is written only when non-empty, which is why applyJson's sample document is given
    // one element.
    if (!doc.design.protection.empty())
        o[QStringLiteral("protection")] = protectionToJson(doc.design.protection);
    return o;
}

void applyControlEffects(SealDocument &doc)
{
    const Settings &s = doc.design.settings;
    doc.design.sealSizeMm = s.sealSizeMmControl;
    doc.design.imageSize = s.imageSizeControl;
    // modelScale and scrollMax follow imageSize: 660 gives a scale of 5.0 and a scroll limit of
    // 509, and a size of 150 or less gives a limit of 0. These run whether or not the controls
    // changed, and the scroll position itself is left as it is.
    doc.design.modelScale = doc.design.imageSize / 132.0;
    doc.editor.scrollMax = std::max(0, doc.design.imageSize - 151);
    doc.editor.scrollMaxY = doc.editor.scrollMax;
    doc.design.inkColour = inkFromTrackBars(s.trackRed, s.trackGreen, s.trackBlue);
}

// The keys of value that schema (a document as written) lacks, by their JSON
// paths. An array's elements are compared with the schema's first object element
// (the records of "lines" and "centreLines").
void collectUnknownKeys(const QJsonValue &value, const QJsonValue &schema, const QString &path, InputOrigin &origin)
{
    // The function descends only where value and schema are the same kind; a type mismatch is left
    // to readDocument, which refuses it. A key "colour" in the third row is noted as
    // "lines[2].colour".
    if (value.isObject() && schema.isObject()) {
        const QJsonObject object = value.toObject(), known = schema.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString child = path.isEmpty() ? it.key() : path + QLatin1Char('.') + it.key();
            if (known.contains(it.key()))
                collectUnknownKeys(it.value(), known.value(it.key()), child, origin);
            else
                origin.noteUnknownKey(child);
        }
    } else if (value.isArray() && schema.isArray()) {
        const QJsonArray array = value.toArray(), known = schema.toArray();
        // Array elements are compared with the schema's first object element; arrays of numbers
        // such as pathX have none and are not searched.
        const auto record = std::find_if(known.begin(), known.end(), [](const QJsonValue &v) { return v.isObject(); });
        if (record == known.end())
            return;
        for (qsizetype i = 0; i < array.size(); ++i)
            collectUnknownKeys(array.at(i), *record, QStringLiteral("%1[%2]").arg(path).arg(i), origin);
    }
}

void applyJson(SealDocument &doc, const QJsonObject &json, InputOrigin *origin)
{
    SealDocument read = doc; // all or nothing: doc changes only when every field was read
    // readDocument runs first, so a refused document throws before any unknown key is noted,
    // though origin may already hold control paths recorded while reading.
    readDocument(read, json, origin);
    if (origin) {
        // Every key a document is written with: the same for every document, made once.
        static const QJsonObject known = [] {
            SealDocument sample; // with an element, so that its keys are known too
            sample.design.protection.emplace_back();
            return documentToJson(sample);
        }();
        // Unknown keys are only noted, never refused.
        collectUnknownKeys(json, known, {}, *origin);
    }
    doc = std::move(read);
}

QJsonObject parseJsonText(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        TamblorError e(QStringLiteral("Bad JSON: %1").arg(error.errorString()));
        // The offset is a byte position within text.
        e.atByte(error.offset);
        throw e;
    }
    // A top-level array is valid JSON but not a document.
    if (!json.isObject())
        throw TamblorError(QStringLiteral("Bad JSON: the document must be an object"));
    // Repeated keys are checked on the raw text once the parse has shown it to be valid JSON,
    // since a QJsonObject keeps only one value per key.
    checkNoDuplicateKeys(text);
    return json.object();
}

void openJsonDocument(SealDocument &doc, const QString &path, InputOrigin *origin)
{
    try {
        QFile file;
        openRegularFile(file, path);
        // The size is checked before reading and again on the bytes read, so a file that grew in
        // the meantime is still refused.
        if (file.size() > kMaxJsonFileSize)
            throw TamblorError(QStringLiteral("%1 bytes is too large for a seal document").arg(file.size()));
        const QByteArray bytes = readAtMost(file, kMaxJsonFileSize, path);
        if (bytes.size() > kMaxJsonFileSize)
            throw TamblorError(
                QStringLiteral("more than %1 bytes is too large for a seal document").arg(kMaxJsonFileSize));
        applyJson(doc, parseJsonText(bytes), origin);
    } catch (TamblorError &e) {
        // Every error, from opening the file to the last field, gets the file name here. setFile
        // runs only after the whole document has been applied.
        e.inFile(path);
        throw;
    }
    if (origin)
        origin->setFile(path);
}

} // namespace tamblor
