// libFuzzer target: the parameter file reader on arbitrary bytes. Any input must
// either open or be refused with TamblorError, leaving the document as it was.

#include "document/SealDocument.h"
#include "io/ParameterFile.h"
#include "util/Error.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

bool sameRecords(const tamblor::SealDocument &a, const tamblor::SealDocument &b)
{
    for (int k = 1; k <= tamblor::kRowCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (a.lines[i].text != b.lines[i].text || a.lines[i].size != b.lines[i].size ||
            a.centreLines[i].text != b.centreLines[i].text)
            return false;
    }
    return a.settings.outlineText == b.settings.outlineText && a.pathLast == b.pathLast &&
           a.framePicName == b.framePicName;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The document every input opens onto: a fresh one without a contour path,
    // so that putting it back after an input that opened takes a 4 kB file.
    static const tamblor::SealDocument fresh = [] {
        tamblor::SealDocument d;
        d.pathLast = -1;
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
        if (!sameRecords(doc, fresh) || e.oneLine().contains(QLatin1Char('\n')))
            std::abort();
        return 0;
    }
    // An opened document can be saved again: the reader only ever produces code
    // page 1251 characters and counts the storage holds.
    tamblor::encodeParameterFile(doc);
    tamblor::decodeParameterFile(doc, freshBytes);
    return 0;
}
