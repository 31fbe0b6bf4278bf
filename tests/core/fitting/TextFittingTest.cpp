// Sizes that fit: the size found is the largest at which the letters keep their
// gap (the next size up breaks it), on a circle, an ellipse and a hexagon, for a
// short and a long name; a name too long for every size says so.
#include "core/document/SealDocument.h"
#include "core/fitting/TextFitting.h"
#include "core/files/JsonDocument.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"
#include "core/util/Error.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace tamblor {
namespace {

const char *const kShortName = "«РОМАШКА»";
const char *const kLongName = "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «РОМАШКА И ПАРТНЁРЫ»";

struct Shape {
    const char *name;
    const char *json; // the contour's part of a document
};

const Shape kShapes[] = {
    {"circle", R"({"controls": {"CheckBox28": false}})"},
    {"ellipse", R"({"shapeType": 4, "controls": {"Edit7": "19", "Edit8": "13", "CheckBox28": false}})"},
    {"hexagon",
     R"({"shapeType": 1, "controls": {"SpinEdit9": 6, "Edit7": "19", "CheckBox30": false, "CheckBox28": false}})"},
};

// A seal of the shape with an outer border row and the name on row 2 above "* МОСКВА *",
// its contour made as the first "Create" makes it.
SealDocument sealWithName(const Shape &shape, const QString &name)
{
    SealDocument doc = freshDocument();
    applyJson(doc, QJsonDocument::fromJson(shape.json).object());
    RingRow &border = doc.design.lines[1];
    border.topIndent = 0.2;
    border.underline = 0.4;
    RingRow &row = doc.design.lines[2];
    row.text = {name, QStringLiteral("* МОСКВА *")};
    row.bold = {true, true};
    row.topIndent = 0.3;
    row.underline = 0.2;
    makeFirstContour(doc);
    return doc;
}

void setRowSize(SealDesign &design, int row, int size)
{
    design.lines[static_cast<std::size_t>(row)].size = {size, size};
}

TEST(TextFittingTest, RingRowGetsTheLargestSizeThatKeepsTheGap)
{
    const FitSettings settings;
    for (const Shape &shape : kShapes) {
        int shortSize = 0;
        for (const char *name : {kShortName, kLongName}) {
            SealDocument doc = sealWithName(shape, QString::fromUtf8(name));
            const FittedSize size = fitRingRow(doc.design, doc.pictures, 2, settings);
            ASSERT_TRUE(size.has_value()) << shape.name << " " << name;
            SealDesign at = doc.design;
            setRowSize(at, 2, *size);
            EXPECT_TRUE(ringRowKeepsGap(at, doc.pictures, 2, settings.gapMm)) << shape.name << " " << *size;
            if (*size < settings.maxSize) {
                setRowSize(at, 2, *size + 1);
                EXPECT_FALSE(ringRowKeepsGap(at, doc.pictures, 2, settings.gapMm)) << shape.name << " " << *size;
            }
            if (name == kShortName)
                shortSize = *size;
            else
                EXPECT_LT(*size, shortSize) << shape.name << ": the long name is set smaller";
        }
    }
}

// A company's seal: the name above its numbers on row 2, set at 22 points as
// the design's largest, inside an outer border row.
SealDocument companySeal(const QString &name)
{
    SealDocument doc = freshDocument();
    applyJson(doc, QJsonDocument::fromJson(R"({
        "controls": {"CheckBox28": false, "Edit34": "0", "CheckBox31": true},
        "lines": [
            {"text": ["", ""], "topIndent": 0.2, "underline": 0.4},
            {"text": ["", "* ОГРН 1027700132195 * ИНН 7701234560 *"], "size": [22, 22],
             "bold": [true, true], "star": 1, "topIndent": 0.3, "bottomIndent": 0.3, "underline": 0.2}
        ]})")
                       .object());
    doc.design.lines[2].text[0] = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «%1»").arg(name);
    makeFirstContour(doc);
    return doc;
}

