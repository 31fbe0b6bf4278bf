/*
 * Sets a fresh document's defaults: the start folder, a white working image and model view, the
 * design's sizes copied from their page controls, and the radius, letter-gap and outline boxes
 * written from their stored values.
 */
#include "core/document/SealDocument.h"

#include "core/util/Numbers.h"

#include <QDir>

namespace tamblor {

SealDocument::SealDocument()
{
    session.startDir = QDir::currentPath();
    image.workImage = QImage(kDefaultImageSize, kDefaultImageSize, QImage::Format_RGB32);
    image.workImage.fill(Qt::white);
    editor.modelView = QImage(133, 133, QImage::Format_RGB32);
    editor.modelView.fill(Qt::white);

    Settings &settings = design.settings;
    // imageSize has to be set before modelScale below, because the scale is derived from it.
    design.imageSize = settings.imageSizeControl;
    design.sealSizeMm = settings.sealSizeMmControl;
    design.modelScale = design.imageSize / 132.0;

    design.lines[1].topIndent = 0.2;

    // Radius boxes: the radius 63 in mm to one decimal.
    const double r = static_cast<double>(roundHalfEven(design.sealSizeMm * 63.0 / 132.0 * 10.0));
    // With sealSizeMm 40, the value is 40 * 63 / 132 * 10 = 190.9..., which rounds half-even to
    // 191, so the boxes show 19.1.
    settings.radiusXText = formatFloat(r / 10.0);
    settings.radiusYText = settings.radiusXText;
    settings.letterGapText = formatFloat(settings.letterGapTenths / 10.0);
    settings.outlineText = formatFloat(settings.outlineTenths / 10.0);
}

} // namespace tamblor
