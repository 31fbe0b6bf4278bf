/*
 * Loads a frame picture into the document and redraws its 60 x 39 thumbnail from it. Choosing one
 * of the four supplied pictures opens it first and then copies the settings of the matching preset
 * row. The thickness stepper rewrites the thickness text in place from its parsed value.
 */
#include "core/editor/FrameControls.h"

#include "core/document/BoxFields.h"
#include "core/document/SealDocument.h"
#include "core/frame/PicturePath.h"
#include "core/util/Numbers.h"

#include <algorithm>
#include <array>

namespace tamblor {

namespace {

constexpr int kThumbnailWidth = 60;
constexpr int kThumbnailHeight = 39;
// Rows sample at j * h / 40 rather than j * h / 39: with h = 400 the last row, j = 38, reads
// source row 380.
constexpr int kThumbnailRowDivisor = 40; // the rows sample the picture in fortieths
// Red + green + blue below 384 paints grey: (128, 128, 127) sums to 383 and is grey, (128, 128,
// 128) stays white.
constexpr int kThumbnailDarkSum = 384;   // darker than this shows grey

struct FramePreset {
    bool convex;
    bool even;
    bool alongSide;
    const char *thicknessMm; // "Толщина рамки в мм:", with the decimal point of the box
    int thicknessTenths;     // its stepper
    int pictureCount;        // "Кол-во картинок:"
};

// Indexed by picture position - 1, so "r1.bmp" takes the first row.
constexpr std::array<FramePreset, 4> kPresets{{
    {false, true, false, "1", 10, 10},
    {false, true, false, "0.3", 3, 10},
    {true, false, true, "1.5", 15, 40},
    {true, false, true, "1.5", 15, 40},
}};

} // namespace

QImage frameThumbnail(const QImage &picture)
{
    QImage thumbnail(kThumbnailWidth, kThumbnailHeight, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    if (picture.isNull())
        return thumbnail;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int w = source.width(), h = source.height();
    for (int j = 0; j < kThumbnailHeight; ++j) {
        // j * h / 40 stays below h for j up to 38, and i * w / 60 below w, so every sample lies
        // inside the source.
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(j * h / kThumbnailRowDivisor));
        auto *out = reinterpret_cast<QRgb *>(thumbnail.scanLine(j));
        for (int i = 0; i < kThumbnailWidth; ++i) {
            const QRgb c = in[i * w / kThumbnailWidth];
            if (qRed(c) + qGreen(c) + qBlue(c) < kThumbnailDarkSum)
                out[i] = qRgb(128, 128, 128);
        }
    }
    return thumbnail;
}

void openFramePicture(SealDocument &doc, const QString &name)
{
    // The picture is read before any field is assigned, so a throw from readPicture leaves the old
    // picture and name; a name that names no picture only redraws the thumbnail.
    if (namesPicture(name)) {
        const QString path = resolvePicture(name, doc.session.startDir);
        doc.pictures.framePicture = readPicture(path, kFramePictureLimits);
        doc.design.framePicName = path;
    }
    doc.editor.frameThumbnail = frameThumbnail(doc.pictures.framePicture);
}

void chooseFramePicture(SealDocument &doc, int position)
{
    // An out-of-range position such as 7 becomes 4 and opens "r4.bmp".
    position = std::clamp(position, 1, 4);
    doc.design.settings.framePictureChoice = position;
    // Opening comes before the preset, so a failing read throws with the settings untouched.
    openFramePicture(doc, QStringLiteral("r%1.bmp").arg(position));
    const FramePreset &preset = kPresets[static_cast<std::size_t>(position - 1)];
    Settings &s = doc.design.settings;
    s.frameConvex = preset.convex;
    s.frameEven = preset.even;
    s.frameAlongSide = preset.alongSide;
    // The preset text goes through the parser and formatter so the box shows it the way
    // formatFloat writes numbers.
    s.frameThicknessText = formatFloat(parseFloatText(QString::fromLatin1(preset.thicknessMm)));
    s.frameThicknessCounter = preset.thicknessTenths;
    s.framePictureCount = preset.pictureCount;
}

void stepFrameThickness(SealDocument &doc, int direction)
{
    QString &text = doc.design.settings.frameThicknessText;
    // Direction 0 counts as up. "1.5" up gives 1.6; "0.05" down gives -0.05, which is written as
    // "0".
    const double value = parseFloatText(text, boxfield::kFrameThickness) + (direction >= 0 ? 0.1 : -0.1);
    text = value < 0 ? QStringLiteral("0") : formatFloat(value);
}

} // namespace tamblor
