// libFuzzer target: the parameter file reader on arbitrary bytes. Any input must
// either open or be refused with TamblorError, leaving the document as it was.

#include "document/SealDocument.h"
#include "io/ParameterFile.h"
#include "util/Error.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const tamblor::SealDocument fresh;
    static const QByteArray freshBytes = tamblor::encodeParameterFile(fresh);

    tamblor::SealDocument doc = fresh;
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        tamblor::decodeParameterFile(doc, bytes);
    } catch (const tamblor::TamblorError &) {
        // A refused file must not have changed anything.
        if (tamblor::encodeParameterFile(doc) != freshBytes)
            std::abort();
        return 0;
    }
    // An opened document can always be saved again unless a text cannot be stored
    // (the reader only ever produces code page 1251 characters).
    tamblor::encodeParameterFile(doc);
    return 0;
}
