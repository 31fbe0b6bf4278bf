// Playback and recording, one timer tick at a time.
#include "core/demo/DemoSession.h"
#include "core/util/Error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamblor;

namespace {

using Kind = DemoAction::Kind;

// Concatenates the encoded records into one byte stream, the form a recording file holds.
QByteArray encodeAll(const std::vector<DemoRecord> &records)
{
    QByteArray out;
    for (const DemoRecord &r : records)
        out += encodeDemoRecord(r);
    return out;
}

// The buffer is opened read-only before being handed over. The session takes ownership through the
// unique_ptr.
std::unique_ptr<QIODevice> readableBuffer(const QByteArray &bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// Starts playback on the given bytes and returns the session ready to tick.
DemoSession playing(const QByteArray &bytes)
{
    DemoSession session;
    session.startPlayback(readableBuffer(bytes));
    return session;
}

// ---- playback ----

TEST(DemoPlayback, MovesOnlyFollowThePathOnePositionPerTickThenStop)
{
    // The negative x of the last record is replayed as given. Each tick yields exactly one pointer
    // move.
    const std::vector<DemoRecord> path = {DemoRecord::move(10, 10), DemoRecord::move(20, 15), DemoRecord::move(-5, 30)};
    DemoSession session = playing(encodeAll(path));
    for (std::size_t i = 0; i < path.size(); ++i) {
        ASSERT_TRUE(session.playing());
        const DemoTickResult r = session.tick({});
        ASSERT_EQ(r.actions.size(), 1u);
        EXPECT_EQ(r.actions[0], DemoAction::movePointer(QPoint(path[i].x, path[i].y)));
        EXPECT_FALSE(r.stopTimer);
    }
    // "Play" goes off in the tick that replays the last record.
    EXPECT_FALSE(session.playing());
    // Once playback has ended, further ticks produce no actions.
    EXPECT_TRUE(session.tick({}).actions.empty());
}

TEST(DemoPlayback, CharacterRecordMovesThenTypesIntoTheNumberedEdit)
{
    // typed() returns an optional, which is dereferenced here. Playing the record gives a move to
    // (40, 50) followed by typing 'A' into edit 7.
    DemoSession session = playing(encodeAll({*DemoRecord::typed(40, 50, QLatin1Char('A'), 7)}));
    const auto actions = session.tick({}).actions;
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0], DemoAction::movePointer(QPoint(40, 50)));
    EXPECT_EQ(actions[1], DemoAction::type(QLatin1Char('A'), 7));
    // Edit number 7 corresponds to the control named Edit26.
    EXPECT_EQ(watchedEditName(actions[1].editNumber), QStringLiteral("Edit26"));
}

TEST(DemoPlayback, ClickRecordMovesThenClicksThere)
{
    DemoSession session = playing(encodeAll({DemoRecord::click(3, 4)}));
    const auto actions = session.tick({}).actions;
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[1], DemoAction::click(QPoint(3, 4)));
}

// The record is built by hand with character code 0x41 and edit numbers outside 1..9. Playback
// then gives only the move and types nothing.
TEST(DemoPlayback, EditNumberOutsideTheNineTypesNothing)
{
    for (int edit : {0, 10, 255}) {
        // The aggregate fields are, in order: x, y, character code, edit number.
        DemoRecord r{1, 2, 0x41, static_cast<quint8>(edit)};
        DemoSession session = playing(encodeDemoRecord(r));
        const auto actions = session.tick({}).actions;
        ASSERT_EQ(actions.size(), 1u) << edit;
        EXPECT_EQ(actions[0].kind, Kind::MovePointer);
    }
}

TEST(DemoPlayback, EscapeStopsForGood)
{
    std::vector<DemoRecord> path;
    for (int i = 0; i < 10; ++i)
        path.push_back(DemoRecord::move(i, i));
    DemoSession session = playing(encodeAll(path));
    session.tick({});
    DemoTickInput escape;
    escape.escapeDown = true;
    // Escape during playback yields no actions, asks for the timer to stop and ends playback.
    const DemoTickResult r = session.tick(escape);
    EXPECT_TRUE(r.actions.empty());
    EXPECT_TRUE(r.stopTimer);
    EXPECT_FALSE(session.playing());
    // The timer may come back (the next "Create" enables it); playback does not.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(session.tick({}).actions.empty());
}

// The third record is cut to its first 5 bytes. The two whole records replay one per tick, and
// playback is still on. The third tick throws "Read beyond end of file" and ends playback. Later
// ticks neither throw again nor act, so the error is reported once.
TEST(DemoPlayback, CutFileReplaysWholeRecordsThenReportsOnceAndStops)
{
    const QByteArray bytes = encodeAll({DemoRecord::move(1, 1), DemoRecord::move(2, 2)}) +
                             encodeDemoRecord(*DemoRecord::typed(9, 9, QLatin1Char('Z'), 1)).left(5);
    DemoSession session = playing(bytes);
    EXPECT_EQ(session.tick({}).actions.size(), 1u);
    EXPECT_EQ(session.tick({}).actions.size(), 1u);
    EXPECT_TRUE(session.playing());
    try {
        session.tick({});
        FAIL() << "no error for a cut file";
    } catch (const TamblorError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Read beyond end of file"));
    }
    EXPECT_FALSE(session.playing());
    EXPECT_NO_THROW(session.tick({}));
    EXPECT_TRUE(session.tick({}).actions.empty());
}

