// Templates: their fields filled into the texts, the faults a template file can
// have, every shipped template made with its samples and fitted, a user's own
// template saved and listed, and the library of centre pictures.
#include "core/document/SealDocument.h"
#include "core/fitting/TextFitting.h"
#include "core/frame/PicturePath.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"
#include "core/progress/Progress.h"
#include "core/templates/PictureLibrary.h"
#include "core/templates/SealTemplate.h"
#include "core/util/Error.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tamblor {
namespace {

// The data directory in the source tree, fixed at build time by TAMBLOR_SOURCE_DIR; the shipped
// templates and the picture library are read from it.
const QString kDataDir = QStringLiteral(TAMBLOR_SOURCE_DIR "/data");

QString shippedDir()
{
    return QDir(kDataDir).filePath(QStringLiteral("templates"));
}

// Writes the text into the temporary directory and returns its path; a failed open is recorded as
// a test failure, and the path is still returned.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(SealTemplateTest, FieldsFilledIntoTexts)
{
    // "city" holds only spaces and is treated as blank: as the cases show, "г. {city}" and "ИНН
    // {ogrn}" fill to nothing, while "{city}{inn}" keeps the digits of inn.
    const FieldValues values{{"name", QStringLiteral("ВЕКТОР")}, {"inn", "7701234560"}, {"city", "  "}};
    const struct {
        const char *text;
        const char *filled;
    } cases[] = {
        {"ООО «{name}»", "ООО «ВЕКТОР»"},
        {"* ИНН {inn} * {name} *", "* ИНН 7701234560 * ВЕКТОР *"},
        {"г. {city}", ""},  // a field left blank leaves no caption behind
        {"ИНН {ogrn}", ""}, // nor does one not given
        {"{city}{inn}", "7701234560"},
        {"Для документов", "Для документов"},
        {"{Name} {x-y}", "{Name} {x-y}"}, // not field keys: kept as written
    };
    for (const auto &c : cases)
        EXPECT_EQ(fillText(QString::fromUtf8(c.text), values), QString::fromUtf8(c.filled)) << c.text;
}

// Each broken file must throw TamblorError naming the file and the JSON path of the fault: a
// missing template object, an unknown kind, a capitalised key, an undeclared key in a line, a
// declared field no text uses, a repeated key (the second one), a picture path with ".." parts,
// and an undeclared key in a protection text.
TEST(SealTemplateTest, FaultsOfATemplateFileNameTheirPlace)
{
    QTemporaryDir dir;
    const struct {
        const char *json;
        const char *where;
    } cases[] = {
        {R"({"lines": []})", "template"},
        {R"({"template": {"fields": [{"key": "inn", "kind": "passport"}]}, "centreLines": [{"text": "{inn}"}]})",
         "template.fields[0].kind"},
        {R"({"template": {"fields": [{"key": "Inn"}]}, "centreLines": [{"text": "{Inn}"}]})", "template.fields[0].key"},
        {R"({"template": {"fields": []}, "lines": [{"text": ["{name}", ""]}]})", "lines[0].text[0]"},
        {R"({"template": {"fields": [{"key": "city"}]}, "centreLines": [{"text": "x"}]})", "template.fields"},
        {R"({"template": {"fields": [{"key": "a"}, {"key": "a"}]}, "centreLines": [{"text": "{a}"}]})",
         "template.fields[1]"},
        {R"({"template": {"picture": "../../secret.bmp", "fields": [{"key": "a"}]}, "centreLines": [{"text": "{a}"}]})",
         "template.picture"},
        {R"({"template": {"fields": [{"key": "a"}]}, "centreLines": [{"text": "{a}"}],
             "protection": [{"kind": "microtextRing", "text": "{b}"}]})",
         "protection[0].text"},
    };
    // Every case rewrites the same file; WriteOnly truncates it first.
    for (const auto &c : cases) {
        const QString path = writeFile(dir, QStringLiteral("bad.json"), c.json);
        try {
            readTemplate(path);
            // Reached only when readTemplate accepted the file.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const TamblorError &e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_EQ(e.position(), QString::fromUtf8(c.where)) << e.oneLine().toStdString();
        }
    }
}

