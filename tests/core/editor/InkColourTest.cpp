// The ink colour: composed from the three sliders, or taken exactly from the
// colour dialog until a slider moves.
#include "core/document/SealDocument.h"
#include "core/editor/InkColour.h"
#include "core/session/FreshDocument.h"

#include <gtest/gtest.h>

using namespace tamblor;

TEST(InkColour, SlidersComposeTheColour)
{
    // Each case lists the slider values and the ink they must give: red fills the low byte, green
    // the next and blue the third, so sliders 1, 2, 3 give 0x030201.
    const struct {
        int r, g, b;
        std::uint32_t ink;
    } cases[] = {{252, 0, 0, 252}, {0, 252, 0, 252u * 256}, {0, 0, 254, 254u * 65536}, {1, 2, 3, 0x030201}};
    for (const auto &c : cases) {
        SealDocument doc = freshDocument();
        doc.design.settings.trackRed = c.r;
        doc.design.settings.trackGreen = c.g;
        doc.design.settings.trackBlue = c.b;
        // True means the sliders were composed into the ink.
        EXPECT_TRUE(setInkFromTrackBars(doc));
        EXPECT_EQ(doc.design.inkColour, c.ink);
    }
}

// The dialog colour 0x0000FF puts 255 in the ink but only 252 on the red slider, so the ink stays
// exact only while no slider is recomposed.
TEST(InkColour, DialogColourIsExactUntilASliderMoves)
{
    SealDocument doc = freshDocument();
    bool sawSettingFlag = false;
    setInkFromDialog(doc, 0x0000FF, [&] {
        // The window moves its sliders here; their change handler must not recompose.
        sawSettingFlag = doc.editor.settingColour;
        EXPECT_EQ(doc.design.settings.trackRed, 252);
        // While the flag is set the sliders' change handler is refused, so the ink keeps 255
        // instead of falling back to the slider's 252.
        EXPECT_FALSE(setInkFromTrackBars(doc));
    });
    EXPECT_TRUE(sawSettingFlag);
    EXPECT_FALSE(doc.editor.settingColour);
    EXPECT_EQ(doc.design.inkColour, 255u);
    EXPECT_EQ(doc.design.settings.trackRed, 252);
    EXPECT_EQ(doc.design.settings.trackGreen, 0);
    EXPECT_EQ(doc.design.settings.trackBlue, 0);

    doc.design.settings.trackGreen = 17; // TrackBar3 moved afterwards
    EXPECT_TRUE(setInkFromTrackBars(doc));
    // Once a slider moves, the ink is rebuilt from all three sliders: red 252 from its slider plus
    // green 17 × 256.
    EXPECT_EQ(doc.design.inkColour, 252u + 256u * 17);
}

TEST(InkColour, DialogWhiteLimitsEverySlider)
{
    SealDocument doc = freshDocument();
    setInkFromDialog(doc, 0xFFFFFF);
    EXPECT_EQ(doc.design.inkColour, 0xFFFFFFu);
    EXPECT_EQ(doc.design.settings.trackRed, kTrackRedMax);
    EXPECT_EQ(doc.design.settings.trackGreen, kTrackGreenMax);
    EXPECT_EQ(doc.design.settings.trackBlue, kTrackBlueMax);
    // The dialog value splits the same way as the sliders compose: the low byte 0x30 goes to red
    // and the third byte 0x10 to blue.
    setInkFromDialog(doc, 0x00102030);
    EXPECT_EQ(doc.design.settings.trackRed, 0x30);
    EXPECT_EQ(doc.design.settings.trackGreen, 0x20);
    EXPECT_EQ(doc.design.settings.trackBlue, 0x10);
}
