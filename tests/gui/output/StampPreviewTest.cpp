// The stamp dialog's page: the chosen page shown with the seal on it. Dragging
// the seal 10 mm on the screen moves the place 10 mm and the boxes follow; the
// boxes move the seal; the wheel turns it, Ctrl+wheel zooms, Page Down turns the
// page; on "М.П." the seal goes to the anchor; and the stamped file carries the
// seal where the preview showed it.
#include "WindowTestKit.h"
#include "core/document/SealDocument.h"
#include "core/output/StampPlacement.h"
#include "core/pdf/PdfStamp.h"
#include "core/pdf/PdfView.h"
#include "core/progress/Progress.h"
#include "core/session/FreshDocument.h"
#include "gui/output/StampDialog.h"
#include "gui/output/StampPageReader.h"
#include "gui/output/StampPreview.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace tamblor;

namespace {

constexpr double kMmPerInch = 25.4;

// Three A4 pages of a line of text; page 2 also has "М.П." near (150, 200) mm.
QString makePdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(720);
    QPainter painter(&writer);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(14);
    painter.setFont(font);
    const double dotsPerMm = 720 / kMmPerInch;
    for (int n = 1; n <= 3; ++n) {
        if (n > 1)
            writer.newPage();
        painter.drawText(QPointF(20, 30) * dotsPerMm, QStringLiteral("Contract page %1").arg(n));
        if (n == 2)
            painter.drawText(QPointF(140, 202) * dotsPerMm, QStringLiteral("М.П."));
    }
    painter.end();
    return path;
}

// A seal of ink but for a white top-left quarter.
SealDocument inkedSeal()
{
    SealDocument doc = freshDocument();
    QImage seal(768, 768, QImage::Format_RGB32);
    seal.fill(Qt::black);
    QPainter(&seal).fillRect(0, 0, 384, 384, Qt::white);
    doc.image.workImage = seal;
    return doc;
}

// The centre, in mm, of the dark pixels of a rendered page within area (mm).
QPointF inkCentreMm(const QImage &page, QRectF areaMm, double dpi)
{
    const QRect area = QRectF(areaMm.topLeft() * dpi / kMmPerInch, areaMm.bottomRight() * dpi / kMmPerInch).toRect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return QRectF(box).center() * kMmPerInch / dpi;
}

// The centre, in mm, of the pixels that differ between two renders of a page.
QPointF changedCentreMm(const QImage &before, const QImage &after, double dpi)
{
    QRect box;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (qGray(before.pixel(x, y)) - qGray(after.pixel(x, y)) > 64)
                box |= QRect(x, y, 1, 1);
    return QRectF(box).center() * kMmPerInch / dpi;
}

} // namespace

class StampPreviewTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void dragMovesThePlaceAndTheBoxesFollow()
    {
        const SealDocument doc = inkedSeal();
        StampDialog dialog(doc);
        dialog.show();
        dialog.choosePdf(makePdf(dir.filePath("drag.pdf")));
        StampPreview *preview = dialog.preview();
        auto *x = dialog.findChild<QSpinBox *>("StampPlaceX");
        auto *y = dialog.findChild<QSpinBox *>("StampPlaceY");
        QVERIFY(preview->height() > 400); // the page is shown, fitted
        const QPointF start = *dialog.request().placeMm;

        const double pxPerMm = preview->pixelsPerMm();
        const QPoint from = preview->pointOf(start).toPoint();
        const QPoint to = from + QPoint(qRound(10 * pxPerMm), qRound(-10 * pxPerMm));
        QTest::mousePress(preview, Qt::LeftButton, {}, from);
        QTest::mouseMove(preview, from + (to - from) / 2);
        QTest::mouseMove(preview, to);
        QTest::mouseRelease(preview, Qt::LeftButton, {}, to);
        const QPointF moved = *dialog.request().placeMm - start;
        QVERIFY2(std::abs(moved.x() - 10) <= 0.5 && std::abs(moved.y() + 10) <= 0.5,
                 qPrintable(QStringLiteral("moved %1, %2 mm").arg(moved.x()).arg(moved.y())));
        QCOMPARE(QPoint(x->value(), y->value()), (start + moved).toPoint());

        x->setValue(70);
        y->setValue(90);
        QCOMPARE(preview->placeMm(), QPointF(70, 90));
        QCOMPARE(*dialog.request().placeMm, QPointF(70, 90));
    }

    void wheelTurnsZoomsAndKeysTurnPages()
    {
        const SealDocument doc = inkedSeal();
        StampDialog dialog(doc);
        dialog.show();
        dialog.choosePdf(makePdf(dir.filePath("wheel.pdf")));
        StampPreview *preview = dialog.preview();
        auto *page = dialog.findChild<QSpinBox *>("StampPage");
        auto wheel = [&](int notches, Qt::KeyboardModifiers modifiers) {
            const QPointF at(20, 20);
            QWheelEvent event(at, preview->mapToGlobal(at), {}, QPoint(0, notches * 120), Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(preview, &event);
        };
        wheel(3, Qt::NoModifier);
        QCOMPARE(dialog.findChild<QSpinBox *>("StampTurn")->value(), 3);
        QCOMPARE(dialog.request().turnDeg, 3.0);
        const double zoom = preview->pixelsPerMm();
        wheel(1, Qt::ControlModifier);
        QVERIFY(preview->pixelsPerMm() > zoom);
        QCOMPARE(preview->width(), qRound(210 * preview->pixelsPerMm()));

        QCOMPARE(page->value(), 3);
        preview->setFocus();
        QTest::keyClick(preview, Qt::Key_PageUp);
        QCOMPARE(page->value(), 2);
        QTest::keyClick(preview, Qt::Key_PageDown);
        QCOMPARE(page->value(), 3);
    }

    void sealGoesToTheAnchor()
    {
        const SealDocument doc = inkedSeal();
        StampDialog dialog(doc);
        dialog.show();
        const QString input = makePdf(dir.filePath("anchor.pdf"));
        dialog.choosePdf(input);
        dialog.findChild<QSpinBox *>("StampPage")->setValue(2);
        dialog.findChild<QCheckBox *>("StampOnAnchor")->setChecked(true);
        QPushButton *stamp = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QVERIFY(!stamp->isEnabled());                                  // not before the anchor's place is known
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.pageReader()->busy(), 20000); // the page is read off the GUI thread
        QVERIFY(stamp->isEnabled());
        const QPointF place = dialog.preview()->placeMm();
        // The mark's letters as drawn (the anchor is its line's box: within 1.5 mm).
        const QPointF mark = inkCentreMm(PdfPages(input).render(1, 200), QRectF(120, 180, 60, 40), 200);
        QVERIFY2(std::abs(place.x() - mark.x()) < 1 && std::abs(place.y() - mark.y()) < 1.5,
                 qPrintable(QStringLiteral("at %1, %2 mm, the mark at %3, %4")
                                .arg(place.x())
                                .arg(place.y())
                                .arg(mark.x())
                                .arg(mark.y())));
        const StampRequest request = dialog.request();
        QCOMPARE(request.anchors, defaultAnchorTexts());
        QVERIFY(!request.placeMm);
        QCOMPARE(request.anchorOffsetMm, QPointF());
    }

    // A page list is checked against the document as it is typed: a bad one is
    // told at once and stamping waits until it is mended.
    void pageListIsCheckedAsItIsTyped()
    {
        const SealDocument doc = inkedSeal();
        StampDialog dialog(doc);
        dialog.show();
        const QString input = makePdf(dir.filePath("list.pdf"));
        dialog.choosePdf(input);
        auto *list = dialog.findChild<QLineEdit *>("StampPages");
        auto *message = dialog.findChild<QLabel *>("StampPagesMessage");
        QPushButton *stamp = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        const struct {
            const char *text;
            const char *error; // the start of the message; none: the list is good
        } cases[] = {
            {"", nullptr},
            {"1,3", nullptr},
            {"2-last", nullptr},
            {" all ", nullptr},
            {"1,,2", "Bad page list"},
            {"0", "Bad page list"},
            {"3-1", "Bad page list"},
            {"abc", "Bad page list"},
            {"1,4", "No page 4 in "},
        };
        for (const auto &c : cases) {
            list->setText(QString::fromUtf8(c.text));
            QCOMPARE(message->isVisibleTo(&dialog), c.error != nullptr);
            QVERIFY2(stamp->isEnabled() == (c.error == nullptr), c.text);
            if (c.error)
                QVERIFY2(message->text().startsWith(QLatin1String(c.error)), qPrintable(message->text()));
        }
        // Typed key by key: the stamp follows every key.
        list->clear();
        QTest::keyClicks(list, "2,");
        QVERIFY(!stamp->isEnabled());
        QTest::keyClicks(list, "3");
        QVERIFY(stamp->isEnabled());
        QTest::keyClicks(list, "7");
        QVERIFY(!stamp->isEnabled());
    }

    // The file, rendered, has the seal's ink centred where the preview put it.
    // The window reads pages with the viewer program built beside it: the picture
    // and the anchor are those of reading the page here, whatever the path and the
    // anchor texts hold (spaces, Cyrillic, a text like an option); a document that
    // cannot be read is told by the program's own message.
    void pagesAreReadByTheViewerProgram()
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("папка с пробелами")));
        const QString input = makePdf(dir.filePath(QStringLiteral("папка с пробелами/договор.pdf")));
        const QString damaged = dir.filePath(QStringLiteral("damaged.pdf"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\nnot a document at all\n");
        file.close();

        StampPageReader reader;
        std::optional<PageView> view;
        QString failure;
        connect(&reader, &StampPageReader::pageRead, this,
                [&](const PageViewRequest &, const PageView &v) { view = v; });
        connect(&reader, &StampPageReader::failed, this,
                [&](const PageViewRequest &, const QString &m) { failure = m; });
        const auto readPage = [&](const PageViewRequest &request) {
            view.reset();
            failure.clear();
            reader.read(request);
            QTRY_VERIFY_WITH_TIMEOUT(!reader.busy(), 20000);
        };

        const QStringList anchors{QStringLiteral("--help"), QStringLiteral("М.П.")};
        readPage({input, 1, 50, anchors, AnchorChoice::Last});
        QVERIFY2(view, qPrintable(failure));
        const PdfPages pages(input);
        QCOMPARE(view->image, pages.render(1, 50));
        QVERIFY(view->anchorMm);
        QCOMPARE(view->anchorMm, anchorCentreMm(pages, 1, anchors, AnchorChoice::Last));

        readPage({input, 0, 0, anchors, AnchorChoice::First}); // no picture asked, no anchor there
        QVERIFY2(view, qPrintable(failure));
        QVERIFY(view->image.isNull());
        QVERIFY(!view->anchorMm);

        readPage({damaged, 0, 50, {}, AnchorChoice::First});
        QVERIFY(!view);
        QVERIFY2(failure.startsWith(QStringLiteral("The PDF file is damaged: ") + damaged), qPrintable(failure));
    }

    void fileLandsWhereThePreviewShowed()
    {
        const SealDocument doc = inkedSeal();
        StampDialog dialog(doc);
        dialog.show();
        const QString input = makePdf(dir.filePath("land.pdf"));
        dialog.choosePdf(input);
        StampPreview *preview = dialog.preview();
        const QPoint from = preview->pointOf(preview->placeMm()).toPoint();
        const QPoint to = from + QPoint(-qRound(33 * preview->pixelsPerMm()), -qRound(47 * preview->pixelsPerMm()));
        QTest::mousePress(preview, Qt::LeftButton, {}, from);
        QTest::mouseMove(preview, to);
        QTest::mouseRelease(preview, Qt::LeftButton, {}, to);
        const QPointF shown = preview->placeMm();

        StampRequest request = dialog.request();
        request.output = dir.filePath("landed.pdf");
        stampPdfFile(doc, request, Progress());
        constexpr double dpi = 100;
        const QPointF landed =
            changedCentreMm(PdfPages(input).render(2, dpi), PdfPages(request.output).render(2, dpi), dpi);
        QVERIFY2(std::abs(landed.x() - shown.x()) <= 0.5 && std::abs(landed.y() - shown.y()) <= 0.5,
                 qPrintable(QStringLiteral("shown at %1, %2; landed at %3, %4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(landed.x())
                                .arg(landed.y())));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    StampPreviewTest test;
    return windowtest::runWindowTest(test, argc, argv, [&](const QString &folder) {
        QTemporaryDir dir;
        const SealDocument doc = inkedSeal();
        StampDialog dialog(doc);
        dialog.show();
        dialog.choosePdf(makePdf(dir.filePath(QStringLiteral("shot.pdf"))));
        if (!QTest::qWaitFor([&] { return !dialog.pageReader()->busy(); }, 20000))
            return 1;
        QTest::qWait(200);
        dialog.grab().save(folder + QStringLiteral("/stamp-preview.png"));
        return 0;
    });
}

#include "StampPreviewTest.moc"
