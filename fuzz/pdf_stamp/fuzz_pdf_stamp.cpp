// Fuzz target of PDF stamping: any bytes are opened as a PDF by the stamping
// module's own code (compiled in, with qpdf), every page's boxes are read, and a
// small seal is laid on the last page and the document written out, or the
// bytes are refused with a status. Nothing may crash, leak or hang.

#include "MemoryFile.h"
#include "core/pdf/PdfModuleAbi.h"

#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" const tamblor::pdfmodule::Functions *tamblor_pdf_module();

namespace {

using namespace tamblor::pdfmodule;

int discard(void *, const unsigned char *, std::size_t)
{
    return 1;
}
int goOn(void *, int)
{
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Functions &module = *tamblor_pdf_module();
    const tamblor::fuzz::MemoryFile file(data, size);
    Document *document = nullptr;
    if (module.open(file.name(), &document) != Ok)
        return 0;
    const int pages = module.pageCount(document);
    PageInfo info;
    for (int i = 0; i < pages; ++i)
        module.pageInfo(document, i, &info);
    // A 4 x 4 seal: ink on the diagonal, paper elsewhere.
    std::vector<unsigned char> rgb(4 * 4 * 3, 0xFF);
    for (int i = 0; i < 4; ++i)
        rgb[static_cast<std::size_t>(i * 4 + i) * 3] = 0;
    const SealImage seal{rgb.data(), 4, 4, 12};
    const Matrix matrix{100, 0, 0, 100, 50, 50};
    const Output output{nullptr, discard, goOn};
    module.stamp(document, pages - 1, &seal, &matrix, &output);
    module.close(document);
    return 0;
}
