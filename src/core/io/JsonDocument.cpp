/*
 * Converts a SealDocument to and from a JSON object. documentToJson writes the top-level fields,
 * the rows, the centre lines, the vertex and path arrays, and every control slot by walking
 * controlTable. applyJson goes the other way for a subset of keys. Each key is optional and leaves
 * the document's value alone when absent, and each value is checked by a to* helper that throws
 * TamblorError naming the key. Controls are applied before the top-level keys, then the page rows
 * are reset and the editor pages reloaded. parseJsonText turns raw bytes into the object applyJson
 * takes.
 */
#include "io/JsonDocument.h"

#include "document/EditorPages.h"
#include "document/SealDocument.h"
#include "geometry/Contour.h"
#include "io/ControlTable.h"
#include "raster/Colour.h"
#include "util/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>

namespace tamblor {

namespace {

// Turns a fixed-size array, such as a row's two texts or sizes, into a JSON array with the
// elements in the same order.
template <typename T, std::size_t N>
QJsonArray pair(const std::array<T, N> &values)
{
    QJsonArray a;
    for (const auto &v : values)
        a.append(v);
    return a;
}

// Both bounds are inclusive: a pathLast of 2 writes indices 0, 1 and 2, and a last of -1 gives an
// empty array.
QJsonArray intRange(const std::vector<int> &values, int first, int last)
{
    QJsonArray a;
    for (int i = first; i <= last; ++i)
        a.append(values.at(static_cast<std::size_t>(i)));
    return a;
}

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

QJsonObject controlsToJson(const SealDocument &constDoc)
{
    // controlField takes a non-const document. The visit below only reads through the pointers.
    auto &doc = const_cast<SealDocument &>(constDoc); // the table hands out references; nothing is written
    QJsonObject o;
    for (const ControlSlot &slot : controlTable()) {
        // Each pointer type (bool, QString, int) becomes the matching JSON value type, keyed by
        // the slot's name.
        std::visit([&](auto *p) { o[slot.name] = QJsonValue(*p); }, controlField(doc, slot));
    }
    return o;
}

[[noreturn]] void badField(const QString &name, const char *expected)
{
    throw TamblorError(QStringLiteral("JSON field \"%1\" must be %2").arg(name, QLatin1String(expected)));
}

int toInt(const QJsonValue &v, const QString &name)
{
    if (!v.isDouble())
        badField(name, "a number");
    const double d = v.toDouble();
    // The range test comes first, so the cast to long long only sees values that fit. 3.5 fails
    // the whole-number test, and 2147483648 fails the range test.
    if (d < -2147483648.0 || d > 2147483647.0 || d != static_cast<double>(static_cast<long long>(d)))
        badField(name, "a whole number");
    return static_cast<int>(d);
}

double toDouble(const QJsonValue &v, const QString &name)
{
    if (!v.isDouble())
        badField(name, "a number");
    return v.toDouble();
}

bool toBool(const QJsonValue &v, const QString &name)
{
    if (!v.isBool())
        badField(name, "true or false");
    return v.toBool();
}

QString toText(const QJsonValue &v, const QString &name)
{
    if (!v.isString())
        badField(name, "a string");
    return v.toString();
}

// A row or centre line text: the editors and the layout take at most
// kMaxLineText characters, so a longer one is refused rather than cut.
QString toLineText(const QJsonValue &v, const QString &name)
{
    QString text = toText(v, name);
    if (text.size() > kMaxLineText)
        badField(name, "a text of at most 255 characters");
    return text;
}

template <typename T, typename Convert>
void readPair(const QJsonObject &o, const char *key, std::array<T, 2> &out, Convert convert)
{
    const QString name = QLatin1String(key);
    if (!o.contains(name))
        return;
    const QJsonValue v = o.value(name);
    if (!v.isArray() || v.toArray().size() != 2)
        badField(name, "an array of two values");
    const QJsonArray a = v.toArray();
    out[0] = convert(a.at(0), name);
    out[1] = convert(a.at(1), name);
}

template <typename T, typename Convert>
void readField(const QJsonObject &o, const char *key, T &out, Convert convert)
{
    const QString name = QLatin1String(key);
    if (o.contains(name))
        out = convert(o.value(name), name);
}

void readRow(const QJsonObject &o, RingRow &row)
{
    readPair(o, "text", row.text, toLineText);
    readPair(o, "font", row.font, toText);
    readPair(o, "size", row.size, toInt);
    readPair(o, "bold", row.bold, toBool);
    readPair(o, "italic", row.italic, toBool);
    readField(o, "inverse", row.inverse, toBool);
    readField(o, "star", row.star, toInt);
    // Clamped even when the key is absent, so an out-of-range star of 20 becomes 16 rather than
    // being refused.
    row.star = std::clamp(row.star, 0, 16);
    readField(o, "angle", row.angle, toInt);
    readField(o, "underline", row.underline, toDouble);
    readField(o, "topIndent", row.topIndent, toDouble);
    readField(o, "bottomIndent", row.bottomIndent, toDouble);
}

void readCentre(const QJsonObject &o, CentreLine &line)
{
    readField(o, "text", line.text, toLineText);
    readField(o, "font", line.font, toText);
    readField(o, "size", line.size, toInt);
    readField(o, "bold", line.bold, toBool);
    readField(o, "italic", line.italic, toBool);
    readField(o, "indent", line.indent, toDouble);
}

// JSON element i fills record i + 1, so slot 0 is never written. A null element skips its record,
// and records past the array's end are left as they are: [null, {...}] changes record 2 only.
template <typename Record, typename Reader>
void readRecords(const QJsonObject &json, const char *key, std::array<Record, 51> &records, Reader reader)
{
    const QString name = QLatin1String(key);
    if (!json.contains(name))
        return;
    if (!json.value(name).isArray())
        badField(name, "an array");
    const QJsonArray a = json.value(name).toArray();
    if (a.size() > 50)
        badField(name, "an array of at most 50 records");
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).isNull())
            continue;
        if (!a.at(i).isObject())
            badField(name, "an array of objects");
        reader(a.at(i).toObject(), records.at(static_cast<std::size_t>(i + 1)));
    }
}

