// The PDF stamping module: reads a document with qpdf, lays the seal's picture
// over one page and writes the whole document out. The programs load it only when
// they stamp (core/pdf/PdfStamp.cpp), so that qpdf and the libraries it pulls in
// cost nothing at any other start. Where the seal goes is decided by the caller.

#include "core/pdf/PdfModuleAbi.h"

#include <QString>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tamblor::pdfmodule {

struct Document {
    QPDF pdf;
    std::vector<QPDFPageObjectHelper> pages;
};

namespace {

// Thrown inside the module only; every entry point turns it into its Status and
// keeps the reason for Functions::reason.
struct Failure {
    Status status;
    std::string reason;
};

// Why the last call on this thread failed.
thread_local std::string lastReason;

// qpdf's own words for a fault: its detail, and where in the file it lies.
std::string reasonOf(const QPDFExc &e)
{
    std::string reason = e.getMessageDetail();
    if (!e.getObject().empty())
        reason += " (" + e.getObject() + ")";
    else if (e.getFilePosition() > 0)
        reason += " (byte " + std::to_string(e.getFilePosition()) + ")";
    return reason;
}

// Any warning qpdf gave (a fault it worked around) fails the document as damaged.
void failOnWarnings(QPDF &pdf)
{
    if (!pdf.anyWarnings())
        return;
    const std::vector<QPDFExc> warnings = pdf.getWarnings();
    throw Failure{Damaged, warnings.empty() ? std::string() : reasonOf(warnings.front())};
}

// Opens the document strictly: a file that needs repair counts as damaged, since
// what a repair recovers from a truncated file is not the document its author made.
void openPdf(QPDF &pdf, const char *fileName)
{
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    try {
        pdf.processFile(fileName);
    } catch (const QPDFExc &e) {
        throw Failure{e.getErrorCode() == qpdf_e_password ? Encrypted : Damaged, reasonOf(e)};
    }
    if (pdf.isEncrypted())
        throw Failure{Encrypted, {}};
    failOnWarnings(pdf);
}

// Deeper page trees are refused: qpdf walks the tree recursively, and a tree
// thousands of levels deep would overflow its stack. Real documents stay far
// below (a balanced tree of a million pages is about 20 levels deep).
constexpr std::size_t kMaxPageTreeDepth = 256;

// Walks the page tree without recursion, before qpdf walks it its own way. A
// node met again is not walked twice (qpdf reports a loop in its own words).
void checkPageTreeDepth(QPDF &pdf)
{
    std::vector<std::pair<QPDFObjectHandle, std::size_t>> todo{{pdf.getRoot().getKey("/Pages"), 1}};
    std::set<QPDFObjGen> seen;
    while (!todo.empty()) {
        auto [node, depth] = std::move(todo.back());
        todo.pop_back();
        if (depth > kMaxPageTreeDepth)
            throw Failure{Damaged, "the page tree is more than " + std::to_string(kMaxPageTreeDepth) + " levels deep"};
        if (node.isIndirect() && !seen.insert(node.getObjGen()).second)
            continue;
        if (!node.isDictionary())
            continue;
        QPDFObjectHandle kids = node.getKey("/Kids");
        if (!kids.isArray())
            continue;
        for (int i = 0, n = kids.getArrayNItems(); i < n; ++i)
            todo.emplace_back(kids.getArrayItem(i), depth + 1);
    }
}

std::vector<QPDFPageObjectHelper> pagesOf(QPDF &pdf)
{
    checkPageTreeDepth(pdf);
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    failOnWarnings(pdf);
    if (pages.empty())
        throw Failure{NoPages, {}};
    return pages;
}

Rect rectOf(QPDFObjectHandle box)
{
    if (!box.isRectangle())
        return {};
    const QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
    return {r.llx, r.lly, r.urx, r.ury, 1};
}

PageInfo infoOf(QPDFPageObjectHelper &page)
{
    PageInfo info;
    info.mediaBox = rectOf(page.getMediaBox());
    info.cropBox = rectOf(page.getCropBox());
    QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
    info.hasRotate = rotate.isInteger();
    info.rotate = info.hasRotate ? rotate.getIntValue() : 0;
    QPDFObjectHandle unit = page.getObjectHandle().getKey("/UserUnit");
    info.hasUserUnit = unit.isNumber();
    info.userUnit = info.hasUserUnit ? unit.getNumericValue() : 0;
    return info;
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

// Flate-compressed bytes: a picture stored compressed at once, so that hundreds
// of them do not wait in memory for the writer. The fastest level: a seal is
// mostly long runs, which it packs nearly as well as the default level, at a
// fraction of the time.
std::string compressed(const std::string &data)
{
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    std::string out(length, '\0');
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &length, reinterpret_cast<const Bytef *>(data.data()),
                  static_cast<uLong>(data.size()), Z_BEST_SPEED) != Z_OK)
        throw Failure{Damaged, {}};
    out.resize(length);
    return out;
}

