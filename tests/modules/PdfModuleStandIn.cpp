// Stand-ins for the PDF stamping module that the programs must refuse with a
// clear message: one built for the version before this one, one without
// the entry point (STAND_IN_NO_ENTRY). Neither can stamp: its functions are null,
// so calling any of them would crash the test.

#include "core/pdf/PdfModuleAbi.h"

#ifdef STAND_IN_NO_ENTRY
extern "C" __attribute__((visibility("default"))) int tamblor_pdf_something_else()
{
    return 0;
}
#else
namespace {
constexpr tamblor::pdfmodule::Functions kStale{
    tamblor::pdfmodule::kAbiVersion - 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

extern "C" __attribute__((visibility("default"))) const tamblor::pdfmodule::Functions *tamblor_pdf_module()
{
    return &kStale;
}
#endif
