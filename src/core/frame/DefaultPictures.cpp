#include "frame/DefaultPictures.h"

#include "document/SealDocument.h"
#include "frame/CentrePicture.h"
#include "frame/FrameControls.h"
#include "util/Error.h"

#include <QDir>
#include <QFileInfo>

namespace tamblor {

namespace {

template <typename Load>
void collectFailure(QStringList &messages, Load load)
{
    try {
        load();
    } catch (const TamblorError &e) {
        messages << e.message();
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

QStringList loadStartupPictures(SealDocument &doc, const Progress &progress)
{
    QStringList messages;
    collectFailure(messages, [&] { loadbmp(doc, kDefaultCentrePicture, progress); });
    collectFailure(messages, [&] { loadbmp2(doc, kDefaultFramePicture); });
    return messages;
}

QStringList reloadDocumentPictures(SealDocument &doc, const Progress &progress)
{
    QStringList messages;
    if (doc.settings.centrePicture && !doc.centrePicName.isEmpty())
        collectFailure(messages, [&] { loadbmp(doc, doc.centrePicName, progress); });
    if (!doc.framePicName.isEmpty())
        collectFailure(messages, [&] { loadbmp2(doc, doc.framePicName); });
    return messages;
}

} // namespace tamblor
