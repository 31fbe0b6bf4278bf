/*
 * Decodes Windows bitmap bytes into a 32-bit QImage, with every read bounds-checked through
 * ByteView. parseHeader reads the file header and one supported information header into a Header,
 * validating sizes, compression, masks, colour table and pixel offset. checkRowsPresent then makes
 * sure uncompressed rows fit before decodeBmp allocates the picture. Uncompressed data go row by
 * row through decodeUncompressed, and RLE4 and RLE8 go through RleDecoder; both place file rows
 * through imageRow, so bottom-up and top-down files come out the same way up. Every failure throws
 * through notValid.
 */
#include "core/io/BmpReader.h"

#include "core/io/InputFile.h"
#include "core/util/Error.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <bit>
#include <limits>

namespace tamblor {

namespace {

constexpr quint32 kCompressionNone = 0;
constexpr quint32 kCompressionRle8 = 1;
constexpr quint32 kCompressionRle4 = 2;
constexpr quint32 kCompressionBitFields = 3;
constexpr quint32 kCompressionAlphaBitFields = 6;

constexpr int kFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12;
constexpr int kInfoHeaderSize = 40;
// Pixels per metre beyond this (25 400 dpi) or below zero mark a damaged header.
constexpr qint32 kMaxDensity = 1'000'000;
constexpr QRgb kWhiteRgb = 0xFFFFFFFFu;

// The platform's message; detail says what is wrong, for the renderer's line.
[[noreturn]] void notValid(const QString &detail = {})
{
    TamblorError error(QStringLiteral("Bitmap image is not valid"));
    if (!detail.isEmpty())
        error.withDetail(detail);
    throw error;
}

// Little-endian reads that refuse anything outside the buffer.
class ByteView {
public:
    explicit ByteView(const QByteArray &bytes)
        : data_(reinterpret_cast<const uchar *>(bytes.constData())), size_(bytes.size())
    {
    }

    qint64 size() const { return size_; }
    bool holds(qint64 offset, qint64 count) const
    {
        // Written as count <= size_ - offset so that no sum can overflow, however large a value
        // the file supplies.
        return offset >= 0 && count >= 0 && offset <= size_ && count <= size_ - offset;
    }
    const uchar *at(qint64 offset, qint64 count) const
    {
        if (!holds(offset, count))
            notValid();
        return data_ + offset;
    }
    quint8 u8(qint64 offset) const { return *at(offset, 1); }
    quint16 u16(qint64 offset) const { return qFromLittleEndian<quint16>(at(offset, 2)); }
    quint32 u32(qint64 offset) const { return qFromLittleEndian<quint32>(at(offset, 4)); }
    qint32 i32(qint64 offset) const { return qFromLittleEndian<qint32>(at(offset, 4)); }

private:
    // Points into the QByteArray given to the constructor, which must stay alive and unchanged
    // while the view is used; decodeBmp keeps both in one scope.
    const uchar *data_;
    qint64 size_;
};

// One colour channel of a 16- or 32-bit pixel, scaled to 0..255.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    quint64 max = 1;

