#pragma once
// Finding and loading the PDF stamping module (core/pdf/PdfModuleAbi.h) at the
// first stamp. It is looked for only at absolute places derived from the
// program's own file, never through the library search path: beside the program
// (the build tree), then where installing puts it relative to the program.

#include "core/pdf/PdfModuleAbi.h"
#include "core/pdf/PdfViewAbi.h"

#include <QString>

namespace tamblor {

// The folder of the running program's own file, links resolved: where the
// modules and the helper programs are looked for.
QString runningProgramDir();

// The module's functions, loaded once for the whole process (the first existing
// place wins). Throws TamblorError("Cannot load PDF stamping (PLACE): REASON") when
// it is missing, not a loadable library, has no entry point or is of another version.
const pdfmodule::Functions &pdfModule();

// The same for the view module (core/pdf/PdfViewAbi.h), whose failures read
// "Cannot load PDF view (PLACE): REASON".
const pdfview::Functions &pdfViewModule();

} // namespace tamblor
