#pragma once
// Templates: a seal document (the JSON format) whose texts hold named fields,
// "ИНН {inn}", plus what each field is: its key, its label in Russian and
// English, its kind (which says how a value is checked) and a sample value. A
// field goes wherever its key stands in a row's line or a centre line. Filled
// in, a template is a plain document; its rows with fields get sizes that fit.
//
// A template file is the document's JSON with one more member:
//   "template": {"title": {"ru": ..., "en": ...}, "picture": "cross.bmp",
//                "fields": [{"key": "inn", "label": {"ru": ..., "en": ...},
//                            "kind": "inn", "sample": "7701234560"}, ...]}
// "picture" (optional) names a picture of the picture library (PictureLibrary.h)
// for the centre.

#include "core/fitting/TextFitting.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tamblor {

struct SealDocument;

enum class FieldKind { Text, Inn, Ogrn, Ogrnip, Kpp, City, Free };

struct TemplateField {
    QString key; // short Latin word: name, inn, ogrn, ogrnip, kpp, city...
    QString labelRu, labelEn;
    FieldKind kind = FieldKind::Text;
    QString sample; // a value that shows what the field is for

    QString label(bool english) const { return english ? labelEn : labelRu; }
};

// Where a field's value goes: a ring row's line or a centre line.
struct FieldPlace {
    int row = 0;        // 1..50 for a ring row, 0 for a centre line
    int line = 0;       // 0 upper, 1 lower (ring rows)
    int centreLine = 0; // 1..50 for a centre line
};

struct SealTemplate {
    QString name; // the file's base name: what --template takes
    QString path; // the file it was read from
    QString titleRu, titleEn;
    QString picture; // a picture of the library, or empty
    QList<TemplateField> fields;
    QJsonObject document; // the seal with its fields in its texts, without "template"

    QString title(bool english) const { return english ? titleEn : titleRu; }
    const TemplateField *field(const QString &key) const;
    // The row lines and centre lines that hold key; every one for an empty key.
    QList<FieldPlace> places(const QString &key = QString()) const;
    // The sample value of every field.
    QMap<QString, QString> sampleValues() const;
};

using FieldValues = QMap<QString, QString>;

// Reads and checks a template file. Throws TamblorError naming the file and the
// place (a field of an unknown kind, a key in a text that no field declares, a
// field that no text holds, a key that is not a short Latin word).
SealTemplate readTemplate(const QString &path);

// The text with each {key} replaced by its value. A text whose fields are all
// empty becomes empty, so "ИНН {inn}" without an ИНН leaves no "ИНН" behind.
QString fillText(const QString &text, const FieldValues &values);

// The template's document with the values put in (fields not given are empty).
QJsonObject filledDocument(const SealTemplate &seal, const FieldValues &values);

// Values that fail their field's check, one line each: "ИНН: Контрольная цифра
// ИНН не сходится" (the label in the installed language).
QStringList fieldWarnings(const SealTemplate &seal, const FieldValues &values, bool english);

// Throws TamblorError when values hold a key the template has no field for.
void checkKnownFields(const SealTemplate &seal, const FieldValues &values);

// What filling a template does besides putting the values in.
struct TemplateFilling {
    QString picturesDir;                           // where the template's picture lies (the picture library)
    bool fit = true;                               // fit the sizes of every row and centre line with a field
    FitSettings fitting{.currentIsLargest = true}; // the template's sizes are the largest
};

// Puts the filled-in template into doc as opening its JSON document would (the
// pictures it names reloaded), then fits the rows and centre lines that hold
// fields. Returns the pictures that could not be read, as warnings. Throws
// TamblorError for a value the document cannot hold or a text that fits at no size.
QStringList applyTemplate(SealDocument &doc, const SealTemplate &seal, const FieldValues &values,
                          const TemplateFilling &filling);

// The folders templates are read from: the supplied ones (dataDir/templates),
// then the user's own (userTemplateDir()).
QStringList templateDirs(const QString &dataDir);
// The user's own templates: TAMBLOR/templates under the user's data folder
// ($XDG_DATA_HOME/tamblor/templates on Linux).
QString userTemplateDir();

// Every template of the folders, by name; a later folder's template replaces an
// earlier one of the same name. Files that cannot be read are left out and their
// errors returned in failures (when given).
QList<SealTemplate> listTemplates(const QStringList &dirs, QStringList *failures = nullptr);

// A template by name among dirs, or the file at nameOrPath when it names a file
// (it holds a '/' or ends in ".json"). Throws TamblorError ("Нет шаблона %1").
SealTemplate findTemplate(const QString &nameOrPath, const QStringList &dirs);

// The line --list-templates prints: "NAME: field, field, ...".
QString templateSummary(const SealTemplate &seal);

// A new template from a design: each chosen row line or centre line takes a
// field; its text becomes pattern ("{key}" when empty, else e.g. "ИНН {inn}").
// The result is written to dir/NAME.json (NAME made from the title); returns
// its path. Throws TamblorError.
struct ChosenField {
    FieldPlace place;
    TemplateField field;
    QString pattern;
};
QString saveUserTemplate(const SealDocument &doc, const QString &title, const QList<ChosenField> &fields,
                         const QString &dir);

} // namespace tamblor
