#include "core/pdf/PdfStamp.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/output/StampPlacement.h"
#include "core/util/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace tamblor {

namespace {

constexpr qint64 kHeaderWindow = 1024; // readers accept "%PDF-" within the first kilobyte

TamblorError damaged(const QString &path)
{
    return TamblorError(QStringLiteral("The PDF file is damaged: %1").arg(path));
}

TamblorError encrypted(const QString &path)
{
    return TamblorError(QStringLiteral("Cannot stamp an encrypted PDF: %1").arg(path));
}

void checkPdfHeader(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw TamblorError(QStringLiteral("Cannot open file %1").arg(path));
    if (!file.read(kHeaderWindow).contains("%PDF-"))
        throw TamblorError(QStringLiteral("Not a PDF file: %1").arg(path));
}

// Opens the document strictly: a file that needs repair counts as damaged, since
// what a repair recovers from a truncated file is not the document its author made.
void openPdf(QPDF &pdf, const QString &path)
{
    checkPdfHeader(path);
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    try {
        pdf.processFile(QFile::encodeName(path).constData());
    } catch (const QPDFExc &e) {
        if (e.getErrorCode() == qpdf_e_password)
            throw encrypted(path);
        throw damaged(path);
    } catch (const std::exception &) {
        throw damaged(path);
    }
    if (pdf.isEncrypted())
        throw encrypted(path);
    if (pdf.anyWarnings())
        throw damaged(path);
}

std::vector<QPDFPageObjectHelper> pagesOf(QPDF &pdf, const QString &path)
{
    try {
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (pages.empty() || pdf.anyWarnings())
            throw damaged(path);
        return pages;
    } catch (const TamblorError &) {
        throw;
    } catch (const std::exception &) {
        throw damaged(path);
    }
}

PdfRect rectOf(QPDFObjectHandle box)
{
    if (!box.isRectangle())
        return {0, 0, 612, 792}; // US Letter, what readers assume for a missing box
    const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    return {std::min(r.llx, r.urx), std::min(r.lly, r.ury), std::max(r.llx, r.urx), std::max(r.lly, r.ury)};
}

// The visible area is the crop box within the media box.
PdfPageBox boxOf(QPDFPageObjectHelper &page)
{
    const PdfRect media = rectOf(page.getMediaBox());
    const PdfRect crop = rectOf(page.getCropBox());
    PdfPageBox box;
    box.cropBox = {std::max(crop.left, media.left), std::max(crop.bottom, media.bottom),
                   std::min(crop.right, media.right), std::min(crop.top, media.top)};
    if (box.cropBox.width() <= 0 || box.cropBox.height() <= 0)
        box.cropBox = media;
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    box.rotation = rotate.isInteger() ? normalisedRotation(rotate.getIntValue()) : 0;
    QPDFObjectHandle unit = page.getObjectHandle().getKey("/UserUnit");
    if (unit.isNumber() && unit.getNumericValue() > 0)
        box.userUnit = unit.getNumericValue();
    return box;
}

// A key of dict not used yet: base, base1, base2...
std::string freeKey(QPDFObjectHandle dict, const std::string &base)
{
    std::string key = base;
    for (int n = 1; dict.hasKey(key); ++n)
        key = base + std::to_string(n);
    return key;
}

// The named sub-dictionary of the page's own resources, made the page's own copy
// so that pages sharing resources keep theirs unchanged.
QPDFObjectHandle ownSubDictionary(QPDFObjectHandle resources, const std::string &name)
{
    QPDFObjectHandle sub = resources.getKey(name);
    sub = sub.isDictionary() ? sub.shallowCopy() : QPDFObjectHandle::newDictionary();
    resources.replaceKey(name, sub);
    return sub;
}

QPDFObjectHandle imageStream(QPDF &pdf, int width, int height, const char *colourSpace, std::string pixels)
{
    QPDFObjectHandle image = QPDFObjectHandle::newStream(&pdf, std::move(pixels));
    QPDFObjectHandle dict = image.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(width));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(height));
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(colourSpace));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    return image;
}

// The working image as an RGB picture whose soft mask hides paper (pure white).
QPDFObjectHandle sealXObject(QPDF &pdf, const SealDocument &doc)
{
    const QImage image = doc.image.workImage.convertToFormat(QImage::Format_RGB888);
    const int w = image.width(), h = image.height();
    std::string rgb, alpha;
    rgb.reserve(static_cast<std::size_t>(w) * h * 3);
    alpha.reserve(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const char *>(image.constScanLine(y));
        rgb.append(row, static_cast<std::size_t>(w) * 3);
        for (int x = 0; x < w; ++x) {
            const bool paper = row[3 * x] == '\xFF' && row[3 * x + 1] == '\xFF' && row[3 * x + 2] == '\xFF';
            alpha.push_back(paper ? '\x00' : '\xFF');
        }
    }
    QPDFObjectHandle seal = imageStream(pdf, w, h, "/DeviceRGB", std::move(rgb));
    seal.getDict().replaceKey("/SMask", imageStream(pdf, w, h, "/DeviceGray", std::move(alpha)));
    return seal;
}

