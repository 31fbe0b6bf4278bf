// libFuzzer target: the JSON document reader on arbitrary text. Any input is
// applied or refused with TamblorError in one line, leaving the document as it
// was; an applied document can be dumped and read back.

#include "UnchangedDocument.h"
#include "core/document/SealDocument.h"
#include "core/files/JsonDocument.h"
#include "core/session/FreshDocument.h"
#include "core/util/Error.h"

#include <QByteArray>
#include <QJsonObject>
#include <cstdint>

namespace {

using namespace tamblor;

// The document every input is applied to: a new one.
const SealDocument &startingDocument()
{
    static const SealDocument fresh = tamblor::freshDocument();
    return fresh;
}

void readInput(SealDocument &doc, const QByteArray &input)
{
    applyJson(doc, parseJsonText(input));
}

// What was read lies within the ranges, so the dump reads back without throwing.
void saveAgain(const SealDocument &doc)
{
    static SealDocument reread = startingDocument();
    applyJson(reread, documentToJson(doc));
}

void putBackFresh(SealDocument &doc)
{
    doc = startingDocument();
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
