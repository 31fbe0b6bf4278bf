// Fuzz target of the PDF view module: any bytes are opened as a PDF by the view
// module's own code (compiled in, with Poppler), the first pages are rendered at
// a small resolution and searched for the anchor texts, or the bytes are refused
// with a status. Nothing may crash, leak or hang.

#include "MemoryFile.h"
#include "core/pdf/PdfViewAbi.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" const tamblor::pdfview::Functions *tamblor_pdfview_module();

namespace {

using namespace tamblor::pdfview;

constexpr int kPagesLooked = 3;
constexpr double kDpi = 24;

// The rendered rows, kept in a buffer the size the module asks for.
unsigned char *allocate(void *context, int width, int height, std::ptrdiff_t *bytesPerLine)
{
    auto &pixels = *static_cast<std::vector<unsigned char> *>(context);
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kMostPixels)
        std::abort(); // the module promised not to render such a page
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    *bytesPerLine = static_cast<std::ptrdiff_t>(width) * 4;
    return pixels.data();
}

int found(void *context, const TextPlace *)
{
    ++*static_cast<int *>(context);
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Functions &module = *tamblor_pdfview_module();
    const tamblor::fuzz::MemoryFile file(data, size);
    Document *document = nullptr;
    if (module.open(file.name(), &document) != Ok)
        return 0;
    const int pages = std::min(module.pageCount(document), kPagesLooked);
    std::vector<unsigned char> pixels;
    const PageTarget picture{&pixels, allocate};
    int places = 0;
    const TextTarget text{&places, found};
    for (const std::u16string &anchor : {std::u16string(u"М.П."), std::u16string(u"M.P.")}) {
        for (int i = 0; i < pages; ++i)
            module.find(document, i, anchor.data(), static_cast<int>(anchor.size()), &text);
    }
    for (int i = 0; i < pages; ++i)
        module.render(document, i, kDpi, &picture);
    module.render(document, pages, kDpi, &picture); // no such page
    module.close(document);
    return 0;
}
