#pragma once
// What one build of the seal works out besides its pixels, handed from stage to
// stage and returned with the image.

#include <QStringList>

namespace tamblor {

struct BuildFigures {
    // Depth from the contour reached so far by the frame and the rings (pixels).
    int ringInset = 0;
    // Characters of ring text to lay (at least 1) and laid so far.
    int textCharTotal = 0;
    int textCharDone = 0;
    // Status texts of rows whose split layout could not lay everything.
    QStringList notices;
    // The frame walked the vertex list, reading across its closing corner.
    bool vertexListWalked = false;
};

} // namespace tamblor
