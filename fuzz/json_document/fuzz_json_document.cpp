// libFuzzer target: the JSON document reader on arbitrary text. Any input is
// applied or refused with TamblorError in one line, leaving the document as it
// was; an applied document can be dumped and read back.

#include "UnchangedDocument.h"
#include "core/document/SealDocument.h"
#include "core/io/JsonDocument.h"
#include "core/util/Error.h"

#include <QJsonObject>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const tamblor::SealDocument fresh;
    // Documents kept between runs (a new one costs megabytes); an applied input
    // is undone by copying the fresh document back.
    static tamblor::SealDocument doc;
    static tamblor::SealDocument reread;
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        tamblor::applyJson(doc, tamblor::parseJsonText(text));
    } catch (const tamblor::TamblorError &e) {
        if (e.oneLine().contains(QLatin1Char('\n')) || !tamblor::fuzz::sameRecords(doc, fresh))
            std::abort();
        return 0;
    }
    // What was read lies within the ranges, so the dump reads back.
    tamblor::applyJson(reread, tamblor::documentToJson(doc)); // must not throw
    doc = fresh;
    return 0;
}
