#pragma once
// Loading the pictures a session starts with, or that an opened document names,
// without stopping at the first one that fails.

#include "core/util/Error.h"

#include <QList>
#include <QString>

namespace tamblor {

struct SealDocument;
class Progress;

inline const QString kDefaultCentrePicture = QStringLiteral("rusgerb.bmp");
inline const QString kDefaultFramePicture = QStringLiteral("r1.bmp");

// Where the supplied pictures (and the recording "demo", the examples) lie for a
// program in programDir: beside it (the build tree), else in ../share/tamblor
// relative to it (an installed program). Empty when neither holds them.
QString suppliedDataDir(const QString &programDir);

// The start directory of the program: the current directory, unless it lacks
// the supplied pictures and suppliedDataDir(programDir) has them (the program
// started from elsewhere, e.g. the source tree or "/", still finds its pictures).
QString chooseStartDir(const QString &currentDir, const QString &programDir);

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
