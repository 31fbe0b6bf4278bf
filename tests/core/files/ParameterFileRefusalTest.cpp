// The parameter file refuses a text its code page cannot hold: it names the
// character, where it stands and the JSON format, before anything is written.

#include "FileTestSupport.h"
#include "files/DocumentInKazakh.h"
#include "core/document/SealDocument.h"
#include "core/files/ParameterFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamblor;

using tamblor::filetest::documentInKazakh;
using tamblor::filetest::messageOf;
using tamblor::filetest::readFile;
using tamblor::filetest::writeFile;

TEST(ParameterFileRefusal, TextOutsideTheCodePageStopsTheSaveBeforeAnyWrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.t73"));
    writeFile(path, QByteArray("old contents"));
    SealDocument doc = documentInKazakh();
    const QString message = messageOf([&] { saveParameterFile(doc, path); });
    EXPECT_TRUE(message.contains(QStringLiteral("'Қ' (U+049A)"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("row 2, upper text"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("JSON (*.json)"))) << message.toStdString();
    EXPECT_EQ(readFile(path), QByteArray("old contents"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.t73")});
}
