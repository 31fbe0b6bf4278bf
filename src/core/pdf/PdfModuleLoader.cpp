#include "core/pdf/PdfModuleLoader.h"

#include "core/util/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstddef>
#include <type_traits>

#include <dlfcn.h>

namespace tamblor {

namespace {

// Calls a module's entry point through its own type (a call through any other
// function type is undefined) and gives its functions.
template <typename EntryPoint> const void *enter(void *entryPoint)
{
    return reinterpret_cast<EntryPoint>(entryPoint)();
}

// One module: its file name, entry point, version and what it does (in messages).
struct ModuleKind {
    const char *file;
    const char *entryPoint;
    int version;
    const char *task; // "PDF stamping"
    const void *(*enter)(void *entryPoint);
};

const ModuleKind kStamping{TAMBLOR_PDF_MODULE_FILE, pdfmodule::kEntryPoint, pdfmodule::kAbiVersion, "PDF stamping",
                           &enter<pdfmodule::EntryPoint>};
const ModuleKind kView{TAMBLOR_PDFVIEW_MODULE_FILE, pdfview::kEntryPoint, pdfview::kAbiVersion, "PDF view",
                       &enter<pdfview::EntryPoint>};

// Every module's functions start with their version number, an int: the
// functions' address is the number's.
static_assert(std::is_standard_layout_v<pdfmodule::Functions> && offsetof(pdfmodule::Functions, abiVersion) == 0);
static_assert(std::is_standard_layout_v<pdfview::Functions> && offsetof(pdfview::Functions, abiVersion) == 0);
int abiVersionOf(const void *functions)
{
    return *static_cast<const int *>(functions);
}

TamblorError cannotLoad(const ModuleKind &kind, const QString &place, const QString &reason)
{
    return TamblorError(QStringLiteral("Cannot load %1 (%2): %3").arg(QLatin1String(kind.task), place, reason));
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
QString faultOf(const ModuleKind &kind, const void *entry, const void *functions)
{
    if (!entry)
        return QStringLiteral("no entry point %1").arg(QLatin1String(kind.entryPoint));
    if (!functions)
        return QStringLiteral("the entry point gave no functions");
    if (abiVersionOf(functions) != kind.version)
        return QStringLiteral("module version %1, this program needs version %2")
            .arg(abiVersionOf(functions))
            .arg(kind.version);
    return {};
}

// Loads place for good (it stays loaded until the process ends) or throws.
const void *load(const ModuleKind &kind, const QString &place)
{
    void *library = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw cannotLoad(kind, place, loaderError(place));
    void *const entry = dlsym(library, kind.entryPoint);
    const void *functions = entry ? kind.enter(entry) : nullptr;
    const QString fault = faultOf(kind, entry, functions);
    if (!fault.isEmpty()) {
        dlclose(library);
        throw cannotLoad(kind, place, fault);
    }
    return functions;
}

// The places looked at for a program in folder, in order.
QStringList modulePlaces(const ModuleKind &kind, const QString &folder)
{
    const QString file = QString::fromUtf8(kind.file);
    const QDir dir(folder);
    return {dir.filePath(file),
            QDir::cleanPath(dir.filePath(QStringLiteral(TAMBLOR_PDF_MODULE_INSTALL_DIR "/") + file))};
}

// The module, or why it could not be had.
struct LoadedModule {
    const void *functions = nullptr;
    QString error;
};

LoadedModule loadFirstPlace(const ModuleKind &kind)
{
    const QStringList places = modulePlaces(kind, runningProgramDir());
    for (const QString &place : places) {
        if (!QFileInfo::exists(place))
            continue;
        try {
            return {load(kind, place), {}};
        } catch (const TamblorError &e) {
            return {nullptr, e.message()};
        }
    }
    return {nullptr, cannotLoad(kind, places.join(QStringLiteral(" or ")), QStringLiteral("no such file")).message()};
}

const void *loaded(const LoadedModule &module)
{
    if (!module.functions)
        throw TamblorError(module.error);
    return module.functions;
}

} // namespace

// The folder of the running program's own file, links resolved.
QString runningProgramDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
}

const pdfmodule::Functions &pdfModule()
{
    // Tried once for the whole process; a failure is given again at every use.
    static const LoadedModule module = loadFirstPlace(kStamping);
    return *static_cast<const pdfmodule::Functions *>(loaded(module));
}

const pdfview::Functions &pdfViewModule()
{
    static const LoadedModule module = loadFirstPlace(kView);
    return *static_cast<const pdfview::Functions *>(loaded(module));
}

} // namespace tamblor
