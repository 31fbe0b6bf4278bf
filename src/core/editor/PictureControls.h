#pragma once
// The pictures of the pages: opening the centre picture with its small view,
// and loading the pictures a session starts with, or that an opened document
// names, without stopping at the first one that fails. (The frame picture's own
// control is in editor/FrameControls.h.)

#include "core/util/Error.h"

#include <QList>
#include <QString>

namespace tamblor {

struct SealDocument;
class Progress;

// Reads the centre picture name (resolved in startDir, see locatePicture)
// into doc.pictures.centrePicture, sets centrePicName, and rebuilds the preview into
// doc.editor.centrePictureInk; the status is cleared at the end. An empty name only
// rebuilds the preview. Throws TamblorError when the picture cannot be read;
// the document then keeps its previous picture, preview and name.
void openCentrePicture(SealDocument &doc, const QString &name, const Progress &progress);

// The error of each picture that could not be read, naming the picture's path
// as its file.
using PictureFailures = QList<TamblorError>;

// Start-up: the centre picture "rusgerb.bmp", then the frame picture "r1.bmp",
// both from startDir. Returns the failures (none when both loaded); a failing
// one leaves its picture empty.
PictureFailures loadStartupPictures(SealDocument &doc, const Progress &progress);

// After a document was opened: loads centrePicName (only when "Картинка в
// центре" is ticked) and framePicName, each when it names a picture. Returns
// the failures.
PictureFailures reloadDocumentPictures(SealDocument &doc, const Progress &progress);

} // namespace tamblor
