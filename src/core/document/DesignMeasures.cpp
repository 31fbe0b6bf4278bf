/*
 * Reads the design-wide measures from the settings. The letter gap comes from its stored tenths;
 * the other three come from box texts parsed by parseFloatText, which names the box in its errors.
 */
#include "core/document/DesignMeasures.h"

#include "core/document/BoxFields.h"
#include "core/document/SealDesign.h"
#include "core/util/Numbers.h"

namespace tamblor {

double letterGapMm(const SealDesign &design)
{
    // 15 tenths gives 1.5 mm.
    return design.settings.letterGapTenths / 10.0;
}
double outlineThicknessMm(const SealDesign &design)
{
    return parseFloatText(design.settings.outlineText, boxfield::kOutline);
}
double pictureOffsetXMm(const SealDesign &design)
{
    return parseFloatText(design.settings.pictureOffsetXText, boxfield::kPictureOffsetX);
}
double pictureOffsetYMm(const SealDesign &design)
{
    return parseFloatText(design.settings.pictureOffsetYText, boxfield::kPictureOffsetY);
}

} // namespace tamblor
