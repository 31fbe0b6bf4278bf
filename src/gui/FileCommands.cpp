/*
 * Runs the window's file commands: saving and opening the seal bitmap and the parameter or JSON
 * document, reopening recent files, and opening dropped files. Each command asks for a name
 * through Dialogs.h and runs the core call under runReported, so a failure becomes a message and a
 * false result. Only on success is the file added to the recent list. The dialog filters sit on
 * small named objects owned by this one, and are read and converted to Qt form each time a dialog
 * opens.
 */
#include "gui/FileCommands.h"

#include "core/document/SealDocument.h"
#include "gui/ControlNames.h"
#include "gui/Dialogs.h"
#include "gui/DocumentDrops.h"
#include "gui/MessageReport.h"
#include "gui/WindowServices.h"
#include "gui/RecentFiles.h"
#include "core/io/DocumentKind.h"
#include "core/files/JsonDocumentFile.h"
#include "core/io/SealBitmap.h"
#include "gui/lang/WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

namespace tamblor {

namespace {

constexpr const char *kFilterProperty = "filter";

// The JSON entry of the document dialogs' filters (after the parameter file's).
bool isJsonFilter(const QString &qtFilter)
{
    return qtFilter.contains(QLatin1String("*.json"), Qt::CaseInsensitive);
}

} // namespace

FileCommands::FileCommands(WindowServices &window, QAbstractButton *saveButton)
    : QObject(window.dialogOwner()), doc_(window.document()), window_(window)
{
    // Seal pictures and documents each share one filter text between their open dialog and their
    // save dialog.
    const SourceText bitmaps = uiText("FileDialogs", "Неупакованный BMP|*.bmp");
    const SourceText documents = uiText("FileDialogs", "Файл параметров|*.t73|Документ JSON|*.json");
    for (auto [name, filter] :
         {std::pair{control::kOpenPictureDialog, bitmaps}, std::pair{control::kSaveSealDialog, bitmaps},
          std::pair{control::kSaveDocumentDialog, documents}, std::pair{control::kOpenDocumentDialog, documents}}) {
        // Each dialog is an object owned by this one, named after the dialog and kept in dialogs_
        // under that name.
        auto *dialog = new QObject(this);
        dialog->setObjectName(name);
        setDialogFilter(dialog, filter);
        dialogs_.insert(name, dialog);
    }
    const FileMenuItems &menu = window.fileMenu();
    connect(menu.saveSeal, &QAction::triggered, this, [this] { saveSeal(false); });
    connect(saveButton, &QAbstractButton::clicked, this, [this] { saveSeal(true); });
    connect(menu.openSeal, &QAction::triggered, this, &FileCommands::openSeal);
    connect(menu.saveParameters, &QAction::triggered, this, &FileCommands::saveParameters);
    connect(menu.openParameters, &QAction::triggered, this, &FileCommands::openParameters);
    // The recent list and the drop watcher are both owned by this object; only the list is kept,
    // to add and remove entries.
    recent_ = new RecentFiles(
        menu.recent, [this](const QString &path) { openRecent(path); }, this);
    new DocumentDrops(
        *window.dialogOwner(), [this](const QString &path) { openDocument(path); }, this);
}

bool FileCommands::run(const std::function<void()> &command)
{
    return runReported(window_.dialogOwner(), command);
}

QString FileCommands::dialogFilter(QLatin1String dialogName) const
{
    // An unknown dialog name gives an empty filter.
    const QObject *dialog = dialogs_.value(dialogName);
    return dialog ? toQtNameFilter(dialog->property(kFilterProperty).toString()) : QString();
}

// The button pauses the demonstration tick around the dialog and the save;
// after a failed save the tick stays off.
void FileCommands::saveSeal(bool pauseTimer)
{
    QTimer *timer = window_.timer();
    if (pauseTimer)
        timer->stop();
    const QString name =
        askFileName(window_.dialogOwner(), {FileQuestion::Mode::Save, dialogFilter(control::kSaveSealDialog)});
    // A cancelled dialog saves nothing, and with the button it restarts the tick.
    if (!name.isEmpty()) {
        QString written;
        if (!run([&] { written = saveSealBitmap(doc_, name); }))
            return;
        // The recent list takes the name that saveSealBitmap reports having written, which can
        // differ from the one typed.
        recent_->add(written);
        window_.showImage(); // the preview shows the colours the file holds
    }
    if (pauseTimer)
        timer->start();
}

void FileCommands::openSeal()
{
    const QString path =
        askFileName(window_.dialogOwner(), {FileQuestion::Mode::Open, dialogFilter(control::kOpenPictureDialog)});
    if (!path.isEmpty())
        openSealFile(path);
}

bool FileCommands::openSealFile(const QString &path)
{
    // The recent list, the preview and the seal controls change only after the seal opened.
    if (!run([&] { openFinishedSeal(doc_, path); }))
        return false;
    recent_->add(path);
    window_.showImage();
    window_.syncSealControls();
    return true;
}

void FileCommands::saveParameters()
{
    // Starts empty and receives the filter the user left chosen, which saveDocument uses to pick
    // the format.
    QString chosenFilter;
    const QString name = askFileName(
        window_.dialogOwner(), {FileQuestion::Mode::Save, dialogFilter(control::kSaveDocumentDialog), &chosenFilter});
    if (name.isEmpty())
        return;
    const QString written = saveDocument(name, chosenFilter);
    if (!written.isEmpty())
        recent_->add(written);
}

// A name ending in ".json", or the JSON filter chosen for a name that does not
// ask for a parameter file, saves JSON; anything else follows the parameter
// file's name rule.
QString FileCommands::saveDocument(const QString &chosenName, const QString &chosenFilter)
{
    // For example, "seal.JSON" saves JSON, and "seal" with the JSON filter saves JSON. "seal.t73"
    // with the JSON filter, and "seal" with the parameter filter, both save a parameter file.
    const bool json = chosenName.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) ||
                      (isJsonFilter(chosenFilter) && !chosenName.contains(QLatin1String("t73")));
    QString written;
    if (json)
        return run([&] { written = saveJsonDocument(doc_, chosenName); }) ? written : QString();
    ParameterSaveResult result;
    if (!run([&] { result = saveParameterFile(doc_, chosenName); }))
        return QString();
    // The notes of a save that succeeded are shown together as one warning, one note per line.
    if (!result.notes.isEmpty())
        reportWarning(window_.dialogOwner(), result.notes.join(QLatin1Char('\n')));
    return result.fileName;
}

