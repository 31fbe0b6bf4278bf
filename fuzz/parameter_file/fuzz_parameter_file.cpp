// libFuzzer target: the parameter file reader on arbitrary bytes. Any input must
// either open or be refused with TamblorError, leaving the document as it was.

#include "UnchangedDocument.h"
#include "core/document/SealDocument.h"
#include "core/io/ParameterFile.h"
#include "core/util/Error.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The document every input opens onto: a fresh one without a contour path,
    // so that putting it back after an input that opened takes a 4 kB file.
    static const tamblor::SealDocument fresh = [] {
        tamblor::SealDocument d;
        d.design.pathLast = -1;
        return d;
    }();
    static const QByteArray freshBytes = tamblor::encodeParameterFile(fresh);
    // One document for every run (a new one costs megabytes): a refused file must
    // leave it as it was, and an opened one is read back to the fresh document.
    static tamblor::SealDocument doc = fresh;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        tamblor::decodeParameterFile(doc, bytes);
    } catch (const tamblor::TamblorError &e) {
        if (!tamblor::fuzz::sameRecords(doc, fresh) || e.oneLine().contains(QLatin1Char('\n')))
            std::abort();
        return 0;
    }
    // An opened document can be saved again: the reader only ever produces code
    // page 1251 characters and counts the storage holds.
    tamblor::encodeParameterFile(doc);
    tamblor::decodeParameterFile(doc, freshBytes);
    return 0;
}
