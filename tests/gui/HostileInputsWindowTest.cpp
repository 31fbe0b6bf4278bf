// The window against hostile inputs: a PDF whose page tree crashes the PDF
// library, typed into the stamp dialog, is refused there and the window lives on;
// a settings file holding "nan" for the preview's zoom opens the preview at a
// usable zoom; a device or a FIFO given as a document is refused at once.
#include "WindowTestKit.h"
#include "gui/FileCommands.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/ProgramSettings.h"
#include "gui/output/StampDialog.h"
#include "gui/preview/PreviewWindow.h"
#include "gui/preview/ZoomView.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <sys/stat.h>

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
