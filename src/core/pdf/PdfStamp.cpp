#include "core/pdf/PdfStamp.h"

#include "core/document/SealDocument.h"
#include "core/output/StampPlacement.h"
#include "core/pdf/PdfFileCheck.h"
#include "core/pdf/PdfModuleLoader.h"
#include "core/pdf/PdfView.h"
#include "core/progress/Progress.h"
#include "core/session/HandPressure.h"
#include "core/util/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <algorithm>
#include <exception>
#include <filesystem>

namespace tamblor {

namespace {

TamblorError damaged(const QString &path)
{
    return TamblorError(QStringLiteral("The PDF file is damaged: %1").arg(path));
}

TamblorError cannotCreate(const QString &path)
{
    return TamblorError(QStringLiteral("Cannot create file %1").arg(path));
}

// The module's answer as the message the user sees: input names the document
// read, output the one written.
void check(pdfmodule::Status status, const QString &input, const QString &output = {})
{
    switch (status) {
    case pdfmodule::Ok: return;
    case pdfmodule::Encrypted: throw TamblorError(QStringLiteral("Cannot stamp an encrypted PDF: %1").arg(input));
    case pdfmodule::CannotWrite: throw cannotCreate(output);
    default: throw damaged(input);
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
    if (box.cropBox.width() <= 0 || box.cropBox.height() <= 0)
        box.cropBox = media;
    box.rotation = page.hasRotate ? normalisedRotation(page.rotate) : 0;
    if (page.hasUserUnit && page.userUnit > 0)
        box.userUnit = page.userUnit;
    return box;
}

// Where the module's writing goes: the device and the progress, each call
// guarded so that nothing is thrown into the module; what was caught is thrown
// again once the module has returned.
struct OutputTarget {
    QIODevice &device;
    const Progress &progress;
    std::exception_ptr failure;

    static int write(void *context, const unsigned char *data, std::size_t length) noexcept
    {
        auto &target = *static_cast<OutputTarget *>(context);
        return target.guarded([&] {
            const auto size = static_cast<qint64>(length);
            return target.device.write(reinterpret_cast<const char *>(data), size) == size;
        });
    }
    static int report(void *context, int percent) noexcept
    {
        auto &target = *static_cast<OutputTarget *>(context);
        return target.guarded([&] {
            target.progress.report(ProgressStage::StampPdf, percent, 100);
            return true;
        });
    }
    template <typename Call> int guarded(Call &&call) noexcept
    {
        try {
            return call() ? 1 : 0;
        } catch (...) {
            failure = std::current_exception();
            return 0;
        }
    }
};

// A document opened by the module, closed again whatever happens.
class OpenedPdf {
public:
    explicit OpenedPdf(const QString &path) : path_(path)
    {
        checkPdfHeader(path);
        module_ = &pdfModule();
        check(module_->open(QFile::encodeName(path).constData(), &document_), path);
    }
    ~OpenedPdf() { module_->close(document_); }
    OpenedPdf(const OpenedPdf &) = delete;
    OpenedPdf &operator=(const OpenedPdf &) = delete;

    int pageCount() const { return module_->pageCount(document_); }

    PdfPageBox pageBox(int index) const
    {
        pdfmodule::PageInfo info;
        check(module_->pageInfo(document_, index, &info), path_);
        return boxOf(info);
    }

    // Lays every placement, its picture asked of seals, and writes the document to out.
    void stampPages(const pdfmodule::SealSource &seals, const std::vector<pdfmodule::Placement> &placements,
                    QIODevice &out, const QString &outName, const Progress &progress)
    {
        OutputTarget target{out, progress, {}};
        const pdfmodule::Output output{&target, &OutputTarget::write, &OutputTarget::report};
        const pdfmodule::Status status =
            module_->stampPages(document_, &seals, placements.data(), static_cast<int>(placements.size()), &output);
        if (target.failure)
            std::rethrow_exception(target.failure);
        check(status, path_, outName);
    }

private:
    QString path_;
    const pdfmodule::Functions *module_ = nullptr;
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

// The pictures the planned stamps use: 0 is the seal as designed, each further
// one the seal pressed unevenly with its seed.
class SealPictures {
public:
    explicit SealPictures(const SealDocument &doc) : doc_(doc) {}

    int pictureFor(const Impression &impression)
    {
        if (!impression.pressureSeed)
            return 0;
        seeds_.push_back(*impression.pressureSeed);
        return static_cast<int>(seeds_.size());
    }

    pdfmodule::SealSource source() { return {this, static_cast<int>(seeds_.size()) + 1, &SealPictures::picture}; }

private:
    static int picture(void *context, int index, pdfmodule::SealImage *image) noexcept
    {
        auto &pictures = *static_cast<SealPictures *>(context);
        try {
            const QImage &seal = pictures.doc_.image.workImage;
            const QImage made =
                index == 0 ? seal
                           : unevenPressure(pictures.doc_, pictures.seeds_.at(static_cast<std::size_t>(index - 1)));
            pictures.current_ = made.convertToFormat(QImage::Format_RGB888);
            *image = {pictures.current_.constBits(), pictures.current_.width(), pictures.current_.height(),
                      pictures.current_.bytesPerLine()};
            return 1;
        } catch (...) {
            return 0;
        }
    }

    const SealDocument &doc_;
    std::vector<std::uint64_t> seeds_;
    QImage current_; // the picture last handed over
};

pdfmodule::Rect moduleRect(const PdfRect &r)
{
    return {r.left, r.bottom, r.right, r.top, 1};
}

// Where the request puts the seal on each of its pages, as a hand lands it.
class StampPlanner {
public:
    StampPlanner(const SealDocument &doc, const StampRequest &request, OpenedPdf &pdf)
        : doc_(doc), request_(request), pdf_(pdf), sealMm_(sealSizeOnPaperMm(doc)), pictures_(doc),
          seed_(request.seed.value_or(doc.session.random.currentSeed()))
    {
    }

    std::vector<PlannedStamp> plan()
    {
        const std::vector<int> pages = targetPages(request_, pdf_.pageCount());
        std::vector<PlannedStamp> stamps;
        if (!request_.acrossPages.isEmpty())
            planAcross(pages, stamps);
        else if (!request_.anchors.isEmpty())
            planOnAnchors(pages, stamps);
        else
            for (const int page : pages)
                stamps.push_back(stamp(page, placeOn(page), impressionOf(request_.look, seed_, page)));
        return stamps;
    }

    SealPictures &pictures() { return pictures_; }

private:
    QPointF placeOn(int page) const
    {
        return request_.placeMm.value_or(defaultStampPlaceMm(shownPageSizeMm(pdf_.pageBox(page - 1)), sealMm_));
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
                stamps.push_back(
                    stamp(page, *centre + request_.anchorOffsetMm, impressionOf(request_.look, seed_, page)));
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
            const PdfPageBox box = pdf_.pageBox(pages[static_cast<std::size_t>(i)] - 1);
            const QSizeF pageMm = shownPageSizeMm(box);
            const double height = placeOn(pages[static_cast<std::size_t>(i)]).y();
            const JointSlice slice = jointSlice(i, count, pageMm, sealMm_, height);
            PlannedStamp planned = stamp(pages[static_cast<std::size_t>(i)], slice.placeMm, impression, picture);
            planned.placement.hasClip = 1;
            planned.placement.clip = moduleRect(stripToRightEdge(box, slice.stripLeftMm));
            stamps.push_back(planned);
        }
    }

    const SealDocument &doc_;
    const StampRequest &request_;
    OpenedPdf &pdf_;
    QSizeF sealMm_;
    SealPictures pictures_;
    std::uint64_t seed_;
};

} // namespace

PdfSummary readPdfSummary(const QString &path)
{
    const OpenedPdf pdf(path);
    PdfSummary summary;
    for (int i = 0; i < pdf.pageCount(); ++i)
        summary.pageSizesMm.push_back(shownPageSizeMm(pdf.pageBox(i)));
    return summary;
}

void checkOutputIsNotInput(const QString &input, const QString &output)
{
    const QFileInfo in(input), out(output);
    bool same = in.exists() && out.exists() && in.canonicalFilePath() == out.canonicalFilePath();
    std::error_code error;
    same = same || std::filesystem::equivalent(QFile::encodeName(input).constData(),
                                                QFile::encodeName(output).constData(), error);
    if (same)
        throw TamblorError(QStringLiteral("The output would replace the input PDF: %1").arg(output));
}

StampResult stampPdf(const SealDocument &doc, const StampRequest &request, QIODevice &out, const Progress &progress)
{
    OpenedPdf pdf(request.input);
    StampPlanner planner(doc, request, pdf);
    const std::vector<PlannedStamp> stamps = planner.plan();
    std::vector<pdfmodule::Placement> placements;
    StampResult result;
    for (const PlannedStamp &planned : stamps) {
        placements.push_back(planned.placement);
        result.pages.push_back(planned.page);
    }
    result.page = stamps.front().page;
    result.placeMm = stamps.front().placeMm;
    pdf.stampPages(planner.pictures().source(), placements, out, request.output, progress);
    progress.clear();
    return result;
}

StampResult stampPdfFile(const SealDocument &doc, const StampRequest &request, const Progress &progress)
{
    checkOutputIsNotInput(request.input, request.output);
    QSaveFile file(request.output);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreate(request.output);
    const StampResult result = stampPdf(doc, request, file, progress);
    if (!file.commit())
        throw cannotCreate(request.output);
    return result;
}

} // namespace tamblor
