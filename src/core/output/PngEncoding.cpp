#include "core/output/PngEncoding.h"

#include "core/util/Error.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace tamblor {

namespace {

constexpr int kMaxPaletteColours = 256;

// The image's colours and each pixel's index into them, in the order of first
// appearance (paper, at the top-left corner, usually comes first).
struct IndexedPixels {
    std::vector<QRgb> palette;
    std::vector<unsigned char> indices; // one a pixel, row after row
    int bitDepth = 8;
};

// A small open-addressing table from colour to palette index.
class PaletteTable {
public:
    // The colour's index, added when new; -1 once the image has more than 256 colours.
    int indexOf(QRgb colour, std::vector<QRgb> &palette)
    {
        std::size_t slot = (colour * 0x9E3779B1u) >> (32 - kBits);
        while (slots_[slot].index >= 0) {
            if (slots_[slot].colour == colour)
                return slots_[slot].index;
            slot = (slot + 1) & (kSize - 1);
        }
        if (palette.size() == kMaxPaletteColours)
            return -1;
        slots_[slot] = {colour, static_cast<int>(palette.size())};
        palette.push_back(colour);
        return slots_[slot].index;
    }

private:
    static constexpr int kBits = 10; // four slots a colour keeps probing short
    static constexpr std::size_t kSize = std::size_t(1) << kBits;
    struct Slot {
        QRgb colour = 0;
        int index = -1;
    };
    std::array<Slot, kSize> slots_{};
};

// ORed into every pixel before its colour is compared: RGB32's alpha byte means nothing.
QRgb opaqueBits(const QImage &pixels)
{
    return pixels.hasAlphaChannel() ? 0u : 0xFF000000u;
}

int bitDepthFor(std::size_t colours)
{
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

// pixels is RGB32 or ARGB32 (straight alpha); none when it has over 256 colours.
std::optional<IndexedPixels> indexedPixels(const QImage &pixels)
{
    const QRgb opaque = opaqueBits(pixels);
    const int width = pixels.width(), height = pixels.height();
    IndexedPixels out;
    out.indices.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    PaletteTable table;
    unsigned char *index = out.indices.data();
    QRgb last = 0;
    int lastIndex = -1;
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width;) {
            const QRgb colour = row[x] | opaque;
            if (colour != last || lastIndex < 0) {
                lastIndex = table.indexOf(colour, out.palette);
                if (lastIndex < 0)
                    return std::nullopt;
                last = colour;
            }
            const int start = x; // paper and ink come in runs: find the run's end, then fill it
            while (++x < width && (row[x] | opaque) == last) {
            }
            std::memset(index + start, lastIndex, static_cast<std::size_t>(x - start));
        }
        index += width;
    }
    out.bitDepth = bitDepthFor(out.palette.size());
    return out;
}

// The rows of indices packed Bits bits a pixel, leftmost pixel in the high bits,
// each row starting on a byte.
template <int Bits> std::vector<unsigned char> packedRows(const unsigned char *index, int width, int height)
{
    constexpr int perByte = 8 / Bits;
    const auto rowBytes = static_cast<std::size_t>((width + perByte - 1) / perByte);
    std::vector<unsigned char> packed(rowBytes * static_cast<std::size_t>(height));
    unsigned char *out = packed.data();
    for (int y = 0; y < height; ++y) {
        int x = 0;
        for (; x + perByte <= width; x += perByte, index += perByte) {
            unsigned int byte = 0;
            for (int k = 0; k < perByte; ++k)
                byte |= static_cast<unsigned int>(index[k]) << (8 - Bits * (k + 1));
            *out++ = static_cast<unsigned char>(byte);
        }
        if (x < width) { // the row's last, partly filled byte
            unsigned int byte = 0;
            for (int k = 0; x < width; ++k, ++x)
                byte |= static_cast<unsigned int>(*index++) << (8 - Bits * (k + 1));
            *out++ = static_cast<unsigned char>(byte);
        }
    }
    return packed;
}

