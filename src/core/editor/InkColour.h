#pragma once
// Ink colour from the sliders or the colour dialog.

#include <cstdint>
#include <functional>

namespace tamblor {

struct SealDocument;

// Slider ranges: with the sliders alone the ink is never pure white.
constexpr int kTrackRedMax = 252;   // red slider
constexpr int kTrackGreenMax = 252; // green slider
constexpr int kTrackBlueMax = 254;  // blue slider

// One of the three sliders moved: unless settingColour, inkColour :=
// trackRed + trackGreen * 256 + trackBlue * 65536 from doc.design.settings. Returns true
// when the colour was set; the caller then applies it to the swatch and the
// print marker (drawing reads doc.design.inkColour directly).
bool setInkFromTrackBars(SealDocument &doc);

// The colour dialog's result (0x00BBGGRR): inkColour := the colour exactly; the
// three slider settings := its blue, green and red, each limited to its slider's
// range. moveSliders runs while settingColour is true, after the settings are
// stored: the window moves its sliders to them there, and their change events
// leave the exact colour alone. The caller then applies the colour.
void setInkFromDialog(SealDocument &doc, std::uint32_t colour, const std::function<void()> &moveSliders = {});

} // namespace tamblor
