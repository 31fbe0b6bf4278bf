// The parameter file: layout, the name rule, the refresh after opening, and that
// neither a damaged file nor a failed save loses anything.

#include "ErrorTestSupport.h"
#include "FileTestSupport.h"
#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "core/geometry/Contour.h"
#include "core/editor/RadiusBoxes.h"
#include "core/editor/ControlTable.h"
#include "core/io/Cp1251.h"
#include "core/files/ParameterFile.h"
#include "core/raster/Canvas.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"
#include "core/session/FreshDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <map>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

using namespace tamblor;

using tamblor::errortest::messageOf;
using tamblor::filetest::readFile;
using tamblor::filetest::writeFile;

namespace {

// Turns a 1-based index into the size_t that at() on the document's arrays takes.
std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

// The line the user sees for the error of action, had it come from "seal.t73".
QString lineOf(const std::function<void()> &action)
{
    // The error is caught by non-const reference because inFile is called on it to add the file
    // name, giving lines like "seal.t73: field X at byte N: ...".
    try {
        action();
    } catch (TamblorError &e) {
        return e.inFile(QStringLiteral("seal.t73")).oneLine();
    }
    return QStringLiteral("<no error>");
}

// A document with something in every part of the file: texts, row parameters,
// centre lines, a broken line, settings and a few dark pixels in the model view.
SealDocument richDocument()
{
    // Every row and centre line gets its own values from the formulas below, so a field read from
    // the wrong row or slot fails the round trip.
    SealDocument doc = freshDocument();
    // Rows have two parts, index 0 upper and 1 lower, each with its own text, font, size, bold and
    // italic.
    for (int k = 1; k <= kRowCount; ++k) {
        RingRow &row = doc.design.lines.at(u(k));
        row.text = {QStringLiteral("Верх %1").arg(k), QStringLiteral("Низ %1 №").arg(k)};
        row.font = {QStringLiteral("Times New Roman"), QStringLiteral("Courier New")};
        row.size = {10 + k, 60 - k};
        row.bold = {k % 2 == 0, k % 3 == 0};
        row.italic = {k % 5 == 0, k % 2 == 1};
        row.inverse = k % 7 == 0;
        row.star = k % 17;
        // Angles run from −193 for row 1 up through −4 at row 28 to 3 at row 29, so both negative
        // and positive values are stored.
        row.angle = k * 7 - 200;
        row.underline = k / 10.0;
        row.topIndent = 0.25 * k;
        row.bottomIndent = 0.1 + k / 100.0;
    }
    for (int k = 1; k <= kCentreLineCount; ++k) {
        CentreLine &line = doc.design.centreLines.at(u(k));
        line.text = QStringLiteral("Центр %1").arg(k);
        line.font = QStringLiteral("Verdana");
        line.size = 5 + k;
        line.bold = k % 2 == 1;
        line.italic = k % 4 == 0;
        line.indent = k / 10.0;
    }
    // A broken line of six vertices, the second piece with the pen lifted.
    const int xs[] = {-300, -100, 0, 150, 300, 200};
    const int ys[] = {-200, -250, 100, 50, 250, 300};
    doc.design.vertexCount = 6;
    for (int k = 1; k <= 6; ++k) {
        doc.design.vertexX(k) = xs[k - 1];
        doc.design.vertexY(k) = ys[k - 1];
        doc.design.vertexFlags(k) = k == 2 ? 1 : 0;
    }
    sampleVertexList(doc.design);
    doc.design.shapeType = doc.design.pathShape = ShapePolyline;
    doc.design.contourRound = false;
    doc.design.radiusXPx = 300;
    doc.design.radiusYPx = 250;
    // Distinct mouse and drag values, so a shift among these scalars shows up.
    doc.editor.pressX = 10, doc.editor.pressY = 20, doc.editor.releaseX = 30, doc.editor.releaseY = 40;
    doc.editor.dragRadius = 50, doc.editor.lastMouseX = 60, doc.editor.lastMouseY = 70;
    doc.design.ringInset = 44;
    doc.design.smudgeDx = -1;
    doc.design.smudgeDy = 1;
    // 40000 does not fit a signed 16-bit field, checking that textCharTotal comes back unsigned.
    doc.design.textCharTotal = 40000;
    doc.design.textCharDone = 123;

    Settings &s = doc.design.settings;
    s.autoDistribute = false;
    s.minimumIndent = true;
    s.splitBySides = true;
    s.cornerStars = false;
    // Each decimal box is set with formatFloat to match its tenths counter: 3 with 0.3, −25 with
    // −2.5, 5 with 0.5.
    s.letterGapTenths = 3;
    s.letterGapText = formatFloat(0.3);
    s.centrePicture = false;
    s.brightness = -200;
    s.pictureSizeX = 120;
    s.pictureSizeY = 80;
    s.pictureAutoSize = false;
    s.pictureOffsetXCounter = -25;
    s.pictureOffsetXText = formatFloat(-2.5);
    s.pictureOffsetYCounter = 7;
    s.pictureOffsetYText = formatFloat(0.7);
    s.outlineTenths = 5;
    s.outlineText = formatFloat(0.5);
    s.shapeButtonDown = {false, false, false, false, true};
    s.sealSizeMmControl = doc.design.sealSizeMm = 45;
    s.polygonSides = 7;
    s.radiusXText = formatFloat(22.5);
    s.radiusYText = formatFloat(18.0);
    s.framePictureChoice = 3;
    s.framePictureCount = 24;
    s.frameThicknessText = formatFloat(1.5);
    s.frameThicknessCounter = 5;
    s.frameConvex = true;
    s.frameEven = false;
    s.frameAlongSide = true;
    // The ink colour packs the sliders as red + 256·green + 65536·blue: 200 is 0xC8, 10 is 0x0A
    // and 254 is 0xFE.
    s.trackRed = 200;
    s.trackGreen = 10;
    s.trackBlue = 254;
    doc.design.inkColour = 0x00FE0AC8;
    s.rotationAngle = -90;
    s.ageingLines = 1234;
    s.ageingTolerance = 8;
    doc.design.centrePicName = QStringLiteral("/home/печать/герб.bmp");
    doc.design.framePicName = QStringLiteral("/usr/share/tamblor/r3.bmp");

    Canvas model(doc.editor.modelView);
    clearModelView(model); // white with the red centre cross
    model.setPixel(0, 0, kBlack);
    model.setPixel(132, 132, 0x00808080); // dark grey: listed, comes back black
    model.setPixel(5, 100, 0x00FED25F);   // just below the limit
    model.setPixel(6, 100, 0x00FED260);   // at the limit: not listed

    // Loading the three pages copies the design into the editor slots; the control comparison
    // after the round trip reads those slots.
    loadLinesPage(doc);
    loadParamsPage(doc);
    loadCentrePage(doc);
    return doc;
}

// Elements first..last inclusive; the caller must keep last below v.size().
std::vector<int> slice(const std::vector<int> &v, int first, int last)
{
    return std::vector<int>(v.begin() + first, v.begin() + last + 1);
}

// ------------------------------------------------------------- hand-made file

// Writes the layout field by field, independently of the program's writer, and
// remembers where named fields start so that tests can damage them.
struct HandFile {
    QByteArray bytes;
    // Field name to the offset where that field begins, used to build damaged copies and to
    // predict the offsets in error messages.
    std::map<std::string, qsizetype> at;

