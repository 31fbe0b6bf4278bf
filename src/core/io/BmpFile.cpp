#include "io/BmpFile.h"

#include "util/Error.h"

#include <QSaveFile>
#include <QtEndian>

namespace tamblor {

namespace {
void put16(QByteArray &out, int offset, quint16 v) { qToLittleEndian(v, out.data() + offset); }
void put32(QByteArray &out, int offset, quint32 v) { qToLittleEndian(v, out.data() + offset); }
} // namespace

QByteArray encodeBmp24(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const int stride = (w * 3 + 3) & ~3;
    const int headerSize = 14 + 40;
    QByteArray out(headerSize + stride * h, '\0');
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<quint32>(out.size()));
    put32(out, 10, headerSize);
    put32(out, 14, 40);
    put32(out, 18, static_cast<quint32>(w));
    put32(out, 22, static_cast<quint32>(h));
    put16(out, 26, 1);
    put16(out, 28, 24);
    put32(out, 34, static_cast<quint32>(stride * h));
    put32(out, 38, 3780); // 96 dpi
    put32(out, 42, 3780);
    for (int y = 0; y < h; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(h - 1 - y));
        char *row = out.data() + headerSize + y * stride;
        for (int x = 0; x < w; ++x) {
            row[x * 3 + 0] = static_cast<char>(qBlue(in[x]));
            row[x * 3 + 1] = static_cast<char>(qGreen(in[x]));
            row[x * 3 + 2] = static_cast<char>(qRed(in[x]));
        }
    }
    return out;
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw TamblorError(QStringLiteral("Cannot create file %1").arg(path));
}

} // namespace tamblor