// The seal's RGB bytes, and its opacity: none for paper (pure white), full for the rest.
struct RgbAndAlpha {
    std::string rgb, alpha;
};

RgbAndAlpha rgbAndAlpha(const SealImage &seal)
{
    const int w = seal.width, h = seal.height;
    RgbAndAlpha planes;
    planes.rgb.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    planes.alpha.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const char *>(seal.rgb + y * seal.bytesPerLine);
        planes.rgb.append(row, static_cast<std::size_t>(w) * 3);
        for (int x = 0; x < w; ++x) {
            const bool paper = row[3 * x] == '\xFF' && row[3 * x + 1] == '\xFF' && row[3 * x + 2] == '\xFF';
            planes.alpha.push_back(paper ? '\x00' : '\xFF');
        }
    }
    return planes;
}

// The seal's colours as a palette and each pixel's index into it, packed into as
// few bits as hold the palette; paper a one-bit mask. A seal of ink on paper
// takes a twenty-fourth of its RGB bytes, and compresses as much faster.
struct PackedSeal {
    std::string palette; // RGB triples
    int bits = 8;
    std::string indices, mask; // rows padded to whole bytes
};

constexpr std::size_t kMostColours = 256;

// Packs values of bits each (1, 2, 4 or 8) into whole bytes, the row's last byte
// filled with zero bits.
void packRow(std::string &out, const std::uint8_t *values, int count, int bits)
{
    unsigned byte = 0;
    int used = 0;
    for (int x = 0; x < count; ++x) {
        byte = (byte << bits) | values[x];
        used += bits;
        if (used == 8) {
            out.push_back(static_cast<char>(byte));
            byte = 0;
            used = 0;
        }
    }
    if (used > 0)
        out.push_back(static_cast<char>(byte << (8 - used)));
}

// Packs the seal, or gives nothing when it has more colours than a palette holds.
std::optional<PackedSeal> packed(const SealImage &seal)
{
    std::vector<std::uint32_t> colours;
    std::vector<std::uint8_t> index(static_cast<std::size_t>(seal.width) * static_cast<std::size_t>(seal.height));
    std::uint32_t last = 0xFFFFFFFF;
    std::uint8_t lastIndex = 0;
    for (int y = 0; y < seal.height; ++y) {
        const unsigned char *row = seal.rgb + y * seal.bytesPerLine;
        for (int x = 0; x < seal.width; ++x) {
            const std::uint32_t c =
                std::uint32_t(row[3 * x]) << 16 | std::uint32_t(row[3 * x + 1]) << 8 | row[3 * x + 2];
            if (c != last) {
                auto found = std::find(colours.begin(), colours.end(), c);
                if (found == colours.end()) {
                    if (colours.size() == kMostColours)
                        return std::nullopt;
                    found = colours.insert(colours.end(), c);
                }
                last = c;
                lastIndex = static_cast<std::uint8_t>(found - colours.begin());
            }
            index[static_cast<std::size_t>(y) * static_cast<std::size_t>(seal.width) + static_cast<std::size_t>(x)] =
                lastIndex;
        }
    }
    PackedSeal pack;
    pack.bits = colours.size() <= 2 ? 1 : colours.size() <= 4 ? 2 : colours.size() <= 16 ? 4 : 8;
    for (const std::uint32_t c : colours)
        pack.palette += {static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
    const auto paper = std::find(colours.begin(), colours.end(), 0xFFFFFFu);
    const long paperIndex = paper == colours.end() ? -1 : paper - colours.begin();
    std::vector<std::uint8_t> opaque(static_cast<std::size_t>(seal.width));
    for (int y = 0; y < seal.height; ++y) {
        const std::uint8_t *row = index.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(seal.width);
        packRow(pack.indices, row, seal.width, pack.bits);
        for (int x = 0; x < seal.width; ++x)
            opaque[static_cast<std::size_t>(x)] = row[x] != paperIndex;
        packRow(pack.mask, opaque.data(), seal.width, 1);
    }
    return pack;
}

QPDFObjectHandle compressedStream(QPDF &pdf, const std::string &data)
{
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf);
    stream.replaceStreamData(compressed(data), QPDFObjectHandle::newName("/FlateDecode"), QPDFObjectHandle::newNull());
    return stream;
}

