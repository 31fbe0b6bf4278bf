// The seal document as a JSON file (the format for texts in any script), the
// kinds of files the window opens, the parameter file refusing what its code
// page cannot hold, and a document named on the command line.

#include "FileTestSupport.h"
#include "core/demo/StartOptions.h"
#include "core/document/SealDocument.h"
#include "core/io/DocumentKind.h"
#include "core/files/JsonDocument.h"
#include "core/files/JsonDocumentFile.h"
#include "core/files/ParameterFile.h"
#include "core/util/Error.h"
#include "core/session/FreshDocument.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamblor;

using tamblor::filetest::readFile;
using tamblor::filetest::writeFile;

namespace {

// Runs the action and returns the one-line text of a TamblorError it throws, or "<no error>" when
// it returns normally; other exceptions pass through.
QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const TamblorError &e) {
        return e.oneLine(); // as the window shows it: file, field and place
    }
    return QStringLiteral("<no error>");
}

// A document whose row 2 and centre line 1 hold texts outside code page 1251.
SealDocument documentInKazakh()
{
    SealDocument doc = freshDocument();
    // Each row field holds two values, the first for the upper text and the second for the lower
    // text, as the refusal message for row 2's upper text shows.
    const QJsonObject row{{"text", QJsonArray{QStringLiteral("ҚАЗАҚСТАН"), QStringLiteral("әғқңөұүһ")}},
                          {"size", QJsonArray{22, 20}},
                          {"bold", QJsonArray{true, false}}};
    const QJsonObject centre{{"text", QStringLiteral("ქართული Հայերեն")}, {"size", 18}};
    applyJson(
        doc,
        QJsonObject{{"lines", QJsonArray{QJsonValue(), row}}, {"centreLines", QJsonArray{centre}}, {"sealSizeMm", 45}});
    return doc;
}

} // namespace

TEST(JsonDocumentFile, SavedThenOpenedKeepsEveryField)
{
    QTemporaryDir dir;
    SealDocument doc = documentInKazakh();
    // The name rule adds .json to the chosen name, and the path actually written is returned.
    const QString written = saveJsonDocument(doc, dir.filePath(QStringLiteral("seal")));
    EXPECT_EQ(written, dir.filePath(QStringLiteral("seal.json")));
    EXPECT_EQ(readFile(written), documentJsonText(doc)); // exactly what --dump prints

    SealDocument opened = freshDocument();
    int pictureLoads = 0;
    // Both callbacks only count, so the test sees how many pictures were reloaded after opening.
    PictureReload reload{[&](SealDocument &) { ++pictureLoads; }, [&](SealDocument &) { ++pictureLoads; }};
    openJsonDocument(opened, written, reload);
    EXPECT_EQ(documentToJson(opened), documentToJson(doc));
    EXPECT_EQ(opened.design.lines[2].text[1], QStringLiteral("әғқңөұүһ"));
    EXPECT_EQ(pictureLoads, doc.design.settings.centrePicture ? 2 : 1); // the frame, and the centre when checked
}

TEST(JsonDocumentFile, NameRule)
{
    // The rule appends .json unless the name already ends in it in any letter case; a .t73 name is
    // kept and extended.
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
    // A bad type inside an array, a bad type, a value out of range, a bad control value, cut JSON
    // and a top level that is not an object.
    const Case cases[] = {
        {R"({"lines": [{"size": ["big", 20]}]})", "field size at lines[0].size[0]"},
        {R"({"centreLines": [{"text": 5}]})", "field text at centreLines[0].text"},
        {R"({"sealSizeMm": 500})", "field sealSizeMm"},
        {R"({"controls": {"CheckBox1": 3}})", "field CheckBox1"},
        {R"({"lines": [)", "Bad JSON"},
        {R"([1, 2])", "must be an object"},
    };
    SealDocument doc = documentInKazakh();
    const QJsonObject before = documentToJson(doc);
    int pictureLoads = 0;
    PictureReload reload{[&](SealDocument &) { ++pictureLoads; }, [&](SealDocument &) { ++pictureLoads; }};
    for (const Case &c : cases) {
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        writeFile(path, QByteArray(c.json));
        // The same document is reused in every case, so each failed open must leave it exactly as
        // documentToJson saw it before.
        const QString message = messageOf([&] { openJsonDocument(doc, path, reload); });
        EXPECT_TRUE(message.contains(QLatin1String(c.named))) << c.json << " -> " << message.toStdString();
        EXPECT_EQ(documentToJson(doc), before) << c.json;
    }
    // No failed open reaches the picture reloads.
    EXPECT_EQ(pictureLoads, 0);
    EXPECT_TRUE(messageOf([&] {
                    openJsonDocument(doc, dir.filePath(QStringLiteral("none.json")), reload);
                }).startsWith(QStringLiteral("Cannot open file")));
}

