#pragma once
// Files for the stamp maker: PDF, SVG and EPS of outlines only (no font, no
// text, no image), and a 1-bit TIFF drawn from the same outlines.

#include "core/production/ProductionSheet.h"

#include <QString>

class QIODevice;

namespace tamblor {

// The format a file name asks for by its suffix (.pdf, .svg, .eps, .tif or
// .tiff); throws TamblorError for any other.
ProductionFormat productionFormatOf(const QString &path);

// Throws TamblorError when dpi is outside kMinProductionDpi..kMaxProductionDpi.
void checkProductionDpi(int dpi);

// Writes sheet into out in settings.format (the TIFF at settings.dpi); name is
// the file's name for messages. Throws TamblorError ("Cannot create file %s")
// when it cannot be written.
void writeProductionFile(const ProductionSheet &sheet, const ProductionSettings &settings, QIODevice &out,
                         const QString &name);
// The same into the file path, replaced only when the whole file is written.
void writeProductionFile(const ProductionSheet &sheet, const ProductionSettings &settings, const QString &path);

// The SVG text of sheet: width and height in mm, the viewBox in mm, the seal in
// the group "seal", the cut contour in the group "cut-contour".
QByteArray sheetSvg(const ProductionSheet &sheet);

} // namespace tamblor
