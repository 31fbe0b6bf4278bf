// libFuzzer target: the parameter file reader on arbitrary bytes. Any input is
// opened or refused with TamblorError in one line, leaving the document as it
// was; an opened document can be saved again.

#include "UnchangedDocument.h"
#include "core/document/SealDocument.h"
#include "core/files/ParameterFile.h"
#include "core/session/FreshDocument.h"
#include "core/util/Error.h"

#include <QByteArray>
#include <cstdint>

namespace {

using namespace tamblor;

// The document every input opens onto: a fresh one without a contour path, so
// that putting it back after an input that opened takes a 4 kB file.
const SealDocument &startingDocument()
{
    static const SealDocument fresh = [] {
        SealDocument d = tamblor::freshDocument();
        d.design.pathLast = -1;
        return d;
    }();
    return fresh;
}

void readInput(SealDocument &doc, const QByteArray &input)
{
    decodeParameterFile(doc, input);
}

// The reader only ever produces code page 1251 characters and counts the
// storage holds, so saving must not throw.
void saveAgain(const SealDocument &doc)
{
    encodeParameterFile(doc);
}

void putBackFresh(SealDocument &doc)
{
    static const QByteArray freshBytes = encodeParameterFile(startingDocument());
    decodeParameterFile(doc, freshBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // One document for every run (a new one costs megabytes).
    static SealDocument doc = startingDocument();
    try {
        readInput(doc, fuzz::inputBytes(data, size));
    } catch (const TamblorError &e) {
        fuzz::requireRefusedCleanly(doc, startingDocument(), e);
        return 0;
    }
    saveAgain(doc);
    putBackFresh(doc);
    return 0;
}
