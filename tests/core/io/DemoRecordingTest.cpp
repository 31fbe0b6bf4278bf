// The recording file format and its streaming reader.
#include "core/io/DemoRecording.h"
#include "core/util/Error.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace tamblor;

namespace {

// Turns literal values into bytes; each int keeps only its low byte, so 0xFF and -1 would give the
// same byte.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// Reads every record through a DemoReader over an in-memory buffer and stores in *last the status
// that ended the loop, so a test can tell a clean End from Truncated.
std::vector<DemoRecord> readAll(const QByteArray &bytes, DemoReader::Status *last)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    DemoReader reader(&buffer);
    std::vector<DemoRecord> records;
    DemoRecord r;
    // next fills r and returns Record for each complete record; the first other status stops the
    // loop.
    while ((*last = reader.next(&r)) == DemoReader::Status::Record)
        records.push_back(r);
    return records;
}

TEST(DemoRecordFormat, RecordsEncodeLittleEndianWithSignedCoordinates)
{
    struct Case {
        DemoRecord record;
        QByteArray bytes;
    };
    // X and Y are 16-bit little-endian signed values, followed by an event byte, 0 for a move and
    // 1 for a click. A typed record puts the character's single-byte code in that place and adds
    // the edit number, six bytes in all. typed returns an optional, hence the dereference. For
    // example, -300 is 0xFED4, written D4 FE.
    const Case cases[] = {
        {DemoRecord::move(0x0102, 0x0304), bytesOf({0x02, 0x01, 0x04, 0x03, 0x00})},
        {DemoRecord::click(-1, -300), bytesOf({0xFF, 0xFF, 0xD4, 0xFE, 0x01})},
        {*DemoRecord::typed(10, 20, QLatin1Char('A'), 7), bytesOf({10, 0, 20, 0, 0x41, 7})},
        {*DemoRecord::typed(0, 0, QChar(0x042F), 1), bytesOf({0, 0, 0, 0, 0xDF, 1})}, // Я
    };
    // Each case is checked both ways: encoding gives the bytes, and reading the bytes gives
    // exactly one equal record followed by End.
    for (const Case &c : cases) {
        EXPECT_EQ(encodeDemoRecord(c.record), c.bytes);
        DemoReader::Status last;
        const auto back = readAll(c.bytes, &last);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0], c.record);
        EXPECT_EQ(last, DemoReader::Status::End);
    }
}

TEST(DemoRecordFormat, MixedLengthsFollowTheEventByte)
{
    const QByteArray bytes = encodeDemoRecord(DemoRecord::move(5, 6)) +
                             encodeDemoRecord(*DemoRecord::typed(5, 6, QLatin1Char('x'), 2)) +
                             encodeDemoRecord(DemoRecord::click(5, 6)) + encodeDemoRecord(DemoRecord::move(7, 8));
    // Moves and clicks take five bytes and the typed record six, so the reader must pick each
    // record's length from its fifth byte.
    EXPECT_EQ(bytes.size(), 5 + 6 + 5 + 5);
    DemoReader::Status last;
    const auto records = readAll(bytes, &last);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].character(), QLatin1Char('x'));
    EXPECT_EQ(records[1].editNumber, 2);
    EXPECT_TRUE(records[2].isClick());
    EXPECT_EQ(records[3], DemoRecord::move(7, 8));
}

TEST(DemoRecordFormat, FileEndingInsideARecordIsReportedOnceAndNeverReplayed)
{
    const QByteArray whole = encodeDemoRecord(DemoRecord::move(1, 2));
    // Each cut is one whole move followed by a partial record. The partial record must come back
    // once as Truncated and then End, never as a Record.
    const QByteArray cuts[] = {
        whole + bytesOf({3}),                // inside X
        whole + bytesOf({3, 0, 4, 0}),       // before the event byte
        whole + bytesOf({3, 0, 4, 0, 0x41}), // a character without its edit number
    };
    for (const QByteArray &bytes : cuts) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        DemoReader reader(&buffer);
        DemoRecord r;
        EXPECT_EQ(reader.next(&r), DemoReader::Status::Record);
        EXPECT_EQ(reader.next(&r), DemoReader::Status::Truncated);
        EXPECT_EQ(reader.next(&r), DemoReader::Status::End);
        EXPECT_TRUE(reader.atEnd());
    }
}

TEST(DemoRecordFormat, CharactersThatWouldReadBackAsOtherEventsAreNotRecordable)
{
    // typed refuses characters whose byte would read back as the move or click event byte (0 and
    // 1), and characters with no code in the page; 2 is accepted.
    EXPECT_FALSE(DemoRecord::typed(0, 0, QChar(0), 1));
    EXPECT_FALSE(DemoRecord::typed(0, 0, QChar(1), 1));
    EXPECT_FALSE(DemoRecord::typed(0, 0, QChar(0x4E2D), 1)); // no 1251 code
    EXPECT_TRUE(DemoRecord::typed(0, 0, QChar(2), 1));
    EXPECT_TRUE(DemoRecord::typed(0, 0, QChar(0x2116), 1)); // №
}

TEST(DemoRecordFormat, WatchedEditsAreNumberedAsTheFileNumbersThem)
{
    // Numbers 1 to 6 keep their own number, while 7 and 9 jump to Edit26 and Edit28; 0 and 10 have
    // no name.
    EXPECT_EQ(watchedEditName(1), QStringLiteral("Edit1"));
    EXPECT_EQ(watchedEditName(6), QStringLiteral("Edit6"));
    EXPECT_EQ(watchedEditName(7), QStringLiteral("Edit26"));
    EXPECT_EQ(watchedEditName(9), QStringLiteral("Edit28"));
    EXPECT_TRUE(watchedEditName(0).isEmpty());
    EXPECT_TRUE(watchedEditName(10).isEmpty());
}

} // namespace
