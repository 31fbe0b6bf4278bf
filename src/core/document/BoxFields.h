#pragma once
// The parameter file's names of the boxes whose text the core reads as a
// number. A conversion error names the box as its field, so that an error met
// while a document is applied points at the box's bytes in the file it came
// from (io/InputOrigin.h).

#include <QLatin1String>

namespace tamblor::boxfield {

inline constexpr QLatin1String kRadiusX{"Edit7"};         // "Радиус X:"
inline constexpr QLatin1String kRadiusY{"Edit8"};         // "Радиус Y:"
inline constexpr QLatin1String kFrameThickness{"Edit9"};  // "Толщина рамки в мм:"
inline constexpr QLatin1String kPictureOffsetX{"Edit32"}; // centre picture "по X"
inline constexpr QLatin1String kPictureOffsetY{"Edit33"}; // centre picture "по Y"
inline constexpr QLatin1String kOutline{"Edit34"};        // "Толщина обвода:"

} // namespace tamblor::boxfield
