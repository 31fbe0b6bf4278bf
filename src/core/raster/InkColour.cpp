#include "raster/InkColour.h"

#include "build/Progress.h"
#include "document/SealDocument.h"
#include "raster/Canvas.h"
#include "raster/Colour.h"
#include "raster/Preview.h"

#include <QImage>
#include <algorithm>

namespace tamblor {

namespace {
constexpr int kNegativeArea = 768;
constexpr QRgb kChannelBits = 0x00FFFFFFu;
} // namespace

bool setInkFromTrackBars(SealDocument &doc)
{
    if (doc.settingColour)
        return false;
    const Settings &s = doc.settings;
    doc.inkColour = inkFromTrackBars(s.trackRed, s.trackGreen, s.trackBlue);
    return true;
}

void setInkFromDialog(SealDocument &doc, std::uint32_t colour, const std::function<void()> &moveSliders)
{
    doc.inkColour = colour & 0x00FFFFFFu;
    doc.settingColour = true;
    Settings &s = doc.settings;
    s.trackBlue = std::min<int>(static_cast<int>(doc.inkColour / 65536), kTrackBlueMax);
    s.trackGreen = std::min<int>(static_cast<int>(doc.inkColour / 256 % 256), kTrackGreenMax);
    s.trackRed = std::min<int>(static_cast<int>(doc.inkColour % 256), kTrackRedMax);
    if (moveSliders)
        moveSliders();
    doc.settingColour = false;
}

void negative(SealDocument &doc, const Progress &progress)
{
    saveUndo(doc);
    Canvas canvas(doc.workImage); // makes the working image RGB32
    QImage &work = doc.workImage;
    const int w = std::min(kNegativeArea, work.width());
    const int h = std::min(kNegativeArea, work.height());
    auto *bits = reinterpret_cast<QRgb *>(work.bits());
    const qsizetype stride = work.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    for (int x = 0; x < kNegativeArea; ++x) {
        progress.report(ProgressStage::Negative, x, kNegativeArea - 1);
        if (x >= w)
            continue;
        QRgb *p = bits + x;
        for (int y = 0; y < h; ++y, p += stride)
            *p ^= kChannelBits;
    }
    progress.message(negativeDoneMessage());
}

QString negativeDoneMessage()
{
    // Russian and without a space before the number in both interface languages.
    return QStringLiteral("Преобразование цветов:100%");
}

} // namespace tamblor
