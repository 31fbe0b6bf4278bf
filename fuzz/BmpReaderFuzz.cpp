// Fuzz target of the bitmap reader: any bytes are decoded or refused with the
// one error type; a picture that decodes is written back at its own depth and
// must read again at the same size.

#include "io/BmpFile.h"
#include "io/BmpReader.h"
#include "util/Error.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Smaller bounds than the program's keep each run fast; the checks are the same code.
    static const tamblor::BmpLimits limits{2000, 1'000'000};
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    tamblor::DecodedBmp decoded;
    try {
        decoded = tamblor::decodeBmp(bytes, limits);
    } catch (const tamblor::TamblorError &) {
        return 0;
    }
    const QByteArray again = tamblor::encodeBmp(decoded.image, decoded.bitsPerPixel, decoded.colourTable);
    const tamblor::DecodedBmp reread = tamblor::decodeBmp(again, limits); // must not throw
    if (reread.image.size() != decoded.image.size() || reread.bitsPerPixel != decoded.bitsPerPixel)
        std::abort();
    return 0;
}
