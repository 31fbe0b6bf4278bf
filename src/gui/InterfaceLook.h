#pragma once
// One look of the main window on every machine: the Fusion style and one
// interface font, read from its file at a fixed pixel size, so that neither the
// desktop's style and font settings nor fontconfig's preferences move a control.
// Recorded demonstrations replay by screen position, so this matters.

#include <QFont>
#include <QString>

namespace tamblor {

inline constexpr int kInterfacePixelSize = 12;

// The files the interface font is read from (regular first), as the
// fonts-liberation2 package installs them.
QStringList interfaceFontFiles();

// The interface font: the family read from interfaceFontFiles() at
// kInterfacePixelSize pixels, unhinted so that fontconfig's hinting settings
// cannot change a text's width. An empty family when the files are missing.
QFont interfaceFont();

// Gives the application the Fusion style, its palette and the interface font,
// and treats every screen as 96 dpi for the style's measures. Safe to call more
// than once. Returns false (after a warning) when the font files are missing:
// the window then uses the platform's font and its layout may differ.
bool useInterfaceLook();

} // namespace tamblor
