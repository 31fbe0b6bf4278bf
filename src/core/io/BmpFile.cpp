/*
 * Encodes a QImage as an uncompressed Windows bitmap. encodeBmp converts the picture to 32-bit RGB
 * and writes the 14-byte file header, the 40-byte information header and any colour table into one
 * zero-filled buffer. It then fills the rows bottom-up, mapping each pixel through NearestEntry
 * for 1, 4 and 8 bits or packing it directly for 16, 24 and 32. halftoneColourTable builds its
 * fixed 256-entry table once, quantiseToTable reuses NearestEntry to snap an image to a table, and
 * writeFileAtomically stores finished bytes through QSaveFile.
 */
#include "core/io/BmpFile.h"

#include "core/util/Error.h"

#include <QHash>
#include <QSaveFile>
#include <QtEndian>
#include <limits>

namespace tamblor {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr quint32 kPixelsPerMetre = 3780; // 96 dpi

void put16(QByteArray &out, qsizetype offset, quint16 v)
{
    qToLittleEndian(v, out.data() + offset);
}
void put32(QByteArray &out, qsizetype offset, quint32 v)
{
    qToLittleEndian(v, out.data() + offset);
}

QImage asRgb32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

// Index of the nearest table entry, remembered per colour: a seal has few colours.
class NearestEntry {
public:
    explicit NearestEntry(const QList<QRgb> &table) : table_(table) {}

    uchar operator()(QRgb colour)
    {
        // Alpha is forced to opaque so that colours differing only in alpha share one cache entry
        // and one result.
        colour |= 0xFF000000u;
        if (colour == lastColour_)
            return lastIndex_;
        auto found = cache_.constFind(colour);
        const uchar index = found != cache_.constEnd() ? *found : search(colour);
        lastColour_ = colour;
        lastIndex_ = index;
        return index;
    }

private:
    uchar search(QRgb colour)
    {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        // The loop stops at the first exact match (distance 0). On a tie the lower index wins,
        // because only a strictly smaller distance replaces best. Example: pure red (255,0,0)
        // against the halftone table stops at index 5, where r = 5.
        for (int i = 0; i < table_.size() && bestDistance > 0; ++i) {
            const int dr = qRed(colour) - qRed(table_[i]);
            const int dg = qGreen(colour) - qGreen(table_[i]);
            const int db = qBlue(colour) - qBlue(table_[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        const auto index = static_cast<uchar>(best);
        cache_.insert(colour, index);
        return index;
    }

    // A reference, so the table given to the constructor must outlive this object; encodeBmp and
    // quantiseToTable keep both in one scope.
    const QList<QRgb> &table_;
    QHash<QRgb, uchar> cache_;
    QRgb lastColour_ = 0; // alpha 0: no looked-up colour equals it, so the first lookup searches
    uchar lastIndex_ = 0;
};

void writeIndexedRow(const QRgb *in, int width, int bits, NearestEntry &nearest, char *row)
{
    const int perByte = 8 / bits;
    for (int x = 0; x < width; ++x) {
        // Pixels are packed most significant bits first and ORed into the byte, which relies on
        // the row starting at zero. With 4 bits, x = 0 gets shift 4 (high nibble), x = 1 gets
        // shift 0, and x = 2 goes to the high nibble of the next byte.
        const int shift = 8 - bits * (x % perByte + 1);
        row[x / perByte] = static_cast<char>(static_cast<uchar>(row[x / perByte]) | (nearest(in[x]) << shift));
    }
}

void writeDirectRow(const QRgb *in, int width, int bits, char *row)
{
    auto *out = reinterpret_cast<uchar *>(row);
    for (int x = 0; x < width; ++x) {
        const QRgb c = in[x];
        if (bits == 16) {
            // 5-5-5 with the top bit zero, the layout BMP assumes for 16 bits without masks. The
            // low three bits of each channel are dropped, so white becomes 0x7FFF.
            const auto v = static_cast<quint16>(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3));
            qToLittleEndian(v, out + x * 2);
        } else if (bits == 24) {
            out[x * 3 + 0] = static_cast<uchar>(qBlue(c));
            out[x * 3 + 1] = static_cast<uchar>(qGreen(c));
            out[x * 3 + 2] = static_cast<uchar>(qRed(c));
        } else {
            qToLittleEndian(static_cast<quint32>(c & 0x00FFFFFFu), out + x * 4);
        }
    }
}

bool isIndexed(int bits)
{
    return bits == 1 || bits == 4 || bits == 8;
}

} // namespace

QByteArray encodeBmp(const QImage &source, int bits, const QList<QRgb> &colourTable)
{
    if (!isIndexed(bits) && bits != 16 && bits != 24 && bits != 32)
        throw TamblorError(QStringLiteral("Unsupported bits per pixel: %1").arg(bits));
    // Keeps at most 2^bits entries (2, 16 or 256), and none for direct formats, where mid with
    // length 0 yields an empty list.
    QList<QRgb> table = colourTable.mid(0, isIndexed(bits) ? 1 << bits : 0);
    if (isIndexed(bits) && table.isEmpty())
        throw TamblorError(QStringLiteral("A colour table is needed for %1 bits per pixel").arg(bits));
    const QImage image = asRgb32(source);
    const int w = image.width(), h = image.height();
    // Rows are padded to a multiple of four bytes: 133 pixels at 24 bits need 399 bytes and are
    // stored in 400.
    const qsizetype stride = (qsizetype{w} * bits + 31) / 32 * 4;
    const qsizetype pixelOffset = kFileHeaderSize + kInfoHeaderSize + table.size() * 4;
    // The zero fill leaves compression (offset 30) at 0, meaning uncompressed, and the
    // important-colours count (offset 50) at 0. It is also what writeIndexedRow ORs into.
    QByteArray out(pixelOffset + stride * h, '\0');
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<quint32>(out.size()));
    put32(out, 10, static_cast<quint32>(pixelOffset));
    put32(out, 14, kInfoHeaderSize);
    put32(out, 18, static_cast<quint32>(w));
    // A positive height marks bottom-up rows, so the loop below writes the image's last line
    // first.
    put32(out, 22, static_cast<quint32>(h));
    put16(out, 26, 1);
    put16(out, 28, static_cast<quint16>(bits));
    put32(out, 34, static_cast<quint32>(stride * h));
    put32(out, 38, kPixelsPerMetre);
    put32(out, 42, kPixelsPerMetre);
    put32(out, 46, static_cast<quint32>(table.size()));
    for (qsizetype i = 0; i < table.size(); ++i)
        put32(out, kFileHeaderSize + kInfoHeaderSize + i * 4, table[i] & 0x00FFFFFFu);