    // Records the offset of the next field to be written, so it is called just before that field.
    void mark(const std::string &name) { at[name] = bytes.size(); }
    void u8(int v) { bytes.append(static_cast<char>(v)); }
    // Low byte first; negatives come out in two's complement, −1 as two 0xFF bytes.
    void i16(int v)
    {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    // The cast to uint32 keeps a negative value as its two's-complement bit pattern.
    void i32(std::int32_t v)
    {
        const auto w = static_cast<std::uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            u8(static_cast<int>((w >> shift) & 0xFF));
    }
    // Copies the double's bit pattern and writes it low byte first, whatever the host's byte
    // order.
    void f64(double v)
    {
        std::uint64_t w = 0;
        std::memcpy(&w, &v, 8);
        for (int shift = 0; shift < 64; shift += 8)
            u8(static_cast<int>((w >> shift) & 0xFF));
    }
    // A one-byte length followed by the bytes, with no terminator; the bytes must already be in
    // code page 1251.
    void str(const QByteArray &cp1251)
    {
        u8(static_cast<int>(cp1251.size()));
        bytes.append(cp1251);
    }
    // Overwrites four bytes at a marked offset; at() throws for a name never marked.
    void put32(const std::string &name, std::int32_t v) { qToLittleEndian(v, bytes.data() + at.at(name)); }
};

const QByteArray kArial("Arial");

// Sections in file order: 50 rows, 50 centre lines, scalars, the contour arrays, the controls, the
// two picture names and the model-view list.
HandFile handWrittenFile()
{
    HandFile f;
    // 1. rows
    for (int k = 1; k <= 50; ++k) {
        if (k == 1) {
            f.str(QByteArray("\xCF\xE5\xF7\xE0\xF2\xFC")); // "Печать"
            f.str(kArial);
            f.i16(40);
            f.u8(1); // bold
            f.u8(0);
            f.str(QByteArray("\x22\xCE\xCE\xCE\x22")); // "ООО" in straight quotes
            f.str(QByteArray("Times New Roman"));
            f.i16(25);
            f.u8(0);
            f.u8(2);  // only exactly 1 is true
            f.u8(1);  // inverse
            f.i16(5); // star
            f.i16(-30);
            f.mark("underline1");
            f.f64(0.5);
            f.f64(0.2);
            f.f64(0.1);
            continue;
        }
        for (int part = 0; part < 2; ++part) {
            f.str(QByteArray());
            f.str(kArial);
            f.i16(30);
            f.u8(0);
            f.u8(0);
        }
        f.u8(0);
        f.i16(0);
        f.i16(0);
        f.f64(0.0);
        f.f64(0.0);
        f.f64(0.1);
    }
    // 2. centre lines
    for (int k = 1; k <= 50; ++k) {
        f.str(k == 1 ? QByteArray("\xD6\xE5\xED\xF2\xF0") : QByteArray()); // "Центр"
        f.str(kArial);
        f.i16(k == 1 ? 20 : 30);
        f.u8(0);
        f.u8(k == 1 ? 1 : 0);
        f.i16(0x1234); // reserved, ignored
        f.f64(k == 1 ? 1.5 : 0.0);
    }
    // 3. scalars
    f.i16(0xFFFF); // textCharTotal, unsigned
    f.i16(7);
    f.mark("imageSize");
    f.i16(768);
    // sealSizeMm 50 here is overridden on opening by SpinEdit7's 60 below.
    f.i16(50); // sealSizeMm
    f.i16(0);
    f.u8(0); // contourRound
    f.u8(0); // shapeOpen
    f.f64(768 / 132.0);
    f.i32(1);
    f.i32(7);  // linesPageRow
    f.i32(9);  // paramsPageRow
    f.i32(33); // ringInset
    f.mark("pathLast");
    // Here pathLast is 3 and the vertex count 4, yet the path arrays below carry entries up to 12,
    // that is pathLast + 9, and the vertex arrays run up to 12 as well.
    f.i32(3);
    // The first value reads back as radiusXPx and the last, 7, as lastMouseY.
    for (int v : {100, 80, 1, 2, 3, 4, 5, 6, 7})
        f.i32(v);
    f.mark("vertexCount");
    f.i32(4);
    f.i16(-1); // smudgeDx
    f.i16(1);
    f.u8(4);
    f.i32(0);
    f.i32(0x00123456); // inkColour
    f.u8(3);           // pathShape
    f.mark("shapeType");
    // Shape code 3 reads back as ShapeRectangle; 9 is rejected as outside 0..5.
    f.u8(3);
    // 4. contour: vertices -1..12, path 0..12
    f.mark("vertexX");
    // Vertex X = 1000 + i, Y = 2000 + i and flags i % 2, so vertexX(−1) is 999, vertexY(12) is
    // 2012 and vertexFlags(3) is 1.
    for (int array = 0; array < 3; ++array)
        for (int i = -1; i <= 12; ++i)
            f.i32(array == 0 ? 1000 + i : array == 1 ? 2000 + i : i % 2);
    // Path X = 10i, Y = −10i and angle 4i: pathY[12] is −120 and pathAngle[12] is 48.
    for (int array = 0; array < 3; ++array)
        for (int i = 0; i <= 12; ++i)
            f.i32(array == 0 ? 10 * i : array == 1 ? -10 * i : 4 * i);
    // 5. controls
    for (int n = 1; n <= 31; ++n)
        f.u8(n == 1 || n == 2 || n == 14 || n == 28 || n == 31 ? 1 : 0);
    for (int down : {1, 0, 0, 0, 0}) // SpeedButton7..3
        f.u8(down);
    // Decimal boxes use both separators: box 7 "25.5", 8 "20,0", 32 "-1,5" and 34 "0.3" come back
    // as radiusXText, radiusYText, pictureOffsetXText and outlineText.
    for (int n = 1; n <= 34; ++n) {
        switch (n) {
        case 7: f.str("25.5"); break;
        case 8: f.str("20,0"); break;
        case 9: f.str("1,5"); break;
        case 25: f.str("0.2"); break;
        case 32: f.str("-1,5"); break;
        case 33: f.str("2.5"); break;
        case 34: f.str("0.3"); break;
        case 22:
        case 23:
        case 24: f.str("*"); break;
        default: f.str("x"); break;
        }
    }
    // SpinEdit1..16, 18, 19
    for (int v : {30, 30, 30, 30, 30, 30, 60, 768, 5, 12, 30, 30, 30, 5000, 80, -45, 400, 4})
        f.i16(v);
    // Read back as brightness −100.
    f.i16(-100); // TrackBar1
    // The three colour sliders, red, green and blue at offsets 0, 2 and 4 from this mark; with all
    // of them zero here, the stored ink colour stays.
    f.mark("TrackBar2");
    for (int v : {0, 0, 0})
        f.i16(v);
    // UpDown1..24
    for (int v : {15, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 3, 0, 0, 0, -15, 25, 3})
        f.i16(v);
    // 6. pictures
    f.str("C:\\pics\\gerb.bmp");
    f.str("r2.bmp");
    // 7. model view: two pixels inside, one outside
    f.mark("modelCount");
    // A count, then one (x, y) byte pair per listed pixel; 200 lies outside the model view and is
    // ignored.
    f.i16(3);
    for (int v : {0, 0, 132, 132, 200, 5})
        f.u8(v);
    return f;
}

} // namespace

// ".t73" is appended unless "t73" occurs anywhere in the name in lower case, so "my t73 seal"
// stays and "SEAL.T73" is extended.
TEST(ParameterFileName, AppendsExtensionUnlessT73OccursCaseSensitively)
{
    const struct {
        const char *chosen, *used;
    } cases[] = {
        {"seal", "seal.t73"},
        {"seal.t73", "seal.t73"},
        {"my t73 seal", "my t73 seal"},
        {"SEAL.T73", "SEAL.T73.t73"},
        {"/tmp/дир/печать", "/tmp/дир/печать.t73"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parameterFileName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.used)) << c.chosen;
}

// Decodes the hand-made file into a fresh document and checks the record, the settings, the
// refreshed pages and the model view.
TEST(ParameterFile, HandWrittenFileOpensToTheExpectedDocument)
{
    const HandFile file = handWrittenFile();
    SealDocument doc = freshDocument();
    // Set away from 1 so the reset to row 1 after opening is visible.
    doc.editor.lineRow = doc.editor.linesPageRow = 20;
    decodeParameterFile(doc, file.bytes);

    const RingRow &row1 = doc.design.lines[1];
    EXPECT_EQ(row1.text[0], QStringLiteral("Печать"));
    EXPECT_EQ(row1.text[1], QStringLiteral("\"ООО\"")); // the record keeps its quotes
    EXPECT_EQ(row1.font[1], QStringLiteral("Times New Roman"));
    EXPECT_EQ(row1.size[0], 40);
    EXPECT_TRUE(row1.bold[0]);
    EXPECT_FALSE(row1.italic[1]);
    EXPECT_TRUE(row1.inverse);
    EXPECT_EQ(row1.star, 5);
    EXPECT_EQ(row1.angle, -30);
    EXPECT_DOUBLE_EQ(row1.underline, 0.5);
    EXPECT_EQ(doc.design.lines[2].text[0], QString());
    // Row 50's third double, 0.1, is its bottom indent.
    EXPECT_DOUBLE_EQ(doc.design.lines[50].bottomIndent, 0.1);
    EXPECT_EQ(doc.design.centreLines[1].text, QStringLiteral("Центр"));
    EXPECT_TRUE(doc.design.centreLines[1].italic);
    EXPECT_EQ(doc.design.centreLines[1].size, 20);
    EXPECT_DOUBLE_EQ(doc.design.centreLines[1].indent, 1.5);

    EXPECT_EQ(doc.design.textCharTotal, 65535);
    EXPECT_EQ(doc.design.sealSizeMm, 60); // SpinEdit7 changed from 40 and set it
    EXPECT_EQ(doc.design.imageSize, 768);
    EXPECT_EQ(doc.design.inkColour, 0x00123456u); // sliders unchanged: the stored colour stays
    EXPECT_FALSE(doc.design.contourRound);
    // A successful open sets shapeComputed; a failed one leaves it false.
    EXPECT_TRUE(doc.editor.shapeComputed);
    EXPECT_EQ(doc.design.ringInset, 33);
    EXPECT_EQ(doc.design.radiusXPx, 100);
    EXPECT_EQ(doc.editor.lastMouseY, 7);
    EXPECT_EQ(doc.design.smudgeDx, -1);
    EXPECT_EQ(doc.design.shapeType, ShapeRectangle);
    EXPECT_EQ(doc.design.vertexCount, 4);
    EXPECT_EQ(doc.design.vertexX(-1), 999);
    EXPECT_EQ(doc.design.vertexY(12), 2012);
    EXPECT_EQ(doc.design.vertexFlags(3), 1);
    EXPECT_EQ(doc.design.pathLast, 3);
    EXPECT_EQ(slice(doc.design.pathX, 0, 12), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}));
    EXPECT_EQ(doc.design.pathY[12], -120);
    EXPECT_EQ(doc.design.pathAngle[12], 48);

    const Settings &s = doc.design.settings;
    EXPECT_TRUE(s.splitBySides);
    EXPECT_FALSE(s.autoDistribute);
    EXPECT_TRUE(s.frameConvex);
    EXPECT_TRUE(s.centrePicture);
    EXPECT_FALSE(s.pictureAutoSize);
    EXPECT_FALSE(s.cornerStars);
    EXPECT_TRUE(s.angleQuotes);
    // Only the first of the five shape-button bytes, SpeedButton7, was set.
    EXPECT_EQ(s.shapeButtonDown, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(s.pictureSizeX, 1000); // kept within its range
    EXPECT_EQ(s.rotationAngle, -45);
    EXPECT_EQ(s.brightness, -100);
    EXPECT_EQ(s.polygonSides, 5);
    EXPECT_EQ(s.frameThicknessCounter, 15);
    EXPECT_EQ(s.pictureOffsetXCounter, -15);
    EXPECT_EQ(s.framePictureChoice, 3);
    // Decimal boxes from either locale open and read as numbers.
    EXPECT_DOUBLE_EQ(parseFloatText(s.radiusXText), 25.5);
    EXPECT_DOUBLE_EQ(parseFloatText(s.radiusYText), 20.0);
    EXPECT_DOUBLE_EQ(parseFloatText(s.outlineText), 0.3);
    EXPECT_DOUBLE_EQ(parseFloatText(s.pictureOffsetXText), -1.5);
    EXPECT_EQ(doc.design.centrePicName, QStringLiteral("C:\\pics\\gerb.bmp"));
    EXPECT_EQ(doc.design.framePicName, QStringLiteral("r2.bmp"));

    // Refresh: windows at 1, pages showing rows 1..3, quotes converted, angle box from its counter.
    EXPECT_EQ(doc.editor.lineRow, 1);
    EXPECT_EQ(doc.editor.linesPageRow, 1);
    EXPECT_EQ(doc.editor.paramsPageRow, 1);
    EXPECT_EQ(doc.editor.rowSlots[0].text[0], QStringLiteral("Печать"));
    // angleQuotes is on, so the box shows the stored straight quotes as angle quotes.
    EXPECT_EQ(doc.editor.rowSlots[0].text[1], QStringLiteral("«ООО»"));
    EXPECT_EQ(doc.editor.rowSlots[0].angleText, QStringLiteral("-30"));
    EXPECT_EQ(doc.editor.rowSlots[0].starPosition, 6);
    EXPECT_EQ(doc.editor.centreSlots[0].indentTenths, 15);
    EXPECT_EQ(doc.editor.centreSlots[0].text, QStringLiteral("Центр"));

    // Model view: cleared (red cross), listed pixels black, the one outside ignored.
    Canvas model(doc.editor.modelView);
    EXPECT_EQ(model.pixel(0, 0), kBlack);
    EXPECT_EQ(model.pixel(132, 132), kBlack);
    EXPECT_EQ(model.pixel(66, 66), 0x000000FFu);
    EXPECT_EQ(model.pixel(1, 1), kWhite);
}

