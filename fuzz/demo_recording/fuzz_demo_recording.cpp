// libFuzzer target: the demonstration recording reader and player on arbitrary
// bytes. Every whole record is replayed, encodes back to the bytes it came
// from, and a recording cut inside a record stops playback with one error.

#include "core/demo/DemoPlayer.h"
#include "core/io/DemoRecording.h"
#include "core/util/Error.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // The reader: records encode back to their bytes, in order.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    tamblor::DemoReader reader(&buffer);
    QByteArray whole;
    tamblor::DemoRecord record;
    tamblor::DemoReader::Status status;
    while ((status = reader.next(&record)) == tamblor::DemoReader::Status::Record) {
        if (reader.recordStart() != whole.size())
            std::abort();
        whole += tamblor::encodeDemoRecord(record);
    }
    if (!bytes.startsWith(whole) || (status == tamblor::DemoReader::Status::End) != (whole.size() == bytes.size()))
        std::abort();

    // The player: one tick a record, then it stops for good.
    auto device = std::make_unique<QBuffer>();
    device->setData(bytes);
    device->open(QIODevice::ReadOnly);
    tamblor::DemoPlayer player(std::move(device));
    for (qsizetype tick = 0; player.playing(); ++tick) {
        if (tick > bytes.size())
            std::abort(); // every tick takes at least one byte
        try {
            for (const tamblor::DemoAction &action : player.tick())
                if (action.kind == tamblor::DemoAction::Kind::Type &&
                    (action.editNumber < 1 || action.editNumber > tamblor::kWatchedEditCount))
                    std::abort();
        } catch (const tamblor::TamblorError &e) {
            if (player.playing() || e.oneLine().contains(QLatin1Char('\n')))
                std::abort();
        }
    }
    return 0;
}
