/*
 * Reads, checks, fills and writes seal templates: document JSON plus a "template" member declaring
 * fields, whose {key} placeholders stand in ring-row texts, centre-line texts and protection
 * texts. readTemplate splits that member off into a SealTemplate, and checkPlaces requires every
 * placeholder to be declared and every field to be used. applyTemplate fills the placeholders
 * through filledDocument, applies the JSON to a copy of the document, sets the quote style and the
 * picture, reloads pictures, fits the rows holding fields when asked, and only then replaces the
 * caller's document. listTemplates and findTemplate search folders in which later folders override
 * earlier ones. saveUserTemplate turns a document back into a template and reads it back to check
 * it.
 */
#include "core/templates/SealTemplate.h"

#include "core/editor/EditorPages.h"
#include "core/editor/PictureControls.h"
#include "core/document/SealDocument.h"
#include "core/frame/DefaultPictures.h"
#include "core/files/JsonDocument.h"
#include "core/progress/Progress.h"
#include "core/requisites/Requisites.h"
#include "core/util/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace tamblor {

namespace {

// The top-level member holding the template's head; readTemplate removes it before the rest is
// used as the document.
const QString kTemplateMember = QStringLiteral("template");
// 4 MiB; readTemplateFile refuses larger files before reading them.
constexpr qsizetype kMaxTemplateFile = 4 * 1024 * 1024;

const QRegularExpression &placeholderPattern()
{
    // A placeholder is a lower-case Latin letter followed by up to 31 letters, digits or
    // underscores, in braces, e.g. {inn} or {name_2}; text such as {Name} or {2x} stays plain
    // text.
    static const QRegularExpression pattern(QStringLiteral("\\{([a-z][a-z0-9_]{0,31})\\}"));
    return pattern;
}

bool isFieldKey(const QString &key)
{
    // The same key rule as placeholderPattern, anchored so the whole string must be a key.
    static const QRegularExpression word(QStringLiteral("^[a-z][a-z0-9_]{0,31}$"));
    return word.match(key).hasMatch();
}

struct KindName {
    FieldKind kind;
    const char *name;
};
// Maps each field kind to its JSON name both ways: kindName uses it for writing and readField for
// reading.
constexpr KindName kKindNames[] = {
    {FieldKind::Text, "text"}, {FieldKind::Inn, "inn"},   {FieldKind::Ogrn, "ogrn"}, {FieldKind::Ogrnip, "ogrnip"},
    {FieldKind::Kpp, "kpp"},   {FieldKind::City, "city"}, {FieldKind::Free, "free"},
};

const char *kindName(FieldKind kind)
{
    for (const KindName &k : kKindNames)
        if (k.kind == kind)
            return k.name;
    // A kind missing from the table is written as "text".
    return "text";
}

// Only these four kinds get a requisite check in fieldWarnings; text, city and free fields have
// none.
std::optional<RequisiteKind> requisiteOf(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Inn: return RequisiteKind::Inn;
    case FieldKind::Ogrn: return RequisiteKind::Ogrn;
    case FieldKind::Ogrnip: return RequisiteKind::Ogrnip;
    case FieldKind::Kpp: return RequisiteKind::Kpp;
    default: return std::nullopt;
    }
}

// Each template error names the file, and also the JSON position when where is not empty, e.g.
// "template.fields[2].key".
[[noreturn]] void refuse(const QString &path, const QString &where, const QString &message)
{
    TamblorError error(message);
    error.inFile(path);
    if (!where.isEmpty())
        error.atPosition(where);
    throw error;
}

QString textOf(const QJsonValue &value)
{
    // A missing or non-string value reads as empty, never as an error.
    return value.isString() ? value.toString() : QString();
}

// A {"ru": ..., "en": ...} pair; a plain string stands for both.
void readPair(const QJsonValue &value, QString &ru, QString &en)
{
    if (value.isObject()) {
        ru = textOf(value.toObject().value(QStringLiteral("ru")));
        en = textOf(value.toObject().value(QStringLiteral("en")));
    } else {
        ru = en = textOf(value);
    }
    // Each language falls back to the other, so {"ru": "ИНН"} gives the same text in English.
    if (en.isEmpty())
        en = ru;
    if (ru.isEmpty())
        ru = en;
}

