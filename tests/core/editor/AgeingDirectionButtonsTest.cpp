// The 3 x 3 grid of smudge direction buttons and the direction each one sets.
#include "core/document/SealDocument.h"
#include "core/editor/AgeingDirectionButtons.h"
#include "core/session/FreshDocument.h"
#include "core/session/ImageEdits.h"

#include <gtest/gtest.h>

using namespace tamblor;

// Buttons 26 down to 18 run left to right and top to bottom over the 3 x 3 grid, with 22 in the
// middle giving no direction. Button 17 lies outside the grid and also gives (0, 0).
// setSmudgeDirection clamps each component to -1..1, so (5, -7) is stored as (1, -1).
TEST(SmudgeDirection, ButtonsFormTheGrid)
{
    const struct {
        int button, dx, dy;
    } grid[] = {{26, -1, -1}, {25, 0, -1}, {24, 1, -1}, {23, -1, 0}, {22, 0, 0},
                {21, 1, 0},   {20, -1, 1}, {19, 0, 1},  {18, 1, 1}};
    for (const auto &g : grid) {
        EXPECT_EQ(directionOfButton(g.button), (SmudgeDirection{g.dx, g.dy})) << g.button;
        EXPECT_EQ(buttonOfDirection({g.dx, g.dy}), g.button);
        SealDocument doc = freshDocument();
        setSmudgeDirection(doc, directionOfButton(g.button));
        EXPECT_EQ(doc.design.smudgeDx, g.dx);
        EXPECT_EQ(doc.design.smudgeDy, g.dy);
    }
    EXPECT_EQ(directionOfButton(17), (SmudgeDirection{0, 0}));
    SealDocument doc = freshDocument();
    setSmudgeDirection(doc, {5, -7});
    EXPECT_EQ(doc.design.smudgeDx, 1);
    EXPECT_EQ(doc.design.smudgeDy, -1);
}
