#include "gui/SealOutputCommands.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "gui/Dialogs.h"
#include "gui/ControlNames.h"
#include "gui/MainWindow.h"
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

constexpr int kCreatePage = 4;

} // namespace

SealOutputCommands::SealOutputCommands(SealDocument &doc, MainWindow &window)
    : QObject(&window), doc_(doc), window_(window),
      copy_(window.findChild<QAction *>(control::kCopyItem))
{
    for (auto [name, filter] : {std::pair{control::kExportDialog, uiText("FileDialogs", "Прозрачный PNG|*.png")},
                                std::pair{control::kStampSaveDialog, uiText("FileDialogs", "Документ PDF|*.pdf")}}) {
        auto *dialog = new QObject(this);
        dialog->setObjectName(name);
        setDialogFilter(dialog, filter);
    }
    auto action = [&window](QLatin1String name) { return window.findChild<QAction *>(name); };
    connect(action(control::kExportItem), &QAction::triggered, this, &SealOutputCommands::exportPng);
    connect(copy_, &QAction::triggered, this, &SealOutputCommands::copyToClipboard);
    connect(action(control::kStampPdfItem), &QAction::triggered, this, &SealOutputCommands::stampPdf);
    connect(action(control::kProductionItem), &QAction::triggered, this, &SealOutputCommands::makeProductionFile);
    connect(window.pages(), &QTabWidget::currentChanged, this, &SealOutputCommands::followPage);
    followPage(window.pages()->currentIndex());
}

bool SealOutputCommands::run(const std::function<void()> &command)
{
    return runReported(&window_, command);
}

void SealOutputCommands::followPage(int index)
{
    copy_->setShortcut(index == kCreatePage ? QKeySequence(QKeySequence::Copy) : QKeySequence());
}

// The name from the save dialog, with suffix added when the user typed none.
QString SealOutputCommands::askSaveName(QLatin1String dialogName, const QString &suffix)
{
    const QObject *dialog = findChild<QObject *>(dialogName);
    const QString filter = toQtNameFilter(dialog->property("filter").toString());
    const QString name = askFileName(&window_, {FileQuestion::Mode::Save, filter});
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
    std::optional<StampRequest> request = askStamp(doc_, &window_);
    if (!request)
        return;
    request->output = askSaveName(control::kStampSaveDialog, QStringLiteral("pdf"));
    if (request->output.isEmpty())
        return;
    StampResult result;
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
    std::optional<ProductionDialog> dialog;
    if (run([&] { dialog.emplace(doc_, &window_); }))
        dialog->exec();
}

} // namespace tamblor
