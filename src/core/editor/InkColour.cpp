/*
 * Sets the ink colour either from the three slider settings or from a dialog colour.
 * setInkFromDialog raises settingColour while the sliders are moved, so setInkFromTrackBars
 * ignores those slider events and the exact dialog colour stays.
 */
#include "core/editor/InkColour.h"

#include "core/document/SealDocument.h"
#include "core/raster/Colour.h"

#include <algorithm>

namespace tamblor {

bool setInkFromTrackBars(SealDocument &doc)
{
    if (doc.editor.settingColour)
        return false;
    const Settings &s = doc.design.settings;
    doc.design.inkColour = inkFromTrackBars(s.trackRed, s.trackGreen, s.trackBlue);
    return true;
}

void setInkFromDialog(SealDocument &doc, std::uint32_t colour, const std::function<void()> &moveSliders)
{
    doc.design.inkColour = colour & 0x00FFFFFFu;
    doc.editor.settingColour = true;
    Settings &s = doc.design.settings;
    // Each slider setting is capped at its range: 0x00FFFFFF gives blue 254, green 252 and red
    // 252, while inkColour keeps the exact colour.
    s.trackBlue = std::min<int>(static_cast<int>(doc.design.inkColour / 65536), kTrackBlueMax);
    s.trackGreen = std::min<int>(static_cast<int>(doc.design.inkColour / 256 % 256), kTrackGreenMax);
    s.trackRed = std::min<int>(static_cast<int>(doc.design.inkColour % 256), kTrackRedMax);
    if (moveSliders)
        moveSliders();
    doc.editor.settingColour = false;
}

} // namespace tamblor
