#include "core/pdf/StampWork.h"

#include "core/effects/HandPressure.h"
#include "core/output/StampPlacement.h"
#include "core/pdf/PdfFileCheck.h"
#include "core/pdf/PdfModuleLoader.h"
#include "core/pdf/PdfView.h"
#include "core/util/Error.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {

// The shown page's sides are refused outside these (a 40 mm seal on a page of a
// thousandth of a millimetre, or on one of a million kilometres, is a fault).
constexpr double kMinPageSideMm = 1;
constexpr double kMaxPageSideMm = 1e6;
// A user unit outside this many points makes the seal's matrix lose its precision.
constexpr double kMinUserUnit = 1e-3;
constexpr double kMaxUserUnit = 1e3;

// The stamped document goes to the caller in pieces of this size.
constexpr qsizetype kDataChunk = 1 << 16;

// The module's answer as the message the user sees: input names the document
// read, output the one written.
void check(const pdfmodule::Functions &module, pdfmodule::Status status, const QString &input,
           const QString &output = {})
{
    switch (status) {
    case pdfmodule::Ok: return;
    case pdfmodule::Encrypted: throw TamblorError(QStringLiteral("Cannot stamp an encrypted PDF: %1").arg(input));
    case pdfmodule::CannotWrite: throw cannotCreateFile(output);
    case pdfmodule::NoPages: throw TamblorError(QStringLiteral("The PDF file has no pages: %1").arg(input));
    default: throw pdfDamaged(input, QString::fromUtf8(module.reason()));
    }
}

PdfRect rectOf(const pdfmodule::Rect &r)
{
    if (!r.isRectangle)
        return {0, 0, 612, 792}; // US Letter, what readers assume for a missing box
    return {std::min(r.llx, r.urx), std::min(r.lly, r.ury), std::max(r.llx, r.urx), std::max(r.lly, r.ury)};
}

// The visible area is the crop box within the media box.
PdfPageBox boxOf(const pdfmodule::PageInfo &page)
{
    const PdfRect media = rectOf(page.mediaBox);
    const PdfRect crop = rectOf(page.cropBox);
    PdfPageBox box;
    box.cropBox = {std::max(crop.left, media.left), std::max(crop.bottom, media.bottom),
                   std::min(crop.right, media.right), std::min(crop.top, media.top)};
    if (!(box.cropBox.width() > 0 && box.cropBox.height() > 0))
        box.cropBox = media;
    box.rotation = page.hasRotate ? normalisedRotation(page.rotate) : 0;
    if (page.hasUserUnit)
        box.userUnit = page.userUnit;
    return box;
}

bool finite(const PdfRect &r)
{
    return std::isfinite(r.left) && std::isfinite(r.bottom) && std::isfinite(r.right) && std::isfinite(r.top);
}

// A page whose boxes or user unit are not numbers a page can have (1e400, a
// subnormal unit) is refused: the seal's matrix would not be finite, or the seal
// would be too small to see.
void checkPageGeometry(const PdfPageBox &box, const QString &path, int page)
{
    const QSizeF mm = shownPageSizeMm(box);
    const bool unitOk = box.userUnit >= kMinUserUnit && box.userUnit <= kMaxUserUnit;
    const auto sideOk = [](double side) { return side >= kMinPageSideMm && side <= kMaxPageSideMm; };
    if (!finite(box.cropBox) || !unitOk || !sideOk(mm.width()) || !sideOk(mm.height()))
        throw TamblorError(QStringLiteral("Page %1 of %2 has an impossible size: %3 x %4 mm (user unit %5)")
                               .arg(page)
                               .arg(path)
                               .arg(mm.width(), 0, 'g', 4)
                               .arg(mm.height(), 0, 'g', 4)
                               .arg(box.userUnit, 0, 'g', 4));
}

// A place that puts the seal's centre off the shown page is refused.
void checkPlaceOnPage(QPointF placeMm, QSizeF pageMm, int page)
{
    if (placeMm.x() < 0 || placeMm.y() < 0 || placeMm.x() > pageMm.width() || placeMm.y() > pageMm.height())
        throw TamblorError(QStringLiteral("The place %1,%2 mm is off page %3 (%4 x %5 mm)")
                               .arg(placeMm.x(), 0, 'g', 10)
                               .arg(placeMm.y(), 0, 'g', 10)
                               .arg(page)
                               .arg(pageMm.width(), 0, 'f', 0)
                               .arg(pageMm.height(), 0, 'f', 0));
}

// A document opened by the module, closed again whatever happens.
class OpenedPdf {
public:
    OpenedPdf(const pdfmodule::Functions &module, const QString &path) : module_(module), path_(path)
    {
        check(module_, module_.open(QFile::encodeName(path).constData(), &document_), path);
    }
    ~OpenedPdf() { module_.close(document_); }
    OpenedPdf(const OpenedPdf &) = delete;
    OpenedPdf &operator=(const OpenedPdf &) = delete;

    int pageCount() const { return module_.pageCount(document_); }

