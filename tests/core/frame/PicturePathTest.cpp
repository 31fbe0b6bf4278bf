// Where a picture named in a document is found: in the start directory, whatever
// machine or separators the name came from; absolute names are kept.
#include "FrameTestSupport.h"

#include "core/frame/PicturePath.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tamblor;
using namespace tamblor::frametest;

TEST_F(PictureFiles, NamesAreFoundInTheStartDirectory)
{
    writePicture(start, QStringLiteral("r1.bmp"), filledPicture(4, 4, kDark));
    ASSERT_TRUE(start.mkdir(QStringLiteral("sub")));
    writePicture(start, QStringLiteral("sub/r2.bmp"), filledPicture(4, 4, kDark));
    const QString elsewhere = QDir(dir.path()).filePath(QStringLiteral("sub/r2.bmp"));

    struct Case {
        QString name;
        QString expected;
    };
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