// The decode limits each colour slider to 0..252 and, because they moved, builds the ink from
// them.
TEST(ParameterFile, MovedColourSlidersSetTheInkAndSpinEditsKeepTheirRange)
{
    HandFile file = handWrittenFile();
    const qsizetype slider = file.at.at("TrackBar2");
    // Red 300 becomes 252 and blue −5 becomes 0, so the ink is 252 + 16·256 + 0·65536.
    qToLittleEndian<qint16>(300, file.bytes.data() + slider);    // beyond 252
    qToLittleEndian<qint16>(16, file.bytes.data() + slider + 2); // green
    qToLittleEndian<qint16>(-5, file.bytes.data() + slider + 4); // below 0
    SealDocument doc = freshDocument();
    decodeParameterFile(doc, file.bytes);
    EXPECT_EQ(doc.design.settings.trackRed, 252);
    EXPECT_EQ(doc.design.settings.trackBlue, 0);
    EXPECT_EQ(doc.design.inkColour, 252u + 16u * 256u);
}

// Encodes the rich document, decodes it into a fresh one and compares field by field, then checks
// that encoding again gives the same bytes.
TEST(ParameterFile, FullRoundTripRestoresTextsParametersContourAndModelView)
{
    const SealDocument saved = richDocument();
    QStringList notes;
    // No text is too long or unstorable, so the save leaves no notes.
    const QByteArray bytes = encodeParameterFile(saved, &notes);
    EXPECT_TRUE(notes.isEmpty());

    SealDocument doc = freshDocument();
    decodeParameterFile(doc, bytes);
    for (int k = 1; k <= kRowCount; ++k) {
        const RingRow &a = saved.design.lines.at(u(k)), &b = doc.design.lines.at(u(k));
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.font, a.font);
        EXPECT_EQ(b.size, a.size);
        EXPECT_EQ(b.bold, a.bold);
        EXPECT_EQ(b.italic, a.italic);
        EXPECT_EQ(b.inverse, a.inverse);
        EXPECT_EQ(b.star, a.star);
        EXPECT_EQ(b.angle, a.angle);
        EXPECT_EQ(b.underline, a.underline);
        EXPECT_EQ(b.topIndent, a.topIndent);
        EXPECT_EQ(b.bottomIndent, a.bottomIndent);
    }
    for (int k = 1; k <= kCentreLineCount; ++k) {
        const CentreLine &a = saved.design.centreLines.at(u(k)), &b = doc.design.centreLines.at(u(k));
        EXPECT_EQ(b.text, a.text);
        EXPECT_EQ(b.font, a.font);
        EXPECT_EQ(b.size, a.size);
        EXPECT_EQ(b.bold, a.bold);
        EXPECT_EQ(b.italic, a.italic);
        EXPECT_EQ(b.indent, a.indent);
    }
    EXPECT_EQ(doc.design.vertexCount, saved.design.vertexCount);
    EXPECT_EQ(doc.design.vertexXStore, saved.design.vertexXStore);
    EXPECT_EQ(doc.design.vertexYStore, saved.design.vertexYStore);
    EXPECT_EQ(doc.design.vertexFlagsStore, saved.design.vertexFlagsStore);
    ASSERT_EQ(doc.design.pathLast, saved.design.pathLast);
    // Path arrays are compared up to entry pathLast + 9, a stretch the file also carries.
    const int extra = saved.design.pathLast + 9;
    EXPECT_EQ(slice(doc.design.pathX, 0, extra), slice(saved.design.pathX, 0, extra));
    EXPECT_EQ(slice(doc.design.pathY, 0, extra), slice(saved.design.pathY, 0, extra));
    EXPECT_EQ(slice(doc.design.pathAngle, 0, extra), slice(saved.design.pathAngle, 0, extra));
    EXPECT_EQ(doc.design.shapeType, ShapePolyline);
    EXPECT_EQ(doc.design.sealSizeMm, 45);
    EXPECT_EQ(doc.design.inkColour, saved.design.inkColour);
    EXPECT_EQ(doc.design.textCharTotal, 40000);
    EXPECT_EQ(doc.design.smudgeDx, -1);
    EXPECT_EQ(doc.design.centrePicName, saved.design.centrePicName);
    EXPECT_EQ(doc.design.framePicName, saved.design.framePicName);

    // Every control holds what was saved (the pages of rows 1..3 were shown).
    for (const ControlSlot &slot : controlTable()) {
        // std::get with the saved field's pointer type requires the opened field to have the same
        // type, and throws bad_variant_access otherwise.
        const ConstControlRef a = controlField(saved, slot), b = controlField(std::as_const(doc), slot);
        std::visit([&](auto *pa) { EXPECT_EQ(*std::get<decltype(pa)>(b), *pa) << slot.name.toStdString(); }, a);
    }

    Canvas model(doc.editor.modelView);
    EXPECT_EQ(model.pixel(0, 0), kBlack);
    EXPECT_EQ(model.pixel(132, 132), kBlack);
    // (5, 100), just below the limit, comes back black; (6, 100), at the limit, was not listed and
    // stays white.
    EXPECT_EQ(model.pixel(5, 100), kBlack);
    EXPECT_EQ(model.pixel(6, 100), kWhite);
    EXPECT_EQ(model.pixel(66, 70 - 1), kBlack); // the saved red cross is dark: it comes back black

    // Saving the opened document writes the same file again.
    EXPECT_EQ(encodeParameterFile(doc), bytes);
}

