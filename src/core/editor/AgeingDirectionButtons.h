#pragma once
// The nine direction buttons of the page "Создание и редактирование" and the
// ageing direction each stands for.

#include "core/effects/AgeingStrokes.h"

namespace tamblor {

// The direction of SpeedButton18..SpeedButton26 (3 x 3 grid, 22 is the centre).
// Any other number gives (0, 0).
SmudgeDirection directionOfButton(int buttonNumber);
// The button (18..26) that stands for a direction; components are limited to -1..1.
int buttonOfDirection(SmudgeDirection direction);

} // namespace tamblor
