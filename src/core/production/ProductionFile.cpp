/*
 * Turns a laid-out production sheet into file bytes in the format its settings name and writes
 * them out. PDF and EPS draw the sheet through cairo in points, with CutMethod::Clip, into a
 * QByteArray fed by a write callback; EPS then has its bounding boxes rewritten to the whole
 * sheet. TIFF draws a 1-bit cairo raster, reverses each byte's bits for libtiff's fill order and
 * encodes it with Group 4 compression. Each failure throws TamblorError naming the file.
 */
#include "core/production/ProductionFile.h"

#include "core/production/CairoDrawing.h"
#include "core/util/Error.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <tiffio.h>
#include <tiffio.hxx>

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

namespace tamblor {

namespace {

// 50 mm is 50 × 72 / 25.4 ≈ 141.73 pt.
constexpr double kPointsPerMm = 72.0 / 25.4;

TamblorError cannotCreate(const QString &path)
{
    return TamblorError(QStringLiteral("Cannot create file %1").arg(path));
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Appends what cairo writes to the QByteArray closure.
cairo_status_t appendBytes(void *closure, const unsigned char *data, unsigned int length)
{
    // Always reports success; the closure must be the QByteArray the file goes into.
    static_cast<QByteArray *>(closure)->append(reinterpret_cast<const char *>(data), static_cast<qsizetype>(length));
    return CAIRO_STATUS_SUCCESS;
}

// Draws the sheet on a vector surface in points and finishes it; lift moves
// the drawing up by that many points.
void drawVector(Surface surface, const ProductionSheet &sheet, const QString &name, double lift = 0)
{
    // Surface is taken by value, so it is destroyed when this returns, after being finished.
    cairo_t *cr = cairo_create(surface.get());
    // Translated before scaling, so lift stays in points.
    cairo_translate(cr, 0, lift);
    cairo_scale(cr, kPointsPerMm, kPointsPerMm);
    drawSheet(cr, sheet, CutMethod::Clip, true);
    // The context's status is read before it is destroyed; finishing writes the rest of the file,
    // and a fault in either throws.
    const cairo_status_t drawn = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface.get());
    if (drawn != CAIRO_STATUS_SUCCESS || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw cannotCreate(name);
}

// An EPS's box is the whole sheet (cairo's is the ink's): whole points, and
// the exact size as its high-resolution box.
void setEpsBoxes(QByteArray &text, const QString &name, double widthPt, double heightPt)
{
    // For 141.7323 pt this gives "0 0 142 142" and a high-resolution box "0 0 141.7323 141.7323".
    const QByteArray whole =
        "0 0 " + QByteArray::number(std::ceil(widthPt)) + ' ' + QByteArray::number(std::ceil(heightPt));
    const QByteArray exact = "0 0 " + QByteArray::number(widthPt, 'f', 4) + ' ' + QByteArray::number(heightPt, 'f', 4);
    for (const QByteArray &key : {QByteArray("%%BoundingBox:"), QByteArray("%%PageBoundingBox:")}) {
        // Only the first line with each key is replaced, from its leading newline up to the next
        // one, which is kept; a missing key throws.
        const qsizetype at = text.indexOf("\n" + key);
        if (at < 0)
            throw cannotCreate(name);
        const qsizetype end = text.indexOf('\n', at + 1);
        QByteArray line = "\n" + key + ' ' + whole;
        if (key == "%%BoundingBox:")
            line += "\n%%HiResBoundingBox: " + exact;
        text.replace(at, end - at, line);
    }
}

QByteArray pdfBytes(const ProductionSheet &sheet, const QString &name)
{
    QByteArray bytes;
    Surface surface(cairo_pdf_surface_create_for_stream(&appendBytes, &bytes, sheet.widthMm * kPointsPerMm,
                                                        sheet.heightMm * kPointsPerMm),
                    &cairo_surface_destroy);
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Tamblor");
    drawVector(std::move(surface), sheet, name);
    return bytes;
}

QByteArray epsBytes(const ProductionSheet &sheet, const QString &name)
{
    QByteArray bytes;
    const double width = sheet.widthMm * kPointsPerMm, height = sheet.heightMm * kPointsPerMm;
    Surface surface(cairo_ps_surface_create_for_stream(&appendBytes, &bytes, width, height), &cairo_surface_destroy);
    cairo_ps_surface_set_eps(surface.get(), 1);
    // The page is turned over about its height rounded up to whole points.
    drawVector(std::move(surface), sheet, name, std::ceil(height) - height);
    // Runs after drawVector has finished the surface, so the text is complete.
    setEpsBoxes(bytes, name, width, height);
    return bytes;
}

// The sheet in 1 bit a pixel, dpi pixels an inch, ink 1: cairo's A1 rows with
// the first pixel in the lowest bit of each byte (on this little-endian layout).
struct Bitmap {
    int width = 0, height = 0, stride = 0;
    std::vector<unsigned char> bytes;
};

// Swaps nibbles, then pairs, then single bits: 0x01 becomes 0x80, 0xC0 becomes 0x03.
unsigned char reversedBits(unsigned char b)
{
    b = static_cast<unsigned char>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<unsigned char>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return static_cast<unsigned char>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

Bitmap drawBitmap(const ProductionSheet &sheet, int dpi)
{
    const double pixelsPerMm = dpi / 25.4;
    Bitmap bitmap;
    bitmap.width = std::max(1, static_cast<int>(std::lround(sheet.widthMm * pixelsPerMm)));
    bitmap.height = std::max(1, static_cast<int>(std::lround(sheet.heightMm * pixelsPerMm)));
    bitmap.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A1, bitmap.width);
    // Zero-filled so unpainted pixels are 0, which the MINISWHITE TIFF shows as white.
    bitmap.bytes.assign(static_cast<std::size_t>(bitmap.stride) * static_cast<std::size_t>(bitmap.height), 0);
    Surface surface(cairo_image_surface_create_for_data(bitmap.bytes.data(), CAIRO_FORMAT_A1, bitmap.width,
                                                        bitmap.height, bitmap.stride),
                    &cairo_surface_destroy);
    cairo_t *cr = cairo_create(surface.get());
    cairo_scale(cr, pixelsPerMm, pixelsPerMm);
    drawSheet(cr, sheet, CutMethod::PaintOver, false);
    cairo_destroy(cr);
    cairo_surface_finish(surface.get());
    return bitmap;
}

QByteArray tiffBytes(const ProductionSheet &sheet, int dpi, const QString &name)
{
    Bitmap bitmap = drawBitmap(sheet, dpi);
    // A scanline is width bits in whole bytes, 473 for 3780 pixels, never more than cairo's padded
    // stride.
    std::vector<unsigned char> row(static_cast<std::size_t>((bitmap.width + 7) / 8));
    std::ostringstream stream;
    {
        // The inner block closes the TIFF, writing its last data, before the stream is read.
        std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFStreamOpen("seal.tif", &stream), &TIFFClose);
        if (!tiff)
            throw cannotCreate(name);
        TIFF *t = tiff.get();
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(bitmap.width));
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(bitmap.height));
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 1);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
        TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
        // MSB2LSB puts each byte's first pixel in its top bit, hence reversedBits on cairo's rows.
        TIFFSetField(t, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(t, TIFFTAG_XRESOLUTION, static_cast<float>(dpi));
        TIFFSetField(t, TIFFTAG_YRESOLUTION, static_cast<float>(dpi));
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(bitmap.height));
        TIFFSetField(t, TIFFTAG_SOFTWARE, "Tamblor");
        for (int y = 0; y < bitmap.height; ++y) {
            const unsigned char *in = bitmap.bytes.data() + static_cast<std::ptrdiff_t>(y) * bitmap.stride;
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i] = reversedBits(in[i]);
            // libtiff reports a failed write as a negative value.
            if (TIFFWriteScanline(t, row.data(), static_cast<uint32_t>(y), 0) < 0)
                throw cannotCreate(name);
        }
        if (!TIFFFlush(t))
            throw cannotCreate(name);
    }
    const std::string text = std::move(stream).str();
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray productionBytes(const ProductionSheet &sheet, const ProductionSettings &settings, const QString &name)
{
    switch (settings.format) {
    case ProductionFormat::Pdf: return pdfBytes(sheet, name);
    case ProductionFormat::Svg: return sheetSvg(sheet);
    case ProductionFormat::Eps: return epsBytes(sheet, name);
    // The dpi is checked before drawing, since it sets the raster's size.
    case ProductionFormat::Tiff: checkProductionDpi(settings.dpi); return tiffBytes(sheet, settings.dpi, name);
    }
    return {};
}

} // namespace

