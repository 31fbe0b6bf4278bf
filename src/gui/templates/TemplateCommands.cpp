/*
 * Connects three File menu actions to template work on the window's shared document. "New from
 * template" runs TemplateDialog over dataDir() and passes its JSON to openMadeDocument, which
 * loads it into doc_ and refreshes the window. "Save as template" first copies every page's edits
 * into the document, then asks SaveTemplateDialog for a title and fields and writes them through
 * saveChosen. "Fit size" copies the pages the same way, then fits only the text targets the
 * current page shows. Each step that can throw runs inside runReported under the window's dialog
 * owner.
 */
#include "gui/templates/TemplateCommands.h"

#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "core/fitting/TextFitting.h"
#include "core/frame/DefaultPictures.h"
#include "core/files/JsonDocumentFile.h"
#include "core/templates/SealTemplate.h"
#include "core/util/Error.h"
#include "gui/ControlNames.h"
#include "gui/WindowServices.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/templates/SaveTemplateDialog.h"
#include "gui/templates/TemplateDialog.h"

#include <QAction>
#include <QCoreApplication>

namespace tamblor {

namespace {

// Looks the source text up in the "TemplateCommands" translation context; QT_TRANSLATE_NOOP at
// each call site only marks the literal for extraction.
QString text(const char *source)
{
    return QCoreApplication::translate("TemplateCommands", source);
}

// The rows (or centre lines) with text among the three the page shows.
FitTargets shownTargets(const SealDocument &doc, EditorPage page)
{
    // The page shows three consecutive rows starting at the editor's first row. For example, with
    // lineRow 4, rows 4, 5 and 6 are kept, and row 7 is dropped because 7 < 4 + 3 is false.
    const FitTargets all = allTextTargets(doc.design);
    FitTargets shown;
    const auto within = [](int first, int n) { return n >= first && n < first + 3; };
    if (page == EditorPage::Lines || page == EditorPage::Params) {
        for (int row : all.rows)
            if (within(doc.editor.lineRow, row))
                shown.rows << row;
    } else if (page == EditorPage::Centre) {
        for (int line : all.centreLines)
            if (within(doc.editor.centreRow, line))
                shown.centreLines << line;
    } else {
        // Any other page fits every text target of the design.
        shown = all;
    }
    return shown;
}

} // namespace

// The dialog owner becomes the QObject parent, so Qt deletes this object with it; doc_ and window_
// are references that must stay valid as long as this object lives.
TemplateCommands::TemplateCommands(WindowServices &window)
    : QObject(window.dialogOwner()), doc_(window.document()), window_(window)
{
    setObjectName(QStringLiteral("TemplateCommands"));
    const FileMenuItems &menu = window.fileMenu();
    connect(menu.newFromTemplate, &QAction::triggered, this, &TemplateCommands::newFromTemplate);
    connect(menu.saveTemplate, &QAction::triggered, this, &TemplateCommands::saveAsTemplate);
    connect(menu.fitSize, &QAction::triggered, this, &TemplateCommands::fitSizes);
}

QString TemplateCommands::dataDir() const
{
    const QString supplied = suppliedDataDir(QCoreApplication::applicationDirPath());
    // When the application directory yields no supplied data directory, the session's start
    // directory is used instead.
    return supplied.isEmpty() ? doc_.session.startDir : supplied;
}

void TemplateCommands::newFromTemplate()
{
    TemplateDialog dialog(dataDir(), doc_.session.english, window_.dialogOwner());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The result is not needed here, because openMadeDocument has already reported any failure.
    openMadeDocument(dialog.documentJson());
}

bool TemplateCommands::openMadeDocument(const QJsonObject &json)
{
    // The dialog's JSON is empty when its last redraw could not make the document.
    if (json.isEmpty()) {
        reportMessage(window_.dialogOwner(),
                      text(QT_TRANSLATE_NOOP("TemplateCommands", "Печать по образцу не получилась")));
        return false;
    }
    const bool opened =
        runReported(window_.dialogOwner(), [&] { openJsonObject(doc_, json, window_.pictureReload()); });
    // The window is refreshed even when opening failed, so it shows whatever doc_ holds after the
    // attempt.
    window_.refreshFromDocument();
    return opened;
}

void TemplateCommands::saveAsTemplate()
{
    // The pages are stored first so that the save dialog sees the current edits; if storing fails,
    // nothing more happens.
    if (!runReported(window_.dialogOwner(), [&] { storeAllPages(doc_); }))
        return;
    SaveTemplateDialog dialog(doc_.design, window_.dialogOwner());
    if (dialog.exec() != QDialog::Accepted)
        return;
    saveChosen(dialog.title(), dialog.chosenFields());
}

QString TemplateCommands::saveChosen(const QString &title, const QList<ChosenField> &fields)
{
    // An empty title or an empty field selection gives a message and an empty path, and nothing is
    // written.
    if (title.isEmpty() || fields.isEmpty()) {
        reportMessage(
            window_.dialogOwner(),
            text(QT_TRANSLATE_NOOP("TemplateCommands", "Дайте образцу название и отметьте хотя бы одно поле")));
        return QString();
    }
    QString path;
    // If saveUserTemplate throws, path is never assigned and the empty string is returned.
    runReported(window_.dialogOwner(), [&] { path = saveUserTemplate(doc_, title, fields, userTemplateDir()); });
    return path;
}

void TemplateCommands::fitSizes()
{
    // The current tab index is cast straight to EditorPage, so the tab order must match the enum's
    // order.
    const auto page = static_cast<EditorPage>(window_.pages()->currentIndex());
    runReported(window_.dialogOwner(), [&] {
        storeAllPages(doc_);
        fitDocument(doc_, shownTargets(doc_, page));
    });
    window_.refreshFromDocument(); // announces the rows and lines whose sizes changed
}

} // namespace tamblor