// Signed 16-bit fields keep their sign through a save and open.
TEST(ParameterFile, NegativeValuesReadBackNegative)
{
    SealDocument saved = freshDocument();
    saved.design.lines[1].angle = -30;
    saved.design.lines[2].angle = -360;
    saved.design.lines[3].size[0] = -1;
    saved.design.settings.pictureOffsetXCounter = -1000;
    saved.design.settings.pictureOffsetYCounter = -7;
    saved.design.settings.brightness = -384;
    saved.design.settings.rotationAngle = -360;
    saved.design.smudgeDx = saved.design.smudgeDy = -1;
    // Copies the negative angles into the page slots before the save.
    loadParamsPage(saved);

    SealDocument doc = freshDocument();
    decodeParameterFile(doc, encodeParameterFile(saved));
    EXPECT_EQ(doc.design.lines[1].angle, -30);
    EXPECT_EQ(doc.design.lines[2].angle, -360);
    EXPECT_EQ(doc.design.lines[3].size[0], -1);
    // The refreshed page shows angle −30 as text and −360 as the counter of row 2.
    EXPECT_EQ(doc.editor.rowSlots[0].angleText, QStringLiteral("-30"));
    EXPECT_EQ(doc.editor.rowSlots[1].angleCounter, -360);
    EXPECT_EQ(doc.design.settings.pictureOffsetXCounter, -1000);
    EXPECT_EQ(doc.design.settings.pictureOffsetYCounter, -7);
    EXPECT_EQ(doc.design.settings.brightness, -384);
    EXPECT_EQ(doc.design.settings.rotationAngle, -360);
    EXPECT_EQ(doc.design.smudgeDx, -1);
    EXPECT_EQ(doc.design.smudgeDy, -1);
}

