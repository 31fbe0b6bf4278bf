#pragma once
// What passes between the programs and the PDF view module (tamblor-pdfview.so),
// the one binary that links Poppler: it shows a document's pages and finds text on
// them with its place. Loaded only when a document is looked at (the stamp dialog)
// or searched (stamping on an anchor text), never at a program's start. As with
// the stamping module, only plain data and function pointers cross.

#include <cstddef>

namespace tamblor::pdfview {

// Raised whenever anything below changes.
constexpr int kAbiVersion = 1;

// The entry point: extern "C" const Functions *tamblor_pdfview_module();
constexpr const char *kEntryPoint = "tamblor_pdfview_module";

enum Status : int {
    Ok = 0,
    Unreadable = 1, // Poppler cannot read it, or the page does not exist
    Locked = 2,     // needs a password
    Stopped = 3,    // the caller's function refused
};

// The largest picture of a page the module renders, in pixels (256 MB of ARGB32):
// a larger one is refused (Stopped) before Poppler allocates it.
constexpr long long kMostPixels = 64LL << 20;

// Where a rendered page goes: the caller gives rows for 32-bit pixels, 0xAARRGGBB
// in the machine's byte order (QImage's ARGB32), or null to stop.
struct PageTarget {
    void *context = nullptr;
    unsigned char *(*allocate)(void *context, int width, int height, std::ptrdiff_t *bytesPerLine) = nullptr;
};

// A place of text in points from the top-left corner of the page as shown (crop
// box turned by the page's rotation).
struct TextPlace {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Where found text goes: found is called once for each place; returns 1 to go on.
struct TextTarget {
    void *context = nullptr;
    int (*found)(void *context, const TextPlace *place) = nullptr;
};

struct Document; // one opened PDF, the module's own

struct Functions {
    int abiVersion; // first in every version
    // fileName in UTF-8; *document is set only on Ok.
    Status (*open)(const char *fileName, Document **document);
    int (*pageCount)(Document *document);
    // The page as shown, at dpi, paper white; Stopped when larger than kMostPixels.
    Status (*render)(Document *document, int index, double dpi, const PageTarget *target);
    // Every place of text (UTF-16, length units) on the page as a whole word or
    // words, case kept, in the order of the page's text.
    Status (*find)(Document *document, int index, const char16_t *text, int length, const TextTarget *target);
    void (*close)(Document *document);
};

using EntryPoint = const Functions *(*)();

} // namespace tamblor::pdfview
