// The start directory: the folder whose default pictures the program finds, the
// current one, the program's own or the installed share/tamblor.
#include "core/frame/DefaultPictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamblor;

TEST(StartDirectory, ProgramFolderServesWhenTheCurrentOneLacksThePictures)
{
    QTemporaryDir current, program, empty;
    QFile(program.filePath(QStringLiteral("r1.bmp"))).open(QIODevice::WriteOnly);
    // The current folder without pictures: the program's folder has them.
    EXPECT_EQ(chooseStartDir(current.path(), program.path()), program.path());
    // Neither has them, or the current one has them: the current folder stays.
    EXPECT_EQ(chooseStartDir(current.path(), empty.path()), current.path());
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
    EXPECT_EQ(suppliedDataDir(bin), QString());
    EXPECT_EQ(chooseStartDir(current.path(), bin), current.path());
    QFile(QDir(data).filePath(QStringLiteral("rusgerb.bmp"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(suppliedDataDir(bin), data);
    EXPECT_EQ(chooseStartDir(current.path(), bin), data);
    // Pictures beside the program come before the shared folder.
    QFile(QDir(bin).filePath(QStringLiteral("r1.bmp"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(chooseStartDir(current.path(), bin), bin);
    EXPECT_EQ(suppliedDataDir(QString()), QString());
}
