#pragma once
// The supplied pictures, and where a program finds them.

#include <QString>

namespace tamblor {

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

} // namespace tamblor