    NearestEntry nearest(table);
    for (int y = 0; y < h; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(h - 1 - y));
        char *row = out.data() + pixelOffset + y * stride;
        if (isIndexed(bits))
            writeIndexedRow(in, w, bits, nearest, row);
        else
            writeDirectRow(in, w, bits, row);
    }
    return out;
}

QByteArray encodeBmp24(const QImage &image)
{
    return encodeBmp(image, 24);
}

const QList<QRgb> &halftoneColourTable()
{
    // Built on the first call only; C++ runs a static local's initialisation once even with
    // concurrent callers. Entry r + 6g + 36b holds (51r, 51g, 51b), so black is entry 0 and white
    // entry 215.
    static const QList<QRgb> table = [] {
        QList<QRgb> t;
        for (int b = 0; b < 6; ++b)
            for (int g = 0; g < 6; ++g)
                for (int r = 0; r < 6; ++r)
                    t.append(qRgb(r * 51, g * 51, b * 51));
        // Eight greys inside each step of the cube's grey axis: smoother grey ink.
        for (int step = 0; step < 5; ++step)
            for (int j = 1; j <= 8; ++j) {
                // (51j + 4) / 9 rounds 51j / 9 to the nearest whole number: j = 1 gives 6 and j =
                // 8 gives 45. The added greys therefore lie strictly between the cube's multiples
                // of 51 and repeat no entry, and 216 + 5 × 8 = 256.
                const int v = step * 51 + (51 * j + 4) / 9;
                t.append(qRgb(v, v, v));
            }
        return t;
    }();
    return table;
}

QImage quantiseToTable(const QImage &source, const QList<QRgb> &colourTable)
{
    QImage image = asRgb32(source).copy();
    NearestEntry nearest(colourTable);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = colourTable[nearest(row[x])] | 0xFF000000u;
    }
    return image;
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // If opening, writing the whole buffer or committing fails, the function throws. QSaveFile
    // discards its temporary file when destroyed without a commit, so the target is untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TamblorError(QStringLiteral("Cannot create file %1").arg(path));
}

} // namespace tamblor