void describeImage(QPDFObjectHandle image, int width, int height, QPDFObjectHandle colourSpace, int bits)
{
    QPDFObjectHandle dict = image.getDict();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(width));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(height));
    dict.replaceKey("/ColorSpace", colourSpace);
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(bits));
}

// The seal packed and compressed at once; RGB when it has too many colours.
QPDFObjectHandle compressedSealXObject(QPDF &pdf, const SealImage &seal)
{
    const int w = seal.width, h = seal.height;
    const std::optional<PackedSeal> pack = packed(seal);
    if (!pack) {
        const RgbAndAlpha planes = rgbAndAlpha(seal);
        QPDFObjectHandle image = compressedStream(pdf, planes.rgb);
        describeImage(image, w, h, QPDFObjectHandle::newName("/DeviceRGB"), 8);
        QPDFObjectHandle mask = compressedStream(pdf, planes.alpha);
        describeImage(mask, w, h, QPDFObjectHandle::newName("/DeviceGray"), 8);
        image.getDict().replaceKey("/SMask", mask);
        return image;
    }
    QPDFObjectHandle image = compressedStream(pdf, pack->indices);
    const QPDFObjectHandle indexed =
        QPDFObjectHandle::newArray({QPDFObjectHandle::newName("/Indexed"), QPDFObjectHandle::newName("/DeviceRGB"),
                                    QPDFObjectHandle::newInteger(static_cast<long long>(pack->palette.size() / 3) - 1),
                                    QPDFObjectHandle::newString(pack->palette)});
    describeImage(image, w, h, indexed, pack->bits);
    QPDFObjectHandle mask = compressedStream(pdf, pack->mask);
    describeImage(mask, w, h, QPDFObjectHandle::newName("/DeviceGray"), 1);
    image.getDict().replaceKey("/SMask", mask);
    return image;
}

// The seal as an RGB picture whose soft mask hides paper (pure white); stored
// compressed at once when compress is set, else left to the writer.
QPDFObjectHandle sealXObject(QPDF &pdf, const SealImage &seal, bool compress = false)
{
    const int w = seal.width, h = seal.height;
    if (compress)
        return compressedSealXObject(pdf, seal);
    RgbAndAlpha planes = rgbAndAlpha(seal);
    QPDFObjectHandle image = imageStream(pdf, w, h, "/DeviceRGB", std::move(planes.rgb));
    image.getDict().replaceKey("/SMask", imageStream(pdf, w, h, "/DeviceGray", std::move(planes.alpha)));
    return image;
}

std::string number(double value)
{
    return QString::number(value, 'f', 4).toStdString();
}

// How the page's content uses the graphics state stack: the most levels it
// restores below where it started (Q without its q), the levels it leaves open at
// its end, and whether it ends inside a text object.
struct StateBalance {
    long long unopened = 0;
    long long open = 0;
    bool inText = false;
};

class StateBalanceCounter : public QPDFObjectHandle::ParserCallbacks {
public:
    using QPDFObjectHandle::ParserCallbacks::handleObject;
    void handleObject(QPDFObjectHandle object) override
    {
        if (!object.isOperator())
            return;
        const std::string op = object.getOperatorValue();
        if (op == "q") {
            ++balance.open;
        } else if (op == "Q") {
            --balance.open;
            balance.unopened = std::max(balance.unopened, -balance.open);
        } else if (op == "BT") {
            balance.inText = true;
        } else if (op == "ET") {
            balance.inText = false;
        }
    }
    void handleEOF() override {}

