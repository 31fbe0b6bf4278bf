// The English translation: the file in the repository is complete and keeps
// its placeholders, the texts of the core come out as they always did in both
// languages, and the language can change while the program runs.
#include "LanguageScope.h"

#include "core/lang/Translation.h"
#include "core/progress/Progress.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace tamblor;

namespace {

// One message of a Qt .ts file: its context name, source text, translation, and the translation's
// type attribute.
struct Message {
    QString context, source, translation, type;
};

// Walks the XML once and keeps the latest context name, so each message records the context it
// sits in. Source and translation are attached to the last message opened. The TS element's
// languages are returned as source>target.
std::vector<Message> readTs(const QString &path, QString *language)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        // Only start elements carry what is read; text, end tags and the rest are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS"))
            *language = xml.attributes().value(QLatin1String("sourcelanguage")).toString() + QLatin1Char('>') +
                        xml.attributes().value(QLatin1String("language")).toString();
        else if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            messages.push_back({context, {}, {}, {}});
        else if (name == QLatin1String("source"))
            messages.back().source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().translation = xml.readElementText();
        }
    }
    // A parse error would cut the list short, so it fails the test here.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// Collects the distinct %N placeholders of a text. As a set it ignores order and repetition, so
// "%2 of %1" matches "%1 ... %2".
QSet<QString> placeholders(const QString &text)
{
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text))
        found << m.captured();
    return found;
}

} // namespace

TEST(Translation, EnglishFileIsCompleteAndKeepsItsPlaceholders)
{
    QString languages;
    const std::vector<Message> messages =
        readTs(QStringLiteral(TAMBLOR_SOURCE_DIR "/translations/tamblor_en.ts"), &languages);
    EXPECT_EQ(languages, QStringLiteral("ru>en"));
    // More than 100 messages guards against a wrong or empty file passing with nothing to check.
    ASSERT_GT(messages.size(), 100u);
    const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    for (const Message &m : messages) {
        const std::string where = (m.context + QLatin1Char('/') + m.source).toStdString();
        // An empty type means a finished entry; an entry marked otherwise fails.
        EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
        EXPECT_FALSE(m.translation.isEmpty()) << where;
        // Any Cyrillic letter left in a translation means source text was left untranslated.
        EXPECT_FALSE(m.translation.contains(cyrillic)) << where;
        // The translation must use the same set of placeholders as the source, so no argument is
        // lost or invented.
        EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
    }
}

TEST(Translation, LanguagesAreTheSourceAndEachCompiledTranslation)
{
    // The source language comes first, followed by each compiled translation.
    EXPECT_EQ(availableLanguages(), (QStringList{QStringLiteral("ru"), QStringLiteral("en")}));
    // true selects English and false the source language, Russian.
    EXPECT_EQ(languageCode(true), QStringLiteral("en"));
    EXPECT_EQ(languageCode(false), QStringLiteral("ru"));
}

// Every text the core writes, in the words it has always used.
TEST(Translation, CoreTextsInBothLanguages)
{
    struct Case {
        ProgressStage stage;
        const char *russian;
        const char *english;
    };
    // One prefix per progress stage, each ending in ": " so the percentage can follow.
    const Case cases[] = {
        {ProgressStage::Frame, "Создание рамки: ", "Making of frame: "},
        {ProgressStage::RingText, "Наложение строк: ", "Imposition of lines: "},
        {ProgressStage::CentrePicture, "Наложение центральной картинки: ", "Imposition of central picture: "},
        {ProgressStage::CentreLines, "Наложение центральных строк: ", "Imposition of central lines: "},
        {ProgressStage::LoadCentrePicture, "Преобразование картинки: ", "Transformation of picture: "},
        {ProgressStage::Negative, "Преобразование цветов: ", "Converting colors: "},
        {ProgressStage::Rotation, "Поворот печати: ", "Rotating of stamp: "},
        {ProgressStage::Ageing, "Коррекция печати: ", "Correcting the stamp: "},
        {ProgressStage::StampPdf, "Печать на PDF: ", "Stamping the PDF: "},
    };
    for (const bool english : {false, true}) {
        // LanguageScope switches to the language for this pass of the loop.
        const LanguageScope language(english);
        for (const Case &c : cases)
            EXPECT_EQ(progressPrefix(c.stage), QString::fromUtf8(english ? c.english : c.russian)) << c.english;
    }
}

TEST(Translation, LanguageChangesWhileTheProgramRuns)
{
    // The test expects to start in Russian and switches back at the end, so later tests find the
    // same language.
    ASSERT_EQ(currentLanguage(), QStringLiteral("ru"));
    // progressText appends the share of done out of total as a percentage: 1 of 2 gives 50%.
    EXPECT_EQ(progressText(ProgressStage::Rotation, 1, 2), QStringLiteral("Поворот печати: 50%"));
    ASSERT_TRUE(useLanguage(QStringLiteral("en")));
    EXPECT_EQ(currentLanguage(), QStringLiteral("en"));
    EXPECT_EQ(progressText(ProgressStage::Rotation, 1, 2), QStringLiteral("Rotating of stamp: 50%"));
    EXPECT_TRUE(useLanguage(QStringLiteral("en"))); // again: nothing changes
    // A language without a translation is refused and leaves the one installed.
    for (const char *code : {"de", "", "../en", "EN"})
        EXPECT_FALSE(useLanguage(QString::fromLatin1(code))) << code;
    // After the refused codes, the English text is still the one in use.
    EXPECT_EQ(progressText(ProgressStage::Rotation, 1, 2), QStringLiteral("Rotating of stamp: 50%"));
    ASSERT_TRUE(useLanguage(QStringLiteral("ru")));
    EXPECT_EQ(currentLanguage(), QStringLiteral("ru"));
    EXPECT_EQ(progressText(ProgressStage::Rotation, 1, 2), QStringLiteral("Поворот печати: 50%"));
}

TEST(Translation, SourceTextsTranslateInTheirContext)
{
    // The same Russian source in two contexts has two different English translations, so the
    // context must travel with the text.
    const SourceText aboutBar = uiText("MainWindow", "О программе");
    const SourceText aboutItem = uiText("HelpMenu", "О программе");
    // Text marked as untranslated stays the same in every language.
    const SourceText fixed = untranslated("Full scr");
    EXPECT_EQ(aboutBar.translated(), QStringLiteral("О программе"));
    const LanguageScope english(true);
    EXPECT_EQ(aboutBar.translated(), QStringLiteral("Help"));
    EXPECT_EQ(aboutItem.translated(), QStringLiteral("About..."));
    // A context with no translation falls back to the source text.
    EXPECT_EQ(uiText("NoSuchContext", "О программе").translated(), QStringLiteral("О программе"));
    EXPECT_EQ(fixed.translated(), QStringLiteral("Full scr"));
}
