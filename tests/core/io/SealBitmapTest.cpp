/*
 * Checks how a finished seal picture is saved and opened through a SealDocument. saveSealBitmap
 * takes a file name rule and writes an 8-bit halftone-table bitmap after a build, or keeps the
 * depth and colour table of a seal opened from a file. openFinishedSeal resets the session, scroll
 * ranges and path in the document. Files are checked at fixed header offsets, against the
 * project's own reader and against independent reference decoders. A failed save or open must
 * leave both the file on disk and the document as they were.
 */
#include "FileTestSupport.h"
#include "BitmapTestSupport.h"

#include "core/document/SealDocument.h"
#include "core/io/BmpFile.h"
#include "core/io/BmpReader.h"
#include "core/io/SealBitmap.h"
#include "core/util/Error.h"
#include "core/session/FreshDocument.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>

using namespace tamblor;
using namespace tamblor::bmptest;

using tamblor::filetest::readFile;
using tamblor::filetest::writeFile;

namespace {

// A built seal in miniature: white paper, black and red ink, a grey ramp and a
// few colours the 8-bit table does not hold.
QImage sampleSeal(int size = 96)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < size; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // In the top eight rows a grey ramp runs from black at x=0 to white at x=size-1; with
            // size 96, x=48 gives 48*255/95 = 128. Below it, black takes the diagonals where x+y
            // is a multiple of 7 and wins over red, and red takes the points where x*y is a
            // multiple of 11. The lower-right quarter gets colours made from the coordinates, and
            // everything else stays white.
            if (y < 8)
                row[x] = qRgb(x * 255 / (size - 1), x * 255 / (size - 1), x * 255 / (size - 1));
            else if ((x + y) % 7 == 0)
                row[x] = qRgb(0, 0, 0);
            else if ((x * y) % 11 == 0)
                row[x] = qRgb(252, 0, 0);
            else if (x > size / 2 && y > size / 2)
                row[x] = qRgb(x, 2 * y % 256, 130);
        }
    }
    return image;
}

int bitsOf(const QByteArray &file)
{
    // Byte 28 is the bits-per-pixel field: the 14-byte file header plus offset 14 within the info
    // header.
    return qFromLittleEndian<quint16>(file.constData() + 28);
}
quint32 coloursOf(const QByteArray &file)
{
    // Byte 46 is the colours-used field of a 40-byte info header, at offset 32 after the 14-byte
    // file header.
    return qFromLittleEndian<quint32>(file.constData() + 46);
}