    StateBalance balance;
};

StateBalance stateBalanceOf(QPDF &pdf, QPDFPageObjectHelper &page)
{
    StateBalanceCounter counter;
    page.parseContents(&counter);
    pdf.getWarnings(); // a token the parser skipped changes no q or Q: not a fault of the document
    return counter.balance;
}

// Ink multiplied over the page, at the given density.
QPDFObjectHandle multiplyState(double opacity)
{
    const std::string alpha = opacity == 1 ? std::string("1") : number(opacity);
    return QPDFObjectHandle::parse("<< /Type /ExtGState /BM /Multiply /ca " + alpha + " /CA " + alpha + " >>");
}

// Lays a seal picture (an indirect image) over the page: the page's content is
// wrapped in q ... Q, with as many q before it as it restores without saving and
// as many Q after it as it leaves open, so that whatever state it leaves behind
// cannot move or hide the seal; then the seal is drawn, within the placement's
// clip when it has one.
void layImage(QPDF &pdf, QPDFPageObjectHelper &page, QPDFObjectHandle image, const Placement &placement)
{
    const StateBalance balance = stateBalanceOf(pdf, page);
    QPDFObjectHandle resources = page.getAttribute("/Resources", true);
    if (!resources.isDictionary()) {
        resources = QPDFObjectHandle::newDictionary();
        page.getObjectHandle().replaceKey("/Resources", resources);
    }
    QPDFObjectHandle xobjects = ownSubDictionary(resources, "/XObject");
    QPDFObjectHandle states = ownSubDictionary(resources, "/ExtGState");
    const std::string imageName = freeKey(xobjects, "/TamblorSeal");
    const std::string stateName = freeKey(states, "/TamblorInk");
    xobjects.replaceKey(imageName, image);
    states.replaceKey(stateName, pdf.makeIndirectObject(multiplyState(placement.opacity)));

    std::string clip;
    if (placement.hasClip) {
        const Rect &r = placement.clip;
        clip = number(r.llx) + ' ' + number(r.lly) + ' ' + number(r.urx - r.llx) + ' ' + number(r.ury - r.lly) +
               " re W n\n";
    }
    const Matrix &m = placement.matrix;
    const auto levels = static_cast<std::size_t>(balance.unopened + 1);
    std::string closing = balance.inText ? "\nET" : "";
    for (long long n = balance.unopened + 1 + balance.open; n > 0; --n)
        closing += "\nQ";
    const std::string drawing = closing + "\nq\n" + stateName + " gs\n" + clip + number(m.a) + ' ' + number(m.b) + ' ' +
                                number(m.c) + ' ' + number(m.d) + ' ' + number(m.e) + ' ' + number(m.f) + " cm\n" +
                                imageName + " Do\nQ\n";
    std::string opening;
    for (std::size_t n = 0; n < levels; ++n)
        opening += "q\n";
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, opening), true);
    page.addPageContents(QPDFObjectHandle::newStream(&pdf, drawing), false);
}

void laySeal(QPDF &pdf, QPDFPageObjectHelper &page, const SealImage &seal, const Matrix &m)
{
    Placement placement;
    placement.matrix = m;
    layImage(pdf, page, pdf.makeIndirectObject(sealXObject(pdf, seal)), placement);
}

// qpdf's output handed to the caller's write function.
class OutputPipeline : public Pipeline {
public:
    explicit OutputPipeline(const Output &output) : Pipeline("tamblor output", nullptr), output_(output) {}
    void write(unsigned char const *data, size_t length) override
    {
        if (!output_.write(output_.context, data, length))
            throw Failure{CannotWrite, {}};
    }
    void finish() override {}

private:
    const Output &output_;
};

