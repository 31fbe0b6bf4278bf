#pragma once
// The "Create" pipeline: renders the whole seal document into the working image.

namespace tamblor {

struct SealDocument;
class Progress;

// The working image back to 768 x 768 at 24 bits, scroll maximum 617.
void restoreWorkImage(SealDocument &doc);

// Runs the stages in their fixed order: contour from the radius box on the first
// build, whitening, frame, ring text (with outline ring and centre picture),
// centre lines. Leaves the status empty, or holding doc.statusNotice when a
// stage could not lay everything. Throws TamblorError when a stage fails;
// what was drawn so far stays.
void createSeal(SealDocument &doc, const Progress &progress);

} // namespace tamblor