TemplateField readField(const QJsonValue &value, const QString &path, const QString &where)
{
    if (!value.isObject())
        refuse(path, where, QStringLiteral("A field must be an object"));
    const QJsonObject o = value.toObject();
    TemplateField field;
    field.key = textOf(o.value(QStringLiteral("key")));
    if (!isFieldKey(field.key))
        refuse(path, where + QStringLiteral(".key"),
               QStringLiteral("A field's key is a short Latin word in lower case: '%1'").arg(field.key));
    readPair(o.value(QStringLiteral("label")), field.labelRu, field.labelEn);
    // With no label in either language, the key itself labels the field.
    if (field.labelRu.isEmpty())
        field.labelRu = field.labelEn = field.key;
    // A missing kind means text; a kind that is present but not a string reads as empty and is
    // refused below as unknown.
    const QString kind =
        o.contains(QStringLiteral("kind")) ? textOf(o.value(QStringLiteral("kind"))) : QStringLiteral("text");
    bool known = false;
    for (const KindName &k : kKindNames) {
        if (kind == QLatin1String(k.name)) {
            field.kind = k.kind;
            known = true;
        }
    }
    if (!known)
        refuse(path, where + QStringLiteral(".kind"), QStringLiteral("Unknown field kind: '%1'").arg(kind));
    // A non-string sample reads as empty; sampleValues hands the samples on as values.
    field.sample = textOf(o.value(QStringLiteral("sample")));
    return field;
}

// Every text of the document with where it stands.
struct DocumentText {
    FieldPlace place;
    QString text;
};

// Places in document order: row i's texts become (i + 1, 0 or 1, 0), then centre line i becomes
// (0, 0, i + 1). Rows beyond kRowCount and centre lines beyond kCentreLineCount are ignored, and a
// row with fewer than two texts gives fewer places.
QList<DocumentText> documentTexts(const QJsonObject &document)
{
    QList<DocumentText> texts;
    const QJsonArray rows = document.value(QStringLiteral("lines")).toArray();
    for (qsizetype i = 0; i < rows.size() && i < kRowCount; ++i) {
        const QJsonArray pair = rows.at(i).toObject().value(QStringLiteral("text")).toArray();
        for (qsizetype line = 0; line < 2 && line < pair.size(); ++line)
            texts.append({FieldPlace{static_cast<int>(i) + 1, static_cast<int>(line), 0}, textOf(pair.at(line))});
    }
    const QJsonArray centre = document.value(QStringLiteral("centreLines")).toArray();
    for (qsizetype i = 0; i < centre.size() && i < kCentreLineCount; ++i)
        texts.append(
            {FieldPlace{0, 0, static_cast<int>(i) + 1}, textOf(centre.at(i).toObject().value(QStringLiteral("text")))});
    return texts;
}

QStringList keysIn(const QString &text)
{
    QStringList keys;
    // Keys come in text order with repeats: "{inn} {inn}" gives two entries.
    for (auto it = placeholderPattern().globalMatch(text); it.hasNext();)
        keys << it.next().captured(1);
    return keys;
}

// The texts of the protective elements (microtext rings take fields as the
// other texts do; they are not fitted, so they are no field places).
QStringList protectionTexts(const QJsonObject &document)
{
    QStringList texts;
    // An element without a string text gives an empty text, which holds no keys.
    for (const QJsonValue element : document.value(QStringLiteral("protection")).toArray())
        texts << textOf(element.toObject().value(QStringLiteral("text")));
    return texts;
}

QString placeName(const FieldPlace &place)
{
    return place.row > 0 ? QStringLiteral("lines[%1].text[%2]").arg(place.row - 1).arg(place.line)
                         : QStringLiteral("centreLines[%1].text").arg(place.centreLine - 1);
}