// Writes the document; the writer's progress is reported from percent `from` on.
void writePdf(QPDF &pdf, const Output &output, int from = 0)
{
    OutputPipeline pipeline(output);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    // Streams pass through as they are; only the new, unfiltered ones are compressed.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(true);
    writer.setMinimumPDFVersion("1.4"); // soft masks and blend modes
    // The file's identifier from its content, not the clock: the same stamp, the same bytes.
    writer.setDeterministicID(true);
    writer.registerProgressReporter(
        std::make_shared<QPDFWriter::FunctionProgressReporter>([&output, from](int percent) {
            if (!output.progress(output.context, from + percent * (100 - from) / 100))
                throw Failure{Stopped, {}};
        }));
    writer.write();
    failOnWarnings(pdf);
}

// Runs one call of the module: nothing is thrown past this point.
template <typename Call> Status guarded(Call &&call) noexcept
{
    try {
        lastReason.clear();
        call();
        return Ok;
    } catch (const Failure &failure) {
        lastReason = failure.reason;
        return failure.status;
    } catch (const QPDFExc &e) {
        lastReason = reasonOf(e);
        return Damaged;
    } catch (const std::exception &e) {
        lastReason = e.what();
        return Damaged;
    } catch (...) {
        return Damaged;
    }
}

Status openDocument(const char *fileName, Document **document)
{
    return guarded([&] {
        auto opened = std::make_unique<Document>();
        openPdf(opened->pdf, fileName);
        opened->pages = pagesOf(opened->pdf);
        *document = opened.release();
    });
}

int pageCount(Document *document)
{
    return static_cast<int>(document->pages.size());
}

bool validIndex(const Document *document, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < document->pages.size();
}

Status pageInfo(Document *document, int index, PageInfo *info)
{
    return guarded([&] {
        if (!validIndex(document, index))
            throw Failure{Damaged, "no such page"};
        *info = infoOf(document->pages[static_cast<std::size_t>(index)]);
    });
}

Status stamp(Document *document, int index, const SealImage *seal, const Matrix *matrix, const Output *output)
{
    return guarded([&] {
        if (!validIndex(document, index))
            throw Failure{Damaged, "no such page"};
        laySeal(document->pdf, document->pages[static_cast<std::size_t>(index)], *seal, *matrix);
        writePdf(document->pdf, *output);
    });
}

// The pictures of one stampPages call, each made into an image once, at its first use.
class SealImages {
public:
    SealImages(QPDF &pdf, const SealSource &source) : pdf_(pdf), source_(source) {}

    QPDFObjectHandle image(int index)
    {
        auto found = made_.find(index);
        if (found != made_.end())
            return found->second;
        SealImage seal;
        if (index < 0 || index >= source_.count || !source_.image(source_.context, index, &seal))
            throw Failure{Stopped, {}};
        // One picture is left to the writer's compression, as a single stamp is.
        QPDFObjectHandle made = pdf_.makeIndirectObject(sealXObject(pdf_, seal, source_.count > 1));
        made_.emplace(index, made);
        return made;
    }

private:
    QPDF &pdf_;
    const SealSource &source_;
    std::map<int, QPDFObjectHandle> made_;
};

// Laying takes the first half of the progress, writing the second.
constexpr int kLayingShare = 50;

Status stampPages(Document *document, const SealSource *seals, const Placement *placements, int count,
                  const Output *output)
{
    return guarded([&] {
        SealImages images(document->pdf, *seals);
        for (int i = 0; i < count; ++i) {
            const Placement &placement = placements[i];
            if (!validIndex(document, placement.page))
                throw Failure{Damaged, {}};
            QPDFObjectHandle image = images.image(placement.image);
            layImage(document->pdf, document->pages[static_cast<std::size_t>(placement.page)], image, placement);
            if (!output->progress(output->context, (i + 1) * kLayingShare / count))
                throw Failure{Stopped, {}};
        }
        writePdf(document->pdf, *output, kLayingShare);
    });
}

void closeDocument(Document *document)
{
    guarded([&] { delete document; });
}

const char *reason()
{
    return lastReason.c_str();
}

constexpr Functions kFunctions{kAbiVersion, openDocument,  pageCount, pageInfo,
                               stamp,       closeDocument, reason,    stampPages};

} // namespace

} // namespace tamblor::pdfmodule

extern "C" __attribute__((visibility("default"))) const tamblor::pdfmodule::Functions *tamblor_pdf_module()
{
    return &tamblor::pdfmodule::kFunctions;
}