    // Masks reaching here are non-zero (checked by masksUsable or taken from defaultMasks), so
    // countr_zero stays below 32. max is computed in 64 bits so a full 32-bit mask does not
    // overflow. Example: 0x7C00 gives shift 10 and max 31.
    static Channel fromMask(quint32 mask)
    {
        Channel c;
        c.mask = mask;
        c.shift = std::countr_zero(mask);
        c.max = (quint64{1} << std::popcount(mask)) - 1;
        return c;
    }
    int value(quint32 pixel) const
    {
        const quint64 v = (pixel & mask) >> shift;
        // Scales to 0..255 with rounding: for a 5-bit channel, 16 gives (16 × 255 + 15) / 31 = 132
        // and 31 gives 255.
        return static_cast<int>((v * 255 + max / 2) / max);
    }
};

struct Header {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    quint32 compression = kCompressionNone;
    std::array<quint32, 3> masks{}; // red, green, blue
    QList<QRgb> table;
    qint64 pixelOffset = 0;
    qint64 pixelBytes = 0; // bytes of pixel data the file holds from pixelOffset on
};

bool isSupportedHeaderSize(quint32 size)
{
    // 12 is the old core header, 40 the information header, and 108 and 124 its V4 and V5
    // successors; 52 and 56 add colour masks to the 40-byte layout.
    return size == kCoreHeaderSize || size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == 124;
}

bool isSupportedBitCount(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool compressionFits(quint32 compression, int bits)
{
    switch (compression) {
    case kCompressionNone: return true;
    case kCompressionRle8: return bits == 8;
    case kCompressionRle4: return bits == 4;
    case kCompressionBitFields:
    case kCompressionAlphaBitFields: return bits == 16 || bits == 32;
    default: return false; // JPEG, PNG, Huffman and other foreign payloads
    }
}

// Masks must be non-empty runs of bits inside the pixel that do not overlap.
bool masksUsable(const std::array<quint32, 3> &masks, int bits)
{
    quint32 seen = 0;
    for (quint32 m : masks) {
        // For 16 bits a mask must stay inside the low 16 bits. The 32-bit case is not tested,
        // since shifting a 32-bit value by 32 is undefined.
        if (m == 0 || (bits < 32 && (m >> bits) != 0) || (seen & m) != 0)
            return false;
        // run shifts the mask down to bit 0, and a contiguous run is then 2^k - 1, for which run &
        // (run + 1) is zero. Example: 0x03E0 gives 0x1F and passes, while 0x0500 gives 0b101 and
        // fails.
        const quint32 run = m >> std::countr_zero(m);
        if ((run & (run + 1)) != 0)
            return false;
        seen |= m;
    }
    return true;
}

std::array<quint32, 3> defaultMasks(int bits)
{
    if (bits == 16)
        return {0x7C00u, 0x03E0u, 0x001Fu};
    // 24 and 32 bits use 8-8-8, with the top byte of a 32-bit pixel ignored. Indexed files get
    // these masks too but never read them.
    return {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
}

// Takes qint64 so that width * height cannot overflow and values are tested before being narrowed
// to int. Example: 10000 × 4001 is within maxSide, but its 40 010 000 pixels exceed maxPixels.
void checkDimensions(qint64 width, qint64 height, const BmpLimits &limits)
{
    if (width <= 0 || height <= 0)
        notValid(QStringLiteral("%1 x %2 pixels").arg(width).arg(height));
    if (width > limits.maxSide || height > limits.maxSide || width * height > limits.maxPixels)
        notValid(QStringLiteral("%1 x %2 pixels is larger than %3 pixels a side or %4 pixels in all")
                     .arg(width)
                     .arg(height)
                     .arg(limits.maxSide)
                     .arg(limits.maxPixels));
}

// Colour table of a 1-, 4- or 8-bit file, entries of 3 bytes (core header) or 4.
QList<QRgb> readColourTable(const ByteView &in, qint64 start, qint64 declared, int bits, int entrySize,
                            qint64 pixelOffset)
{
    const qint64 most = qint64{1} << bits;
    // A declared count of 0 means the full 2^bits entries.
    qint64 count = declared == 0 ? most : declared;
    if (count > most)
        notValid();
    // Example: an 8-bit core-header file with 48 bytes before its pixel data gets 16 entries
    // instead of 256.
    if (entrySize == 3 && pixelOffset > start) // the old header has no count: the gap tells
        count = std::min(count, (pixelOffset - start) / 3);
    // The table must end before the pixel data. A table shorter than 2^bits is accepted, and
    // tableColour rejects pixel indices beyond it.
    if (count <= 0 || start + count * entrySize > pixelOffset)
        notValid();
    const uchar *p = in.at(start, count * entrySize);
    QList<QRgb> table;
    table.reserve(count);
    for (qint64 i = 0; i < count; ++i, p += entrySize)
        table.append(qRgb(p[2], p[1], p[0]));
    return table;
}

Header parseHeader(const ByteView &in, const BmpLimits &limits)
{
    // 26 bytes are the least that holds the file header and a core header.
    if (in.size() < kFileHeaderSize + kCoreHeaderSize || in.u8(0) != 'B' || in.u8(1) != 'M')
        notValid(QStringLiteral("no bitmap file header"));
    const quint32 declaredFileSize = in.u32(2);
    if (declaredFileSize > in.size()) // claims more than is there: cut short or damaged
        notValid(
            QStringLiteral("the header declares %1 bytes, the file holds %2").arg(declaredFileSize).arg(in.size()));
    Header h;
    h.pixelOffset = in.u32(10);
    const quint32 headerSize = in.u32(14);
    if (!isSupportedHeaderSize(headerSize))
        notValid(QStringLiteral("unknown information header of %1 bytes").arg(headerSize));
    if (!in.holds(kFileHeaderSize, headerSize))
        notValid(QStringLiteral("the information header is cut short"));

    qint64 width = 0, height = 0;
    int planes = 0;
    quint32 colourCount = 0;
    quint32 imageBytes = 0;
    // The core header stores width and height as unsigned 16-bit values, so its files are never
    // top-down. It has no compression, density or colour-count fields, which keep their defaults.
    if (headerSize == kCoreHeaderSize) {
        width = in.u16(18);
        height = in.u16(20);
        planes = in.u16(22);
        h.bits = in.u16(24);
    } else {
        width = in.i32(18);
        height = in.i32(22);
        planes = in.u16(26);
        h.bits = in.u16(28);
        h.compression = in.u32(30);
        imageBytes = in.u32(34);
        const qint32 densityX = in.i32(38), densityY = in.i32(42);
        if (densityX < 0 || densityY < 0 || densityX > kMaxDensity || densityY > kMaxDensity)
            notValid();
        colourCount = in.u32(46);
    }
    // height is qint64, so negating the most negative 32-bit height cannot overflow;
    // checkDimensions bounds the result.
    if (height < 0) {
        h.topDown = true;
        height = -height;
    }
    if (planes != 1 || !isSupportedBitCount(h.bits) || !compressionFits(h.compression, h.bits))
        notValid(QStringLiteral("%1 planes of %2 bits per pixel with compression %3 are not supported")
                     .arg(planes)
                     .arg(h.bits)
                     .arg(h.compression));
    const bool rle = h.compression == kCompressionRle8 || h.compression == kCompressionRle4;
    if (rle && h.topDown)
        notValid();
    checkDimensions(width, height, limits);
    h.width = static_cast<int>(width);
    h.height = static_cast<int>(height);

    // afterHeader marks where the colour table may start and below which pixel data may not lie.
    qint64 afterHeader = kFileHeaderSize + headerSize;
    h.masks = defaultMasks(h.bits);
    if (h.compression == kCompressionBitFields || h.compression == kCompressionAlphaBitFields) {
        // Masks follow the 40-byte header, or are part of the longer headers.
        const qint64 masksAt = headerSize >= 52 ? kFileHeaderSize + kInfoHeaderSize : afterHeader;
        h.masks = {in.u32(masksAt), in.u32(masksAt + 4), in.u32(masksAt + 8)};
        // After a 40-byte header the masks take 12 bytes, or 16 with an alpha mask; only red,
        // green and blue are read.
        if (headerSize == kInfoHeaderSize)
            afterHeader += h.compression == kCompressionAlphaBitFields ? 16 : 12;
        if (!masksUsable(h.masks, h.bits))
            notValid();
    }
    // Requiring pixelOffset below the file size refuses a file with no pixel bytes at all.
    if (h.pixelOffset < afterHeader || h.pixelOffset >= in.size())
        notValid(QStringLiteral("the pixel data at byte %1 lies outside the file").arg(h.pixelOffset));
    if (h.bits <= 8)
        h.table =
            readColourTable(in, afterHeader, colourCount, h.bits, headerSize == kCoreHeaderSize ? 3 : 4, h.pixelOffset);

    // Every byte from pixelOffset to the end of the file counts as pixel data. For RLE a non-zero
    // declared image size narrows this, so decoding stops at the declared end.
    h.pixelBytes = in.size() - h.pixelOffset;
    if (imageBytes != 0) {
        if (imageBytes > h.pixelBytes)
            notValid(QStringLiteral("the header declares %1 bytes of pixels, the file holds %2")
                         .arg(imageBytes)
                         .arg(h.pixelBytes));
        if (rle)
            h.pixelBytes = imageBytes;
    }
    return h;
}

qint64 rowStride(const Header &h)
{
    // Rows are padded to four bytes: 3 pixels at 1 bit fill one byte but take 4 in the file.
    return (qint64{h.width} * h.bits + 31) / 32 * 4;
}

bool isRle(const Header &h)
{
    return h.compression == kCompressionRle8 || h.compression == kCompressionRle4;
}

// Uncompressed rows must all be there: checked before the picture is allocated,
// so a small file never costs more memory than the rows it holds.
void checkRowsPresent(const Header &h)
{
    const qint64 needed = rowStride(h) * h.height;
    // RLE data have no fixed length, so their bounds are checked while decoding.
    if (!isRle(h) && needed > h.pixelBytes)
        notValid(QStringLiteral("the pixel rows need %1 bytes, the file holds %2").arg(needed).arg(h.pixelBytes));
}

QRgb *imageRow(QImage &image, const Header &h, int fileRow)
{
    const int y = h.topDown ? fileRow : h.height - 1 - fileRow;
    return reinterpret_cast<QRgb *>(image.scanLine(y));
}

QRgb tableColour(const Header &h, unsigned index)
{
    // An index beyond the table, from a short table or a corrupt pixel, makes the file invalid
    // instead of reading past the list.
    if (index >= static_cast<unsigned>(h.table.size()))
        notValid();
    return h.table[index];
}

void decodeIndexedRow(const Header &h, const uchar *src, QRgb *out)
{
    const int perByte = 8 / h.bits;
    const unsigned mask = (1u << h.bits) - 1;
    for (int x = 0; x < h.width; ++x) {
        // Most significant bits first, as in the writer: with 4 bits, x = 0 reads the high nibble
        // of byte 0 and x = 1 the low nibble.
        const int shift = 8 - h.bits * (x % perByte + 1);
        out[x] = tableColour(h, (src[x / perByte] >> shift) & mask);
    }
}

void decodeMaskedRow(const Header &h, const std::array<Channel, 3> &channels, const uchar *src, QRgb *out)
{
    const int step = h.bits / 8;
    for (int x = 0; x < h.width; ++x, src += step) {
        const quint32 pixel = step == 2 ? qFromLittleEndian<quint16>(src) : qFromLittleEndian<quint32>(src);
        // Alpha and any bits outside the three masks are ignored; qRgb makes the pixel opaque.
        out[x] = qRgb(channels[0].value(pixel), channels[1].value(pixel), channels[2].value(pixel));
    }
}

void decodeRgb24Row(const Header &h, const uchar *src, QRgb *out)
{
    for (int x = 0; x < h.width; ++x, src += 3)
        out[x] = qRgb(src[2], src[1], src[0]);
}

void decodeUncompressed(const ByteView &in, const Header &h, QImage &image)
{
    const qint64 stride = rowStride(h);
    const std::array<Channel, 3> channels{Channel::fromMask(h.masks[0]), Channel::fromMask(h.masks[1]),
                                          Channel::fromMask(h.masks[2])};
    for (int row = 0; row < h.height; ++row) {
        // checkRowsPresent already guarantees every row, and at() checks each one again.
        const uchar *src = in.at(h.pixelOffset + row * stride, stride);
        QRgb *out = imageRow(image, h, row);
        if (h.bits <= 8)
            decodeIndexedRow(h, src, out);
        else if (h.bits == 24)
            decodeRgb24Row(h, src, out);
        else
            decodeMaskedRow(h, channels, src, out);
    }
}

// RLE8 / RLE4: runs, literal stretches, end of line, end of bitmap and jumps.
// Pixels that the data skips stay white (paper). A run past the end of a row, a
// jump out of the picture or data that stop before the end-of-bitmap mark make
// the file invalid.
class RleDecoder {
public:
    RleDecoder(const ByteView &in, const Header &h, QImage &image)
        : in_(in), h_(h), image_(image), pos_(h.pixelOffset), end_(h.pixelOffset + h.pixelBytes)
    {
    }

    void run()
    {
        // Pixels the data never reach, through jumps or early end-of-line marks, stay this white.
        image_.fill(kWhiteRgb);
        for (;;) {
            // A non-zero count repeats value. A zero count is an escape whose second byte means
            // end of line (0), end of bitmap (1), a jump followed by two bytes (2), or a literal
            // stretch of that many pixels (3 to 255).
            const int count = take();
            const int value = take();
            if (count > 0)
                encodedRun(count, value);
            else if (value == 0)
                endOfLine();
            else if (value == 1)
                return;
            else if (value == 2)
                jump(take(), take());
            else
                literalRun(value);
        }
    }

private:
    bool fourBit() const { return h_.compression == kCompressionRle4; }

    int take()
    {
        // Running out of data before the end-of-bitmap mark, or past the declared image size,
        // throws.
        if (pos_ >= end_)
            notValid();
        return in_.u8(pos_++);
    }

    QRgb *claim(int count)
    {
        // The run must lie in an existing row and fit what is left of it: at width 10 and x_ 8, a
        // count of 3 fails.
        if (y_ >= h_.height || count > h_.width - x_)
            notValid();
        QRgb *out = imageRow(image_, h_, y_) + x_;
        x_ += count;
        return out;
    }

    void encodedRun(int count, int value)
    {
        QRgb *out = claim(count);
        if (!fourBit()) {
            std::fill_n(out, count, tableColour(h_, static_cast<unsigned>(value)));
            return;
        }
        // In RLE4 the byte holds two indices, used alternately with the high nibble first: value
        // 0x12 with count 5 gives 1, 2, 1, 2, 1.
        const QRgb pair[2] = {tableColour(h_, static_cast<unsigned>(value) >> 4),
                              tableColour(h_, static_cast<unsigned>(value) & 0xF)};
        for (int i = 0; i < count; ++i)
            out[i] = pair[i & 1];
    }

    void literalRun(int count)
    {
        QRgb *out = claim(count);
        const int bytes = fourBit() ? (count + 1) / 2 : count;
        for (int i = 0; i < count; ++i) {
            if (fourBit()) {
                // Each byte is checked against end_ before it is read, so a literal stretch cannot
                // run past the data.
                const int byte = in_.u8(checkedPos(i / 2));
                out[i] = tableColour(h_, static_cast<unsigned>(i % 2 == 0 ? byte >> 4 : byte & 0xF));
            } else {
                out[i] = tableColour(h_, in_.u8(checkedPos(i)));
            }
        }
        // Example: 5 four-bit pixels occupy 3 bytes and advance pos_ by 4, and 3 eight-bit pixels
        // also advance it by 4.
        pos_ += bytes + (bytes & 1); // literal stretches are padded to whole words
        // Padding may end exactly at end_; the next take() then reports the missing end mark.
        if (pos_ > end_)
            notValid();
    }

    qint64 checkedPos(int offset) const
    {
        if (pos_ + offset >= end_)
            notValid();
        return pos_ + offset;
    }

    void endOfLine()
    {
        // y_ may reach height after the last row's end-of-line mark, and claim() then refuses any
        // further run.
        if (y_ >= h_.height)
            notValid();
        x_ = 0;
        ++y_;
    }

    void jump(int dx, int dy)
    {
        // x_ may end at width and y_ at height, and claim() refuses any pixel placed there.
        if (dx > h_.width - x_ || dy > h_.height - y_)
            notValid();
        x_ += dx;
        y_ += dy;
    }

    const ByteView &in_;
    const Header &h_;
    QImage &image_;
    qint64 pos_;
    qint64 end_;
    int x_ = 0;
    int y_ = 0;
};

} // namespace

DecodedBmp decodeBmp(const QByteArray &bytes, const BmpLimits &limits)
{
    const ByteView in(bytes);
    const Header h = parseHeader(in, limits);
    checkRowsPresent(h);
    DecodedBmp result;
    result.image = QImage(h.width, h.height, QImage::Format_RGB32);
    // QImage is null when its pixels cannot be allocated.
    if (result.image.isNull())
        notValid(QStringLiteral("no memory for %1 x %2 pixels").arg(h.width).arg(h.height));
    if (isRle(h))
        RleDecoder(in, h, result.image).run();
    else
        decodeUncompressed(in, h, result.image);
    result.bitsPerPixel = h.bits;
    // Empty for 16, 24 and 32 bits, since parseHeader reads a table only for 8 bits or fewer.
    result.colourTable = h.table;
    return result;
}

DecodedBmp readBmpFile(const QString &path, const BmpLimits &limits)
{
    QFile file;
    openRegularFile(file, path);
    // Nothing the reader accepts is larger than its biggest picture at 32 bits plus headers.
    const qint64 maxBytes = limits.maxPixels * 4 + (1 << 20);
    // With the default limits that is 160 000 000 plus 1 048 576 bytes, refused before any of the
    // file is read.
    if (file.size() > maxBytes)
        notValid(QStringLiteral("%1 bytes is more than any picture it may hold").arg(file.size()));
    const QByteArray bytes = readAtMost(file, maxBytes, path);
    // A second check on the bytes actually read, independent of the size the file reported
    // beforehand.
    if (bytes.size() > maxBytes)
        notValid(QStringLiteral("more than %1 bytes is more than any picture it may hold").arg(maxBytes));
    return decodeBmp(bytes, limits);
}

} // namespace tamblor
