#include "core/pdf/PdfStamp.h"

#include "core/document/SealDocument.h"
#include "core/output/StampPlacement.h"
#include "core/pdf/PdfModuleLoader.h"
#include "core/progress/Progress.h"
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

constexpr qint64 kHeaderWindow = 1024; // readers accept "%PDF-" within the first kilobyte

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

void checkPdfHeader(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    if (!file.read(kHeaderWindow).contains("%PDF-"))
        throw TamblorError(QStringLiteral("Not a PDF file: %1").arg(path));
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

    // Lays the seal's picture on page index by m and writes the document to out.
    void stamp(int index, const QImage &seal, const PdfMatrix &m, QIODevice &out, const QString &outName,
               const Progress &progress)
    {
        const QImage rgb = seal.convertToFormat(QImage::Format_RGB888);
        const pdfmodule::SealImage image{rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine()};
        const pdfmodule::Matrix matrix{m.a, m.b, m.c, m.d, m.e, m.f};
        OutputTarget target{out, progress, {}};
        const pdfmodule::Output output{&target, &OutputTarget::write, &OutputTarget::report};
        const pdfmodule::Status status = module_->stamp(document_, index, &image, &matrix, &output);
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
    StampResult result;
    result.page = chosenPage(request, pdf.pageCount());
    const int index = result.page - 1;
    const PdfPageBox box = pdf.pageBox(index);
    const QSizeF seal = sealSizeOnPaperMm(doc);
    result.placeMm = request.placeMm.value_or(defaultStampPlaceMm(shownPageSizeMm(box), seal));
    pdf.stamp(index, doc.image.workImage, stampMatrix(box, result.placeMm, seal), out, request.output, progress);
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