QString failureOf(const std::function<void()> &action)
{
    // Returns the TamblorError message, or an empty string when the action throws nothing; other
    // exceptions pass through.
    try {
        action();
    } catch (const TamblorError &e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(SealBitmap, NameRule)
{
    struct Case {
        const char *given;
        const char *written;
    };
    // .bmp is appended only when the path has no dot anywhere. A dot in a directory name or a
    // trailing dot leaves the name exactly as given.
    for (const Case &c :
         {Case{"seal", "seal.bmp"}, Case{"/home/user/seal", "/home/user/seal.bmp"}, Case{"seal.bmp", "seal.bmp"},
          Case{"seal.png", "seal.png"}, Case{"seal.", "seal."}, Case{"/home/user.name/seal", "/home/user.name/seal"}}) {
        EXPECT_EQ(bitmapFileName(QString::fromUtf8(c.given)), QString::fromUtf8(c.written)) << c.given;
    }
}

TEST(SealBitmap, SavesUnderTheRuleAndAlwaysWritesBitmapData)
{
    QTemporaryDir dir;
    // A directory whose name holds a dot, for the bare-name case below.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("archive.2024")));
    SealDocument doc = freshDocument();
    doc.image.workImage = sampleSeal();
    doc.session.builtOnce = true;

    // saveSealBitmap returns the path it actually wrote, here with .bmp added.
    EXPECT_EQ(saveSealBitmap(doc, dir.filePath(QStringLiteral("seal"))), dir.filePath(QStringLiteral("seal.bmp")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("seal.bmp"))));

    const QString png = dir.filePath(QStringLiteral("seal.png"));
    // Another extension is kept as given, yet the contents are still bitmap data starting with BM.
    EXPECT_EQ(saveSealBitmap(doc, png), png);
    EXPECT_TRUE(readFile(png).startsWith("BM"));

    // No .bmp is added here because of the dot in the directory name, and the file is still a
    // bitmap.
    const QString bare = dir.filePath(QStringLiteral("archive.2024/seal"));
    EXPECT_EQ(saveSealBitmap(doc, bare), bare);
    EXPECT_TRUE(readFile(bare).startsWith("BM"));
}

// After a build the file has 8 bits and 256 table entries; an independent reader
// sees the same pixels as the working image holds afterwards, which are the
// table's colours, with black and white unchanged.
TEST(SealBitmap, BuiltSealSavedAtEightBits)
{
    QTemporaryDir dir;
    SealDocument doc = freshDocument();
    const QImage before = sampleSeal();
    doc.image.workImage = before;
    doc.session.builtOnce = true;
    const QString path = saveSealBitmap(doc, dir.filePath(QStringLiteral("built.bmp")));

    const QByteArray file = readFile(path);
    EXPECT_EQ(bitsOf(file), 8);
    EXPECT_EQ(coloursOf(file), 256u);
    // 14 + 40 + 1024 + 9216 = 10290 bytes: two headers, 256 four-byte table entries, and 96 rows
    // of 96 one-byte pixels. Rows need no padding because 96 is a multiple of 4.
    EXPECT_EQ(file.size(), 14 + 40 + 256 * 4 + 96 * 96);
    // Saving maps the working image's pixels to the table but keeps its 32-bit format.
    EXPECT_EQ(doc.image.workImage.format(), QImage::Format_RGB32);

    // The halftone table holds 256 distinct colours, so the set has no duplicates to lose.
    const QSet<QRgb> table(halftoneColourTable().cbegin(), halftoneColourTable().cend());
    EXPECT_EQ(table.size(), 256);
    // Every pixel of the working image after the save must be a table colour, and pure black and
    // white must be unchanged.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            const QRgb now = doc.image.workImage.pixel(x, y);
            ASSERT_TRUE(table.contains(now)) << x << "," << y;
            const QRgb was = before.pixel(x, y);
            if (was == qRgb(0, 0, 0) || was == qRgb(255, 255, 255)) {
                ASSERT_EQ(now, was) << x << "," << y;
            }
        }

    // Both reference decoders must see exactly the working image as it is after the save.
    for (Reference reader : {Reference::Pillow, Reference::ImageMagick}) {
        const std::vector<QImage> seen = decodeWithReference(reader, {path});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], doc.image.workImage);
    }

    // Saving again gives the same file: the colours are in the table already.
    const QString again = saveSealBitmap(doc, dir.filePath(QStringLiteral("again.bmp")));
    // A second save must give a byte-identical file, because the working image already holds only
    // table colours.
    EXPECT_EQ(readFile(again), file);
}