TEST(ParameterFile, StoredFlagsReplaceTheOpenDocumentsFlags)
{
    SealDocument saved = freshDocument(); // centre line 1 without bold, both quote and star options off
    saved.design.settings.angleQuotes = false;
    saved.design.settings.cornerStars = false;
    saved.design.lines[1].text[0] = QStringLiteral("«ООО» «Рога»");
    loadLinesPage(saved);
    const QByteArray bytes = encodeParameterFile(saved);

    SealDocument doc = freshDocument();
    // The open document starts with these flags set, so the file's false values must replace them.
    doc.design.centreLines[1].bold = true;
    doc.editor.centreSlots[0].bold = true;
    doc.design.settings.angleQuotes = true;
    doc.design.settings.cornerStars = true;
    decodeParameterFile(doc, bytes);
    EXPECT_FALSE(doc.design.centreLines[1].bold);
    EXPECT_FALSE(doc.editor.centreSlots[0].bold);
    EXPECT_FALSE(doc.design.settings.angleQuotes);
    EXPECT_FALSE(doc.design.settings.cornerStars);
    // Quotes unchecked: the box shows straight quotes, the record keeps what was stored.
    EXPECT_EQ(doc.editor.rowSlots[0].text[0], QStringLiteral("\"ООО\" \"Рога\""));
    EXPECT_EQ(doc.design.lines[1].text[0], QStringLiteral("«ООО» «Рога»"));
}

