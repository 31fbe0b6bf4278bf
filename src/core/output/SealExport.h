#pragma once
// The seal leaving the program at its true size: PNG files with the seal's own
// physical resolution, paper made transparent for placing the seal on a document,
// and the same picture for the clipboard.

#include <QByteArray>
#include <QImage>
#include <QString>

class QMimeData;

namespace tamblor {

struct SealDocument;

// Pixels per metre of the working image: imageSize pixels across sealSizeMm
// millimetres (19,200 at 768 pixels and 40 mm).
int sealDotsPerMetre(const SealDocument &doc);

// The working image with paper (pure white) fully transparent and every other
// pixel opaque in its own colour, carrying the seal's physical resolution.
QImage transparentSealImage(const SealDocument &doc);

enum class Paper { White, Transparent };

// The working image as PNG bytes, white or transparent paper, with its resolution.
QByteArray encodeSealPng(const SealDocument &doc, Paper paper);

// Writes encodeSealPng to path through a temporary file renamed over the target.
// Throws TamblorError("Cannot create file %s"); an existing file is then left whole.
void writeSealPng(const SealDocument &doc, const QString &path, Paper paper);

// The clipboard's content for "Копировать": the transparent PNG under "image/png"
// and the same picture as a plain image for programs that take only that.
QMimeData *sealMimeData(const SealDocument &doc);

} // namespace tamblor