// A finished seal opened from a file is saved with the depth and colour table it
// had, and back in memory holds exactly what the file holds.
TEST(SealBitmap, OpenedSealKeepsItsDepth)
{
    QTemporaryDir dir;
    struct Case {
        const char *file;
        int bits;
    };
    // The cases cover palette depths 1, 4 and 8 (including RLE and OS/2 files) and direct depths
    // 16, 24 and 32.
    for (const Case &c :
         {Case{"pal1.bmp", 1}, Case{"pal4.bmp", 4}, Case{"pal4rle.bmp", 4}, Case{"pal8.bmp", 8}, Case{"pal8os2.bmp", 8},
          Case{"rgb16.bmp", 16}, Case{"rgb16-565.bmp", 16}, Case{"rgb24.bmp", 24}, Case{"rgb32bf.bmp", 32}}) {
        SCOPED_TRACE(c.file);
        SealDocument doc = freshDocument();
        const QString source = bmpSuiteDir("g") + QLatin1Char('/') + QLatin1String(c.file);
        openFinishedSeal(doc, source);
        const QImage opened = doc.image.workImage;
        // A name without a dot, so the file is written as copy.bmp.
        const QString saved = saveSealBitmap(doc, dir.filePath(QStringLiteral("copy")));
        EXPECT_EQ(bitsOf(readFile(saved)), c.bits);
        const DecodedBmp back = readBmpFile(saved);
        // The colour table is carried over unchanged; for direct-colour files both tables are
        // empty.
        EXPECT_EQ(back.colourTable, readBmpFile(source).colourTable);
        EXPECT_EQ(back.image, doc.image.workImage);
        if (c.bits != 16) { // 5-6-5 and 5-5-5 pictures are saved as 5-5-5
            EXPECT_EQ(doc.image.workImage, opened);
        }
        // Edits in colours the table lacks take its nearest colours on saving.
        doc.image.workImage.setPixel(3, 3, qRgb(250, 10, 10));
        // Saving over the same path at its kept depth. What is read back must equal the working
        // image, so any mapping of the edited pixel to the table has been applied in memory too.
        saveSealBitmap(doc, saved);
        EXPECT_EQ(readBmpFile(saved).image, doc.image.workImage);
    }
}

