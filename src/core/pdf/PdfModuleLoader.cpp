#include "core/pdf/PdfModuleLoader.h"

#include "core/util/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dlfcn.h>

namespace tamblor {

namespace {

using pdfmodule::Functions;

// The folder of the running program's own file, links resolved.
QString programDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

TamblorError cannotLoad(const QString &place, const QString &reason)
{
    return TamblorError(QStringLiteral("Cannot load PDF stamping (%1): %2").arg(place, reason));
}

// The loader's reason, without the file name it usually starts with.
QString loaderError(const QString &place)
{
    const char *error = dlerror();
    QString reason = error ? QString::fromLocal8Bit(error) : QStringLiteral("not a loadable library");
    const QString prefix = place + QStringLiteral(": ");
    if (reason.startsWith(prefix))
        reason.remove(0, prefix.size());
    return reason;
}

// What is wrong with a loaded library as the module; empty when nothing.
QString faultOf(const pdfmodule::EntryPoint entry, const Functions *functions)
{
    if (!entry)
        return QStringLiteral("no entry point %1").arg(QLatin1String(pdfmodule::kEntryPoint));
    if (!functions)
        return QStringLiteral("the entry point gave no functions");
    if (functions->abiVersion != pdfmodule::kAbiVersion)
        return QStringLiteral("module version %1, this program needs version %2")
            .arg(functions->abiVersion)
            .arg(pdfmodule::kAbiVersion);
    return {};
}

// Loads place for good (it stays loaded until the process ends) or throws.
const Functions &load(const QString &place)
{
    void *library = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw cannotLoad(place, loaderError(place));
    const auto entry = reinterpret_cast<pdfmodule::EntryPoint>(dlsym(library, pdfmodule::kEntryPoint));
    const Functions *functions = entry ? entry() : nullptr;
    const QString fault = faultOf(entry, functions);
    if (!fault.isEmpty()) {
        dlclose(library);
        throw cannotLoad(place, fault);
    }
    return *functions;
}

// The places looked at for a program in programDir, in order.
QStringList pdfModulePlaces(const QString &programDir)
{
    const QString file = QStringLiteral(TAMBLOR_PDF_MODULE_FILE);
    const QDir dir(programDir);
    return {dir.filePath(file),
            QDir::cleanPath(dir.filePath(QStringLiteral(TAMBLOR_PDF_MODULE_INSTALL_DIR "/") + file))};
}

// The module, or why it could not be had.
struct LoadedModule {
    const Functions *functions = nullptr;
    QString error;
};

LoadedModule loadFirstPlace()
{
    const QStringList places = pdfModulePlaces(programDir());
    for (const QString &place : places) {
        if (!QFileInfo::exists(place))
            continue;
        try {
            return {&load(place), {}};
        } catch (const TamblorError &e) {
            return {nullptr, e.message()};
        }
    }
    return {nullptr, cannotLoad(places.join(QStringLiteral(" or ")), QStringLiteral("no such file")).message()};
}

} // namespace

const Functions &pdfModule()
{
    // Tried once for the whole process; a failure is given again at every use.
    static const LoadedModule loaded = loadFirstPlace();
    if (!loaded.functions)
        throw TamblorError(loaded.error);
    return *loaded.functions;
}

} // namespace tamblor
