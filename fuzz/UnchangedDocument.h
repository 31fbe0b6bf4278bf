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
        if (a.design.lines[i].text != b.design.lines[i].text || a.design.lines[i].size != b.design.lines[i].size ||
            a.design.centreLines[i].text != b.design.centreLines[i].text)
            return false;
    }
    return a.design.settings.outlineText == b.design.settings.outlineText && a.design.sealSizeMm == b.design.sealSizeMm &&
           a.design.pathLast == b.design.pathLast && a.design.framePicName == b.design.framePicName;
}

} // namespace tamblor::fuzz
