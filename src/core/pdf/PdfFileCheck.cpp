/*
 * Checks that a file named as a PDF can be opened and starts like one, and builds the TamblorError
 * messages for files that cannot be written or read as PDF.
 */
#include "core/pdf/PdfFileCheck.h"

#include "core/util/Error.h"

#include <QFile>
#include <QFileInfo>

namespace tamblor {

namespace {
constexpr qint64 kHeaderWindow = 1024; // readers accept "%PDF-" within the first kilobyte
}

void checkPdfHeader(const QString &path)
{
    QFile file(path);
    // isFile is tested first, so a folder or a missing path reports "Cannot open" rather than "Not
    // a PDF".
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    if (!file.read(kHeaderWindow).contains("%PDF-"))
        throw TamblorError(QStringLiteral("Not a PDF file: %1").arg(path));
}

TamblorError cannotCreateFile(const QString &path)
{
    return TamblorError(QStringLiteral("Cannot create file %1").arg(path));
}

TamblorError pdfDamaged(const QString &path, const QString &reason)
{
    if (reason.isEmpty())
        return TamblorError(QStringLiteral("The PDF file is damaged: %1").arg(path));
    return TamblorError(QStringLiteral("The PDF file is damaged: %1 (%2)").arg(path, shortText(reason, 160)));
}

} // namespace tamblor