// Each slot is optional. Bools and strings are type-checked, and ints are clamped into the slot's
// minimum..maximum, so a slot with range 1..10 given 0 stores 1.
void readControls(const QJsonObject &json, SealDocument &doc)
{
    const QJsonObject controls = json.value(QStringLiteral("controls")).toObject();
    for (const ControlSlot &slot : controlTable()) {
        if (!controls.contains(slot.name))
            continue;
        const QJsonValue v = controls.value(slot.name);
        const ControlRef ref = controlField(doc, slot);
        if (auto *b = std::get_if<bool *>(&ref))
            **b = toBool(v, slot.name);
        else if (auto *s = std::get_if<QString *>(&ref))
            **s = toText(v, slot.name);
        else if (auto *i = std::get_if<int *>(&ref))
            **i = std::clamp(toInt(v, slot.name), slot.minimum, slot.maximum);
    }
}

// Reads the vertex list; returns true when the JSON gave one.
bool readVertices(const QJsonObject &json, SealDocument &doc)
{
    // Keyed on vertexX alone. A missing or non-array vertexY reads as empty, so it passes only
    // when vertexX is empty too. Empty vertexFlags sets every flag to 0. Vertices are numbered
    // from 1, unlike the path.
    if (!json.contains(QStringLiteral("vertexX")))
        return false;
    const QJsonArray xs = json.value(QStringLiteral("vertexX")).toArray();
    const QJsonArray ys = json.value(QStringLiteral("vertexY")).toArray();
    const QJsonArray flags = json.value(QStringLiteral("vertexFlags")).toArray();
    if (xs.size() != ys.size() || xs.size() > kMaxVertices || (!flags.isEmpty() && flags.size() != xs.size()))
        badField(QStringLiteral("vertexX"), "matched vertexX and vertexY arrays of at most 999 vertices");
    doc.vertexCount = static_cast<int>(xs.size());
    for (int k = 1; k <= doc.vertexCount; ++k) {
        doc.vertexX(k) = toInt(xs.at(k - 1), QStringLiteral("vertexX"));
        doc.vertexY(k) = toInt(ys.at(k - 1), QStringLiteral("vertexY"));
        doc.vertexFlags(k) = flags.isEmpty() ? 0 : toInt(flags.at(k - 1), QStringLiteral("vertexFlags"));
    }
    return true;
}