    // The box of page index (0-based), refused when it has no usable size.
    PdfPageBox pageBox(int index) const
    {
        pdfmodule::PageInfo info;
        check(module_, module_.pageInfo(document_, index, &info), path_);
        const PdfPageBox box = boxOf(info);
        checkPageGeometry(box, path_, index + 1);
        return box;
    }

    // Lays every placement, its picture asked of seals, and sends the document
    // written to the caller through channel.
    void stampPages(const pdfmodule::SealSource &seals, const std::vector<pdfmodule::Placement> &placements,
                    ChildChannel &channel, const QString &outName)
    {
        ChannelOutput target{channel, {}};
        const pdfmodule::Output output{&target, &ChannelOutput::write, &ChannelOutput::report};
        const pdfmodule::Status status =
            module_.stampPages(document_, &seals, placements.data(), static_cast<int>(placements.size()), &output);
        if (status == pdfmodule::Ok && !target.flush())
            throw cannotCreateFile(outName);
        check(module_, status, path_, outName);
    }

private:
    // The module's output, sent to the caller in pieces.
    struct ChannelOutput {
        ChildChannel &channel;
        QByteArray pending;

        static int write(void *context, const unsigned char *data, std::size_t length) noexcept
        {
            auto &target = *static_cast<ChannelOutput *>(context);
            target.pending.append(reinterpret_cast<const char *>(data), static_cast<qsizetype>(length));
            return target.pending.size() < kDataChunk || target.flush() ? 1 : 0;
        }
        static int report(void *context, int percent) noexcept
        {
            auto &target = *static_cast<ChannelOutput *>(context);
            return target.channel.send(kProgressMessage, QByteArray::number(percent)) ? 1 : 0;
        }
        bool flush()
        {
            const bool sent = channel.send(kDataMessage, pending);
            pending.clear();
            return sent;
        }
    };

    const pdfmodule::Functions &module_;
    QString path_;
    pdfmodule::Document *document_ = nullptr;
};

int chosenPage(const StampRequest &request, int count)
{
    const int page = request.page.value_or(count);
    if (page < 1 || page > count)
        throw TamblorError(QStringLiteral("No page %1 in %2: it has %3 pages").arg(page).arg(request.input).arg(count));
    return page;
}

// The pages a request stamps, 1-based and ascending. An anchor without pages
// named is looked for on every page.
std::vector<int> targetPages(const StampRequest &request, int count)
{
    if (!request.acrossPages.isEmpty())
        return request.acrossPages.resolve(count, request.input);
    if (!request.pages.isEmpty())
        return request.pages.resolve(count, request.input);
    if (!request.anchors.isEmpty() && !request.page)
        return PageList::parse(QStringLiteral("all")).resolve(count, request.input);
    return {chosenPage(request, count)};
}

// One seal laid on one page, as planned.
struct PlannedStamp {
    int page = 0; // 1-based
    QPointF placeMm;
    pdfmodule::Placement placement;
};

// What the pictures are made from.
struct SealSources {
    explicit SealSources(const StampJob &job)
        : rgb(job.seal.convertToFormat(QImage::Format_RGB888)), rgb32(job.seal), strokes(job.strokes.run())
    {
    }
    QImage rgb;   // the seal as designed, Format_RGB888
    QImage rgb32; // the same, Format_RGB32, what the ageing works on
    StrokeRun strokes;
};

// The pictures the planned stamps use: 0 is the seal as designed, each further
// one the seal pressed unevenly with its seed.
class StampPictures {
public:
    explicit StampPictures(const SealSources &sources) : sources_(sources) {}

    int pictureFor(const Impression &impression)
    {
        if (!impression.pressureSeed)
            return 0;
        seeds_.push_back(*impression.pressureSeed);
        return static_cast<int>(seeds_.size());
    }

    pdfmodule::SealSource source() { return {this, static_cast<int>(seeds_.size()) + 1, &StampPictures::picture}; }

private:
    static int picture(void *context, int index, pdfmodule::SealImage *image) noexcept
    {
        auto &pictures = *static_cast<StampPictures *>(context);
        try {
            const SealSources &sources = pictures.sources_;
            const QImage *made = &sources.rgb;
            if (index > 0) {
                const std::uint64_t seed = pictures.seeds_.at(static_cast<std::size_t>(index - 1));
                pictures.current_ =
                    unevenPressure(sources.rgb32, sources.strokes, seed).convertToFormat(QImage::Format_RGB888);
                made = &pictures.current_;
            }
            *image = {made->constBits(), made->width(), made->height(), made->bytesPerLine()};
            return 1;
        } catch (...) {
            return 0;
        }
    }

    const SealSources &sources_;
    std::vector<std::uint64_t> seeds_;
    QImage current_; // the pressed picture last handed over
};

pdfmodule::Rect moduleRect(const PdfRect &r)
{
    return {r.left, r.bottom, r.right, r.top, 1};
}

// Where the request puts the seal on each of its pages, as a hand lands it.
class StampPlanner {
public:
    StampPlanner(const StampRequest &request, const OpenedPdf &pdf, QSizeF sealMm, StampPictures &pictures,
                 std::uint64_t seed)
        : request_(request), pdf_(pdf), sealMm_(sealMm), pictures_(pictures), seed_(seed)
    {
    }

