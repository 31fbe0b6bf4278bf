#pragma once
// tamblor-render's options for templates and fitting:
//   --template NAME|FILE [--set KEY=VALUE]... [--samples]   a seal from a template
//   --csv TABLE.csv -o 'out/{inn}.png' [-j N]                one seal per row of TABLE
//   --list-templates                                         "NAME: field, field, ..."
//   --fit [--gap MM]                                         every text at the size that fits
//   --picture NAME|FILE                                      the centre picture, from the library

#include "core/templates/SealTemplate.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tamblor {

struct RenderOptions;
struct RenderSetting;
struct SealDocument;

struct TemplateRequest {
    QString name;                // --template: a template's name or file
    FieldValues values;          // --set KEY=VALUE
    bool samples = false;        // --samples: fields not set take their sample values
    QString csv;                 // --csv: a table of values, one seal a row
    int threads = 0;             // -j N with --csv (0: one a core)
    bool list = false;           // --list-templates
    bool fit = false;            // --fit: every row and centre line with text
    std::optional<double> gapMm; // --gap: the clear space between letters (0.3 mm)
    QString picture;             // --picture: a picture of the library by name, or a file
};

// When args[i] is one of these options, takes it (and its value, moving i on)
// into options and returns true. Throws TamblorError on a bad value.
bool parseTemplateOption(const QStringList &args, int &i, RenderOptions &options);

// Checks the options that go together; throws TamblorError.
void checkTemplateOptions(const RenderOptions &options);

// Whether the run is answered by runTemplateCommand instead of a single render.
bool isTemplateCommand(const RenderOptions &options);
// --list-templates or --csv; returns the exit status.
int runTemplateCommand(const RenderOptions &options);

// Puts the requested template, filled in and fitted, into doc (in place of an
// input), or fits the loaded document's texts for --fit. Returns the warnings
// to print: values whose check digit is wrong, pictures that could not be read.
QStringList applyTemplateRequest(const RenderOptions &options, const RenderSetting &setting, SealDocument &doc);
QStringList fitRequested(const RenderOptions &options, SealDocument &doc);
// Puts the --picture asked for in the centre of doc (a template's or an input's).
void putRequestedPicture(const RenderOptions &options, const RenderSetting &setting, SealDocument &doc);

QString templateUsage();

} // namespace tamblor
