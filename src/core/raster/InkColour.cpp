/*
 * Sets the ink colour from the three track bars or from a colour dialog, and inverts the colours
 * of the working image's top-left square. The dialog path raises doc.editor.settingColour around
 * its moveSliders callback, so setInkFromTrackBars, if reached while the sliders move, returns
 * false and leaves the dialog's colour in place.
 */
#include "core/raster/InkColour.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/raster/Canvas.h"
#include "core/raster/Colour.h"
#include "core/raster/Preview.h"

#include <QImage>
#include <algorithm>

namespace tamblor {

namespace {
constexpr int kNegativeArea = 768;
// XOR with this flips the red, green and blue bytes and keeps the top byte: 0xFF102030 becomes
// 0xFFEFDFCF.
constexpr QRgb kChannelBits = 0x00FFFFFFu;
constexpr int kStripColumns = 64;
} // namespace

bool setInkFromTrackBars(SealDocument &doc)
{
    if (doc.editor.settingColour)
        return false;
    const Settings &s = doc.design.settings;
    doc.design.inkColour = inkFromTrackBars(s.trackRed, s.trackGreen, s.trackBlue);
    return true;
}

void setInkFromDialog(SealDocument &doc, std::uint32_t colour, const std::function<void()> &moveSliders)
{
    // The top byte is dropped so the ink holds only the three channels.
    doc.design.inkColour = colour & 0x00FFFFFFu;
    doc.editor.settingColour = true;
    Settings &s = doc.design.settings;
    // Blue is the third byte and red the lowest: 0x123456 gives blue 0x12, green 0x34, red 0x56;
    // each is clamped to its slider's maximum.
    s.trackBlue = std::min<int>(static_cast<int>(doc.design.inkColour / 65536), kTrackBlueMax);
    s.trackGreen = std::min<int>(static_cast<int>(doc.design.inkColour / 256 % 256), kTrackGreenMax);
    s.trackRed = std::min<int>(static_cast<int>(doc.design.inkColour % 256), kTrackRedMax);
    if (moveSliders)
        moveSliders();
    doc.editor.settingColour = false;
}

void negative(SealDocument &doc, const Progress &progress)
{
    // The undo copy is taken before the image is converted or touched.
    saveUndo(doc);
    Canvas canvas(doc.image.workImage); // makes the working image RGB32
    QImage &work = doc.image.workImage;
    const int w = std::min(kNegativeArea, work.width());
    const int h = std::min(kNegativeArea, work.height());
    // Column by column as the progress tells, done in strips of columns so that
    // each row's pixels are read in order.
    for (int first = 0; first < kNegativeArea; first += kStripColumns) {
        const int end = std::min(first + kStripColumns, kNegativeArea);
        for (int x = first; x < end; ++x)
            progress.report(ProgressStage::Negative, x, kNegativeArea - 1);
        // Progress counts all columns up to kNegativeArea even on a narrower image; stripEnd
        // clamps the pixel work, and once first passes w the row loop is skipped.
        const int stripEnd = std::min(end, w);
        for (int y = 0; y < h && first < stripEnd; ++y) {
            auto *line = reinterpret_cast<QRgb *>(work.scanLine(y));
            for (int x = first; x < stripEnd; ++x)
                line[x] ^= kChannelBits;
        }
    }
    progress.message(negativeDoneMessage());
}

QString negativeDoneMessage()
{
    // Russian and without a space before the number in both interface languages.
    return QStringLiteral("Преобразование цветов:100%");
}

} // namespace tamblor
