#include "gui/SealOutputCommands.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/lang/WindowTexts.h"
#include "core/output/SealExport.h"
#include "core/pdf/PdfStamp.h"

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
      copy_(window.findChild<QAction *>(QStringLiteral("CopyItem")))
{
    for (auto [name, filter] : {std::pair{"ExportDialog", uiText("FileDialogs", "Прозрачный PNG|*.png")},
                                std::pair{"StampSaveDialog", uiText("FileDialogs", "Документ PDF|*.pdf")}}) {
        auto *dialog = new QObject(this);
        dialog->setObjectName(QLatin1String(name));
        setDialogFilter(dialog, filter);
    }
    auto action = [&window](const char *name) { return window.findChild<QAction *>(QString::fromLatin1(name)); };
    connect(action("ExportItem"), &QAction::triggered, this, &SealOutputCommands::exportPng);
    connect(copy_, &QAction::triggered, this, &SealOutputCommands::copyToClipboard);
    connect(action("StampPdfItem"), &QAction::triggered, this, &SealOutputCommands::stampPdf);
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
QString SealOutputCommands::askSaveName(const char *dialogName, const QString &suffix)
{
    const QObject *dialog = findChild<QObject *>(QLatin1String(dialogName));
    const QString filter = toQtNameFilter(dialog->property("filter").toString());
    const QString name = askFileName(&window_, {FileQuestion::Mode::Save, filter});
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return name;
    return name + QLatin1Char('.') + suffix;
}

void SealOutputCommands::exportPng()
{
    const QString name = askSaveName("ExportDialog", QStringLiteral("png"));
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
    request->output = askSaveName("StampSaveDialog", QStringLiteral("pdf"));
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

} // namespace tamblor
