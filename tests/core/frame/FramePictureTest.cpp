// Frame and centre pictures: where their files are found, what a failed load
// leaves, the four supplied frames with their presets, the thickness stepper,
// the thumbnail and the start-up pictures.
#include "FrameTestSupport.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/editor/PictureControls.h"
#include "core/frame/CentrePicture.h"
#include "core/frame/DefaultPictures.h"
#include "core/editor/FrameControls.h"
#include "core/frame/PicturePath.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"
#include "core/session/FreshDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace tamblor;
using namespace tamblor::frametest;

namespace {

const QRgb kDark = qRgb(0, 0, 0);
const QRgb kLight = qRgb(255, 255, 255);

// Each test gets its own temporary folder as the start directory. Setting session.startDir makes
// picture names resolve there.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comma separator, so thickness texts such as "0,3" and "1,5" read and print as the cases
        // expect.
        setDecimalSeparator(QLatin1Char(','));
        ASSERT_TRUE(dir.isValid());
        start = QDir(dir.path());
        doc.session.startDir = dir.path();
    }

    // Full path that a bare name is expected to resolve to in the start folder.
    QString inStart(const QString &name) const { return start.filePath(name); }

    QTemporaryDir dir;
    QDir start;
    SealDocument doc = freshDocument();
};

// A BMP header that claims a picture of 100000 x 100000 pixels, 24 bits.
QByteArray absurdBitmap()
{
    // Only 16 bytes follow the 54-byte header.
    QByteArray bytes(54 + 16, '\0');
    // Writes v as four bytes, lowest byte first.
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, quint32(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    // These two values are the claimed width and height. At 24 bits per pixel that is vastly more
    // than the 16 bytes present, so the loader must refuse the file rather than allocate for it.
    put32(18, 100000);
    put32(22, 100000);
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes;
}

} // namespace

