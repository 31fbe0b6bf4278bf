#pragma once
// tamblor-render: builds a seal without a window and writes it out.

#include "cli/ProductionOptions.h"
#include "cli/TemplateOptions.h"
#include "cli/StampOptions.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tamblor {

struct SealDocument;

struct RenderOptions {
    std::optional<unsigned long long> seed;
    bool english = false;
    QString input;                    // .json (or empty for the default document), or a finished seal .bmp
    QString output;                   // .png or .bmp
    QString pdfOutput;                // --pdf: print the working image to this PDF file
    int pdfDpi = 600;                 // --dpi: resolution of the PDF "printer"
    std::optional<QPoint> printPlace; // --place X,Y: the seal's centre on the sheet, mm
    bool dump = false;                // print the document as JSON
    bool verbose = false;             // print progress messages on standard error
    // Editing steps applied after the build, in the order given on the command line.
    std::vector<std::function<void(SealDocument &)>> afterBuild;
    // Exact ink colour (0x00BBGGRR) set before the build, as if picked in the colour dialog.
    std::optional<std::uint32_t> ink;
    bool transparent = false;     // --transparent: the PNG output's paper is transparent
    QString stampInput;           // --stamp DOC.pdf: -o OUT.pdf is DOC with the seal laid on it
    std::optional<int> stampPage; // --page N: the page stamped (the last one without it)
    ProductionRequest production; // --production OUT and its settings
    TemplateRequest templating;   // --template, --set, --csv, --list-templates, --fit (TemplateOptions.h)
    StampOptions stamping;        // pages, anchor, joint and look of --stamp
};

// The value of option args[i]: args[i + 1], moving i on. Throws TamblorError
// ("Option X needs a value") when the option is last.
QString takeValue(const QStringList &args, int &i);

// Parses the arguments (without the program name). Throws TamblorError on a bad one.
RenderOptions parseRenderArguments(const QStringList &arguments);

// What a run needs from outside its options.
struct RenderSetting {
    QString startDir;         // where the default pictures lie; empty keeps the document's own
    bool setLanguage = true;  // install the document's language for the progress texts
    bool liveProgress = true; // a long stamp shows its percentage on a terminal (not in a batch)
};

// The setting of this program: the pictures beside it, or in ../share/tamblor when
// installed. Needs a QCoreApplication (without one the start directory stays empty).
RenderSetting programSetting();

// Reads, builds and writes what options ask for into doc (a fresh document). Returns
// the warnings and notes to show once it has succeeded. Throws TamblorError, located
// in the input when a box of it could not be read; then no output was written.
// Prints nothing unless options.verbose (progress on standard error) or a long
// stamp shows its percentage on a terminal (setting.liveProgress; cleared when done).
QStringList renderDocument(const RenderOptions &options, const RenderSetting &setting, SealDocument &doc);

// Runs the command; returns the exit status. Messages go to standard error.
int runRender(const RenderOptions &options);

// One line of standard error: "tamblor-render: " and line, control characters escaped.
void printLine(const QString &line);

QString renderUsage();

} // namespace tamblor
