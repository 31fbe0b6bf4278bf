// The stamping program and what it is asked: a job file carries the request, the
// seal and its strokes whole, a damaged one is refused, the program refuses what
// it was not asked properly, and stamping stays safe while other threads of the
// caller allocate (the program is started afresh, never a copy of the caller).

#include "ErrorTestSupport.h"
#include "core/pdf/PdfStamp.h"
#include "core/pdf/StampJob.h"
#include "core/progress/Progress.h"
#include "core/session/FreshDocument.h"
#include "core/util/Error.h"
#include "core/util/IsolatedRun.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace tamblor {
namespace {

QImage patternedSeal()
{
    QImage seal(97, 61, QImage::Format_RGB32);
    for (int y = 0; y < seal.height(); ++y)
        for (int x = 0; x < seal.width(); ++x)
            seal.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
    return seal;
}

StampJob fullJob()
{
    StampJob job;
    StampRequest &r = job.request;
    r.input = QStringLiteral("/папка/договор.pdf");
    r.output = QStringLiteral("/папка/out.pdf");
    r.page = 3;
    r.placeMm = QPointF(101.5, 42.25);
    r.pages = PageList::parse(QStringLiteral("1,3-5,last"));
    r.anchors = QStringList{QStringLiteral("М.П."), QStringLiteral("-o")};
    r.anchorLast = true;
    r.anchorOffsetMm = QPointF(-3, 7.5);
    r.acrossPages = PageList::parse(QStringLiteral("all"));
    r.turnDeg = -12.5;
    r.look = HandLook{7, 3.5, 65, true};
    job.seal = patternedSeal();
    job.sealMm = QSizeF(40, 25.5);
    job.seed = 0x0123456789abcdefull;
    job.strokes = StrokeSettings{{1, -2, 3}, {4, 5, -6}, 2, {1, -1}, 250, 4};
    return job;
}

QByteArray written(const StampJob &job)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeStampJob(job, buffer);
    return buffer.data();
}

StampJob readBack(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readStampJob(buffer, QStringLiteral("job"));
}

TEST(StampJob, EveryFieldSurvivesTheFile)
{
    const StampJob sent = fullJob();
    const StampJob got = readBack(written(sent));
    const StampRequest &a = sent.request, &b = got.request;
    EXPECT_EQ(b.input, a.input);
    EXPECT_EQ(b.output, a.output);
    EXPECT_EQ(b.page, a.page);
    EXPECT_EQ(b.placeMm, a.placeMm);
    EXPECT_EQ(b.pages.text(), a.pages.text());
    EXPECT_EQ(b.pages.resolve(9, QString()), a.pages.resolve(9, QString()));
    EXPECT_EQ(b.anchors, a.anchors);
    EXPECT_EQ(b.anchorLast, a.anchorLast);
    EXPECT_EQ(b.anchorOffsetMm, a.anchorOffsetMm);
    EXPECT_EQ(b.acrossPages.resolve(4, QString()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(b.turnDeg, a.turnDeg);
    EXPECT_EQ(b.look.turnDeg, a.look.turnDeg);
    EXPECT_EQ(b.look.shiftMm, a.look.shiftMm);
    EXPECT_EQ(b.look.inkPercent, a.look.inkPercent);
    EXPECT_EQ(b.look.pressure, a.look.pressure);
    EXPECT_EQ(got.seal, sent.seal);
    EXPECT_EQ(got.sealMm, sent.sealMm);
    EXPECT_EQ(got.seed, sent.seed);
    EXPECT_EQ(got.strokes.outlineX, sent.strokes.outlineX);
    EXPECT_EQ(got.strokes.outlineY, sent.strokes.outlineY);
    EXPECT_EQ(got.strokes.outlineLast, sent.strokes.outlineLast);
    EXPECT_EQ(got.strokes.direction, sent.strokes.direction);
    EXPECT_EQ(got.strokes.lines, sent.strokes.lines);
    EXPECT_EQ(got.strokes.tolerance, sent.strokes.tolerance);
}

TEST(StampJob, TheDefaultsSurviveTheFile)
{
    StampJob sent;
    sent.seal = patternedSeal();
    sent.strokes.outlineX = sent.strokes.outlineY = {0};
    const StampJob got = readBack(written(sent));
    EXPECT_FALSE(got.request.page);
    EXPECT_FALSE(got.request.placeMm);
    EXPECT_TRUE(got.request.pages.isEmpty());
    EXPECT_TRUE(got.request.acrossPages.isEmpty());
    EXPECT_TRUE(got.request.look.isPlain());
}

TEST(StampJob, ADamagedFileIsRefused)
{
    const QByteArray whole = written(fullJob());
    QByteArray pointsPastOutline = whole;
    // The outline's last point read is its 3rd (index 2); 3 would read past it.
    const qsizetype last = whole.size() - 5 * 4;
    pointsPastOutline[last + 3] = 3;
    QByteArray otherMagic = whole;
    otherMagic[0] = 'X';
    const std::vector<std::pair<const char *, QByteArray>> cases = {
        {"empty", {}},
        {"other bytes first", otherMagic},
        {"cut in the request", whole.left(40)},
        {"cut in the picture", whole.left(whole.size() / 2)},
        {"cut in the strokes", whole.left(whole.size() - 3)},
        {"outline's last point beyond it", pointsPastOutline},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QByteArray &job = bytes; // clang 14 cannot capture a structured binding
        EXPECT_EQ(errortest::messageOf([&job] { readBack(job); }), QStringLiteral("Not a stamping job: job"));
    }
}

// A three-page document without text (no font is needed to make it).
QString makePdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int n = 1; n <= 3; ++n) {
        if (n > 1)
            writer.newPage();
        painter.fillRect(QRect(100 * n, 100, 400, 200), Qt::black);
    }
    painter.end();
    return path;
}