TEST(ParameterFile, TextLongerThan255IsStoredModulo256AndReported)
{
    SealDocument saved = freshDocument();
    // 300 characters of one byte each: the length byte keeps 300 mod 256 = 44, so only the first
    // 44 are written and read back.
    const QString text = QString(300, QChar(0x0416)); // 300 x "Ж", one byte each
    saved.design.lines[4].text[1] = text;
    QStringList notes;
    const QByteArray bytes = encodeParameterFile(saved, &notes);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains(QStringLiteral("row 4, lower text"))) << notes[0].toStdString();
    // The note gives the row, the part and the number 44.
    EXPECT_TRUE(notes[0].contains(QStringLiteral("44"))) << notes[0].toStdString();

    SealDocument doc = freshDocument();
    decodeParameterFile(doc, bytes);
    EXPECT_EQ(doc.design.lines[4].text[1], text.left(44));
    // The file is exactly 44 bytes longer than a fresh document's.
    EXPECT_EQ(bytes.size(), encodeParameterFile(freshDocument()).size() + 44);
}

TEST(ParameterFile, FileCutAnywhereLeavesTheDocumentAsItWas)
{
    const QByteArray bytes = encodeParameterFile(richDocument());
    SealDocument doc = freshDocument();
    // The open document gets its own rows, page text and row positions, so any partial change
    // would show.
    doc.editor.lineRow = 12;
    doc.editor.linesPageRow = 12;
    doc.design.lines[30].text[0] = QStringLiteral("мой текст");
    doc.editor.rowSlots[1].text[0] = QStringLiteral("в поле");
    const QByteArray before = encodeParameterFile(doc);
    const QImage modelBefore = doc.editor.modelView.copy();

    // Every cut in the first rows and the last bytes, and a spread in between.
    std::vector<qsizetype> cuts;
    for (qsizetype n = 0; n < 600; ++n)
        cuts.push_back(n);
    for (qsizetype n = 600; n < bytes.size() - 600; n += 97)
        cuts.push_back(n);
    for (qsizetype n = bytes.size() - 600; n < bytes.size(); ++n)
        cuts.push_back(n);
    for (qsizetype n : cuts) {
        // Each prefix must fail with the same short-read message.
        const QString message = messageOf([&] { decodeParameterFile(doc, bytes.left(n)); });
        ASSERT_EQ(message, QStringLiteral("Read beyond end of file")) << "cut at " << n;
    }
    // Nothing in the document changed after all those failures: its bytes, row, shape flag and
    // model view are as before.
    EXPECT_EQ(encodeParameterFile(doc), before);
    EXPECT_EQ(doc.editor.lineRow, 12);
    EXPECT_FALSE(doc.editor.shapeComputed);
    EXPECT_EQ(doc.editor.modelView, modelBefore);
}