bool readPath(const QJsonObject &json, SealDocument &doc)
{
    if (!json.contains(QStringLiteral("pathX")))
        return false;
    const QJsonArray xs = json.value(QStringLiteral("pathX")).toArray();
    const QJsonArray ys = json.value(QStringLiteral("pathY")).toArray();
    const QJsonArray as = json.value(QStringLiteral("pathAngle")).toArray();
    if (xs.size() != ys.size() || xs.size() > kPathCapacity || (!as.isEmpty() && as.size() != xs.size()))
        badField(QStringLiteral("pathX"), "matched pathX and pathY arrays of at most 30001 points");
    // pathLast is the last index, not a count, so empty arrays give -1.
    doc.pathLast = static_cast<int>(xs.size()) - 1;
    for (int i = 0; i <= doc.pathLast; ++i) {
        const auto k = static_cast<std::size_t>(i);
        doc.pathX[k] = toInt(xs.at(i), QStringLiteral("pathX"));
        doc.pathY[k] = toInt(ys.at(i), QStringLiteral("pathY"));
        doc.pathAngle[k] = as.isEmpty() ? 0 : toInt(as.at(i), QStringLiteral("pathAngle"));
    }
    return true;
}

} // namespace

QJsonObject documentToJson(const SealDocument &doc)
{
    QJsonObject o;
    o[QStringLiteral("sealSizeMm")] = doc.sealSizeMm;
    o[QStringLiteral("imageSize")] = doc.imageSize;
    o[QStringLiteral("modelScale")] = doc.modelScale;
    // Rows are written from index 1, so JSON element 0 is row 1, which matches the i + 1 offset in
    // readRecords.
    QJsonArray rows;
    for (int r = 1; r <= kRowCount; ++r)
        rows.append(rowToJson(doc.lines.at(static_cast<std::size_t>(r))));
    o[QStringLiteral("lines")] = rows;
    QJsonArray centre;
    for (int c = 1; c <= kCentreLineCount; ++c)
        centre.append(centreToJson(doc.centreLines.at(static_cast<std::size_t>(c))));
    o[QStringLiteral("centreLines")] = centre;
    o[QStringLiteral("lineRow")] = doc.lineRow;
    o[QStringLiteral("linesPageRow")] = doc.linesPageRow;
    o[QStringLiteral("paramsPageRow")] = doc.paramsPageRow;
    o[QStringLiteral("centreRow")] = doc.centreRow;
    o[QStringLiteral("shapeType")] = doc.shapeType;
    o[QStringLiteral("pathShape")] = doc.pathShape;
    o[QStringLiteral("contourRound")] = doc.contourRound;
    o[QStringLiteral("radiusXPx")] = doc.radiusXPx;
    o[QStringLiteral("radiusYPx")] = doc.radiusYPx;
    o[QStringLiteral("vertexCount")] = doc.vertexCount;
    QJsonArray vx, vy, vf;
    for (int k = 1; k <= doc.vertexCount; ++k) {
        vx.append(doc.vertexX(k));
        vy.append(doc.vertexY(k));
        vf.append(doc.vertexFlags(k));
    }
    o[QStringLiteral("vertexX")] = vx;
    o[QStringLiteral("vertexY")] = vy;
    o[QStringLiteral("vertexFlags")] = vf;
    o[QStringLiteral("pathLast")] = doc.pathLast;
    // Only the used part of the path, indices 0..pathLast, is written.
    o[QStringLiteral("pathX")] = intRange(doc.pathX, 0, doc.pathLast);
    o[QStringLiteral("pathY")] = intRange(doc.pathY, 0, doc.pathLast);
    o[QStringLiteral("pathAngle")] = intRange(doc.pathAngle, 0, doc.pathLast);
    o[QStringLiteral("ringInset")] = doc.ringInset;
    o[QStringLiteral("pressX")] = doc.pressX;
    o[QStringLiteral("pressY")] = doc.pressY;
    o[QStringLiteral("releaseX")] = doc.releaseX;
    o[QStringLiteral("releaseY")] = doc.releaseY;
    o[QStringLiteral("dragRadius")] = doc.dragRadius;
    o[QStringLiteral("lastMouseX")] = doc.lastMouseX;
    o[QStringLiteral("lastMouseY")] = doc.lastMouseY;
    o[QStringLiteral("shapeOpen")] = doc.shapeOpen;
    o[QStringLiteral("shapeComputed")] = doc.shapeComputed;
    o[QStringLiteral("centrePicName")] = doc.centrePicName;
    o[QStringLiteral("framePicName")] = doc.framePicName;
    // Written as a number. applyJson reads it back through toInt and keeps the low 24 bits.
    o[QStringLiteral("inkColour")] = static_cast<double>(doc.inkColour);
    o[QStringLiteral("smudgeDx")] = doc.smudgeDx;
    o[QStringLiteral("smudgeDy")] = doc.smudgeDy;
    o[QStringLiteral("textCharTotal")] = doc.textCharTotal;
    o[QStringLiteral("textCharDone")] = doc.textCharDone;
    o[QStringLiteral("english")] = doc.english;
    o[QStringLiteral("builtOnce")] = doc.builtOnce;
    o[QStringLiteral("printPosX")] = doc.printPosX;
    o[QStringLiteral("printPosY")] = doc.printPosY;
    o[QStringLiteral("controls")] = controlsToJson(doc);
    return o;
}

