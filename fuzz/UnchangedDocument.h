#pragma once
// What the fuzz targets of the two document readers share: the input as bytes,
// and the check that a refused input was refused cleanly: in one line, leaving
// the document as it was. Comparing the rows' texts and sizes, the centre texts
// and a few settings catches a reader that writes before it has read the whole
// input, without copying or comparing whole documents.

#include "core/document/SealDocument.h"
#include "core/util/Error.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace tamblor::fuzz {

inline QByteArray inputBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

inline bool sameRecords(const SealDocument &a, const SealDocument &b)
{
    for (int k = 1; k <= kRowCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (a.design.lines[i].text != b.design.lines[i].text || a.design.lines[i].size != b.design.lines[i].size ||
            a.design.centreLines[i].text != b.design.centreLines[i].text)
            return false;
    }
    return a.design.settings.outlineText == b.design.settings.outlineText &&
           a.design.sealSizeMm == b.design.sealSizeMm && a.design.pathLast == b.design.pathLast &&
           a.design.framePicName == b.design.framePicName;
}

// Aborts (a finding) unless the error is one line and doc is still fresh.
inline void requireRefusedCleanly(const SealDocument &doc, const SealDocument &fresh, const TamblorError &error)
{
    if (error.oneLine().contains(QLatin1Char('\n')) || !sameRecords(doc, fresh))
        std::abort();
}

} // namespace tamblor::fuzz