    std::vector<PlannedStamp> plan()
    {
        const std::vector<int> pages = targetPages(request_, pdf_.pageCount());
        std::vector<PlannedStamp> stamps;
        if (!request_.acrossPages.isEmpty()) {
            planAcross(pages, stamps);
        } else if (!request_.anchors.isEmpty()) {
            planOnAnchors(pages, stamps);
        } else {
            for (const int page : pages)
                stamps.push_back(checkedStamp(page, placeOn(page)));
        }
        return stamps;
    }

private:
    QPointF placeOn(int page) const
    {
        return request_.placeMm.value_or(defaultStampPlaceMm(shownPageSizeMm(pdf_.pageBox(page - 1)), sealMm_));
    }

    // The seal at placeMm of page, refused when that is off the page.
    PlannedStamp checkedStamp(int page, QPointF placeMm)
    {
        checkPlaceOnPage(placeMm, shownPageSizeMm(pdf_.pageBox(page - 1)), page);
        return stamp(page, placeMm, impressionOf(request_.look, seed_, page));
    }

    PlannedStamp stamp(int page, QPointF placeMm, const Impression &impression, int picture = -1)
    {
        const PdfPageBox box = pdf_.pageBox(page - 1);
        PlannedStamp planned;
        planned.page = page;
        planned.placeMm = placeMm + impression.shiftMm;
        const PdfMatrix m = turnedStampMatrix(box, planned.placeMm, sealMm_, request_.turnDeg + impression.turnDeg);
        planned.placement.page = page - 1;
        planned.placement.image = picture >= 0 ? picture : pictures_.pictureFor(impression);
        planned.placement.matrix = {m.a, m.b, m.c, m.d, m.e, m.f};
        planned.placement.opacity = impression.opacity;
        return planned;
    }

    void planOnAnchors(const std::vector<int> &pages, std::vector<PlannedStamp> &stamps)
    {
        const PdfPages view(request_.input);
        const AnchorChoice choice = request_.anchorLast ? AnchorChoice::Last : AnchorChoice::First;
        for (const int page : pages)
            if (const auto centre = anchorCentreMm(view, page - 1, request_.anchors, choice))
                stamps.push_back(checkedStamp(page, *centre + request_.anchorOffsetMm));
        if (stamps.empty())
            throw TamblorError(QStringLiteral("No anchor text (%1) on the chosen pages of %2")
                                   .arg(request_.anchors.join(QStringLiteral(", ")), request_.input));
    }

    // One impression, its turn, shift and pressure shared by every slice.
    void planAcross(const std::vector<int> &pages, std::vector<PlannedStamp> &stamps)
    {
        const Impression impression = impressionOf(request_.look, seed_, pages.front());
        const int picture = pictures_.pictureFor(impression);
        const int count = static_cast<int>(pages.size());
        for (int i = 0; i < count; ++i) {
            const int page = pages[static_cast<std::size_t>(i)];
            const PdfPageBox box = pdf_.pageBox(page - 1);
            const QSizeF pageMm = shownPageSizeMm(box);
            const double height = placeOn(page).y();
            checkPlaceOnPage(QPointF(pageMm.width(), height), pageMm, page);
            const JointSlice slice = jointSlice(i, count, pageMm, sealMm_, height);
            PlannedStamp planned = stamp(page, slice.placeMm, impression, picture);
            planned.placement.hasClip = 1;
            planned.placement.clip = moduleRect(stripToRightEdge(box, slice.stripLeftMm));
            stamps.push_back(planned);
        }
    }

    const StampRequest &request_;
    const OpenedPdf &pdf_;
    QSizeF sealMm_;
    StampPictures &pictures_;
    std::uint64_t seed_;
};

} // namespace

void answerPdfSummary(ChildChannel &channel, const QString &path)
{
    const OpenedPdf pdf(pdfModule(), path);
    PdfSummary summary;
    for (int i = 0; i < pdf.pageCount(); ++i)
        summary.pageSizesMm.push_back(shownPageSizeMm(pdf.pageBox(i)));
    channel.send(kResultMessage, encodedSummary(summary));
}

void answerStampJob(ChildChannel &channel, const StampJob &job)
{
    const StampRequest &request = job.request;
    OpenedPdf pdf(pdfModule(), request.input);
    const SealSources sources(job);
    StampPictures pictures(sources);
    const std::vector<PlannedStamp> stamps = StampPlanner(request, pdf, job.sealMm, pictures, job.seed).plan();
    std::vector<pdfmodule::Placement> placements;
    StampResult result;
    for (const PlannedStamp &planned : stamps) {
        placements.push_back(planned.placement);
        result.pages.push_back(planned.page);
    }
    result.page = stamps.front().page;
    result.placeMm = stamps.front().placeMm;
    pdf.stampPages(pictures.source(), placements, channel, request.output);
    channel.send(kResultMessage, encodedResult(result));
}

} // namespace tamblor
