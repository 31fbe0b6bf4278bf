// The CSV tables of many seals at once: quoted fields, line breaks inside them,
// doubled quotes, Cyrillic, a byte order mark, and the faults a table can have.
#include "core/io/CsvTable.h"
#include "core/util/Error.h"

#include <gtest/gtest.h>

namespace tamblor {
namespace {

TEST(CsvTableTest, QuotedFieldsKeepCommasLineBreaksAndQuotes)
{
    const QByteArray text = "name,inn,city\r\n"
                            "\"ООО \"\"РОМАШКА, ЛТД\"\"\",7701234560,МОСКВА\r\n"
                            "\"ДВЕ\nСТРОКИ\",7707083893,\"\"\r\n"
                            "\r\n"
                            "ВЕКТОР,7736050003,КАЗАНЬ";
    const CsvTable table = parseCsv(text);
    EXPECT_EQ(table.header, (QStringList{"name", "inn", "city"}));
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.records[0].fields,
              (QStringList{QStringLiteral("ООО \"РОМАШКА, ЛТД\""), "7701234560", QStringLiteral("МОСКВА")}));
    EXPECT_EQ(table.records[0].line, 2);
    EXPECT_EQ(table.records[1].fields, (QStringList{QStringLiteral("ДВЕ\nСТРОКИ"), "7707083893", ""}));
    EXPECT_EQ(table.records[1].line, 3);
    // The record after a quoted line break and a blank line starts on line 6.
    EXPECT_EQ(table.records[2].line, 6);
    EXPECT_EQ(table.records[2].fields.at(2), QStringLiteral("КАЗАНЬ"));
}

TEST(CsvTableTest, ByteOrderMarkAndLineEndingsAreNotData)
{
    const CsvTable table = parseCsv("\xEF\xBB\xBFinn\nname\r\n7701234560\n");
    EXPECT_EQ(table.header, QStringList{"inn"});
    ASSERT_EQ(table.records.size(), 2u);
    EXPECT_EQ(table.records[1].fields, QStringList{"7701234560"});
}

TEST(CsvTableTest, RecordOfAnotherWidthIsKeptForItsOwnReport)
{
    const CsvTable table = parseCsv("name,inn\nA,1\nB\nC,3\n");
    ASSERT_EQ(table.records.size(), 3u);
    EXPECT_EQ(table.records[1].fields.size(), 1);
    EXPECT_EQ(table.records[1].line, 3);
}

TEST(CsvTableTest, FaultsOfTheWholeTable)
{
    struct Case {
        QByteArray text;
        const char *message;
    };
    const Case cases[] = {
        {"name\n\"open\n\nstill open", "line 2"}, // names the line the quote opened on
        {"name\nab\"c\n", "A quote inside"},      {"name\n\"ab\"c\n", "after a quoted field"}, {"", "no header"},
        {"name\n\xff\xfe\n", "not UTF-8"},
    };
    for (const Case &c : cases) {
        try {
            parseCsv(c.text);
            ADD_FAILURE() << "accepted: " << c.text.toStdString();
        } catch (const TamblorError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.message)) ||
                        e.position().contains(QLatin1String(c.message)))
                << e.oneLine().toStdString();
        }
    }
}

} // namespace
} // namespace tamblor
