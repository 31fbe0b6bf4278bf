#pragma once
// A cheap check shared by the fuzz targets of the document readers: a refused
// input must leave the document as it was. Comparing the rows' texts and sizes,
// the centre texts and a few settings catches a reader that writes before it
// has read the whole input, without copying or comparing whole documents.

#include "core/document/SealDocument.h"

namespace tamblor::fuzz {

inline bool sameRecords(const SealDocument &a, const SealDocument &b)
{
    for (int k = 1; k <= kRowCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (a.lines[i].text != b.lines[i].text || a.lines[i].size != b.lines[i].size ||
            a.centreLines[i].text != b.centreLines[i].text)
            return false;
    }
    return a.settings.outlineText == b.settings.outlineText && a.sealSizeMm == b.sealSizeMm &&
           a.pathLast == b.pathLast && a.framePicName == b.framePicName;
}

} // namespace tamblor::fuzz