// Each case damages one field of the hand-made file and expects the whole line, naming the field
// and the byte offset where it starts.
TEST(ParameterFile, DamagedCountsAndValuesAreRejectedBeforeUseNamingFieldAndOffset)
{
    // Appends zero bytes so that a count the file can hold reaches its range check instead of a
    // short read.
    const auto padded = [](HandFile f, qsizetype extra) {
        f.bytes.append(QByteArray(extra, '\0'));
        return f;
    };
    struct Case {
        const char *what;
        std::function<HandFile()> make;
        const char *field;
        const char *mark; // where the field starts
        const char *message;
    };
    const Case cases[] = {
        {"huge vertex count, short file",
         [] {
             HandFile f = handWrittenFile();
             // With this count the arrays would need more bytes than the file has, so the open
             // fails as a short read at vertexX rather than by range.
             f.put32("vertexCount", 100000000);
             return f;
         },
         "vertexX", "vertexX", "Read beyond end of file"},
        {"vertex count beyond the storage",
         [&] {
             HandFile f = handWrittenFile();
             f.put32("vertexCount", 5000);
             // 12 bytes per vertex for the three 32-bit arrays make the file long enough, so the
             // range 0..999 rejects 5000 at vertexCount.
             return padded(f, 5000 * 12);
         },
         "vertexCount", "vertexCount", "Invalid parameter file: 5000 is outside 0..999"},
        {"negative vertex count",
         [] {
             HandFile f = handWrittenFile();
             f.put32("vertexCount", -20);
             return f;
         },
         "vertexCount", "vertexCount", "Invalid parameter file: -20 is outside 0..999"},
        {"path beyond the storage",
         [&] {
             HandFile f = handWrittenFile();
             f.put32("pathLast", 40000);
             return padded(f, 40010 * 12);
         },
         "pathLast", "pathLast", "Invalid parameter file: 40000 is outside -1..30000"},
        {"model list longer than the file",
         [] {
             HandFile f = handWrittenFile();
             // 60000 pairs need 120000 bytes, more than the file holds.
             qToLittleEndian<quint16>(60000, f.bytes.data() + f.at.at("modelCount"));
             return f;
         },
         "model view", "modelCount", "Read beyond end of file"},
        {"not a number in a row",
         [] {
             HandFile f = handWrittenFile();
             const double nan = std::numeric_limits<double>::quiet_NaN();
             std::memcpy(f.bytes.data() + f.at.at("underline1"), &nan, 8);
             return f;
         },
         "lines[0].underline", "underline1", "Invalid parameter file: not a finite number"},
        {"unknown shape",
         [] {
             HandFile f = handWrittenFile();
             f.bytes[f.at.at("shapeType")] = 9;
             return f;
         },
         "shapeType", "shapeType", "Invalid parameter file: 9 is outside 0..5"},
        {"image size zero",
         [] {
             HandFile f = handWrittenFile();
             qToLittleEndian<quint16>(0, f.bytes.data() + f.at.at("imageSize"));
             return f;
         },
         "imageSize", "imageSize", "Invalid parameter file: 0 is outside 150..2000"},
    };
    SealDocument doc = freshDocument();
    const QByteArray before = encodeParameterFile(doc);
    for (const Case &c : cases) {
        const HandFile f = c.make();
        // The byte offset in the message is where the named field starts.
        const QString expected = QStringLiteral("seal.t73: field %1 at byte %2: %3")
                                     .arg(QLatin1String(c.field))
                                     .arg(f.at.at(c.mark))
                                     .arg(QLatin1String(c.message));
        EXPECT_EQ(lineOf([&] { decodeParameterFile(doc, f.bytes); }), expected) << c.what;
    }
    // A path count too large for the file stops at the path arrays.
    HandFile f = handWrittenFile();
    // The largest 32-bit count still fails as a short read at pathX; only the start of the message
    // is compared.
    f.put32("pathLast", 2147483647);
    EXPECT_TRUE(lineOf([&] {
                    decodeParameterFile(doc, f.bytes);
                }).startsWith(QStringLiteral("seal.t73: field pathX at byte ")));
    // No damaged file changed the document.
    EXPECT_EQ(encodeParameterFile(doc), before);
}

TEST(ParameterFile, ACutFileNamesTheFieldThatCouldNotBeRead)
{
    const HandFile f = handWrittenFile();
    const struct {
        const char *mark;
        qsizetype extra; // bytes of the field kept
        const char *field;
    } cuts[] = {
        {"underline1", 3, "lines[0].underline"},
        {"imageSize", 1, "imageSize"},
        {"TrackBar2", 0, "TrackBar2"},
        {"modelCount", 1, "model view"},
    };
    SealDocument doc = freshDocument();
    for (const auto &cut : cuts) {
        const qsizetype at = f.at.at(cut.mark);
        // The offset reported is the field's start, not the cut: keeping 3 of the 8 bytes of
        // underline still reports the underline's start.
        EXPECT_EQ(lineOf([&] { decodeParameterFile(doc, f.bytes.left(at + cut.extra)); }),
                  QStringLiteral("seal.t73: field %1 at byte %2: Read beyond end of file")
                      .arg(QLatin1String(cut.field))
                      .arg(at))
            << cut.mark;
    }
}

