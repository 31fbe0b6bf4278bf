#pragma once
// The full seal the benchmarks build: every row and every centre line filled,
// small type so that the rows fit, every fifth row underlined, every tenth inverse.
#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"

#include <QString>
#include <cstddef>

namespace tamblor::bench {

inline void fillEverything(SealDocument &doc)
{
    for (int i = 1; i <= kRowCount; ++i) {
        RingRow &row = doc.design.lines[static_cast<std::size_t>(i)];
        row.text = {QStringLiteral("ВЕРХНЯЯ СТРОКА НОМЕР %1 *").arg(i), QStringLiteral("НИЖНЯЯ СТРОКА %1").arg(i)};
        row.size = {8, 8};
        row.topIndent = 0;
        row.bottomIndent = 0;
        row.inverse = i % 10 == 0;
        row.underline = i % 5 == 0 ? 0.1 : 0.0;
    }
    for (int i = 1; i <= kCentreLineCount; ++i) {
        CentreLine &line = doc.design.centreLines[static_cast<std::size_t>(i)];
        line.text = QStringLiteral("Центральная строка %1").arg(i);
        line.size = 6;
    }
    doc.design.settings.centrePicture = false;
}

// The full seal, as the editor pages show it (what a window holding it shows).
inline void fillEverythingOnThePages(SealDocument &doc)
{
    fillEverything(doc);
    loadLinesPage(doc);
    loadParamsPage(doc);
    loadCentrePage(doc);
}

} // namespace tamblor::bench