// Derives document fields from the control settings. For example, an imageSize of 264 gives a
// modelScale of 264 / 132 = 2.0 and a scrollMax of 264 - 151 = 113. Any imageSize below 151 gives
// a scrollMax of 0.
void applyControlEffects(SealDocument &doc)
{
    const Settings &s = doc.settings;
    doc.sealSizeMm = s.sealSizeMmControl;
    doc.imageSize = s.imageSizeControl;
    doc.modelScale = doc.imageSize / 132.0;
    doc.scrollMax = std::max(0, doc.imageSize - 151);
    doc.scrollMaxY = doc.scrollMax;
    doc.inkColour = inkFromTrackBars(s.trackRed, s.trackGreen, s.trackBlue);
}

void applyJson(SealDocument &doc, const QJsonObject &json)
{
    readRecords(json, "lines", doc.lines, readRow);
    readRecords(json, "centreLines", doc.centreLines, readCentre);

    // Controls are applied first, so an explicit top-level key such as "sealSizeMm" overrides the
    // value derived from the controls.
    if (json.contains(QStringLiteral("controls"))) {
        if (!json.value(QStringLiteral("controls")).isObject())
            badField(QStringLiteral("controls"), "an object");
        readControls(json, doc);
        applyControlEffects(doc);
    }
    readField(json, "sealSizeMm", doc.sealSizeMm, toInt);
    // Checked after reading, so an out-of-range size that came from the controls is refused too,
    // even when the key is absent.
    if (doc.sealSizeMm < 20 || doc.sealSizeMm > 160)
        badField(QStringLiteral("sealSizeMm"), "within 20..160");
    readField(json, "shapeType", doc.shapeType, toInt);
    if (doc.shapeType < 0 || doc.shapeType > 5)
        badField(QStringLiteral("shapeType"), "a shape code 0..5");
    readField(json, "pathShape", doc.pathShape, toInt);
    readField(json, "printPosX", doc.printPosX, toInt);
    readField(json, "printPosY", doc.printPosY, toInt);
    readField(json, "english", doc.english, toBool);
    if (json.contains(QStringLiteral("inkColour")))
        doc.inkColour = static_cast<std::uint32_t>(toInt(json.value(QStringLiteral("inkColour")), QStringLiteral("inkColour"))) & 0xFFFFFFu;
    readField(json, "centrePicName", doc.centrePicName, toText);
    readField(json, "framePicName", doc.framePicName, toText);

    const bool haveVertices = readVertices(json, doc);
    const bool havePath = readPath(json, doc);
    // Vertices given without a path are resampled into a path, and pathShape then follows
    // shapeType. When both are given, the stored path is used as it is.
    if (haveVertices && !havePath) {
        sampleVertexList(doc);
        doc.pathShape = doc.shapeType;
    }
    readField(json, "contourRound", doc.contourRound, toBool);
    readField(json, "radiusXPx", doc.radiusXPx, toInt);
    readField(json, "radiusYPx", doc.radiusYPx, toInt);

    // The editor pages show rows 1..3 again, as after opening a parameter file.
    doc.lineRow = doc.centreRow = doc.linesPageRow = doc.paramsPageRow = 1;
    // Loaded after the rows are reset to 1, so every page shows its first rows.
    loadLinesPage(doc);
    loadParamsPage(doc);
    loadCentrePage(doc);
}

QJsonObject parseJsonText(const QByteArray &text)
{
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    // The offset counts bytes into text, the raw UTF-8 input.
    if (error.error != QJsonParseError::NoError)
        throw TamblorError(QStringLiteral("Bad JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    // A valid document whose top level is an array is refused here.
    if (!json.isObject())
        throw TamblorError(QStringLiteral("Bad JSON: the document must be an object"));
    return json.object();
}

} // namespace tamblor