// The program's answer to a request, as the caller gets it.
void ask(const QStringList &arguments)
{
    runIsolatedProgram(stampProgramPath(), arguments, [](char, const QByteArray &) {});
}

TEST(StampProgram, RefusesWhatItWasNotAskedProperly)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("garbage.job"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 not a job");
    file.close();
    EXPECT_EQ(errortest::messageOf([&] {
                  ask({QStringLiteral("stamp"), garbage});
              }),
              QStringLiteral("Not a stamping job: %1").arg(garbage));
    // An unknown request, or a word too many, is a usage fault: no answer at all.
    for (const QStringList &arguments : {QStringList{QStringLiteral("--help"), garbage}, QStringList{},
                                         QStringList{QStringLiteral("summary"), garbage, garbage}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        try {
            ask(arguments);
            ADD_FAILURE() << "accepted";
        } catch (const IsolatedFailure &e) {
            EXPECT_EQ(e.reason(), QStringLiteral("it ended with status 2 before finishing"));
        }
    }
}

TEST(StampProgram, SummaryGivesThePageSizes)
{
    QTemporaryDir dir;
    const PdfSummary summary = readPdfSummary(makePdf(dir.filePath(QStringLiteral("три страницы.pdf"))));
    ASSERT_EQ(summary.pageSizesMm.size(), 3u);
    EXPECT_NEAR(summary.pageSizesMm[2].width(), 210, 0.5);
    EXPECT_NEAR(summary.pageSizesMm[2].height(), 297, 0.5);
}

// Stamping while other threads of the caller allocate and free all the time: a
// copy of a process taken while another thread holds an allocator's lock would
// wait for it for ever; a program started afresh holds none.
TEST(StampProgram, StampsWhileOtherThreadsAllocate)
{
    QTemporaryDir dir;
    const QString input = makePdf(dir.filePath(QStringLiteral("doc.pdf")));
    SealDocument doc = freshDocument();
    doc.image.workImage = patternedSeal().scaled(768, 768);
    std::atomic<bool> done = false;
    std::vector<std::thread> busy;
    for (int i = 0; i < 2; ++i)
        busy.emplace_back([&done] {
            while (!done)
                for (int n = 1; n < 4096; n *= 2)
                    std::make_unique<char[]>(static_cast<std::size_t>(n))[0] = 1;
        });
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        StampRequest request;
        request.input = input;
        request.output = dir.filePath(QStringLiteral("out.pdf"));
        request.pages = PageList::parse(QStringLiteral("all"));
        request.look.pressure = true;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const StampResult result = stampPdf(doc, request, out, Progress());
        EXPECT_EQ(result.pages, (std::vector<int>{1, 2, 3}));
        EXPECT_TRUE(out.data().startsWith("%PDF-"));
    }
    done = true;
    for (std::thread &thread : busy)
        thread.join();
}

} // namespace
} // namespace tamblor