std::vector<unsigned char> packedRows(const IndexedPixels &indexed, int width, int height)
{
    switch (indexed.bitDepth) {
    case 1: return packedRows<1>(indexed.indices.data(), width, height);
    case 2: return packedRows<2>(indexed.indices.data(), width, height);
    case 4: return packedRows<4>(indexed.indices.data(), width, height);
    default: return indexed.indices;
    }
}

// The image's palette and its rows packed bitDepth bits a pixel, leftmost pixel
// in the high bits, each row starting on a byte.
struct PaletteImage {
    std::vector<QRgb> palette;
    int bitDepth = 8;
    std::vector<unsigned char> packed;
};

// Paper and one ink, the usual seal, in two plain passes: the colours (the
// top-left pixel's first), then a bit a pixel, set for the second colour. None
// when the image has a third colour.
std::optional<PaletteImage> twoColourImage(const QImage &pixels)
{
    const QRgb opaque = opaqueBits(pixels);
    const int width = pixels.width(), height = pixels.height();
    const QRgb first = pixels.pixel(0, 0) | opaque;
    QRgb second = first;
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        int x = 0;
        // Eight pixels at a time while they are all of the two colours known.
        for (; x + 8 <= width; x += 8) {
            unsigned int other = 0;
            for (int k = 0; k < 8; ++k) {
                const QRgb colour = row[x + k] | opaque;
                other |= (colour != first) & (colour != second);
            }
            if (other != 0)
                break;
        }
        for (; x < width; ++x) {
            const QRgb colour = row[x] | opaque;
            if (colour != first && colour != second) {
                if (second != first)
                    return std::nullopt;
                second = colour;
            }
        }
    }
    PaletteImage out;
    out.palette.push_back(first);
    out.bitDepth = 1;
    const auto rowBytes = static_cast<std::size_t>((width + 7) / 8);
    out.packed.resize(rowBytes * static_cast<std::size_t>(height));
    if (second == first)
        return out; // one colour: every index is 0
    out.palette.push_back(second);
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        unsigned char *bits = out.packed.data() + static_cast<std::size_t>(y) * rowBytes;
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            unsigned int byte = 0;
            for (int k = 0; k < 8; ++k)
                byte |= static_cast<unsigned int>((row[x + k] | opaque) == second) << (7 - k);
            bits[x / 8] = static_cast<unsigned char>(byte);
        }
        if (x < width) { // the row's last, partly filled byte
            unsigned int byte = 0;
            for (int k = 0; x + k < width; ++k)
                byte |= static_cast<unsigned int>((row[x + k] | opaque) == second) << (7 - k);
            bits[x / 8] = static_cast<unsigned char>(byte);
        }
    }
    return out;
}

// The palette form of the image; none when it has over 256 colours.
std::optional<PaletteImage> paletteImage(const QImage &pixels)
{
    if (std::optional<PaletteImage> two = twoColourImage(pixels))
        return two;
    const std::optional<IndexedPixels> indexed = indexedPixels(pixels);
    if (!indexed)
        return std::nullopt;
    return PaletteImage{indexed->palette, indexed->bitDepth, packedRows(*indexed, pixels.width(), pixels.height())};
}

// The PLTE and tRNS chunks' contents; tRNS stops after the last colour that is
// not opaque, and is left out when every colour is.
struct PaletteChunks {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    int alphaCount = 0;
};

PaletteChunks paletteChunks(const std::vector<QRgb> &palette)
{
    PaletteChunks chunks;
    for (const QRgb colour : palette) {
        chunks.colours.push_back({static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                                  static_cast<png_byte>(qBlue(colour))});
        chunks.alphas.push_back(static_cast<png_byte>(qAlpha(colour)));
        if (qAlpha(colour) != 255)
            chunks.alphaCount = static_cast<int>(chunks.alphas.size());
    }
    return chunks;
}

void appendToBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), static_cast<qsizetype>(length));
}

void noFlush(png_structp) {}

// libpng's two structures, released however the writing ends.
class PngWriter {
public:
    explicit PngWriter(QByteArray *out)
    {
        png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png_ != nullptr)
            info_ = png_create_info_struct(png_);
        if (info_ != nullptr)
            png_set_write_fn(png_, out, appendToBytes, noFlush);
    }
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    PngWriter(const PngWriter &) = delete;
    PngWriter &operator=(const PngWriter &) = delete;

    bool ready() const { return info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

    // The header, the resolution and the compression settings every form shares.
    void start(const QImage &image, QSize dotsPerMetre, int bitDepth, int colourType)
    {
        png_set_IHDR(png_, info_, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
                     bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (dotsPerMetre.width() > 0 && dotsPerMetre.height() > 0)
            png_set_pHYs(png_, info_, static_cast<png_uint_32>(dotsPerMetre.width()),
                         static_cast<png_uint_32>(dotsPerMetre.height()), PNG_RESOLUTION_METER);
        png_set_filter(png_, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_strategy(png_, Z_RLE);
    }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// libpng reports errors by longjmp: the two functions below hold nothing that
// needs destroying; their caller owns the data and the writer.
bool writeIndexed(PngWriter &writer, const QImage &pixels, QSize dotsPerMetre, int bitDepth,
                  const PaletteChunks &chunks, const std::vector<unsigned char> &packed)
{
    png_structp png = writer.png();
    if (setjmp(png_jmpbuf(png)))
        return false;
    writer.start(pixels, dotsPerMetre, bitDepth, PNG_COLOR_TYPE_PALETTE);
    png_set_PLTE(png, writer.info(), chunks.colours.data(), static_cast<int>(chunks.colours.size()));
    if (chunks.alphaCount > 0)
        png_set_tRNS(png, writer.info(), chunks.alphas.data(), chunks.alphaCount, nullptr);
    png_write_info(png, writer.info());
    const std::size_t rowBytes = packed.size() / static_cast<std::size_t>(pixels.height());
    for (int y = 0; y < pixels.height(); ++y)
        png_write_row(png, packed.data() + static_cast<std::size_t>(y) * rowBytes);
    png_write_end(png, writer.info());
    return true;
}

// rows is RGB888 or RGBA8888.
bool writeTrueColour(PngWriter &writer, const QImage &rows, QSize dotsPerMetre)
{
    png_structp png = writer.png();
    if (setjmp(png_jmpbuf(png)))
        return false;
    const int colourType = rows.format() == QImage::Format_RGB888 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA;
    writer.start(rows, dotsPerMetre, 8, colourType);
    png_write_info(png, writer.info());
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(png, rows.constScanLine(y));
    png_write_end(png, writer.info());
    return true;
}

QByteArray encodeWithResolution(const QImage &image, QSize dotsPerMetre)
{
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QByteArray bytes;
    bytes.reserve(64 * 1024);
    bool written = false;
    if (!pixels.isNull()) {
        PngWriter writer(&bytes);
        if (writer.ready()) {
            if (const std::optional<PaletteImage> indexed = paletteImage(pixels))
                written = writeIndexed(writer, pixels, dotsPerMetre, indexed->bitDepth, paletteChunks(indexed->palette),
                                       indexed->packed);
            else
                written = writeTrueColour(
                    writer, pixels.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888),
                    dotsPerMetre);
        }
    }
    if (!written)
        throw TamblorError(QStringLiteral("Cannot encode PNG"));
    return bytes;
}

} // namespace

QByteArray encodePng(const QImage &image)
{
    return encodeWithResolution(image, QSize(image.dotsPerMeterX(), image.dotsPerMeterY()));
}

QByteArray encodePng(const QImage &image, int dotsPerMetre)
{
    return encodeWithResolution(image, QSize(dotsPerMetre, dotsPerMetre));
}

} // namespace tamblor
