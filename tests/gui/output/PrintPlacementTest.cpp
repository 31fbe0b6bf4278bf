// Printing places the seal from the sheet's corner on every printer: a printer
// that reports unprintable margins (its drawing origin is the printable area's
// corner) prints the seal where a printer without margins and the PDF output do.
// The printed PDF is rendered back by pdftoppm and the seal's ink box measured.
#include "core/document/SealDocument.h"
#include "core/output/Printing.h"
#include "core/session/FreshDocument.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace tamblor;

namespace {

constexpr int kDpi = 300;

// A black seal with a white top-left quarter, so that a turned picture shows.
SealDocument markedSeal()
{
    SealDocument doc = freshDocument();
    doc.image.workImage.fill(Qt::black);
    QPainter(&doc.image.workImage).fillRect(0, 0, 384, 384, Qt::white);
    return doc;
}

// The box of dark pixels of the PDF's first page rendered at kDpi.
QRect inkBox(const QString &pdf)
{
    const QString stem = pdf + QStringLiteral("-page");
    const int status = QProcess::execute(QStringLiteral("pdftoppm"),
                                         {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"),
                                          QStringLiteral("-singlefile"), pdf, stem});
    if (status != 0)
        return {};
    const QImage page = QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const uchar *row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            if (row[x] < 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

class PrintPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void printerMarginsDoNotMoveTheSeal_data()
    {
        QTest::addColumn<QMarginsF>("marginsMm");
        QTest::newRow("no margins") << QMarginsF(0, 0, 0, 0);
        QTest::newRow("3.6 mm all round") << QMarginsF(3.6, 3.6, 3.6, 3.6);
        QTest::newRow("uneven") << QMarginsF(6.35, 4.2, 3, 12.7);
    }

    void printerMarginsDoNotMoveTheSeal()
    {
        QFETCH(QMarginsF, marginsMm);
        const SealDocument doc = markedSeal();
        const QString path = dir.filePath(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setResolution(kDpi);
        printer.setPageSize(QPageSize(QPageSize::A4));
        QVERIFY(printer.setPageMargins(marginsMm, QPageLayout::Millimeter));
        QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), marginsMm);
        QPainter painter;
        QVERIFY(painter.begin(&printer));
        drawSealPage(doc, painter);
        painter.end();

        // The destination of the default place at 300 dpi, from the sheet's corner;
        // 0.3 mm is 3.5 dots.
        const QRect expected(1536, 2481, 472, 472);
        const QRect box = inkBox(path);
        QVERIFY2(qAbs(box.left() - expected.left()) <= 2 && qAbs(box.top() - expected.top()) <= 2,
                 qPrintable(QStringLiteral("ink box at %1,%2").arg(box.left()).arg(box.top())));
        QVERIFY(qAbs(box.width() - expected.width()) <= 2 && qAbs(box.height() - expected.height()) <= 2);
    }

    void pdfOutputAgreesWithAPrinter()
    {
        const SealDocument doc = markedSeal();
        const QString path = dir.filePath(QStringLiteral("output.pdf"));
        printSealToPdf(doc, path, kDpi);
        const QRect box = inkBox(path);
        QVERIFY(qAbs(box.left() - 1536) <= 2 && qAbs(box.top() - 2481) <= 2);
    }

private:
    QTemporaryDir dir;
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    PrintPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "PrintPlacementTest.moc"
