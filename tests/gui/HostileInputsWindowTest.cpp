// The window against hostile inputs: a PDF whose page tree crashes the PDF
// library, typed into the stamp dialog, is refused there and the window lives on;
// so does a page whose viewer crashes or stalls while showing it;
// a settings file holding "nan" for the preview's zoom opens the preview at a
// usable zoom; a device or a FIFO given as a document is refused at once.
#include "WindowTestKit.h"
#include "gui/FileCommands.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/ProgramSettings.h"
#include "core/pdf/PdfViewAbi.h"
#include "gui/output/StampDialog.h"
#include "gui/output/StampPageReader.h"
#include "gui/preview/PreviewWindow.h"
#include "gui/preview/ZoomView.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamblor;

namespace {

// A well-formed PDF whose one page sits under a page tree `levels` deep.
QByteArray deepPageTree(int levels)
{
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    for (int n = 2; n < levels + 2; ++n)
        objects << QByteArray("<< /Type /Pages /Kids [%1 0 R] /Count 1 >>").replace("%1", QByteArray::number(n + 1));
    objects << "<< /Type /Page /MediaBox [0 0 595 842] /Resources << >> >>";
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

// Stand-ins for the PDF viewer that open any document and then fail while
// showing its page, each in its own way.
namespace viewer {
pdfview::Status open(const char *, pdfview::Document **document)
{
    static int one;
    *document = reinterpret_cast<pdfview::Document *>(&one);
    return pdfview::Ok;
}
int pageCount(pdfview::Document *)
{
    return 1;
}
pdfview::Status find(pdfview::Document *, int, const char16_t *, int, const pdfview::TextTarget *)
{
    return pdfview::Ok;
}
void close(pdfview::Document *) {}
template <void (*fail)()> pdfview::Status render(pdfview::Document *, int, double, const pdfview::PageTarget *)
{
    fail();
    return pdfview::Ok;
}
void crash()
{
    ::raise(SIGSEGV);
}
void abort()
{
    std::abort();
}
void stall()
{
    ::pause();
}
template <void (*fail)()>
constexpr pdfview::Functions kFailing{pdfview::kAbiVersion, open, pageCount, render<fail>, find, close};
} // namespace viewer

QString onePagePdf(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(QPointF(500, 500), QStringLiteral("Contract"));
    return path;
}

} // namespace

class HostileInputsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
        messages.clear();
    }
    void cleanup()
    {
        window.reset();
        setMessageReporter({});
    }

    void stampDialogSurvivesAPdfThatCrashesTheLibrary()
    {
        window = windowtest::shownWindow();
        const QString path = dir.filePath(QStringLiteral("deep.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(deepPageTree(25000));
        file.close();

        StampDialog dialog(window->document(), window.get());
        dialog.choosePdf(path);
        const QString info = dialog.findChild<QLabel *>(QStringLiteral("StampInfo"))->text();
        QVERIFY2(info.startsWith(QStringLiteral("The PDF file is damaged: ") + path), qPrintable(info));
        QVERIFY(!dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled());
        QVERIFY(window->isVisible()); // and this process is still here to say so
    }

    // The page is read in a child process off the GUI thread: a viewer that
    // crashes or stalls leaves a message in the dialog, which stays usable.
    void stampDialogSurvivesAViewerThatFailsOnThePage()
    {
        window = windowtest::shownWindow();
        const QString path = onePagePdf(dir.filePath(QStringLiteral("page.pdf")));
        struct Case {
            const char *name;
            const pdfview::Functions &viewer;
            const char *reason;
        };
        const Case cases[] = {
            {"segmentation fault", viewer::kFailing<viewer::crash>, "it was ended by signal 11"},
            {"abort", viewer::kFailing<viewer::abort>, "it was ended by signal 6"},
            {"stall", viewer::kFailing<viewer::stall>, "it gave no answer for 0.5 s"},
        };
        for (const Case &c : cases) {
            StampDialog dialog(window->document(), window.get());
            dialog.pageReader()->useModule(c.viewer, 500);
            dialog.choosePdf(path);
            QVERIFY2(dialog.pageReader()->busy(), c.name); // the window did not wait for the page
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.pageReader()->busy(), 10000);
            const QString info = dialog.findChild<QLabel *>(QStringLiteral("StampInfo"))->text();
            QVERIFY2(info.startsWith(QStringLiteral("The PDF file is damaged: ") + path) &&
                         info.contains(QStringLiteral("the PDF viewer failed on it: ") + c.reason),
                     qPrintable(QStringLiteral("%1: %2").arg(c.name, info)));
            // The page cannot be shown, but it can still be stamped.
            QVERIFY2(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled(), c.name);
            QVERIFY(window->isVisible());
        }
    }

    // Closing the dialog while its viewer stalls ends the viewer at once.
    void closingTheDialogStopsAStalledViewer()
    {
        window = windowtest::shownWindow();
        const QString path = onePagePdf(dir.filePath(QStringLiteral("stall.pdf")));
        QElapsedTimer timer;
        {
            StampDialog dialog(window->document(), window.get());
            dialog.pageReader()->useModule(viewer::kFailing<viewer::stall>, 60000);
            dialog.choosePdf(path);
            QTest::qWait(100);
            QVERIFY(dialog.pageReader()->busy());
            timer.start();
        }
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed()))); // not the 60 s
    }

    void previewOpensWithANanZoomInTheSettings()
    {
        {
            QSettings settings = programSettings();
            settings.setValue(QStringLiteral("preview/zoomMode"), QStringLiteral("factor"));
            settings.setValue(QStringLiteral("preview/zoomFactor"), QStringLiteral("nan"));
        }
        window = windowtest::shownWindow();
        windowtest::control<QAction>(window.get(), QStringLiteral("PreviewItem"))->trigger();
        PreviewWindow *preview = window->previewWindow();
        QVERIFY(preview && QTest::qWaitForWindowExposed(preview));
        const double zoom = preview->view()->zoom();
        QVERIFY2(std::isfinite(zoom) && zoom >= ZoomView::kMinZoom && zoom <= ZoomView::kMaxZoom,
                 qPrintable(QString::number(zoom)));
        preview->grab(); // painted without a fault
    }

    void devicesAndFifosAreRefusedAsDocuments()
    {
        window = windowtest::shownWindow();
        const QString fifo = dir.filePath(QStringLiteral("waiting.json"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString zero = dir.filePath(QStringLiteral("zero.json"));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        for (const QString &path : {fifo, zero}) {
            messages.clear();
            QElapsedTimer timer;
            timer.start();
            QVERIFY(!window->fileCommands()->openDocument(path));
            QVERIFY(timer.elapsed() < 5000);
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(QStringLiteral("Not a regular file: ") + path), qPrintable(messages[0]));
        }
    }

private:
    QTemporaryDir dir;
    QTemporaryDir settingsDir;
    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

QTEST_MAIN(HostileInputsWindowTest)

#include "HostileInputsWindowTest.moc"
