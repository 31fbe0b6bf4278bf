// Loading the frame and centre pictures: what a failed load leaves, the centre
// picture's two-tone preview and the pictures of the start-up and of an opened
// document.
#include "FrameTestSupport.h"

#include "core/progress/Progress.h"
#include "core/document/SealDocument.h"
#include "core/editor/PictureControls.h"
#include "core/editor/FrameControls.h"
#include "core/util/Error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tamblor;
using namespace tamblor::frametest;

namespace {

// A BMP header that claims a picture of 100000 x 100000 pixels, 24 bits.
QByteArray absurdBitmap()
{
    QByteArray bytes(54 + 16, '\0');
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, quint32(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 100000);
    put32(22, 100000);
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes;
}

} // namespace

// A picture that cannot be read gives one message and leaves the picture, its
// preview and its name as they were, for the frame and for the centre alike.
TEST_F(PictureFiles, FailedLoadKeepsThePreviousPicture)
{
    writePicture(start, QStringLiteral("good.bmp"), filledPicture(30, 20, kDark));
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
    const Bad bads[] = {
        {"missing.bmp", QStringLiteral("Cannot open file ") + inStart(QStringLiteral("missing.bmp"))},
        {"notes.bmp", QStringLiteral("Bitmap image is not valid")},
        {"huge.bmp", QStringLiteral("Bitmap image is not valid")},
    };
    for (const Target &t : targets) {
        SCOPED_TRACE(t.what);
        t.load(QStringLiteral("good.bmp"));
        ASSERT_EQ(t.picture->size(), QSize(30, 20));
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
            EXPECT_EQ(*t.name, inStart(QStringLiteral("good.bmp")));
        }
        // An empty name only redraws the preview from the picture held.
        t.load(QString());
        EXPECT_EQ(t.picture->size(), QSize(30, 20));
        EXPECT_EQ(*t.preview, preview);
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
    openCentrePicture(doc, QString(), Progress());
    EXPECT_EQ(doc.editor.centrePictureInk.pixel(88, 88), kDark);
}

TEST_F(PictureFiles, StartUpReportsEachMissingPictureAndGoesOn)
{
    PictureFailures failures = loadStartupPictures(doc, Progress());
    ASSERT_EQ(failures.size(), 2);
    EXPECT_EQ(failures[0].message(), QStringLiteral("Cannot open file ") + inStart(QStringLiteral("rusgerb.bmp")));
    EXPECT_EQ(failures[1].message(), QStringLiteral("Cannot open file ") + inStart(QStringLiteral("r1.bmp")));

    writePicture(start, QStringLiteral("r1.bmp"), filledPicture(60, 39, kDark));
    failures = loadStartupPictures(doc, Progress());
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(doc.pictures.framePicture.size(), QSize(60, 39));
    EXPECT_EQ(doc.design.framePicName, inStart(QStringLiteral("r1.bmp")));

    writePicture(start, QStringLiteral("rusgerb.bmp"), filledPicture(50, 50, kDark));
    EXPECT_TRUE(loadStartupPictures(doc, Progress()).isEmpty());
    EXPECT_EQ(doc.editor.centrePictureInk.size(), QSize(89, 89));

    // An opened document names pictures of another machine; the centre one is
    // loaded only when "Картинка в центре" is ticked.
    writePicture(start, QStringLiteral("r2.bmp"), filledPicture(20, 10, kDark));
    writePicture(start, QStringLiteral("emblem.bmp"), filledPicture(30, 30, kDark));
    doc.design.framePicName = QStringLiteral("C:\\Seals\\r2.bmp");
    doc.design.centrePicName = QStringLiteral("C:\\Seals\\emblem.bmp");
    doc.design.settings.centrePicture = false;
    EXPECT_TRUE(reloadDocumentPictures(doc, Progress()).isEmpty());
    EXPECT_EQ(doc.pictures.framePicture.size(), QSize(20, 10));
    EXPECT_EQ(doc.pictures.centrePicture.size(), QSize(50, 50));
    doc.design.settings.centrePicture = true;
    EXPECT_TRUE(reloadDocumentPictures(doc, Progress()).isEmpty());
    EXPECT_EQ(doc.pictures.centrePicture.size(), QSize(30, 30));
}
