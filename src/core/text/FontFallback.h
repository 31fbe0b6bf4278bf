#pragma once
// Characters a row's face cannot draw are drawn from another face, chosen by our
// own ordered list: the row's face itself, then the faces the install script
// installs (installedFallbackFamilies, in that order), then the face fontconfig
// matches for the character. A character no installed face draws has no face.

#include "core/text/Fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <thread>

namespace tamblor {

// The faces the install script installs, in the order they are tried after the
// row's face; only those present on this system.
const QStringList &installedFallbackFamilies();

// Whether the font's own face (its installed family in its style, no other face
// merged in) draws the character. The face asked is the one the font is drawn
// with, so asking loads no face that drawing would not.
bool fontDraws(const QFont &font, char32_t character);

// The family that draws the character for text set in font (of an installed,
// resolved family): the font's family when it draws it, else the first of
// installedFallbackFamilies() that does, else fontconfig's match for it. Empty
// when no installed face draws it. Answers are remembered.
QString familyForCharacter(const QFont &font, char32_t character);

// Whether some installed face draws the character (what the text boxes accept).
bool someFaceDraws(char32_t character);

// Reads fontconfig's configuration (some sixty files, a few milliseconds) on a
// thread of its own, so that a program that renders once does the rest of its
// start-up meanwhile; Qt's font database then finds it read. fontconfig loads its
// configuration once whichever thread asks first. Waits for the thread when destroyed.
class FontconfigPreload {
public:
    FontconfigPreload();
    ~FontconfigPreload();
    FontconfigPreload(const FontconfigPreload &) = delete;
    FontconfigPreload &operator=(const FontconfigPreload &) = delete;

private:
    std::thread thread_;
};

} // namespace tamblor
