#pragma once
// What passes between the programs and the PDF stamping module (tamblor-pdf.so),
// the one binary that links qpdf, loaded the first time a document is stamped.
// Only plain data and function pointers cross: no C++ exception, no object of the
// core (the module does not link it). Every call returns a Status; the programs
// turn it into their own messages.

#include <cstddef>

namespace tamblor::pdfmodule {

// Raised whenever anything below changes, so that a module built for another
// version of the programs is refused instead of called.
constexpr int kAbiVersion = 3;

// The entry point: extern "C" const Functions *tamblor_pdf_module();
constexpr const char *kEntryPoint = "tamblor_pdf_module";

enum Status : int {
    Ok = 0,
    Damaged = 1,     // not readable as it is, or any failure inside qpdf
    Encrypted = 2,   // needs a password, or has any encryption at all
    CannotWrite = 3, // Output::write refused the bytes
    Stopped = 4,     // Output::progress asked to stop
    NoPages = 5,     // a readable document without a page
};

// A page box as the page (or the pages above it) gives it, not normalised.
struct Rect {
    double llx = 0, lly = 0, urx = 0, ury = 0;
    int isRectangle = 0; // 0: missing or not an array of four numbers
};

struct PageInfo {
    Rect mediaBox;
    Rect cropBox;      // the media box when the page has none
    int hasRotate = 0; // /Rotate, inherited, is an integer
    long long rotate = 0;
    int hasUserUnit = 0; // /UserUnit is a number
    double userUnit = 0;
};

// The seal's picture: 8-bit RGB rows, pure white for paper.
struct SealImage {
    const unsigned char *rgb = nullptr;
    int width = 0, height = 0;
    std::ptrdiff_t bytesPerLine = 0;
};

// [a b c d e f] placing the picture's unit square on the page.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// Where the stamped document goes. Neither function may throw; each returns 1 to
// go on, 0 to fail (write) or stop (progress).
struct Output {
    void *context = nullptr;
    int (*write)(void *context, const unsigned char *data, std::size_t length) = nullptr;
    int (*progress)(void *context, int percent) = nullptr;
};

// The seal pictures of one stampPages call, asked for one at a time when first
// laid, so that a picture differing on every page need not be held all at once.
struct SealSource {
    void *context = nullptr;
    int count = 0;
    // Fills *image with picture index (0..count-1), valid until the next call;
    // returns 1, or 0 to stop. May not throw.
    int (*image)(void *context, int index, SealImage *image) = nullptr;
};

// One seal laid on one page.
struct Placement {
    int page = 0;  // 0-based
    int image = 0; // a picture of the SealSource
    Matrix matrix;
    double opacity = 1; // the ink's density, 0..1
    int hasClip = 0;    // 1: drawn only within clip (a rectangle in the page's user space)
    Rect clip;
};

struct Document; // one opened PDF, the module's own

struct Functions {
    int abiVersion; // first in every version, so that any module's can be read
    // fileName in the local 8-bit encoding; *document is set only on Ok.
    Status (*open)(const char *fileName, Document **document);
    int (*pageCount)(Document *document);
    Status (*pageInfo)(Document *document, int index, PageInfo *info);
    // Lays the seal on page index (0-based) and writes the whole document.
    Status (*stamp)(Document *document, int index, const SealImage *seal, const Matrix *matrix, const Output *output);
    void (*close)(Document *document);
    // Why the last call on this thread failed, in qpdf's words where it gave any
    // (UTF-8, one line); empty after a call that succeeded.
    const char *(*reason)();
    // Lays every placement (pages in any order, a page more than once) and writes
    // the whole document. Pictures used on more than one page are stored once.
    // Progress runs 0..100 over laying and writing together.
    Status (*stampPages)(Document *document, const SealSource *seals, const Placement *placements, int count,
                         const Output *output);
};

using EntryPoint = const Functions *(*)();

} // namespace tamblor::pdfmodule
