#pragma once
// The production sheet drawn through cairo, the one drawing of the PDF, EPS,
// TIFF and preview outputs.

#include "core/production/ProductionSheet.h"

#include <QImage>

// cairo's drawing context, as cairo.h declares it (only the drawing includes cairo).
typedef struct _cairo cairo_t; // NOLINT(modernize-use-using)

namespace tamblor {

// How ink is cut away: by clipping it (vector files: the ink itself has the
// holes) or by painting paper over it afterwards (bitmaps: the same pixels).
enum class CutMethod { Clip, PaintOver };

// Fills path (a sheet path, by its own fill rule) on cr with the current source.
void fillSheetPath(cairo_t *cr, const QPainterPath &path);

// Draws sheet on cr, whose user space is the sheet's millimetres.
void drawSheet(cairo_t *cr, const ProductionSheet &sheet, CutMethod method, bool antialias);

// The sheet as a picture, pixelsPerMm pixels a millimetre: paper white, ink in
// its colour (RGB32), antialiased.
QImage sheetPicture(const ProductionSheet &sheet, double pixelsPerMm);

} // namespace tamblor