TEST_F(PictureFiles, NamesAreFoundInTheStartDirectory)
{
    writePicture(start, QStringLiteral("r1.bmp"), filledPicture(4, 4, kDark));
    ASSERT_TRUE(start.mkdir(QStringLiteral("sub")));
    writePicture(start, QStringLiteral("sub/r2.bmp"), filledPicture(4, 4, kDark));
    // A real path outside the start folder's top level, used to show that an existing path is not
    // rewritten.
    const QString elsewhere = QDir(dir.path()).filePath(QStringLiteral("sub/r2.bmp"));

    struct Case {
        QString name;
        QString expected;
    };
    // A foreign path reduces to its last component. That component is matched in the start folder
    // regardless of case: R1.BMP finds r1.bmp. A relative name with backslashes keeps its
    // subfolder.
    const Case cases[] = {
        {QStringLiteral("r1.bmp"), inStart(QStringLiteral("r1.bmp"))},
        // Stored on another machine, with Windows separators or in other case.
        {QStringLiteral("C:\\Program Files\\Tamblor\\r1.bmp"), inStart(QStringLiteral("r1.bmp"))},
        {QStringLiteral("\\\\server\\seals\\r1.bmp"), inStart(QStringLiteral("r1.bmp"))},
        {QStringLiteral("/home/someone/tamblor/R1.BMP"), inStart(QStringLiteral("r1.bmp"))},
        {QStringLiteral("sub\\r2.bmp"), inStart(QStringLiteral("sub/r2.bmp"))},
        // An existing path is kept as it is.
        {elsewhere, elsewhere},
        // Found nowhere: the bare name in the start directory, which then fails to open.
        {QStringLiteral("D:\\pictures\\gone.bmp"), inStart(QStringLiteral("gone.bmp"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(resolvePicture(c.name, doc.session.startDir), c.expected);
    }
    // locatePicture gives the same result for a path with a Cyrillic user folder.
    EXPECT_EQ(locatePicture(QStringLiteral("C:\\Users\\Иван\\r1.bmp"), doc.session.startDir),
              inStart(QStringLiteral("r1.bmp")));
}

// Absolute names, of this machine or of a Windows one (a Latin drive letter, a
// colon, a separator), are kept; every other name is taken in the start directory.
TEST(PicturePath, AbsoluteNamesAreKeptOthersTakenInTheStartDirectory)
{
    const QString start = QStringLiteral("/start");
    struct Case {
        QString name, expected;
    };
    // Only a Latin letter, a colon and a separator make a Windows absolute name. A digit or
    // Cyrillic drive, "C:a.bmp" with no separator, or a bare "C:" are all joined to the start
    // folder. Backslashes become slashes in every kept name.
    const Case cases[] = {
        {QStringLiteral("C:\\pics\\a.bmp"), QStringLiteral("C:/pics/a.bmp")},
        {QStringLiteral("z:/a.bmp"), QStringLiteral("z:/a.bmp")},
        {QStringLiteral("/abs/a.bmp"), QStringLiteral("/abs/a.bmp")},
        {QStringLiteral("\\\\server\\a.bmp"), QStringLiteral("//server/a.bmp")},
        {QStringLiteral("a.bmp"), QStringLiteral("/start/a.bmp")},
        {QStringLiteral("1:/a.bmp"), QStringLiteral("/start/1:/a.bmp")},
        {QStringLiteral("Ж:/a.bmp"), QStringLiteral("/start/Ж:/a.bmp")},
        {QStringLiteral("C:a.bmp"), QStringLiteral("/start/C:a.bmp")},
        {QStringLiteral("C:"), QStringLiteral("/start/C:")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(picturePath(c.name, start), c.expected);
    }
}

// A picture that cannot be read gives one message and leaves the picture, its
// preview and its name as they were, for the frame and for the centre alike.
TEST_F(PictureFiles, FailedLoadKeepsThePreviousPicture)
{
    writePicture(start, QStringLiteral("good.bmp"), filledPicture(30, 20, kDark));
    // Two unreadable files: plain text, and a header whose size is impossible.
    writeFile(inStart(QStringLiteral("notes.bmp")), QByteArray("just some text, not a bitmap"));
    writeFile(inStart(QStringLiteral("huge.bmp")), absurdBitmap());

    using Load = std::function<void(const QString &)>;
    struct Target {
        const char *what;
        Load load;
        QImage *picture;
        QImage *preview;
        QString *name;
    };
    // Each target points at the picture, preview and name its loader should touch, so one loop
    // checks the frame and centre loaders alike.
    const Target targets[] = {
        {"frame", [&](const QString &n) { openFramePicture(doc, n); }, &doc.pictures.framePicture,
         &doc.editor.frameThumbnail, &doc.design.framePicName},
        {"centre", [&](const QString &n) { openCentrePicture(doc, n, Progress()); }, &doc.pictures.centrePicture,
         &doc.editor.centrePictureInk, &doc.design.centrePicName},
    };
    struct Bad {
        const char *name;
        QString message;
    };
    // A missing file is reported with its resolved path. Both undecodable files give the same
    // message.
    const Bad bads[] = {
        {"missing.bmp", QStringLiteral("Cannot open file ") + inStart(QStringLiteral("missing.bmp"))},
        {"notes.bmp", QStringLiteral("Bitmap image is not valid")},
        {"huge.bmp", QStringLiteral("Bitmap image is not valid")},
    };
    for (const Target &t : targets) {
        SCOPED_TRACE(t.what);
        // A good load first sets the state that every failure must then leave alone.
        t.load(QStringLiteral("good.bmp"));
        ASSERT_EQ(t.picture->size(), QSize(30, 20));
        // A copy, not a reference, so the comparisons after each failure see the earlier preview.
        const QImage preview = *t.preview;
        EXPECT_FALSE(preview.isNull());
        for (const Bad &bad : bads) {
            SCOPED_TRACE(bad.name);
            try {
                t.load(QString::fromLatin1(bad.name));
                ADD_FAILURE() << "no error";
            } catch (const TamblorError &e) {
                EXPECT_EQ(e.message(), bad.message);
            }
            EXPECT_EQ(t.picture->size(), QSize(30, 20));
            EXPECT_EQ(*t.preview, preview);
            // The stored name is the resolved full path, not the bare "good.bmp" that was passed
            // in.
            EXPECT_EQ(*t.name, inStart(QStringLiteral("good.bmp")));
        }
        // An empty name only redraws the preview from the picture held.
        t.load(QString());
        EXPECT_EQ(t.picture->size(), QSize(30, 20));
        EXPECT_EQ(*t.preview, preview);
    }
}

TEST_F(PictureFiles, SuppliedFramesSetTheirPresets)
{
    // Widths 11 to 14 show which of r1 to r4 was actually loaded.
    for (int n = 1; n <= 4; ++n)
        writePicture(start, QStringLiteral("r%1.bmp").arg(n), filledPicture(10 + n, 6, kDark));
    struct Case {
        int position;
        bool convex, even, alongSide;
        const char *thickness;
        int tenths, count;
    };
    // Each preset overwrites the previous one. The order 2, 3, 4, 1 leaves position 1's preset in
    // force before the failing case.
    const Case cases[] = {
        {2, false, true, false, "0,3", 3, 10},
        {3, true, false, true, "1,5", 15, 40},
        {4, true, false, true, "1,5", 15, 40},
        {1, false, true, false, "1", 10, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        chooseFramePicture(doc, c.position);
        const Settings &s = doc.design.settings;
        EXPECT_EQ(doc.pictures.framePicture.width(), 10 + c.position);
        EXPECT_EQ(doc.design.framePicName, inStart(QStringLiteral("r%1.bmp").arg(c.position)));
        EXPECT_EQ(s.framePictureChoice, c.position);
        EXPECT_EQ(s.frameConvex, c.convex);
        EXPECT_EQ(s.frameEven, c.even);
        EXPECT_EQ(s.frameAlongSide, c.alongSide);
        EXPECT_EQ(s.frameThicknessText, QString::fromUtf8(c.thickness));
        EXPECT_EQ(s.frameThicknessCounter, c.tenths);
        EXPECT_EQ(s.framePictureCount, c.count);
    }
    // A supplied picture that is missing: the error comes before any preset.
    QFile::remove(inStart(QStringLiteral("r3.bmp")));
    // r3 is missing, so the call throws. The settings and picture must still be position 1's: not
    // convex, thickness "1", width 11.
    EXPECT_THROW(chooseFramePicture(doc, 3), TamblorError);
    EXPECT_FALSE(doc.design.settings.frameConvex);
    EXPECT_EQ(doc.design.settings.frameThicknessText, QStringLiteral("1"));
    EXPECT_EQ(doc.pictures.framePicture.width(), 11);
}

TEST(FrameThickness, StepsByATenthNeverBelowZero)
{
    setDecimalSeparator(QLatin1Char(','));
    struct Case {
        const char *before;
        int direction;
        const char *after;
    };
    // Steps are 0.1 and the result is clamped at 0. "0,05" - 0.1 and "-3" + 0.1 both give "0".
    // "2,9" + 0.1 prints as "3", with no trailing zero.
    const Case cases[] = {
        {"1", +1, "1,1"}, {"1", -1, "0,9"},  {"0,3", -1, "0,2"}, {"0,1", -1, "0"},
        {"0", -1, "0"},   {"0,05", -1, "0"}, {"-3", +1, "0"},    {"2,9", +1, "3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        SealDocument doc = freshDocument();
        doc.design.settings.frameThicknessText = QString::fromLatin1(c.before);
        stepFrameThickness(doc, c.direction);
        EXPECT_EQ(doc.design.settings.frameThicknessText, QString::fromLatin1(c.after));
    }
    SealDocument doc = freshDocument();
    doc.design.settings.frameThicknessText = QStringLiteral("один");
    // A text that is not a number throws rather than being stepped.
    EXPECT_THROW(stepFrameThickness(doc, 1), TamblorError);
}

TEST(FrameThumbnail, GreyWhereThePictureIsDark)
{
    // Left half dark (sum 383), right half just light enough (sum 384).
    QImage picture = filledPicture(120, 80, qRgb(128, 128, 128));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 60; ++x)
            picture.setPixel(x, y, qRgb(127, 128, 128));
    const QImage thumbnail = frameThumbnail(picture);
    // The thumbnail is half the picture's width, so thumbnail columns 0 to 29 come from the
    // picture's dark columns 0 to 59.
    ASSERT_EQ(thumbnail.size(), QSize(60, 39));
    for (int j : {0, 20, 38}) {
        // Dark pixels show as mid grey, not black. Light ones show white.
        EXPECT_EQ(thumbnail.pixel(0, j), qRgb(128, 128, 128));
        EXPECT_EQ(thumbnail.pixel(29, j), qRgb(128, 128, 128));
        EXPECT_EQ(thumbnail.pixel(30, j), kLight);
        EXPECT_EQ(thumbnail.pixel(59, j), kLight);
    }
}

TEST_F(PictureFiles, CentrePreviewIsTwoToneWithItsProgress)
{
    QImage picture = filledPicture(178, 178, kLight);
    for (int y = 0; y < 178; ++y)
        for (int x = 0; x < 89; ++x)
            picture.setPixel(x, y, kDark);
    writePicture(start, QStringLiteral("half.bmp"), picture);
    QStringList messages;
    openCentrePicture(doc, QStringLiteral("half.bmp"), Progress([&](const QString &t) { messages << t; }));
    const QImage &preview = doc.editor.centrePictureInk;
    // The 178 x 178 picture gives an 89 x 89 two-tone preview. Its left 45 columns are dark and
    // the rest light.
    ASSERT_EQ(preview.size(), QSize(89, 89));
    EXPECT_EQ(preview.pixel(0, 0), kDark);
    EXPECT_EQ(preview.pixel(44, 88), kDark);
    EXPECT_EQ(preview.pixel(45, 0), kLight);
    EXPECT_EQ(preview.pixel(88, 88), kLight);
    ASSERT_GE(messages.size(), 3);
    EXPECT_EQ(messages.first(), QStringLiteral("Преобразование картинки: 0%"));
    EXPECT_EQ(messages.at(messages.size() - 2), QStringLiteral("Преобразование картинки: 100%"));
    EXPECT_EQ(messages.last(), QString());
    EXPECT_EQ(messages.size(), 101 + 1); // one message per percent, then the empty status

    // The preview follows the threshold in force when it is built.
    doc.design.settings.brightness = -384;
    // An empty name rebuilds the preview from the held picture. At threshold 768 even the white
    // half turns dark.
    openCentrePicture(doc, QString(), Progress());
    EXPECT_EQ(doc.editor.centrePictureInk.pixel(88, 88), kDark);
}

TEST_F(PictureFiles, StartUpReportsEachMissingPictureAndGoesOn)
{
    // A fresh document looks for rusgerb.bmp for the centre and then r1.bmp for the frame. Both
    // are missing, so there is one failure for each, in that order, and loading does not stop at
    // the first.
    PictureFailures failures = loadStartupPictures(doc, Progress());
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].message(), QStringLiteral("Cannot open file ") + inStart(QStringLiteral("rusgerb.bmp")));
    EXPECT_EQ(failures[1].message(), QStringLiteral("Cannot open file ") + inStart(QStringLiteral("r1.bmp")));

    writePicture(start, QStringLiteral("r1.bmp"), filledPicture(60, 39, kDark));
    failures = loadStartupPictures(doc, Progress());
    EXPECT_EQ(failures.size(), 1);
    // Once r1.bmp exists, the frame loads even though the centre still fails.
    EXPECT_EQ(doc.pictures.framePicture.size(), QSize(60, 39));
    EXPECT_EQ(doc.design.framePicName, inStart(QStringLiteral("r1.bmp")));

    writePicture(start, QStringLiteral("rusgerb.bmp"), filledPicture(50, 50, kDark));
    EXPECT_TRUE(loadStartupPictures(doc, Progress()).isEmpty());
    // The centre preview is 89 x 89 here too, even though the picture is 50 x 50.
    EXPECT_EQ(doc.editor.centrePictureInk.size(), QSize(89, 89));

    // An opened document names pictures of another machine; the centre one is
    // loaded only when "Картинка в центре" is ticked.
    writePicture(start, QStringLiteral("r2.bmp"), filledPicture(20, 10, kDark));
    writePicture(start, QStringLiteral("emblem.bmp"), filledPicture(30, 30, kDark));
    // Paths from another machine resolve by their bare names in the start folder.
    doc.design.framePicName = QStringLiteral("C:\\Seals\\r2.bmp");
    doc.design.centrePicName = QStringLiteral("C:\\Seals\\emblem.bmp");
    doc.design.settings.centrePicture = false;
    EXPECT_TRUE(reloadDocumentPictures(doc, Progress()).isEmpty());
    EXPECT_EQ(doc.pictures.framePicture.size(), QSize(20, 10));
    // While the box is unticked, the centre keeps the rusgerb.bmp picture loaded earlier.
    EXPECT_EQ(doc.pictures.centrePicture.size(), QSize(50, 50));
    doc.design.settings.centrePicture = true;
    EXPECT_TRUE(reloadDocumentPictures(doc, Progress()).isEmpty());
    // Ticking the box loads emblem.bmp in its place.
    EXPECT_EQ(doc.pictures.centrePicture.size(), QSize(30, 30));
}

TEST(StartDirectory, ProgramFolderServesWhenTheCurrentOneLacksThePictures)
{
    QTemporaryDir current, program, empty;
    // An empty file is enough: the program folder is chosen here by the file's presence alone, not
    // its contents.
    QFile(program.filePath(QStringLiteral("r1.bmp"))).open(QIODevice::WriteOnly);
    // The current folder without pictures: the program's folder has them.
    EXPECT_EQ(chooseStartDir(current.path(), program.path()), program.path());
    // Neither has them, or the current one has them: the current folder stays.
    EXPECT_EQ(chooseStartDir(current.path(), empty.path()), current.path());
    // rusgerb.bmp in the current folder is enough for it to stay the start folder.
    QFile(current.filePath(QStringLiteral("rusgerb.bmp"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(chooseStartDir(current.path(), program.path()), current.path());
}

TEST(StartDirectory, InstalledProgramFindsItsPicturesInShareTamblor)
{
    // prefix/bin/tamblor with prefix/share/tamblor/r1.bmp, started from an empty folder.
    QTemporaryDir prefix, current;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/tamblor")));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString data = prefix.filePath(QStringLiteral("share/tamblor"));
    // An empty share/tamblor does not count as a data folder.
    EXPECT_EQ(suppliedDataDir(bin), QString());
    EXPECT_EQ(chooseStartDir(current.path(), bin), current.path());
    QFile(QDir(data).filePath(QStringLiteral("rusgerb.bmp"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(suppliedDataDir(bin), data);
    // Once the shared folder holds rusgerb.bmp, it is chosen over the empty current folder.
    EXPECT_EQ(chooseStartDir(current.path(), bin), data);
    // Pictures beside the program come before the shared folder.
    QFile(QDir(bin).filePath(QStringLiteral("r1.bmp"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(chooseStartDir(current.path(), bin), bin);
    // An empty program path gives no data folder.
    EXPECT_EQ(suppliedDataDir(QString()), QString());
}