TEST(DemoPlayback, EmptyRecordingStopsQuietly)
{
    // An empty stream gives no actions and no error on the first tick, and playback is off after
    // it.
    DemoSession session = playing({});
    EXPECT_TRUE(session.tick({}).actions.empty());
    EXPECT_FALSE(session.playing());
}

// The path is first missing, then a directory of that name is created there. Both attempts throw
// and leave the session not playing.
TEST(DemoPlayback, MissingOrUnreadableFileFailsToOpenWithOneMessage)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("demo"));
    DemoSession session;
    try {
        session.openPlayback(missing);
        FAIL() << "opened a missing file";
    } catch (const TamblorError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Cannot open file %1").arg(missing));
    }
    EXPECT_FALSE(session.playing());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("demo")));
    EXPECT_THROW(session.openPlayback(missing), TamblorError);
    EXPECT_FALSE(session.playing());
}

// ---- recording ----

struct Recording : ::testing::Test {
    // The fixture's input persists across ticks. Each tick is therefore compared with the texts
    // and pointer the recorder kept from earlier ticks.
    DemoRecorder recorder;
    RecorderInput input;

    // Edits are numbered from 1, so edit n lives at index n - 1. Only the listed edits are changed
    // before the tick.
    std::vector<DemoRecord> tickWithTexts(std::initializer_list<std::pair<int, const char *>> texts)
    {
        for (auto [number, text] : texts)
            input.edits[static_cast<std::size_t>(number - 1)].text = QString::fromUtf8(text);
        return recorder.tick(input);
    }
};

TEST_F(Recording, NothingWrittenWhileNothingMoves)
{
    // The recorder starts as if its last record were at (0, 0), so a default input writes nothing.
    // Later ticks at an unchanged position write nothing either.
    EXPECT_TRUE(recorder.tick(input).empty()); // pointer at (0, 0) as the last record
    input.pointer = QPoint(100, 200);
    const auto first = recorder.tick(input);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], DemoRecord::move(100, 200));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(recorder.tick(input).empty());
}

TEST_F(Recording, TypingRecordsTheLastCharacterAtThePointer)
{
    input.pointer = QPoint(7, 8);
    const auto records = tickWithTexts({{7, "A"}});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], *DemoRecord::typed(7, 8, QLatin1Char('A'), 7));
    // The record for the typed character already carries the pointer's position, so no separate
    // move follows.
    EXPECT_TRUE(recorder.tick(input).empty()); // the pointer is where the record put it
}

// Edits 2 and 8 change in the same tick. Only edit 8 is recorded, with its last character 'y', yet
// the stored copies of both are updated.
TEST_F(Recording, TwoEditsChangedInOneTickRecordTheHigherAndUpdateBothCopies)
{
    const auto records = tickWithTexts({{2, "ab"}, {8, "xy"}});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].editNumber, 8);
    EXPECT_EQ(records[0].character(), QLatin1Char('y'));
    // Edit 2's change is not recorded later either: its copy was updated.
    EXPECT_TRUE(recorder.tick(input).empty());
}

// Going from "abc" to "ab" records 'b', the character now last. Emptying the edit records nothing
// but still updates the copy, so the later "q" counts as a change.
TEST_F(Recording, DeletingTheLastCharacterRecordsTheOneNowLastAndEmptyingRecordsNothing)
{
    tickWithTexts({{1, "abc"}});
    const auto shortened = tickWithTexts({{1, "ab"}});
    ASSERT_EQ(shortened.size(), 1u);
    EXPECT_EQ(shortened[0].character(), QLatin1Char('b'));
    EXPECT_TRUE(tickWithTexts({{1, ""}}).empty());
    // Typing again after emptying is recorded: the copy followed the empty text.
    EXPECT_EQ(tickWithTexts({{1, "q"}}).size(), 1u);
}

TEST_F(Recording, TextsChangedByTheProgramAreFollowedButNotRecorded)
{
    // The second field is a flag. With it false the new text only replaces the copy. With it true,
    // the appended '!' is recorded.
    input.edits[0] = {QStringLiteral("row 4 text"), false};
    EXPECT_TRUE(recorder.tick(input).empty());
    input.edits[0] = {QStringLiteral("row 4 text!"), true};
    const auto records = recorder.tick(input);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].character(), QLatin1Char('!'));
}