// Opening a missing file names its path; after a successful open the pictures are reloaded, each
// callback seeing the names just read.
TEST(ParameterFile, OpenReportsAMissingFileAndReloadsPicturesAfterwards)
{
    QTemporaryDir dir;
    SealDocument doc = freshDocument();
    const QString missing = dir.filePath(QStringLiteral("nothing.t73"));
    EXPECT_EQ(messageOf([&] { openParameterFile(doc, missing); }), QStringLiteral("Cannot open file ") + missing);

    const QString path = dir.filePath(QStringLiteral("seal.t73"));
    writeFile(path, handWrittenFile().bytes); // "Картинка в центре" checked
    std::vector<QString> calls;
    PictureReload reload;
    reload.centre = [&](SealDocument &d) { calls.push_back(QStringLiteral("centre ") + d.design.centrePicName); };
    reload.frame = [&](SealDocument &d) { calls.push_back(QStringLiteral("frame ") + d.design.framePicName); };
    // The centre reloads before the frame, and only while the centre-picture box is checked; the
    // frame reloads in both cases.
    openParameterFile(doc, path, reload);
    EXPECT_EQ(calls,
              (std::vector<QString>{QStringLiteral("centre C:\\pics\\gerb.bmp"), QStringLiteral("frame r2.bmp")}));

    calls.clear();
    writeFile(path, encodeParameterFile(richDocument())); // unchecked
    openParameterFile(doc, path, reload);
    EXPECT_EQ(calls, (std::vector<QString>{QStringLiteral("frame /usr/share/tamblor/r3.bmp")}));
}

TEST(ParameterFile, SaveWritesThePagesBackAndAppliesTheNameRule)
{
    QTemporaryDir dir;
    SealDocument doc = freshDocument();
    // The lines page is moved to row 5, so its first slot edits row 5.
    doc.editor.linesPageRow = doc.editor.lineRow = 5;
    loadLinesPage(doc);
    doc.editor.rowSlots[0].text[0] = QStringLiteral("строка пять");
    doc.editor.rowSlots[0].angleText = QStringLiteral("-15"); // params page shows rows 1..3
    // Saving writes the page slots back into the rows and adds .t73 to the chosen name.
    const ParameterSaveResult result = saveParameterFile(doc, dir.filePath(QStringLiteral("seal")));
    EXPECT_EQ(result.fileName, dir.filePath(QStringLiteral("seal.t73")));

    SealDocument opened = freshDocument();
    openParameterFile(opened, result.fileName);
    EXPECT_EQ(opened.design.lines[5].text[0], QStringLiteral("строка пять"));
    EXPECT_EQ(opened.design.lines[1].angle, -15);
}

TEST(ParameterFile, BadBoxOrUnstorableTextStopsTheSaveAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.t73"));
    writeFile(path, QByteArray("old contents"));

    SealDocument doc = freshDocument();
    // An underline box that is not a number stops the save with the parse message.
    doc.editor.rowSlots[2].underlineText = QStringLiteral("abc");
    EXPECT_EQ(messageOf([&] { saveParameterFile(doc, path); }),
              QStringLiteral("'abc' is not a valid floating point value"));

    doc.editor.rowSlots[2].underlineText = QStringLiteral("0");
    // With the box valid again, a character outside the code page in row 2's lower text stops the
    // save instead.
    doc.editor.rowSlots[1].text[1] = QStringLiteral("Звезда ★");
    const QString message = messageOf([&] { saveParameterFile(doc, path); });
    EXPECT_TRUE(message.contains(QStringLiteral("★")) && message.contains(QStringLiteral("row 2, lower text")))
        << message.toStdString();
    // Neither failure touched the old file or left another file beside it.
    EXPECT_EQ(readFile(path), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("seal.t73")});
}

TEST(ParameterFile, SaveFailingMidWriteKeepsTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.t73"));
    SealDocument doc = richDocument();
    // Writes an old file larger than 8 KB first, so a save cut at 4 KB could not leave it whole by
    // writing in place.
    writeParameterFile(doc, path);
    const QByteArray old = readFile(path);
    ASSERT_GT(old.size(), 8192);

    // A disk that fills up: files may not grow beyond 4 KB while saving.
    doc.design.lines[1].text[0] = QStringLiteral("новое");
    // Exceeding the file-size limit raises SIGXFSZ, which would end the process; with the signal
    // ignored, the write fails instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit small = limit;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString message = messageOf([&] { writeParameterFile(doc, path); });
    // The old limit is restored right after the call, before any check, so later files can be
    // written.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(message, QStringLiteral("Cannot create file ") + path);
    EXPECT_EQ(readFile(path), old);
    // Only the old file remains, with nothing left from the failed save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("seal.t73")});
}

TEST(ParameterFile, SaveIntoAnUnwritableDirectoryKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.t73"));
    writeFile(path, QByteArray("old contents"));
    // Read and search only, so no file can be created in the directory.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // A user not bound by permissions can still write; the permissions are restored and the test
    // is skipped.
    if (::access(dir.path().toLocal8Bit().constData(), W_OK) == 0) {
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "permissions do not bind this user (root)";
    }
    SealDocument doc = freshDocument();
    const QString message = messageOf([&] { writeParameterFile(doc, path); });
    // Restored before the checks so that a failing check still leaves the directory removable.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(message, QStringLiteral("Cannot create file ") + path);
    EXPECT_EQ(readFile(path), QByteArray("old contents"));
}