// A microtext ring takes fields as the other texts do, and a field may stand
// in a microtext alone.
TEST(SealTemplateTest, MicrotextRingsTakeFields)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("guarded.json"), R"({
        "template": {"fields": [{"key": "name", "sample": "ВЕКТОР"}, {"key": "city", "sample": "ТВЕРЬ"}]},
        "centreLines": [{"text": "{name}"}],
        "protection": [{"kind": "microtextRing", "text": "{city} {name} "},
                       {"kind": "microtextRing", "text": "ЗАЩИТА"}]})");
    const SealTemplate seal = readTemplate(path);
    SealDocument doc = freshDocument();
    // Filled with its samples and a default filling, the first ring takes both fields and the
    // second keeps its plain text.
    applyTemplate(doc, seal, seal.sampleValues(), TemplateFilling());
    ASSERT_EQ(doc.design.protection.size(), 2u);
    EXPECT_EQ(doc.design.protection[0].text, QStringLiteral("ТВЕРЬ ВЕКТОР "));
    EXPECT_EQ(doc.design.protection[1].text, QStringLiteral("ЗАЩИТА"));
}

// A document of the template made with its samples, as the renderer makes it.
SealDocument madeWithSamples(const SealTemplate &seal, QStringList &warnings)
{
    // Points the document and the filling at the data directory and its picture library; the
    // warnings applyTemplate returns go back through the caller's list.
    SealDocument doc = freshDocument();
    doc.session.startDir = kDataDir;
    TemplateFilling filling;
    filling.picturesDir = pictureLibraryDir(kDataDir);
    warnings = applyTemplate(doc, seal, seal.sampleValues(), filling);
    return doc;
}

TEST(SealTemplateTest, EveryShippedTemplateIsMadeWithItsSamplesAndFits)
{
    const QList<SealTemplate> templates = listTemplates({shippedDir()});
    // At least twelve templates must ship.
    EXPECT_GE(templates.size(), 12);
    // The keys scripts call mean the same in every template.
    const QMap<QString, FieldKind> sharedKinds{
        {"inn", FieldKind::Inn}, {"ogrn", FieldKind::Ogrn}, {"ogrnip", FieldKind::Ogrnip}, {"kpp", FieldKind::Kpp}};
    for (const SealTemplate &seal : templates) {
        SCOPED_TRACE(seal.name.toStdString());
        EXPECT_FALSE(seal.fields.isEmpty());
        EXPECT_NE(seal.titleRu, seal.titleEn);
        // A template's own sample values must raise no warnings.
        EXPECT_TRUE(fieldWarnings(seal, seal.sampleValues(), false).isEmpty()) << "the samples are right";
        for (const TemplateField &field : seal.fields) {
            // The keys inn, ogrn, ogrnip and kpp must carry the same kind in every template that
            // has them.
            if (sharedKinds.contains(field.key)) {
                EXPECT_EQ(field.kind, sharedKinds.value(field.key)) << field.key.toStdString();
            }
            EXPECT_FALSE(field.sample.isEmpty()) << field.key.toStdString();
        }
        QStringList warnings;
        SealDocument doc = madeWithSamples(seal, warnings);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(';').toStdString();
        // The first contour is made before the gap checks; a place with row > 0 is checked as a
        // ring row, any other as a centre line, each with 0.3 as the gap.
        makeFirstContour(doc);
        for (const FieldPlace &place : seal.places()) {
            if (place.row > 0)
                EXPECT_TRUE(ringRowKeepsGap(doc.design, doc.pictures, place.row, 0.3)) << "row " << place.row;
            else
                EXPECT_TRUE(centreLineKeepsGap(doc.design, doc.pictures, place.centreLine, 0.3))
                    << "centre line " << place.centreLine;
        }
        // Finally the full build must produce an image.
        createSeal(doc, Progress());
        EXPECT_FALSE(doc.image.workImage.isNull());
    }
}

TEST(SealTemplateTest, WrongNumbersAreWarnedOfByTheirLabel)
{
    const SealTemplate seal = readTemplate(QDir(shippedDir()).filePath(QStringLiteral("ooo.json")));
    FieldValues values = seal.sampleValues();
    // These override the samples with numbers whose check digit is wrong; the warnings carry the
    // field's label and come in the order asserted, ОГРН first.
    values.insert("inn", "7701234567");
    values.insert("ogrn", "1027700132196");
    EXPECT_EQ(fieldWarnings(seal, values, false),
              (QStringList{QStringLiteral("ОГРН: Контрольная цифра ОГРН не сходится"),
                           QStringLiteral("ИНН: Контрольная цифра ИНН не сходится")}));
    // A value for a key the template does not have throws.
    EXPECT_THROW(checkKnownFields(seal, {{"passport", "1"}}), TamblorError);
}

