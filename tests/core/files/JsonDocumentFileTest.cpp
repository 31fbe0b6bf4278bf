// The seal document as a JSON file (the format for texts in any script): saved
// and opened whole, its name rule, and a bad file that changes nothing.

#include "FileTestSupport.h"
#include "files/DocumentInKazakh.h"
#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/files/JsonDocumentFile.h"
#include "core/files/ParameterFile.h"
#include "core/session/FreshDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamblor;

using tamblor::filetest::documentInKazakh;
using tamblor::filetest::messageOf;
using tamblor::filetest::readFile;
using tamblor::filetest::writeFile;

// Saves the Kazakh document, checks the file's exact bytes, then opens it into a fresh document
// and compares every field through documentToJson.
TEST(JsonDocumentFile, SavedThenOpenedKeepsEveryField)
{
    QTemporaryDir dir;
    SealDocument doc = documentInKazakh();
    const QString written = saveJsonDocument(doc, dir.filePath(QStringLiteral("seal")));
    EXPECT_EQ(written, dir.filePath(QStringLiteral("seal.json")));
    EXPECT_EQ(readFile(written), documentJsonText(doc)); // exactly what --dump prints

    SealDocument opened = freshDocument();
    int pictureLoads = 0;
    // Each reload callback only counts its calls.
    PictureReload reload{[&](SealDocument &) { ++pictureLoads; }, [&](SealDocument &) { ++pictureLoads; }};
    openJsonDocument(opened, written, reload);
    EXPECT_EQ(documentToJson(opened), documentToJson(doc));
    EXPECT_EQ(opened.design.lines[2].text[1], QStringLiteral("әғқңөұүһ"));
    EXPECT_EQ(pictureLoads, doc.design.settings.centrePicture ? 2 : 1); // the frame, and the centre when checked
}

// The same name rule: .json appended unless already present in any case, and a .t73 name still
// gets .json added.
TEST(JsonDocumentFile, NameRule)
{
    EXPECT_EQ(jsonFileName(QStringLiteral("/d/seal")), QStringLiteral("/d/seal.json"));
    EXPECT_EQ(jsonFileName(QStringLiteral("/d/seal.JSON")), QStringLiteral("/d/seal.JSON"));
    EXPECT_EQ(jsonFileName(QStringLiteral("/d/seal.t73")), QStringLiteral("/d/seal.t73.json"));
}

TEST(JsonDocumentFile, BadFileChangesNothingAndNamesTheField)
{
    QTemporaryDir dir;
    struct Case {
        const char *json;
        const char *named; // a part of the message
    };
    const Case cases[] = {
        {R"({"lines": [{"size": ["big", 20]}]})", "field size at lines[0].size[0]"},
        {R"({"centreLines": [{"text": 5}]})", "field text at centreLines[0].text"},
        {R"({"sealSizeMm": 500})", "field sealSizeMm"},
        {R"({"controls": {"CheckBox1": 3}})", "field CheckBox1"},
        {R"({"lines": [)", "Bad JSON"},
        {R"([1, 2])", "must be an object"},
    };
    // One document serves every case, so each failure must leave it as its first JSON form, with
    // no picture reloaded.
    SealDocument doc = documentInKazakh();
    const QJsonObject before = documentToJson(doc);
    int pictureLoads = 0;
    PictureReload reload{[&](SealDocument &) { ++pictureLoads; }, [&](SealDocument &) { ++pictureLoads; }};
    for (const Case &c : cases) {
        // All cases reuse one path, each write replacing the previous bad file.
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        writeFile(path, QByteArray(c.json));
        const QString message = messageOf([&] { openJsonDocument(doc, path, reload); });
        // Each message must contain the field's path as written in the case, such as
        // lines[0].size[0] for the first element of a row's size array.
        EXPECT_TRUE(message.contains(QLatin1String(c.named))) << c.json << " -> " << message.toStdString();
        EXPECT_EQ(documentToJson(doc), before) << c.json;
    }
    EXPECT_EQ(pictureLoads, 0);
    // A path that does not exist fails with the open message rather than a field error.
    EXPECT_TRUE(messageOf([&] {
                    openJsonDocument(doc, dir.filePath(QStringLiteral("none.json")), reload);
                }).startsWith(QStringLiteral("Cannot open file")));
}
