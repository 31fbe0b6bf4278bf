/*
 * Keeps one replaceable function for each standard dialog (file name, colour, printing, stamp),
 * each starting as the platform's dialog. The public ask and print calls go through the function
 * held now. Each setter swaps it through replace(), which hands back the function it displaced so
 * a caller can put it back. The held functions are statics made on first use, so a replacement set
 * before any dialog is asked for already applies.
 */
#include "gui/Dialogs.h"

#include "gui/output/PrintSeal.h"
#include "gui/output/StampDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QStringList>

namespace tamblor {

namespace {

// No default extension and no question before replacing a file: the commands
// apply their own name rules to what the user typed.
QString platformFileName(QWidget *parent, const FileQuestion &question)
{
    if (question.mode == FileQuestion::Mode::Save)
        return QFileDialog::getSaveFileName(parent, QString(), QString(), question.filter, question.selectedFilter,
                                            QFileDialog::DontConfirmOverwrite);
    return QFileDialog::getOpenFileName(parent, QString(), QString(), question.filter, question.selectedFilter);
}

std::optional<QColor> platformColour(QWidget *parent, const QColor &initial)
{
    const QColor colour = QColorDialog::getColor(initial, parent);
    // QColorDialog::getColor returns an invalid colour when cancelled, and that becomes the empty
    // optional.
    if (!colour.isValid())
        return std::nullopt;
    return colour;
}

std::optional<StampRequest> stampDialog(const SealDocument &doc, QWidget *parent)
{
    StampDialog dialog(doc, parent);
    // request() is read only after the dialog was accepted; any other result of exec() counts as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.request();
}

template <typename F> F &current(F platform)
{
    // There is one static per function type. The four asker types all differ in signature, so each
    // gets its own slot. platform is used only by the first call; later calls ignore it.
    static F function = platform;
    return function;
}

template <typename F> F replace(F &slot, F next, F platform)
{
    F previous = slot;
    // An empty next restores the platform dialog. For example, setColourAsker({}) after a test
    // puts platformColour back and returns the test's function.
    slot = next ? std::move(next) : platform;
    return previous;
}

FileNameAsker &fileNameAsker()
{
    return current<FileNameAsker>(platformFileName);
}
ColourAsker &colourAsker()
{
    return current<ColourAsker>(platformColour);
}
SealPrinter &sealPrinter()
{
    return current<SealPrinter>(printSealWithDialog);
}
StampAsker &stampAsker()
{
    return current<StampAsker>(stampDialog);
}

} // namespace

QString toQtNameFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, description then patterns. A trailing description with no pattern
    // is dropped, and an empty filter gives an empty result. For example, "Файл
    // параметров|*.t73|Документ JSON|*.json" gives "Файл параметров (*.t73);;Документ JSON
    // (*.json)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

QString askFileName(QWidget *parent, const FileQuestion &question)
{
    return fileNameAsker()(parent, question);
}

std::optional<QColor> askColour(QWidget *parent, const QColor &initial)
{
    return colourAsker()(parent, initial);
}

bool printSeal(const SealDocument &doc, QWidget *parent)
{
    return sealPrinter()(doc, parent);
}

std::optional<StampRequest> askStamp(const SealDocument &doc, QWidget *parent)
{
    return stampAsker()(doc, parent);
}

FileNameAsker setFileNameAsker(FileNameAsker asker)
{
    return replace(fileNameAsker(), std::move(asker), FileNameAsker(platformFileName));
}

ColourAsker setColourAsker(ColourAsker asker)
{
    return replace(colourAsker(), std::move(asker), ColourAsker(platformColour));
}

SealPrinter setSealPrinter(SealPrinter printer)
{
    return replace(sealPrinter(), std::move(printer), SealPrinter(printSealWithDialog));
}

StampAsker setStampAsker(StampAsker asker)
{
    return replace(stampAsker(), std::move(asker), StampAsker(stampDialog));
}

} // namespace tamblor
