/*
 * Supplies the bitmap tests with the conformance suite's files and with a second decoding of them
 * by an outside reader, so that their own decoding can be checked against it pixel by pixel.
 * bmpSuiteFiles lists one group's files by name. decodeWithReference passes them all to one Python
 * script run and gets back one image per file, in the same order. largestChannelDifference then
 * measures how far two such images differ.
 */
#pragma once
// Helpers of the bitmap tests: the conformance suite read in place, and Pillow as
// an independent reader of bitmap files.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace tamblor::bmptest {

inline QString bmpSuiteDir(const char *group)
{
    // The group names a subdirectory of bmpsuite under the test data directory, whose path is
    // fixed when the tests are built.
    return QStringLiteral(TAMBLOR_TESTDATA_DIR "/bmpsuite/") + QLatin1String(group);
}

inline QStringList bmpSuiteFiles(const char *group)
{
    QStringList files;
    const QDir dir(bmpSuiteDir(group));
    // Sorting by name keeps the list, and so the order of the decoded images, the same on every
    // run.
    for (const QString &name : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

enum class Reference { Pillow, ImageMagick };

// Decodes files with Pillow (Debian python3-pil) or ImageMagick (Debian
// imagemagick); a file the reader refuses gives a null image.
inline std::vector<QImage> decodeWithReference(Reference reader, const QStringList &files)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(TAMBLOR_SOURCE_DIR "/tests/tools/reference_decode.py"),
                              reader == Reference::Pillow ? QStringLiteral("pillow") : QStringLiteral("magick")} +
                      files);
    // Waits up to 300000 ms, five minutes, for the whole set of files.
    process.waitForFinished(300000);
    const QByteArray out = process.readAllStandardOutput();
    // A crash or a nonzero exit records a non-fatal test failure and gives an empty vector, so
    // callers see a count unlike their file count.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << "reference reader failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    std::vector<QImage> images;
    qsizetype pos = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Each file is answered by a line "W H" followed by W*H*3 bytes of RGB. If the output ends
        // early, fewer images than files come back.
        const qsizetype eol = out.indexOf('\n', pos);
        if (eol < 0)
            break;
        const QList<QByteArray> size = out.mid(pos, eol - pos).split(' ');
        const int w = size.value(0).toInt(), h = size.value(1).toInt();
        pos = eol + 1;
        QImage image;
        // The product is taken in qsizetype so large sizes do not overflow int. For example, w=2
        // and h=3 need 18 more bytes. A zero size, or too few bytes, leaves a null image and skips
        // no pixel data.
        if (w > 0 && h > 0 && pos + qsizetype{w} * h * 3 <= out.size()) {
            // The QImage only wraps the bytes of out; convertToFormat makes an image that owns its
            // pixels, so it stays valid after out is gone.
            image = QImage(reinterpret_cast<const uchar *>(out.constData() + pos), w, h, w * 3, QImage::Format_RGB888)
                        .convertToFormat(QImage::Format_RGB32);
            pos += qsizetype{w} * h * 3;
        }
        images.push_back(image);
    }
    return images;
}

// Largest difference of any channel between two images of one size (-1 when the sizes differ).
inline int largestChannelDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    // Both are brought to RGB32 so only red, green and blue are compared and alpha is ignored.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                std::abs(qGreen(p[col]) - qGreen(q[col])), std::abs(qBlue(p[col]) - qBlue(q[col]))});
    }
    return largest;
}

} // namespace tamblor::bmptest
