#pragma once
// The demonstration recording "demo": a flat little-endian sequence of records,
// one per timer tick. A record is X (int16), Y (int16) and an event byte; events
// 2..255 are a character (code page 1251) and carry one more byte, the number of
// the watched edit that receives it.
//
//   event 0: the pointer only moves to (X, Y)
//   event 1: a left click at (X, Y)
//   event 2..255: that character typed into watched edit 1..9

#include <QChar>
#include <QIODevice>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace tamblor {

constexpr int kDemoTickMs = 110;
constexpr int kWatchedEditCount = 9;
constexpr quint8 kDemoEventMove = 0;
constexpr quint8 kDemoEventClick = 1;
constexpr quint8 kDemoFirstCharacter = 2;
constexpr int kDemoShortRecordSize = 5;
constexpr int kDemoLongRecordSize = 6;
inline const QString kDemoFileName = QStringLiteral("demo");

// Object names of the watched edits, index 0 = edit number 1.
const std::array<QString, kWatchedEditCount> &watchedEditNames();
// The object name of watched edit number 1..9, or an empty string outside that range.
QString watchedEditName(int number);

struct DemoRecord {
    qint16 x = 0;
    qint16 y = 0;
    quint8 event = kDemoEventMove;
    quint8 editNumber = 0; // only for character events

    bool isMove() const { return event == kDemoEventMove; }
    bool isClick() const { return event == kDemoEventClick; }
    bool carriesCharacter() const { return event >= kDemoFirstCharacter; }
    int size() const { return carriesCharacter() ? kDemoLongRecordSize : kDemoShortRecordSize; }
    QChar character() const;

    static DemoRecord move(int x, int y);
    static DemoRecord click(int x, int y);
    // Nothing when ch has no 1251 code or its code is 0 or 1 (which would read
    // back as a move or a click).
    static std::optional<DemoRecord> typed(int x, int y, QChar ch, int editNumber);

    friend bool operator==(const DemoRecord &, const DemoRecord &) = default;
};

QByteArray encodeDemoRecord(const DemoRecord &record);

// Reads records one at a time from an open device (the file stays open during
// playback). A device that ends inside a record yields Truncated once and then
// End: the partial record is never replayed.
class DemoReader {
public:
    enum class Status { Record, End, Truncated };

    explicit DemoReader(QIODevice *device) : device_(device) {}
    // Reads the next record into *record. Throws TamblorError when the device
    // reports a read error.
    Status next(DemoRecord *record);
    bool atEnd() const { return finished_ || device_->atEnd(); }
    // Byte offset of the record next() read last (or found cut short).
    qint64 recordStart() const { return recordStart_; }

private:
    bool readExactly(char *out, int count, int *got);

    QIODevice *device_;
    bool finished_ = false;
    qint64 offset_ = 0; // bytes read so far
    qint64 recordStart_ = 0;
};

// Appends records to an open device; throws TamblorError when a write fails.
class DemoWriter {
public:
    DemoWriter(QIODevice *device, QString name) : device_(device), name_(std::move(name)) {}
    void write(const DemoRecord &record);

private:
    QIODevice *device_;
    QString name_;
};

} // namespace tamblor
