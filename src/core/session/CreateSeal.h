#pragma once
// "Create" in the session: the pure render of the design (RenderSeal.h) put
// into the working image, and what a build leaves in the document.

#include "core/editor/EditorPages.h"
#include "core/render/RenderSeal.h"

namespace tamblor {

struct BuildFigures;
struct SealDesign;
struct SealDocument;
class Progress;

// The working image back to 768 x 768 at 24 bits, scroll maximum 617.
void restoreWorkImage(SealDocument &doc);

// Stores what a build worked out in the design, as the parameter file keeps it:
// the ring depth, the character counts and, when the frame walked the vertex
// list, the wrap-around copies vertex 0 and vertex count + 1.
void recordBuild(SealDesign &design, const BuildFigures &figures);

// On the first build, the contour is first made from the radius box. Then the
// design is rendered onto the working image; the build's figures (ring depth,
// character counts, the vertex list's wrap-around copies) are stored in the
// design as the parameter file keeps them. Leaves the status empty, or holding
// doc.statusNotice when a stage could not lay everything. Throws TamblorError
// when a stage fails; what was drawn so far stays.
void createSeal(SealDocument &doc, const Progress &progress);

// What "Create" would draw, built from a copy of the document and changing
// nothing else: the copy first gets what pressing "Create" from shownPage
// would do to the document (the rows shown on the editor pages written back
// to their records, as changing to the page of "Create" does; the contour of
// a first build made from the radius box; the sheet of restoreWorkImage),
// then the design is rendered with no progress shown. The caller takes the
// copy where the document is edited; this runs on any thread. A write-back or
// contour that fails comes back as the failure with no image.
SealRender renderOnCopy(SealDocument copy, EditorPage shownPage);

} // namespace tamblor
