/*
 * Converts millimetres to working-image pixels and holds the fixed star table, which pairs a
 * character code in a named font with the same glyph in Unicode.
 */
#include "core/document/SealDesign.h"

#include "core/util/Numbers.h"

#include <algorithm>
#include <cmath>

namespace tamblor {

int SealDesign::mmToPx(double mm) const
{
    constexpr double kFar = 1 << 20;
    // With imageSize 768 and sealSizeMm 40, 2 mm gives 768 * 2 / 40 = 38.4 before roundi.
    const double px = double(imageSize) * mm / double(sealSizeMm);
    // Clamping to ±2^20 (1048576) before rounding keeps the value well inside int range, and NaN
    // or infinity gives 0.
    return std::isfinite(px) ? roundi(std::clamp(px, -kFar, kFar)) : 0;
}

QString starText(int index)
{
    // Indices outside 0..16 go to the nearest end, so -3 gives star 0 and 40 gives star 16;
    // characters past U+FFFF become a surrogate pair in the QString.
    const char32_t character = starTable().at(static_cast<std::size_t>(std::clamp(index, 0, 16))).unicode;
    return QString::fromUcs4(&character, 1);
}

const std::array<StarGlyph, 17> &starTable()
{
    // The function-local static is built once, on the first call, and every later call returns the
    // same array.
    static const std::array<StarGlyph, 17> table{{
        {"Symbol", 0x2A, U'\u2217'},
        {"Wingdings", 0xAB, U'\u2605'},
        {"Arial", 0x2A, U'*'},
        {"Times New Roman", 0x2A, U'*'},
        {"Arial", 0x95, U'\u2022'},
        {"Webdings", 0x6E, U'\u2B24'},
        {"wingdings", 0x4E, U'\U0001F571'},
        {"wingdings", 0x59, U'\u2721'},
        {"wingdings", 0xA9, U'\U0001F7C1'},
        {"wingdings", 0xAA, U'\U0001F7C5'},
        {"wingdings", 0xAC, U'\U0001F7CB'},
        {"wingdings", 0xAD, U'\U0001F7CF'},
        {"wingdings", 0xAE, U'\U0001F7D3'},
        {"wingdings", 0xB2, U'\u2BCE'},
        {"wingdings", 0xB5, U'\u272A'},
        {"wingdings", 0xB6, U'\u2730'},
        {"Webdings", 0x3D, U'\u23FA'},
    }};
    return table;
}

} // namespace tamblor
