#pragma once
// The preview of the page "Создание и редактирование" as the document shows it:
// its working image, zoomed or not, at the preview's scroll position.

#include <QImage>

namespace tamblor {

struct SealDocument;

QImage renderPreview(const SealDocument &doc);

} // namespace tamblor