// Keeping the gap is not monotone in the size: this name keeps it at 12 points,
// breaks it at 11 and at every size from 13 up. The size found is 12, the
// largest that keeps it, not a smaller one below the size that breaks it.
TEST(TextFittingTest, LargestSizeIsFoundAboveASmallerSizeThatBreaksTheGap)
{
    FitSettings settings;
    settings.currentIsLargest = true;
    const SealDocument doc = companySeal(QStringLiteral("ИНЖЕНЕРНЫЕ СИСТЕМЫ СТРОЙМОНТАЖ"));
    const auto keepsAt = [&](int size) {
        SealDesign at = doc.design;
        setRowSize(at, 2, size);
        return ringRowKeepsGap(at, doc.pictures, 2, settings.gapMm);
    };
    EXPECT_EQ(fitRingRow(doc.design, doc.pictures, 2, settings), 12);
    EXPECT_TRUE(keepsAt(12));
    EXPECT_FALSE(keepsAt(11)) << "the fixture no longer shows a size that breaks the gap below one that keeps it";
    for (int size = 13; size <= 22; ++size)
        EXPECT_FALSE(keepsAt(size)) << size;
}

TEST(TextFittingTest, NameTooLongForAnySizeSaysSo)
{
    const QString name = QString::fromUtf8(kLongName).repeated(4);
    SealDocument doc = sealWithName(kShapes[0], name);
    EXPECT_FALSE(fitRingRow(doc.design, doc.pictures, 2, FitSettings()).has_value());
    const SealDesign before = doc.design;
    try {
        fitDocument(doc, FitTargets{{2}, {}});
        ADD_FAILURE() << "an overlapping row was accepted";
    } catch (const TamblorError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Строка 2 не помещается ни при каком размере от 8 до 34"));
    }
    EXPECT_EQ(doc.design.lines[2].size, before.lines[2].size) << "the design is left as it was";
}

TEST(TextFittingTest, TemplateSizeIsTheLargestAndOnlyShrinks)
{
    FitSettings settings;
    settings.currentIsLargest = true;
    SealDocument shortName = sealWithName(kShapes[0], QString::fromUtf8(kShortName));
    setRowSize(shortName.design, 2, 20);
    EXPECT_EQ(fitRingRow(shortName.design, shortName.pictures, 2, settings), 20);
    SealDocument longName = sealWithName(kShapes[0], QString::fromUtf8(kLongName));
    setRowSize(longName.design, 2, 30);
    const FittedSize size = fitRingRow(longName.design, longName.pictures, 2, settings);
    ASSERT_TRUE(size.has_value());
    EXPECT_LT(*size, 30);
}

TEST(TextFittingTest, CentreLineFitsTheSpaceTheRingsLeave)
{
    const FitSettings settings;
    for (const Shape &shape : kShapes) {
        SealDocument doc = sealWithName(shape, QString::fromUtf8(kLongName));
        setRowSize(doc.design, 2, 20);
        doc.design.centreLines[1].text = QStringLiteral("ИНН 7701234560");
        doc.design.centreLines[1].bold = true;
        const FittedSize size = fitCentreLine(doc.design, doc.pictures, 1, settings);
        ASSERT_TRUE(size.has_value()) << shape.name;
        SealDesign at = doc.design;
        at.centreLines[1].size = *size;
        EXPECT_TRUE(centreLineKeepsGap(at, doc.pictures, 1, settings.gapMm)) << shape.name << " " << *size;
        if (*size < settings.maxCentreSize) {
            at.centreLines[1].size = *size + 1;
            EXPECT_FALSE(centreLineKeepsGap(at, doc.pictures, 1, settings.gapMm)) << shape.name << " " << *size;
        }
    }
}

TEST(TextFittingTest, FittedDocumentKeepsEveryGapTogether)
{
    SealDocument doc = sealWithName(kShapes[0], QString::fromUtf8(kLongName));
    doc.design.centreLines[1].text = QStringLiteral("ИНН");
    doc.design.centreLines[1].indent = 0.5;
    doc.design.centreLines[2].text = QStringLiteral("7701234560");
    doc.design.centreLines[3].text = QStringLiteral("Для документов");
    fitDocument(doc, allTextTargets(doc.design));
    SealDocument built = doc;
    makeFirstContour(built);
    EXPECT_TRUE(ringRowKeepsGap(built.design, built.pictures, 2, 0.3));
    for (int line = 1; line <= 3; ++line)
        EXPECT_TRUE(centreLineKeepsGap(built.design, built.pictures, line, 0.3)) << line;
    // The page showing the rows shows the sizes found.
    EXPECT_EQ(doc.editor.rowSlots[1].size, doc.design.lines[2].size);
}

} // namespace
} // namespace tamblor