void checkPlaces(const SealTemplate &seal)
{
    // Three checks, each fatal: a row or centre placeholder with no declared field, the same in a
    // protection text, and a declared field that no text holds, where protection texts count as
    // holding it.
    for (const DocumentText &t : documentTexts(seal.document))
        for (const QString &key : keysIn(t.text))
            if (seal.field(key) == nullptr)
                refuse(seal.path, placeName(t.place), QStringLiteral("No field declares {%1}").arg(key));
    const QStringList microtexts = protectionTexts(seal.document);
    QStringList microtextKeys;
    for (qsizetype i = 0; i < microtexts.size(); ++i)
        for (const QString &key : keysIn(microtexts[i])) {
            if (seal.field(key) == nullptr)
                refuse(seal.path, QStringLiteral("protection[%1].text").arg(i),
                       QStringLiteral("No field declares {%1}").arg(key));
            microtextKeys << key;
        }
    for (const TemplateField &field : seal.fields)
        if (seal.places(field.key).isEmpty() && !microtextKeys.contains(field.key))
            refuse(seal.path, QStringLiteral("template.fields"),
                   QStringLiteral("No text holds the field {%1}").arg(field.key));
}

QByteArray readTemplateFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(path, QString(), QStringLiteral("Cannot open file %1").arg(path));
    // The size is checked before reading, so a file over 4 MiB is refused rather than read in
    // part.
    if (file.size() > kMaxTemplateFile)
        refuse(path, QString(), QStringLiteral("A template is at most %1 bytes").arg(kMaxTemplateFile));
    return file.read(kMaxTemplateFile);
}

// Rewrites the text at place in the document's JSON.
void setText(QJsonObject &document, const FieldPlace &place, const QString &text)
{
    // A row place rewrites lines[row - 1].text[line] and a centre place rewrites
    // centreLines[centreLine - 1].text; each nested array and object is taken as a copy, changed
    // and stored back up to the document.
    if (place.row > 0) {
        QJsonArray rows = document.value(QStringLiteral("lines")).toArray();
        QJsonObject row = rows.at(place.row - 1).toObject();
        QJsonArray pair = row.value(QStringLiteral("text")).toArray();
        pair.replace(place.line, text);
        row[QStringLiteral("text")] = pair;
        rows.replace(place.row - 1, row);
        document[QStringLiteral("lines")] = rows;
    } else {
        QJsonArray lines = document.value(QStringLiteral("centreLines")).toArray();
        QJsonObject line = lines.at(place.centreLine - 1).toObject();
        line[QStringLiteral("text")] = text;
        lines.replace(place.centreLine - 1, line);
        document[QStringLiteral("centreLines")] = lines;
    }
}

FitTargets fieldTargets(const SealTemplate &seal)
{
    FitTargets targets;
    // The distinct rows and centre lines holding any field, in first-seen order, so fitting
    // touches only those; protection texts are not places and are never fitted.
    for (const FieldPlace &place : seal.places()) {
        if (place.row > 0 && !targets.rows.contains(place.row))
            targets.rows << place.row;
        if (place.row == 0 && !targets.centreLines.contains(place.centreLine))
            targets.centreLines << place.centreLine;
    }
    return targets;
}

QString fileNameFor(const QString &title)
{
    QString name;
    // Letters and digits are kept in lower case and every run of other characters becomes one
    // hyphen: "ООО Ромашка & Co" gives "ооо-ромашка-co".
    for (const QChar c : title.toLower()) {
        if (c.isLetterOrNumber())
            name += c;
        else if (!name.endsWith(QLatin1Char('-')))
            name += QLatin1Char('-');
    }
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    // An empty result falls back to "template"; longer names are cut to 60 characters.
    return name.isEmpty() ? QStringLiteral("template") : name.left(60);
}

QJsonObject fieldJson(const TemplateField &field)
{
    QJsonObject o;
    o[QStringLiteral("key")] = field.key;
    o[QStringLiteral("label")] =
        QJsonObject{{QStringLiteral("ru"), field.labelRu}, {QStringLiteral("en"), field.labelEn}};
    o[QStringLiteral("kind")] = QLatin1String(kindName(field.kind));
    o[QStringLiteral("sample")] = field.sample;
    return o;
}

