// Protective elements in files: a JSON document keeps every parameter of every
// kind and refuses a value outside its range naming the field; a document
// without elements is written as before; the .t73 file refuses them and leaves
// the old file whole.

#include "protection/ProtectionTestSupport.h"

#include "core/files/ParameterFile.h"
#include "core/files/ProtectionJson.h"
#include "core/util/Error.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamblor;
using namespace tamblor::protectiontest;

namespace {

// Every kind with every parameter away from its default.
ProtectiveElements everyKind()
{
    ProtectiveElements all;
    for (ProtectionKind kind :
         {ProtectionKind::MicrotextRing, ProtectionKind::GuillocheRosette, ProtectionKind::GuillocheBorder,
          ProtectionKind::HairlineScreen, ProtectionKind::HairlineRing}) {
        // Starting from the kind's own default keeps whatever is specific to that kind, and then
        // every shared field is overwritten. If a round trip drops or swaps any field for any of
        // the five kinds, the vector comparison fails.
        ProtectiveElement e = defaultProtectiveElement(kind);
        e.insetMm = 2.25;
        e.widthMm = 0.75;
        // The text mixes Armenian letters, a star sign and Latin, so the JSON path must carry
        // non-ASCII characters through unchanged.
        e.text = QStringLiteral("ՀԱՅԱՍՏԱՆ ★ microtext");
        e.letterMm = 0.35;
        e.gapMm = 1.5;
        // Inverting the default, rather than setting a fixed value, makes the field differ from
        // its default whichever way the kind starts.
        e.negative = !e.negative;
        e.petals = 17;
        e.curves = 9;
        e.amplitude = 0.35;
        e.phaseDeg = -12.5;
        e.concentric = true;
        e.linesPerCm = 120;
        e.angleDeg = -30;
        e.centreArea = false;
        e.lineMm = 0.05;
        e.acceptedBelowMinimum = true;
        all.push_back(e);
    }
    return all;
}

} // namespace

TEST(ProtectionStorage, JsonKeepsEveryParameterOfEveryKind)
{
    SealDocument doc = openJson(exampleJson("round-company.json"));
    doc.design.protection = everyKind();
    // The elements are written from one document and read back into a fresh copy of the same
    // example. A parameter lost by either documentToJson or applyJson therefore shows up in the
    // comparison.
    const QJsonObject written = documentToJson(doc);
    SealDocument read = openJson(exampleJson("round-company.json"));
    applyJson(read, written);
    EXPECT_EQ(read.design.protection, doc.design.protection);
}

TEST(ProtectionStorage, DocumentWithoutElementsIsWrittenAsBefore)
{
    const SealDocument doc = openJson(exampleJson("round-company.json"));
    // The key must be absent altogether, not written as an empty array.
    EXPECT_FALSE(documentToJson(doc).contains(QStringLiteral("protection")));
}

TEST(ProtectionStorage, OutOfRangeParametersAreRefusedNamingTheField)
{
    struct Case {
        const char *key;
        QJsonValue value;
    };
    // Each case breaks exactly one field: a value past either end of its range, a fractional
    // count, a JSON value of the wrong type, an unknown kind, or a text of 201 characters.
    const Case cases[] = {
        {"letterMm", 0.2}, {"letterMm", 1.5},   {"lineMm", 0.04},     {"widthMm", 0.01},
        {"insetMm", -1},   {"petals", 1},       {"petals", 2.5},      {"curves", 0},
        {"amplitude", 0},  {"linesPerCm", 300}, {"angleDeg", 200},    {"gapMm", -0.1},
        {"negative", 1},   {"text", 5},         {"kind", "sunburst"}, {"text", QString(201, QLatin1Char('x'))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key));
        // The base element is a valid microtextRing with insetMm 1. The case's key then replaces
        // or adds the single bad field.
        QJsonObject element{{QStringLiteral("kind"), QStringLiteral("microtextRing")}, {QStringLiteral("insetMm"), 1}};
        element[QLatin1String(c.key)] = c.value;
        QJsonObject json = exampleJson("round-company.json");
        json[QStringLiteral("protection")] =
            QJsonArray{QJsonObject{{QStringLiteral("kind"), QStringLiteral("hairlineRing")}}, element};
        SealDocument doc = openJson(exampleJson("round-company.json"));
        try {
            applyJson(doc, json);
            ADD_FAILURE() << "accepted";
        } catch (const TamblorError &e) {
            EXPECT_EQ(e.field(), QLatin1String(c.key));
            EXPECT_EQ(e.position(), QStringLiteral("protection[1].") + QLatin1String(c.key));
        }
        // After a refusal, the valid first element must not have been applied either, so the
        // document keeps no elements at all.
        EXPECT_TRUE(doc.design.protection.empty()) << "the document changed";
    }
}

TEST(ProtectionStorage, ParameterFileRefusesElementsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.t73"));
    SealDocument doc = openJson(exampleJson("round-company.json"));
    // This save has no elements, so it succeeds and gives the baseline bytes.
    writeParameterFile(doc, path);
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    // A single element is enough to make the document unfit for the .t73 format.
    doc.design.protection.push_back(defaultProtectiveElement(ProtectionKind::MicrotextRing));
    try {
        writeParameterFile(doc, path);
        ADD_FAILURE() << "saved";
    } catch (const TamblorError &e) {
        // The message must mention JSON, which points to the format that can hold the elements.
        EXPECT_TRUE(e.message().contains(QStringLiteral("JSON"))) << e.message().toStdString();
    }
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // A byte-for-byte comparison shows that the refused save left the earlier file untouched.
    EXPECT_EQ(after.readAll(), old);
}
