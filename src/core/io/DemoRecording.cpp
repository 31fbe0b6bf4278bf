/*
 * Builds, serialises and reads back demo records. The factories check their input and make
 * DemoRecord values. encodeDemoRecord lays a record out as 5 or 6 little-endian bytes. DemoReader
 * reads one record at a time, choosing the length from the event byte, and DemoWriter appends and
 * flushes each record as it is written. Character events pass through code page 1251 both ways, so
 * a typed character reads back as the same character.
 */
#include "core/io/DemoRecording.h"

#include "core/io/Cp1251.h"
#include "core/util/Error.h"

#include <QFileDevice>
#include <QtEndian>

namespace tamblor {

const std::array<QString, kWatchedEditCount> &watchedEditNames()
{
    // A function-local static: the array is built once, on the first call.
    static const std::array<QString, kWatchedEditCount> names = {
        QStringLiteral("Edit1"),  QStringLiteral("Edit2"),  QStringLiteral("Edit3"),
        QStringLiteral("Edit4"),  QStringLiteral("Edit5"),  QStringLiteral("Edit6"),
        QStringLiteral("Edit26"), QStringLiteral("Edit27"), QStringLiteral("Edit28"),
    };
    return names;
}

QString watchedEditName(int number)
{
    if (number < 1 || number > kWatchedEditCount)
        return {};
    // Number 1 maps to index 0, so number 7 gives "Edit26".
    return watchedEditNames()[static_cast<std::size_t>(number - 1)];
}

QChar DemoRecord::character() const
{
    if (!carriesCharacter())
        return {};
    // For character events the event byte is the character's 1251 code, decoded here as a one-byte
    // string.
    const char byte = static_cast<char>(event);
    return fromCp1251(&byte, 1).at(0);
}

DemoRecord DemoRecord::move(int x, int y)
{
    return DemoRecord{static_cast<qint16>(x), static_cast<qint16>(y), kDemoEventMove, 0};
}

DemoRecord DemoRecord::click(int x, int y)
{
    return DemoRecord{static_cast<qint16>(x), static_cast<qint16>(y), kDemoEventClick, 0};
}

std::optional<DemoRecord> DemoRecord::typed(int x, int y, QChar ch, int editNumber)
{
    QByteArray bytes;
    // Refused when the character has no 1251 byte.
    if (toCp1251(QString(ch), bytes) >= 0 || bytes.size() != 1)
        return std::nullopt;
    const auto code = static_cast<quint8>(bytes[0]);
    // Codes 0 and 1 are the move and click events. A character with either code would read back as
    // one of those.
    if (code < kDemoFirstCharacter)
        return std::nullopt;
    return DemoRecord{static_cast<qint16>(x), static_cast<qint16>(y), code, static_cast<quint8>(editNumber)};
}

QByteArray encodeDemoRecord(const DemoRecord &record)
{
    // Sized by record.size() and zero-filled. Byte 5 is set only for character events, so move and
    // click records stay 5 bytes.
    QByteArray out(record.size(), '\0');
    // X at offset 0 and Y at offset 2, little-endian whatever the host's byte order.
    qToLittleEndian(record.x, out.data());
    qToLittleEndian(record.y, out.data() + 2);
    out[4] = static_cast<char>(record.event);
    if (record.carriesCharacter())
        out[5] = static_cast<char>(record.editNumber);
    return out;
}

// Loops because a device may return fewer bytes than asked. A read of 0 ends the loop early. *got
// reports the partial count, so next() can tell a clean end from a cut record. offset_ grows by
// each chunk so that recordStart() stays a byte offset.
bool DemoReader::readExactly(char *out, int count, int *got)
{
    *got = 0;
    while (*got < count) {
        const qint64 n = device_->read(out + *got, count - *got);
        if (n < 0)
            throw TamblorError(QStringLiteral("Read error: %1").arg(device_->errorString()));
        if (n == 0)
            break;
        *got += static_cast<int>(n);
        offset_ += n;
    }
    return *got == count;
}

DemoReader::Status DemoReader::next(DemoRecord *record)
{
    if (finished_)
        return Status::End;
    char bytes[kDemoLongRecordSize];
    int got = 0;
    // Set before reading, so after a truncation it points at the start of the cut record.
    recordStart_ = offset_;
    bool whole = readExactly(bytes, kDemoShortRecordSize, &got);
    // The sixth byte is read only when the event byte marks a character.
    if (whole && static_cast<quint8>(bytes[4]) >= kDemoFirstCharacter) {
        int more = 0;
        whole = readExactly(bytes + kDemoShortRecordSize, 1, &more);
        got += more;
    }
    if (!whole) {
        // finished_ stays set, so later calls return End without touching the device. For example,
        // 8 bytes holding a move record and then 3 stray bytes give Record, then Truncated, then
        // End.
        finished_ = true;
        return got == 0 ? Status::End : Status::Truncated;
    }
    record->x = qFromLittleEndian<qint16>(bytes);
    record->y = qFromLittleEndian<qint16>(bytes + 2);
    record->event = static_cast<quint8>(bytes[4]);
    // editNumber is zeroed for moves and clicks, so a record read back compares equal to one built
    // by move() or click().
    record->editNumber = record->carriesCharacter() ? static_cast<quint8>(bytes[5]) : 0;
    return Status::Record;
}

void DemoWriter::write(const DemoRecord &record)
{
    const QByteArray bytes = encodeDemoRecord(record);
    if (device_->write(bytes) != bytes.size())
        throw TamblorError(QStringLiteral("Cannot write file %1").arg(name_));
    // Only file devices are flushed. This puts each record in the file as soon as it is written.
    if (auto *file = qobject_cast<QFileDevice *>(device_); file && !file->flush())
        throw TamblorError(QStringLiteral("Cannot write file %1").arg(name_));
}

} // namespace tamblor
