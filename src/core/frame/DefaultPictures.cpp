#include "core/frame/DefaultPictures.h"

#include "core/document/SealDocument.h"
#include "core/frame/CentrePicture.h"
#include "core/editor/FrameControls.h"
#include "core/frame/PicturePath.h"
#include "core/util/Error.h"

#include <QDir>
#include <QFileInfo>

namespace tamblor {

namespace {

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

bool holdsSuppliedPictures(const QString &dir)
{
    const QDir d(dir);
    return QFileInfo::exists(d.filePath(kDefaultCentrePicture)) || QFileInfo::exists(d.filePath(kDefaultFramePicture));
}

} // namespace

QString suppliedDataDir(const QString &programDir)
{
    if (programDir.isEmpty())
        return {};
    for (const QString &dir : {programDir, QDir::cleanPath(programDir + QStringLiteral("/../share/tamblor"))})
        if (holdsSuppliedPictures(dir))
            return dir;
    return {};
}

QString chooseStartDir(const QString &currentDir, const QString &programDir)
{
    if (holdsSuppliedPictures(currentDir))
        return currentDir;
    const QString supplied = suppliedDataDir(programDir);
    return supplied.isEmpty() ? currentDir : supplied;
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
    const QString centre = doc.design.centrePicName;
    const QString frame = doc.design.framePicName;
    if (doc.design.settings.centrePicture && namesPicture(centre))
        collectFailure(failures, doc, centre, [&] { openCentrePicture(doc, centre, progress); });
    if (namesPicture(frame))
        collectFailure(failures, doc, frame, [&] { openFramePicture(doc, frame); });
    return failures;
}

} // namespace tamblor
