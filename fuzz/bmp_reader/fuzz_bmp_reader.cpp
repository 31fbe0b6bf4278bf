// Fuzz target of the bitmap reader: any bytes are decoded or refused with the
// one error type; a picture that decodes is written back at its own depth and
// must read again at the same size.

#include "core/io/BmpFile.h"
#include "core/io/BmpReader.h"
#include "core/util/Error.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The picture may hold at most 16 pixels for every byte of input (a 1-bit
    // file holds 8, a compressed one more): small inputs stay small and fast,
    // and the checks are the reader's own code.
    const auto pixels = std::clamp<qint64>(qint64(size) * 16, 1024, 1'000'000);
    const tamblor::BmpLimits limits{2000, pixels};
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    tamblor::DecodedBmp decoded;
    try {
        decoded = tamblor::decodeBmp(bytes, limits);
    } catch (const tamblor::TamblorError &) {
        return 0;
    }
    const QByteArray again = tamblor::encodeBmp(decoded.image, decoded.bitsPerPixel, decoded.colourTable);
    const tamblor::DecodedBmp reread = tamblor::decodeBmp(again, tamblor::BmpLimits{2000, 1'000'000}); // must not throw
    if (reread.image.size() != decoded.image.size() || reread.bitsPerPixel != decoded.bitsPerPixel)
        std::abort();
    return 0;
}