// The control character with the pointer unmoved at (0, 0) gives no record at all. A character
// that cannot be recorded, with the pointer moved to (5, 5), gives a plain move instead.
TEST_F(Recording, UnrecordableCharacterFallsBackToAMoveOrNothing)
{
    EXPECT_TRUE(tickWithTexts({{3, "\x01"}}).empty());
    input.pointer = QPoint(5, 5);
    input.edits[2].text = QString(QChar(0x4E2D));
    const auto records = recorder.tick(input);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], DemoRecord::move(5, 5));
}

// In one tick the typed character comes first, at the current pointer (50, 60). The clicks follow,
// at the points where the presses happened.
TEST_F(Recording, ClicksAreRecordedWhereThePressHappenedAfterTheTypedCharacter)
{
    input.pointer = QPoint(50, 60);
    input.clicks = {QPoint(40, 41), QPoint(42, 43)};
    input.edits[0].text = QStringLiteral("k");
    const auto records = recorder.tick(input);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], *DemoRecord::typed(50, 60, QLatin1Char('k'), 1));
    EXPECT_EQ(records[1], DemoRecord::click(40, 41));
    EXPECT_EQ(records[2], DemoRecord::click(42, 43));
    // The pointer has moved on from the last click: the next tick moves it there.
    input.clicks.clear();
    // The last record left the pointer at the second click (42, 43). The next tick therefore moves
    // it back to (50, 60).
    const auto next = recorder.tick(input);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0], DemoRecord::move(50, 60));
}

// The file is pre-filled with stale bytes. The exact playback below shows that createRecording
// replaces them rather than appending. The repeated (10, 10) is not written.
TEST(DemoSessionRecording, WrittenFileReplaysWhatWasRecorded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale bytes that must go");
    old.close();

    DemoSession recorder;
    recorder.createRecording(path);
    DemoTickInput input;
    std::vector<DemoRecord> written;
    const QPoint points[] = {{10, 10}, {10, 10}, {12, 30}};
    for (QPoint p : points) {
        input.recorder.pointer = p;
        for (const DemoRecord &r : recorder.tick(input).written)
            written.push_back(r);
    }
    input.recorder.edits[6].text = QStringLiteral("A");
    input.recorder.clicks = {QPoint(12, 30)};
    for (const DemoRecord &r : recorder.tick(input).written)
        written.push_back(r);
    recorder.finishRecording();
    // Four records are written: move (10, 10), move (12, 30), 'A' typed into edit 7, and a click
    // at (12, 30).
    ASSERT_EQ(written.size(), 4u);

    DemoSession player;
    player.openPlayback(path);
    std::vector<DemoAction> actions;
    // Loops until playback switches itself off, which happens on the tick that replays the last
    // record.
    while (player.playing())
        for (const DemoAction &a : player.tick({}).actions)
            actions.push_back(a);
    // Each character and click record replays as a move to its position followed by its own
    // action. That is why (12, 30) appears three times.
    const std::vector<DemoAction> expected = {
        DemoAction::movePointer({10, 10}),     DemoAction::movePointer({12, 30}), DemoAction::movePointer({12, 30}),
        DemoAction::type(QLatin1Char('A'), 7), DemoAction::movePointer({12, 30}), DemoAction::click({12, 30}),
    };
    EXPECT_EQ(actions, expected);
}

// Escape is ignored while recording. The move to (1, 1) is written to the buffer in that same
// tick.
TEST(DemoSessionRecording, EscapeDoesNotEndARecording)
{
    DemoSession session;
    auto buffer = std::make_unique<QBuffer>();
    // A raw pointer is kept so the buffer's bytes can be read after ownership moves into the
    // session.
    QBuffer *raw = buffer.get();
    buffer->open(QIODevice::WriteOnly);
    session.startRecording(std::move(buffer), QStringLiteral("demo"));
    DemoTickInput input;
    input.escapeDown = true;
    input.recorder.pointer = QPoint(1, 1);
    const DemoTickResult r = session.tick(input);
    EXPECT_FALSE(r.stopTimer);
    EXPECT_TRUE(session.recording());
    EXPECT_EQ(raw->data(), encodeDemoRecord(DemoRecord::move(1, 1)));
}

// A read-only buffer makes the write fail. The tick throws, and recording ends. The next tick,
// with the pointer moved, neither writes nor throws.
TEST(DemoSessionRecording, WriteFailureReportsOnceAndEndsTheRecording)
{
    DemoSession session;
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadOnly); // writes fail
    session.startRecording(std::move(buffer), QStringLiteral("demo"));
    DemoTickInput input;
    input.recorder.pointer = QPoint(3, 3);
    EXPECT_THROW(session.tick(input), TamblorError);
    EXPECT_FALSE(session.recording());
    input.recorder.pointer = QPoint(4, 4);
    EXPECT_NO_THROW(session.tick(input));
}

// A file in a folder that does not exist cannot be created. The session then stays out of
// recording.
TEST(DemoSessionRecording, CreatingInAMissingFolderFails)
{
    DemoSession session;
    EXPECT_THROW(session.createRecording(QStringLiteral("/nonexistent-dir/demo")), TamblorError);
    EXPECT_FALSE(session.recording());
}

} // namespace
