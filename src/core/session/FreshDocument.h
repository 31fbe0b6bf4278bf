#pragma once
// The document of a fresh start, as the window and the renderer begin with.

#include "core/document/SealDocument.h"

namespace tamblor {

// Every default of SealDocument, with the default contour: a circle of 63 model
// units (the radius boxes' 19,1 mm on a 40 mm seal), drawn on the model view,
// and the three editor pages showing rows 1..3 and centre lines 1..3.
SealDocument freshDocument();

} // namespace tamblor
