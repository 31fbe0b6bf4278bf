// The kind of a document file the programs open: by its name first, then by
// its first bytes.

#include "FileTestSupport.h"
#include "core/io/DocumentKind.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tamblor;

using tamblor::filetest::writeFile;

TEST(DocumentKind, ByNameThenByContent)
{
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QByteArray contents;
        DocumentKind kind;
    };
    // The name decides first: a .json extension in any case, .bmp, .t73, or a name containing t73
    // wins over contents that say otherwise. Without a telling name, the contents decide: JSON
    // after an optional byte order mark and whitespace, BM for a bitmap, and the last case's bytes
    // for a parameter file.
    const Case cases[] = {
        {"a.json", "garbage", DocumentKind::Json},
        {"a.JSON", "", DocumentKind::Json},
        {"a.bmp", "{}", DocumentKind::Bitmap},
        {"a.t73", "{}", DocumentKind::ParameterFile},
        {"my t73 seal", "{}", DocumentKind::ParameterFile}, // the parameter file's name rule
        {"a.txt", "\xEF\xBB\xBF  \n{\"lines\": []}", DocumentKind::Json},
        {"a", "BM\x36\x00", DocumentKind::Bitmap},
        {"b", QByteArray("\x03\xC0\xC1\xC2", 4), DocumentKind::ParameterFile},
    };
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        writeFile(path, c.contents);
        EXPECT_EQ(documentKindOf(path), c.kind) << c.name;
    }
    // A path that cannot be read gives Unknown rather than an error.
    EXPECT_EQ(documentKindOf(dir.filePath(QStringLiteral("missing"))), DocumentKind::Unknown);
    EXPECT_TRUE(hasDocumentExtension(QStringLiteral("x.Bmp")));
    EXPECT_FALSE(hasDocumentExtension(QStringLiteral("x.png")));
}