// The quotes of every text in the style the document asks for ("Угловые
// кавычки"), as the window's boxes show them, so that the window and the
// renderer draw the same letters.
void useQuoteStyle(SealDocument &doc)
{
    // The design's own texts are rewritten first, then the pages are reloaded so the editor rows
    // show the same letters.
    const bool angle = doc.design.settings.angleQuotes;
    for (RingRow &row : doc.design.lines)
        for (QString &text : row.text)
            text = applyQuoteStyle(text, angle);
    for (CentreLine &line : doc.design.centreLines)
        line.text = applyQuoteStyle(line.text, angle);
    loadLinesPage(doc);
    loadCentrePage(doc);
}

} // namespace

// Linear search by key; the pointer stays valid only while fields is not changed.
const TemplateField *SealTemplate::field(const QString &key) const
{
    for (const TemplateField &f : fields)
        if (f.key == key)
            return &f;
    return nullptr;
}

// An empty key finds every place that holds any placeholder, which is how fieldTargets collects
// all places.
QList<FieldPlace> SealTemplate::places(const QString &key) const
{
    QList<FieldPlace> found;
    for (const DocumentText &t : documentTexts(document)) {
        const QStringList keys = keysIn(t.text);
        if (key.isEmpty() ? !keys.isEmpty() : keys.contains(key))
            found << t.place;
    }
    return found;
}

// One value per field key, the field's sample, in the form fillText and applyTemplate take.
QMap<QString, QString> SealTemplate::sampleValues() const
{
    QMap<QString, QString> values;
    for (const TemplateField &f : fields)
        values.insert(f.key, f.sample);
    return values;
}

SealTemplate readTemplate(const QString &path)
{
    QJsonObject json;
    try {
        json = parseJsonText(readTemplateFile(path));
    } catch (TamblorError &e) {
        e.inFile(path);
        throw;
    }
    // The head must be an object; a document with no "template" member is refused here.
    const QJsonValue member = json.value(kTemplateMember);
    if (!member.isObject())
        refuse(path, kTemplateMember, QStringLiteral("A template needs a \"template\" object with its fields"));
    const QJsonObject head = member.toObject();
    SealTemplate seal;
    seal.path = path;
    seal.name = QFileInfo(path).completeBaseName();
    readPair(head.value(QStringLiteral("title")), seal.titleRu, seal.titleEn);
    // With no title, the file's base name is used in both languages.
    if (seal.titleRu.isEmpty())
        seal.titleRu = seal.titleEn = seal.name;
    seal.picture = textOf(head.value(QStringLiteral("picture")));
    // A picture of the library by its bare name: a template cannot point elsewhere.
    if (seal.picture.contains(QLatin1Char('/')) || seal.picture.contains(QLatin1Char('\\')))
        refuse(path, QStringLiteral("template.picture"),
               QStringLiteral("A template's picture is a file name of the picture library: '%1'").arg(seal.picture));
    const QJsonArray fields = head.value(QStringLiteral("fields")).toArray();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString where = QStringLiteral("template.fields[%1]").arg(i);
        TemplateField field = readField(fields.at(i), path, where);
        // Keys must be unique; a second declaration is refused with its position.
        if (seal.field(field.key) != nullptr)
            refuse(path, where, QStringLiteral("The field {%1} is declared twice").arg(field.key));
        seal.fields << field;
    }
    // Once the head is removed, the document holds only document members, which checkPlaces and
    // filledDocument walk.
    json.remove(kTemplateMember);
    seal.document = json;
    checkPlaces(seal);
    return seal;
}

