/*
 * Opens the centre picture and rebuilds its ink preview, and loads the start-up or document
 * pictures one after another. Each TamblorError is caught, tagged with the picture's resolved path
 * and collected, so one failing picture does not stop the next.
 */
#include "core/editor/PictureControls.h"

#include "core/document/SealDocument.h"
#include "core/editor/FrameControls.h"
#include "core/frame/CentrePicture.h"
#include "core/frame/DefaultPictures.h"
#include "core/frame/PicturePath.h"
#include "core/progress/Progress.h"

namespace tamblor {

namespace {

// Only TamblorError is caught; any other exception passes on to the caller.
template <typename Load>
void collectFailure(PictureFailures &failures, const SealDocument &doc, const QString &name, Load load)
{
    try {
        load();
    } catch (TamblorError &e) {
        e.inFile(resolvePicture(name, doc.session.startDir));
        failures.append(e);
    }
}

} // namespace

void openCentrePicture(SealDocument &doc, const QString &name, const Progress &progress)
{
    // Reading comes before assignment, so a failed read keeps the old picture and name.
    if (namesPicture(name)) {
        const QString path = resolvePicture(name, doc.session.startDir);
        doc.pictures.centrePicture = readPicture(path, kCentrePictureLimits);
        doc.design.centrePicName = path;
    }
    // The preview is rebuilt even for an empty name; a throw from reading skips both the preview
    // and the clearing of the status.
    doc.editor.centrePictureInk =
        centrePreview(doc.pictures.centrePicture, brightnessThreshold(doc.design.settings.brightness), progress);
    progress.clear();
}

PictureFailures loadStartupPictures(SealDocument &doc, const Progress &progress)
{
    PictureFailures failures;
    collectFailure(failures, doc, kDefaultCentrePicture,
                   [&] { openCentrePicture(doc, kDefaultCentrePicture, progress); });
    collectFailure(failures, doc, kDefaultFramePicture, [&] { openFramePicture(doc, kDefaultFramePicture); });
    return failures;
}

PictureFailures reloadDocumentPictures(SealDocument &doc, const Progress &progress)
{
    PictureFailures failures;
    // Copies are taken because openCentrePicture and openFramePicture overwrite these names with
    // resolved paths during the calls.
    const QString centre = doc.design.centrePicName;
    const QString frame = doc.design.framePicName;
    if (doc.design.settings.centrePicture && namesPicture(centre))
        collectFailure(failures, doc, centre, [&] { openCentrePicture(doc, centre, progress); });
    if (namesPicture(frame))
        collectFailure(failures, doc, frame, [&] { openFramePicture(doc, frame); });
    return failures;
}

} // namespace tamblor