TEST(SealTemplateTest, SavedUserTemplateIsListedAndReplacesNothingShipped)
{
    QTemporaryDir userDir;
    const SealTemplate ooo = readTemplate(QDir(shippedDir()).filePath(QStringLiteral("ooo.json")));
    QStringList warnings;
    SealDocument doc = madeWithSamples(ooo, warnings);
    // Saves two chosen fields: name at place {2, 0, 0} and city at {0, 0, 1}; the title "Моя
    // печать" gives the file name "моя-печать.json".
    const QString path = saveUserTemplate(
        doc, QStringLiteral("Моя печать"),
        {ChosenField{FieldPlace{2, 0, 0}, TemplateField{"name", "Название", "Name", FieldKind::Text, "X"}, QString()},
         ChosenField{FieldPlace{0, 0, 1}, TemplateField{"city", "Город", "City", FieldKind::City, "Y"}, QString()}},
        userDir.path());
    EXPECT_TRUE(path.endsWith(QStringLiteral("моя-печать.json")));
    // Lists shipped and user templates together; the saved one must be found by its name.
    const QList<SealTemplate> all = listTemplates({shippedDir(), userDir.path()});
    const auto mine =
        std::find_if(all.begin(), all.end(), [](const SealTemplate &t) { return t.name == "моя-печать"; });
    ASSERT_NE(mine, all.end());
    // The summary gives the name, then the keys in the order they were chosen.
    EXPECT_EQ(templateSummary(*mine), QStringLiteral("моя-печать: name, city"));
    EXPECT_EQ(mine->places("name").size(), 1);
    // Filled with its own samples it gives back the texts it was made from.
    const QJsonObject filled = filledDocument(*mine, mine->sampleValues());
    // The sample "Y" of city comes back as the first centre line's text.
    EXPECT_EQ(filled.value("centreLines").toArray().at(0).toObject().value("text").toString(), "Y");
    // Looking the template up by name gives the saved path; a name in no directory throws.
    EXPECT_EQ(findTemplate(QStringLiteral("моя-печать"), {shippedDir(), userDir.path()}).path, path);
    EXPECT_THROW(findTemplate(QStringLiteral("nothing"), {shippedDir()}), TamblorError);
}

TEST(SealTemplateTest, PictureLibraryIsReadableAndSearchable)
{
    const QList<LibraryPicture> pictures = readPictureLibrary(pictureLibraryDir(kDataDir));
    EXPECT_GE(pictures.size(), 12);
    for (const LibraryPicture &picture : pictures) {
        // Each picture must load within kCentrePictureLimits and have tags in both languages.
        const QImage image = readPicture(picture.path, kCentrePictureLimits);
        EXPECT_FALSE(image.isNull()) << picture.file.toStdString();
        EXPECT_FALSE(picture.tagsRu.isEmpty());
        EXPECT_FALSE(picture.tagsEn.isEmpty());
    }
    const auto files = [&](const QString &query) {
        QStringList out;
        for (const LibraryPicture &p : searchPictures(pictures, query))
            out << p.file;
        return out;
    };
    EXPECT_TRUE(files(QStringLiteral("врач")).contains("medical-cross.bmp"));
    EXPECT_TRUE(files(QStringLiteral("Врач")).contains("tooth.bmp"));
    // "scal" finds only scales.bmp, so part of a word matches; "зуб стомат", two words, gives
    // exactly tooth.bmp.
    EXPECT_EQ(files(QStringLiteral("scal")), QStringList{"scales.bmp"});
    EXPECT_EQ(files(QStringLiteral("зуб стомат")), QStringList{"tooth.bmp"});
    EXPECT_TRUE(files(QStringLiteral("жираф")).isEmpty());
    // An empty query returns every picture.
    EXPECT_EQ(files(QString()).size(), pictures.size());
}

} // namespace
} // namespace tamblor
