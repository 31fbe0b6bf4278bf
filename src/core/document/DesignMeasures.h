#pragma once
// The design's settings that hold for all rows, as the drawing reads them from
// the boxes of the pages: the gap between letters from the tenths of "Отступ в
// строке" (cut to tenths of a mm); the outline thickness and the centre
// picture's offsets from the box texts, all digits kept. The box readers throw
// the conversion error for a text that is not a number, naming the box
// (document/BoxFields.h).

namespace tamblor {

struct SealDesign;

double letterGapMm(const SealDesign &design);
double outlineThicknessMm(const SealDesign &design);
double pictureOffsetXMm(const SealDesign &design);
double pictureOffsetYMm(const SealDesign &design);

} // namespace tamblor