ProductionFormat productionFormatOf(const QString &path)
{
    // Only the part after the last dot counts, in lower case: "Seal.TIF" and "a.b.tiff" both give
    // Tiff.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return ProductionFormat::Pdf;
    if (suffix == QLatin1String("svg"))
        return ProductionFormat::Svg;
    if (suffix == QLatin1String("eps"))
        return ProductionFormat::Eps;
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return ProductionFormat::Tiff;
    throw TamblorError(
        QStringLiteral("Unknown format for the stamp maker (use .pdf, .svg, .eps or .tif): %1").arg(path));
}

void checkProductionDpi(int dpi)
{
    if (dpi < kMinProductionDpi || dpi > kMaxProductionDpi)
        throw TamblorError(QStringLiteral("Bad resolution for the stamp maker (%1..%2 dpi): %3")
                               .arg(kMinProductionDpi)
                               .arg(kMaxProductionDpi)
                               .arg(dpi));
}

void writeProductionFile(const ProductionSheet &sheet, const ProductionSettings &settings, QIODevice &out,
                         const QString &name)
{
    const QByteArray bytes = productionBytes(sheet, settings, name);
    // A short write fails as well as an error.
    if (out.write(bytes) != bytes.size())
        throw TamblorError(QStringLiteral("Cannot create file %1: %2").arg(name, out.errorString()));
}

void writeProductionFile(const ProductionSheet &sheet, const ProductionSettings &settings, const QString &path)
{
    // QSaveFile writes to a temporary file and commit puts it in place; when an exception leaves
    // before commit, the file at path stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TamblorError(QStringLiteral("Cannot create file %1: %2").arg(path, file.errorString()));
    writeProductionFile(sheet, settings, file, path);
    if (!file.commit())
        throw TamblorError(QStringLiteral("Cannot create file %1: %2").arg(path, file.errorString()));
}

} // namespace tamblor
