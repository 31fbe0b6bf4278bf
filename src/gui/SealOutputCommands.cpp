/*
 * Wires the export, copy, PDF stamp and production items of the file menu to the core output
 * functions. The constructor creates hidden named QObjects holding each save dialog's filter, and
 * askSaveName looks them up by name. run reports any command that fails. followPage switches the
 * copy action's Ctrl+C shortcut on and off as the notebook changes page; the constructor calls it
 * once for the page showing at that moment.
 */
#include "gui/SealOutputCommands.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "gui/Dialogs.h"
#include "gui/ControlNames.h"
#include "gui/WindowServices.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/lang/WindowTexts.h"
#include "core/output/SealExport.h"
#include "core/pdf/PdfStamp.h"
#include "gui/output/ProductionDialog.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace tamblor {

namespace {

// Notebook index of the page on which followPage gives the copy action its Ctrl+C shortcut.
constexpr int kCreatePage = 4;

} // namespace

SealOutputCommands::SealOutputCommands(WindowServices &window)
    : QObject(window.dialogOwner()), doc_(window.document()), window_(window), copy_(window.fileMenu().copy)
{
    for (auto [name, filter] : {std::pair{control::kExportDialog, uiText("FileDialogs", "Прозрачный PNG|*.png")},
                                std::pair{control::kStampSaveDialog, uiText("FileDialogs", "Документ PDF|*.pdf")}}) {
        auto *dialog = new QObject(this);
        dialog->setObjectName(name);
        setDialogFilter(dialog, filter);
        dialogs_.insert(name, dialog);
    }
    const FileMenuItems &menu = window.fileMenu();
    connect(menu.exportPng, &QAction::triggered, this, &SealOutputCommands::exportPng);
    connect(copy_, &QAction::triggered, this, &SealOutputCommands::copyToClipboard);
    connect(menu.stampPdf, &QAction::triggered, this, &SealOutputCommands::stampPdf);
    connect(menu.production, &QAction::triggered, this, &SealOutputCommands::makeProductionFile);
    connect(window.pages(), &QTabWidget::currentChanged, this, &SealOutputCommands::followPage);
    followPage(window.pages()->currentIndex());
}

bool SealOutputCommands::run(const std::function<void()> &command)
{
    return runReported(window_.dialogOwner(), command);
}

void SealOutputCommands::followPage(int index)
{
    // An empty key sequence removes the shortcut, so on other pages Ctrl+C reaches a focused text
    // box.
    copy_->setShortcut(index == kCreatePage ? QKeySequence(QKeySequence::Copy) : QKeySequence());
}

// The name from the save dialog, with suffix added when the user typed none.
QString SealOutputCommands::askSaveName(QLatin1String dialogName, const QString &suffix)
{
    const QObject *dialog = dialogs_.value(dialogName);
    const QString filter = toQtNameFilter(dialog->property("filter").toString());
    const QString name = askFileName(window_.dialogOwner(), {FileQuestion::Mode::Save, filter});
    // A name that already has any suffix is kept as typed: "seal" becomes "seal.png", while
    // "seal.jpg" stays as it is.
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + suffix;
}

void SealOutputCommands::exportPng()
{
    const QString name = askSaveName(control::kExportDialog, QStringLiteral("png"));
    if (!name.isEmpty())
        run([&] { writeSealPng(doc_, name, Paper::Transparent); });
}

void SealOutputCommands::copyToClipboard()
{
    QGuiApplication::clipboard()->setMimeData(sealMimeData(doc_));
}

void SealOutputCommands::stampPdf()
{
    std::optional<StampRequest> request = askStamp(doc_, window_.dialogOwner());
    if (!request)
        return;
    request->output = askSaveName(control::kStampSaveDialog, QStringLiteral("pdf"));
    if (request->output.isEmpty())
        return;
    StampResult result;
    // On failure the status bar is cleared, removing any progress text that stamping left there.
    if (!run([&] { result = stampPdfFile(doc_, *request, window_.progress()); })) {
        window_.setStatus(QString());
        return;
    }
    window_.setStatus(QCoreApplication::translate("SealOutputCommands", "Печать поставлена на страницу %1: %2")
                          .arg(result.page)
                          .arg(request->output));
}

void SealOutputCommands::makeProductionFile()
{
    // The dialog is built inside run so that an exception from its constructor is reported; exec
    // runs only when construction succeeded.
    std::optional<ProductionDialog> dialog;
    if (run([&] { dialog.emplace(doc_, window_.dialogOwner()); }))
        dialog->exec();
}

} // namespace tamblor