TEST(ParameterFileRefusal, TextOutsideTheCodePageStopsTheSaveBeforeAnyWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.t73"));
    writeFile(path, QByteArray("old contents"));
    SealDocument doc = documentInKazakh();
    const QString message = messageOf([&] { saveParameterFile(doc, path); });
    // Қ is the first letter of row 2's upper text; the message gives it with its code point.
    EXPECT_TRUE(message.contains(QStringLiteral("'Қ' (U+049A)"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("row 2, upper text"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("JSON (*.json)"))) << message.toStdString();
    EXPECT_EQ(readFile(path), QByteArray("old contents"));
    // Only the old file remains: the refused save created nothing beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.t73")});
}

TEST(DocumentKind, ByNameThenByContent)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray contents;
        DocumentKind kind;
    };
    // The extension decides first, in any letter case, even against the contents, and a name
    // containing t73 counts as a parameter file; otherwise a .txt holding a JSON object after
    // leading bytes and spaces is JSON, content starting with BM is a bitmap, and other content is
    // a parameter file.
    const Case cases[] = {
        {"a.json", "garbage", DocumentKind::Json},
        {"a.JSON", "", DocumentKind::Json},
        {"a.bmp", "{}", DocumentKind::Bitmap},
        {"a.t73", "{}", DocumentKind::ParameterFile},
        {"my t73 seal", "{}", DocumentKind::ParameterFile}, // the parameter file's name rule
        {"a.txt", "\xEF\xBB\xBF  \n{\"lines\": []}", DocumentKind::Json},
        {"a", "BM\x36\x00", DocumentKind::Bitmap},
        {"b", QByteArray("\x03\xC0\xC1\xC2", 4), DocumentKind::ParameterFile},
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        writeFile(path, c.contents);
        EXPECT_EQ(documentKindOf(path), c.kind) << c.name;
    }
    // A missing file is Unknown; hasDocumentExtension accepts .bmp in any case but not .png.
    EXPECT_EQ(documentKindOf(dir.filePath(QStringLiteral("missing"))), DocumentKind::Unknown);
    EXPECT_TRUE(hasDocumentExtension(QStringLiteral("x.Bmp")));
    EXPECT_FALSE(hasDocumentExtension(QStringLiteral("x.png")));
}

TEST(StartOptions, FileNamedOnTheCommandLine)
{
    struct Case {
        QStringList args;
        const char *file;
        bool play, record, chooser;
    };
    // The first argument that is neither an option nor the value after --lang is the file; demo,
    // record and --record set play or record, and the language chooser is offered only in the
    // first case, where no language, demo or record is given.
    const Case cases[] = {
        {{"seal.json"}, "seal.json", false, false, true}, // the language is still the user's choice
        {{"--lang", "en", "seal.t73"}, "seal.t73", false, false, false},
        {{"seal.t73", "--lang=ru"}, "seal.t73", false, false, false},
        {{"--lang", "en"}, "", false, false, false}, // a language's value is not a file
        {{"demo"}, "", true, false, false},
        {{"record"}, "", false, true, false},
        {{"demo", "seal.bmp"}, "seal.bmp", true, false, false},
        {{"--record", "a.t73", "b.t73"}, "a.t73", false, true, false}, // the first one
    };
    for (const Case &c : cases) {
        const StartOptions o = parseStartOptions(c.args);
        const std::string label = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(o.file, QString::fromLatin1(c.file)) << label;
        EXPECT_EQ(o.play, c.play) << label;
        EXPECT_EQ(o.record, c.record) << label;
        EXPECT_EQ(o.offerLanguageChooser(), c.chooser) << label;
    }
}
