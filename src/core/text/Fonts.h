#pragma once
// Fonts of the seal: face names as the user gives them (often Windows names),
// resolved to installed faces, sized at a fixed 96 logical dots per inch so the
// result never depends on the screen, and always drawn without antialiasing.

#include <QFont>
#include <QString>

namespace tamblor {

struct FontStyle {
    bool bold = false;
    bool italic = false;
};

// Logical resolution used to turn points into pixels.
constexpr int kLogicalDpi = 96;

// Pixel height of the em square for a size in points at kLogicalDpi, rounded
// like the Windows MulDiv (halves away from zero); at least 1 pixel.
int pointsToPixels(int points);

// The installed family that stands for a face name:
//   - a few Windows faces map to metric-compatible free faces ("Arial" ->
//     "Liberation Sans", "Times New Roman" -> "Liberation Serif", "MS Sans Serif"
//     -> "Liberation Sans", "Courier New" -> "Liberation Mono");
//   - an installed family of that name (any letter case) is itself;
//   - anything else falls back to defaultFamily().
QString resolveFamily(const QString &name);

// The face used for names that are not installed: "Liberation Sans" (the face
// that stands for "Arial", the default font of every row) when installed,
// otherwise the platform's general font.
QString defaultFamily();

// A font for drawing seal text: resolved family, pixel size from points, style,
// no antialiasing, full hinting and no kerning (one-character measurements add
// up the way the layout expects).
QFont sealFont(const QString &name, int points, FontStyle style);

// The installed family that draws star glyph number index (0..16) of the star
// table (its text is starText, document/SealDesign.h). Symbol-font entries ("Symbol", "Wingdings", "Webdings")
// are drawn from "Symbola"; text-font entries from their resolved face. When the
// chosen face lacks the character, the first of "Symbola", "DejaVu Sans" that
// has it is taken. The faces are asked at the size and style the star is about
// to be drawn in (drawing then loads no other face); the answer is the same at
// any, and is kept from the first call.
QString starFamily(int index, int points = 10, FontStyle style = {});

} // namespace tamblor