QPDFObjectHandle multiplyState()
{
    return QPDFObjectHandle::parse("<< /Type /ExtGState /BM /Multiply /ca 1 /CA 1 >>");
}

std::string number(double value)
{
    return QString::number(value, 'f', 4).toStdString();
}

// Lays the seal over the page: the page's content is wrapped in q ... Q so that a
// state it leaves behind cannot move the seal, then the seal is drawn.
void laySeal(QPDF &pdf, QPDFPageObjectHelper &page, const SealDocument &doc, const PdfMatrix &m)
{
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    QPDFObjectHandle xobjects = ownSubDictionary(resources, "/XObject");
    QPDFObjectHandle states = ownSubDictionary(resources, "/ExtGState");
    const std::string imageName = freeKey(xobjects, "/TamblorSeal");
    const std::string stateName = freeKey(states, "/TamblorInk");
    xobjects.replaceKey(imageName, pdf.makeIndirectObject(sealXObject(pdf, doc)));
    states.replaceKey(stateName, pdf.makeIndirectObject(multiplyState()));

    const std::string drawing = "\nQ\nq\n" + stateName + " gs\n" + number(m.a) + ' ' + number(m.b) + ' ' +
                                number(m.c) + ' ' + number(m.d) + ' ' + number(m.e) + ' ' + number(m.f) + " cm\n" +
                                imageName + " Do\nQ\n";
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, "q\n"), true);
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, drawing), false);
}

// qpdf's output into a Qt device.
class DevicePipeline : public Pipeline {
public:
    DevicePipeline(QIODevice &device, const QString &name) : Pipeline("tamblor output", nullptr), device_(device), name_(name) {}
    void write(unsigned char const *data, size_t length) override
    {
        const auto size = static_cast<qint64>(length);
        if (device_.write(reinterpret_cast<const char *>(data), size) != size)
            throw TamblorError(QStringLiteral("Cannot create file %1").arg(name_));
    }
    void finish() override {}

private:
    QIODevice &device_;
    QString name_;
};

void writePdf(QPDF &pdf, QIODevice &out, const StampRequest &request, const Progress &progress)
{
    DevicePipeline pipeline(out, request.output);
    try {
        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&pipeline);
        // Streams pass through as they are; only the new, unfiltered ones are compressed.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(true);
        writer.setMinimumPDFVersion("1.4"); // soft masks and blend modes
        writer.registerProgressReporter(std::make_shared<QPDFWriter::FunctionProgressReporter>(
            [&progress](int percent) { progress.report(ProgressStage::StampPdf, percent, 100); }));
        writer.write();
    } catch (const TamblorError &) {
        throw;
    } catch (const std::exception &) {
        throw damaged(request.input);
    }
    if (pdf.anyWarnings())
        throw damaged(request.input);
}

int chosenPage(const StampRequest &request, std::size_t pageCount)
{
    const int count = static_cast<int>(pageCount);
    const int page = request.page.value_or(count);
    if (page < 1 || page > count)
        throw TamblorError(QStringLiteral("No page %1 in %2: it has %3 pages").arg(page).arg(request.input).arg(count));
    return page;
}

} // namespace

PdfSummary readPdfSummary(const QString &path)
{
    QPDF pdf;
    openPdf(pdf, path);
    PdfSummary summary;
    for (QPDFPageObjectHelper &page : pagesOf(pdf, path))
        summary.pageSizesMm.push_back(shownPageSizeMm(boxOf(page)));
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
    QPDF pdf;
    openPdf(pdf, request.input);
    std::vector<QPDFPageObjectHelper> pages = pagesOf(pdf, request.input);
    StampResult result;
    result.page = chosenPage(request, pages.size());
    QPDFPageObjectHelper &page = pages[static_cast<std::size_t>(result.page - 1)];
    const PdfPageBox box = boxOf(page);
    const QSizeF seal = sealSizeOnPaperMm(doc);
    result.placeMm = request.placeMm.value_or(defaultStampPlaceMm(shownPageSizeMm(box), seal));
    try {
        laySeal(pdf, page, doc, stampMatrix(box, result.placeMm, seal));
    } catch (const std::exception &) {
        throw damaged(request.input);
    }
    writePdf(pdf, out, request, progress);
    progress.clear();
    return result;
}

StampResult stampPdfFile(const SealDocument &doc, const StampRequest &request, const Progress &progress)
{
    checkOutputIsNotInput(request.input, request.output);
    QSaveFile file(request.output);
    if (!file.open(QIODevice::WriteOnly))
        throw TamblorError(QStringLiteral("Cannot create file %1").arg(request.output));
    const StampResult result = stampPdf(doc, request, file, progress);
    if (!file.commit())
        throw TamblorError(QStringLiteral("Cannot create file %1").arg(request.output));
    return result;
}

} // namespace tamblor