void FileCommands::openParameters()
{
    const QString path =
        askFileName(window_.dialogOwner(), {FileQuestion::Mode::Open, dialogFilter(control::kOpenDocumentDialog)});
    // Only a name of the JSON kind opens as JSON; every other name is read as a parameter file.
    if (!path.isEmpty())
        openDocumentFile(path, documentKindOf(path) == DocumentKind::Json);
}

bool FileCommands::openDocumentFile(const QString &path, bool json)
{
    const bool opened = run([&] {
        if (json)
            openJsonDocument(doc_, path, pictureReload());
        else
            openParameterFile(doc_, path, pictureReload());
    });
    // A damaged file leaves the document as it was; a picture that failed to
    // load comes after the document was read. Either way the window shows the
    // document as it now is.
    window_.refreshFromDocument();
    if (opened)
        recent_->add(path);
    return opened;
}

bool FileCommands::openDocument(const QString &path)
{
    // Picks the reader by the kind of the name. Drops and recent files both come through here.
    switch (documentKindOf(path)) {
    case DocumentKind::Bitmap: return openSealFile(path);
    case DocumentKind::Json: return openDocumentFile(path, true);
    case DocumentKind::ParameterFile: return openDocumentFile(path, false);
    case DocumentKind::Unknown: break;
    }
    reportMessage(window_.dialogOwner(),
                  QStringLiteral("Cannot open file %1").arg(path)); // unreadable, and the name says nothing
    return false;
}

void FileCommands::openRecent(const QString &path)
{
    // A recent file that exists opens by kind and stays in the list even if the open fails; a
    // missing one is dropped from the list.
    if (QFileInfo::exists(path)) {
        openDocument(path);
        return;
    }
    recent_->remove(path);
    reportMessage(window_.dialogOwner(),
                  QCoreApplication::translate("FileCommands", "Файл не найден и убран из недавних: %1").arg(path));
}

PictureReload FileCommands::pictureReload()
{
    // Asked of the window on every open rather than kept.
    return window_.pictureReload();
}

} // namespace tamblor