TEST(SealBitmap, FailedSaveLeavesOldFileAndImageWhole)
{
    QTemporaryDir dir;
    // The temporary file beside it gets a longer name than the file system takes,
    // so the save fails even for root, after the old file exists.
    const QString path = dir.filePath(QString(250, QLatin1Char('s')) + QStringLiteral(".bmp"));
    const QByteArray old = encodeBmp24(QImage(5, 5, QImage::Format_RGB32));
    writeFile(path, old);

    SealDocument doc = freshDocument();
    doc.image.workImage = sampleSeal();
    doc.session.builtOnce = true;
    const QImage before = doc.image.workImage;
    // The error names the final path, not the temporary one.
    EXPECT_EQ(failureOf([&] { saveSealBitmap(doc, path); }), QStringLiteral("Cannot create file ") + path);
    // The old file keeps its bytes and the working image is not mapped to the table when the save
    // fails.
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(doc.image.workImage, before);

    // A directory already holds the target name, so the file cannot be created there either.
    const QString intoDirectory = dir.filePath(QStringLiteral("folder.bmp"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bmp")));
    EXPECT_EQ(failureOf([&] { saveSealBitmap(doc, intoDirectory); }),
              QStringLiteral("Cannot create file ") + intoDirectory);
}

TEST(SealBitmap, OpeningSetsScrollRangesPathAndCommands)
{
    QTemporaryDir dir;
    struct Case {
        int w, h;
        int scrollX, scrollY;
    };
    // The scroll maximum is size minus 151, clamped at 0: 768 gives 617, 769 gives 618, 200 gives
    // 49, 152 gives 1, and 151 and 100 give 0.
    for (const Case &c :
         {Case{768, 768, 617, 617}, Case{100, 100, 0, 0}, Case{769, 200, 618, 49}, Case{151, 152, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const QString path = dir.filePath(QStringLiteral("open.bmp"));
        writeFile(path, encodeBmp24(QImage(c.w, c.h, QImage::Format_RGB32)));
        SealDocument doc = freshDocument();
        // Set state that opening must clear (builtOnce, undo) or must keep (seal size, shape,
        // radius).
        doc.session.builtOnce = true;
        doc.image.undoAvailable = true;
        doc.design.sealSizeMm = 60;
        const int shape = doc.design.shapeType, radius = doc.design.radiusXPx;
        openFinishedSeal(doc, path);
        EXPECT_EQ(doc.image.workImage.size(), QSize(c.w, c.h));
        EXPECT_EQ(doc.image.workImageBits, 24);
        EXPECT_EQ(doc.editor.scrollMax, c.scrollX);
        EXPECT_EQ(doc.editor.scrollMaxY, c.scrollY);
        EXPECT_FALSE(doc.session.builtOnce);
        EXPECT_FALSE(doc.image.undoAvailable);
        EXPECT_TRUE(doc.editor.sealCommandsShown);
        // The path has 2001 points, indices 0 to 2000.
        EXPECT_EQ(doc.design.pathLast, 2000);
        const auto [minX, maxX] = std::minmax_element(doc.design.pathX.begin(), doc.design.pathX.begin() + 2001);
        const auto [minY, maxY] = std::minmax_element(doc.design.pathY.begin(), doc.design.pathY.begin() + 2001);
        // Points lie within -(w/2) to w - w/2; for width 769 that is -384 to 385.
        EXPECT_GE(*minX, -(c.w / 2));
        EXPECT_LE(*maxX, c.w - c.w / 2);
        EXPECT_GE(*minY, -(c.h / 2));
        EXPECT_LE(*maxY, c.h - c.h / 2);
        EXPECT_GT(*maxX - *minX, c.w / 2); // spread over the picture, not bunched
        // Opening a picture leaves the design's size, shape and radius as they were.
        EXPECT_EQ(doc.design.sealSizeMm, 60);
        EXPECT_EQ(doc.design.shapeType, shape);
        EXPECT_EQ(doc.design.radiusXPx, radius);
    }
}

TEST(SealBitmap, WidthOf769GivesPathXWithinBounds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.bmp"));
    writeFile(path, encodeBmp24(QImage(769, 10, QImage::Format_RGB32)));
    SealDocument doc = freshDocument();
    // A fixed seed makes the random path the same on every run.
    doc.session.random.seed(7);
    openFinishedSeal(doc, path);
    // All 2001 x values must stay within -384 to 385, the bounds for an odd width of 769.
    for (int i = 0; i <= 2000; ++i) {
        ASSERT_GE(doc.design.pathX[static_cast<std::size_t>(i)], -384);
        ASSERT_LE(doc.design.pathX[static_cast<std::size_t>(i)], 385);
    }
}

// A file that cannot be read or is not a bitmap leaves the whole document as it was.
TEST(SealBitmap, FailedOpenChangesNothing)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.bmp"));
    // Only the first 200 bytes are kept: the headers are whole but the pixel data is cut short.
    writeFile(broken, encodeBmp24(QImage(50, 50, QImage::Format_RGB32)).left(200));
    struct Case {
        QString path;
        QString message;
    };
    for (const Case &c :
         {Case{broken, QStringLiteral("Bitmap image is not valid")},
          Case{bmpSuiteDir("b") + QStringLiteral("/badrle.bmp"), QStringLiteral("Bitmap image is not valid")},
          Case{dir.filePath(QStringLiteral("missing.bmp")),
               QStringLiteral("Cannot open file ") + dir.filePath(QStringLiteral("missing.bmp"))}}) {
        SCOPED_TRACE(c.path.toStdString());
        SealDocument doc = freshDocument();
        doc.image.workImage = sampleSeal(768);
        doc.session.builtOnce = true;
        doc.image.undoAvailable = true;
        const QImage image = doc.image.workImage;
        // Snapshots of the path, compared after the failed open.
        const std::vector<int> pathX = doc.design.pathX, pathY = doc.design.pathY;
        const int pathLast = doc.design.pathLast;
        EXPECT_EQ(failureOf([&] { openFinishedSeal(doc, c.path); }), c.message);
        EXPECT_EQ(doc.image.workImage, image);
        EXPECT_EQ(doc.design.pathX, pathX);
        EXPECT_EQ(doc.design.pathY, pathY);
        EXPECT_EQ(doc.design.pathLast, pathLast);
        EXPECT_TRUE(doc.session.builtOnce);
        EXPECT_TRUE(doc.image.undoAvailable);
        // The commands stay hidden, and the depth and scroll range keep the values they had before
        // the open.
        EXPECT_FALSE(doc.editor.sealCommandsShown);
        EXPECT_EQ(doc.image.workImageBits, 24);
        EXPECT_EQ(doc.editor.scrollMax, 617);
    }
}
