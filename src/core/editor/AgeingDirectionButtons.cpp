#include "core/editor/AgeingDirectionButtons.h"

namespace tamblor {

SmudgeDirection directionOfButton(int buttonNumber)
{
    // Buttons 26, 25, 24 / 23, 22, 21 / 20, 19, 18 from top-left to bottom-right.
    if (buttonNumber < 18 || buttonNumber > 26)
        return {};
    const int cell = 26 - buttonNumber; // 0..8, row by row from the top-left
    return {cell % 3 - 1, cell / 3 - 1};
}

int buttonOfDirection(SmudgeDirection direction)
{
    const SmudgeDirection limited = limitedDirection(direction);
    const int cell = (limited.dy + 1) * 3 + (limited.dx + 1);
    return 26 - cell;
}

} // namespace tamblor