QString fillText(const QString &text, const FieldValues &values)
{
    // Each placeholder becomes its trimmed value, and a missing key gives empty. When a text has
    // placeholders and all of them come out empty, the whole text becomes empty, so "ИНН {inn}"
    // with no inn disappears instead of leaving the bare label. A text without placeholders comes
    // back unchanged.
    bool anyField = false, anyValue = false;
    QString out;
    qsizetype from = 0;
    for (auto it = placeholderPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString value = values.value(m.captured(1)).trimmed();
        anyField = true;
        anyValue = anyValue || !value.isEmpty();
        out += text.mid(from, m.capturedStart() - from) + value;
        from = m.capturedEnd();
    }
    if (anyField && !anyValue)
        return QString();
    return out + text.mid(from);
}

QJsonObject filledDocument(const SealTemplate &seal, const FieldValues &values)
{
    // Only texts holding placeholders are rewritten; protection is stored back only when the array
    // has elements, so a document without protection gains none.
    QJsonObject document = seal.document;
    for (const DocumentText &t : documentTexts(seal.document))
        if (!keysIn(t.text).isEmpty())
            setText(document, t.place, fillText(t.text, values));
    QJsonArray elements = document.value(QStringLiteral("protection")).toArray();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        QJsonObject element = elements.at(i).toObject();
        const QString text = textOf(element.value(QStringLiteral("text")));
        if (!keysIn(text).isEmpty()) {
            element[QStringLiteral("text")] = fillText(text, values);
            elements.replace(i, element);
        }
    }
    if (!elements.isEmpty())
        document[QStringLiteral("protection")] = elements;
    return document;
}

QStringList fieldWarnings(const SealTemplate &seal, const FieldValues &values, bool english)
{
    QStringList warnings;
    for (const TemplateField &field : seal.fields) {
        // Fields of other kinds carry no requisite check; a value that is absent is checked as an
        // empty QString.
        const std::optional<RequisiteKind> kind = requisiteOf(field.kind);
        if (!kind)
            continue;
        if (const auto problem = requisiteProblem(*kind, values.value(field.key)))
            warnings << field.label(english) + QStringLiteral(": ") + *problem;
    }
    return warnings;
}

void checkKnownFields(const SealTemplate &seal, const FieldValues &values)
{
    // Throws on the first key the template does not declare, listing the declared keys.
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (seal.field(it.key()) != nullptr)
            continue;
        QStringList keys;
        for (const TemplateField &f : seal.fields)
            keys << f.key;
        throw TamblorError(QStringLiteral("The template %1 has no field %2 (its fields: %3)")
                               .arg(seal.name, it.key(), keys.join(QStringLiteral(", "))));
    }
}

QStringList applyTemplate(SealDocument &doc, const SealTemplate &seal, const FieldValues &values,
                          const TemplateFilling &filling)
{
    // All work happens on a copy, so a throw before the last step leaves doc as it was; doc is
    // replaced only at the end.
    SealDocument filled = doc;
    try {
        applyJson(filled, filledDocument(seal, values));
    } catch (TamblorError &e) {
        e.inFile(seal.path);
        throw;
    }
    useQuoteStyle(filled);
    if (!seal.picture.isEmpty()) {
        // The template's picture is a bare file name, as readTemplate requires, looked up in
        // filling.picturesDir.
        filled.design.centrePicName = QDir(filling.picturesDir).filePath(seal.picture);
        filled.design.settings.centrePicture = true;
    }
    QStringList warnings;
    // Pictures that fail to load become warnings rather than errors, so the filled document is
    // still applied.
    for (const TamblorError &failure : reloadDocumentPictures(filled, Progress()))
        warnings << failure.oneLine();
    if (filling.fit)
        fitDocument(filled, fieldTargets(seal), filling.fitting);
    doc = std::move(filled);
    return warnings;
}

QStringList templateDirs(const QString &dataDir)
{
    QStringList dirs;
    if (!dataDir.isEmpty())
        dirs << QDir(dataDir).filePath(QStringLiteral("templates"));
    // The user folder comes last, so its templates override the supplied ones in listTemplates and
    // findTemplate.
    dirs << userTemplateDir();
    return dirs;
}

QString userTemplateDir()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("tamblor/templates"));
}

