#pragma once
// The standard dialogs of the window's commands (file names, ink colour, printing)
// go through replaceable functions, as messages do: the platform's dialogs by
// default; tests put their own answers in their place.

#include "core/pdf/PdfStamp.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tamblor {

struct SealDocument;

// What a file dialog asks for.
struct FileQuestion {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString filter; // Qt filter text, e.g. "Неупакованный BMP (*.bmp)"
    // When given: in, the filter to show first; out, the filter the user left
    // chosen (a dialog that does not say leaves it as it was).
    QString *selectedFilter = nullptr;
};

// Returns the chosen name, or an empty text when the dialog was cancelled.
using FileNameAsker = std::function<QString(QWidget *parent, const FileQuestion &question)>;
// Returns the chosen colour, or nothing when the dialog was cancelled.
using ColourAsker = std::function<std::optional<QColor>(QWidget *parent, const QColor &initial)>;
// Shows the print dialog and prints; returns false when the dialog was cancelled.
using SealPrinter = std::function<bool(const SealDocument &doc, QWidget *parent)>;

// Shows the stamp dialog; returns the document, page and place chosen, or nothing
// when it was cancelled.
using StampAsker = std::function<std::optional<StampRequest>(const SealDocument &doc, QWidget *parent)>;

// "Description|*.ext|Other|*.a;*.b", the way the window keeps a dialog's
// filter, as a Qt name filter list ("Description (*.ext);;Other (*.a *.b)").
QString toQtNameFilter(const QString &filter);

QString askFileName(QWidget *parent, const FileQuestion &question);
std::optional<StampRequest> askStamp(const SealDocument &doc, QWidget *parent);
std::optional<QColor> askColour(QWidget *parent, const QColor &initial);
bool printSeal(const SealDocument &doc, QWidget *parent);

// Each setter replaces the function and returns the previous one; an empty
// function restores the platform's dialog.
FileNameAsker setFileNameAsker(FileNameAsker asker);
ColourAsker setColourAsker(ColourAsker asker);
SealPrinter setSealPrinter(SealPrinter printer);
StampAsker setStampAsker(StampAsker asker);

} // namespace tamblor