QList<SealTemplate> listTemplates(const QStringList &dirs, QStringList *failures)
{
    QList<SealTemplate> templates;
    for (const QString &dir : dirs) {
        // Files are read in name order within each folder; a template whose base name repeats one
        // from an earlier folder replaces it in place and keeps the earlier position.
        const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        for (const QFileInfo &file : files) {
            try {
                SealTemplate seal = readTemplate(file.filePath());
                const auto same = std::find_if(templates.begin(), templates.end(),
                                               [&](const SealTemplate &t) { return t.name == seal.name; });
                if (same != templates.end())
                    *same = std::move(seal);
                else
                    templates << std::move(seal);
            } catch (const TamblorError &e) {
                // Templates that cannot be read are skipped, and their one-line errors are
                // collected when failures is given.
                if (failures)
                    *failures << e.oneLine();
            }
        }
    }
    return templates;
}

SealTemplate findTemplate(const QString &nameOrPath, const QStringList &dirs)
{
    // A slash or a ".json" ending means a path; anything else is a name looked up in the folders
    // from last to first, so the user folder wins.
    const bool isFile =
        nameOrPath.contains(QLatin1Char('/')) || nameOrPath.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive);
    if (isFile)
        return readTemplate(nameOrPath);
    for (auto dir = dirs.crbegin(); dir != dirs.crend(); ++dir) {
        const QString path = QDir(*dir).filePath(nameOrPath + QStringLiteral(".json"));
        if (QFileInfo::exists(path))
            return readTemplate(path);
    }
    throw TamblorError(QCoreApplication::translate("SealTemplate", "Нет шаблона %1").arg(nameOrPath));
}

QString templateSummary(const SealTemplate &seal)
{
    QStringList keys;
    for (const TemplateField &f : seal.fields)
        keys << f.key;
    return seal.name + QStringLiteral(": ") + keys.join(QStringLiteral(", "));
}

QString saveUserTemplate(const SealDocument &doc, const QString &title, const QList<ChosenField> &fields,
                         const QString &dir)
{
    // Starts from the whole current document as JSON, then sets each chosen place's text to its
    // pattern, or to the bare placeholder when the pattern is empty.
    QJsonObject document = documentToJson(doc);
    QJsonArray declared;
    for (const ChosenField &chosen : fields) {
        if (!isFieldKey(chosen.field.key))
            throw TamblorError(
                QStringLiteral("A field's key is a short Latin word in lower case: '%1'").arg(chosen.field.key));
        const QString placeholder = QStringLiteral("{%1}").arg(chosen.field.key);
        // A non-empty pattern must hold its own placeholder, e.g. "ИНН {inn}" for the key inn.
        if (!chosen.pattern.isEmpty() && !chosen.pattern.contains(placeholder))
            throw TamblorError(QStringLiteral("The text of the field {%1} does not hold it: %2")
                                   .arg(chosen.field.key, chosen.pattern));
        setText(document, chosen.place, chosen.pattern.isEmpty() ? placeholder : chosen.pattern);
        // A key chosen at several places is declared once, with the label, kind and sample of its
        // first choice.
        const bool known = std::any_of(declared.begin(), declared.end(), [&](const QJsonValue &v) {
            return v.toObject().value(QStringLiteral("key")).toString() == chosen.field.key;
        });
        if (!known)
            declared.append(fieldJson(chosen.field));
    }
    // The title is stored alike for both languages.
    document[kTemplateMember] = QJsonObject{
        {QStringLiteral("title"), QJsonObject{{QStringLiteral("ru"), title}, {QStringLiteral("en"), title}}},
        {QStringLiteral("fields"), declared},
    };
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(dir))
        throw TamblorError(QStringLiteral("Cannot create folder %1").arg(dir));
    const QString path = QDir(dir).filePath(fileNameFor(title) + QStringLiteral(".json"));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an earlier file of the same name unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TamblorError(QStringLiteral("Cannot create file %1").arg(path));
    file.write(QJsonDocument(document).toJson(QJsonDocument::Indented));
    if (!file.commit())
        throw TamblorError(QStringLiteral("Cannot write file %1").arg(path));
    readTemplate(path); // what was written reads back as a template
    return path;
}

} // namespace tamblor
