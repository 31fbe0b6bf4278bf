// The seal leaving the window at its true size: "Экспорт..." writes a PNG with
// transparent paper, "Копировать" and Ctrl+C (on the page "Создание и
// редактирование" only; a text box keeps copying its text) put it on the
// clipboard, "Поставить печать на PDF..." stamps a copy of a document; the
// menu items that were there keep their places. The stamp dialog reads the document
// it is given.
#include "WindowTestKit.h"
#include "core/document/SealDocument.h"
#include "core/session/FreshDocument.h"
#include "gui/Dialogs.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/output/ProductionDialog.h"
#include "gui/output/StampDialog.h"

#include <algorithm>
#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>
#include <QAction>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace tamblor;

namespace {

// A document of `pages` A4 pages with a line of text on each.
QString makePdf(const QString &path, int pages)
{
    // A4 pages, each with the same line at the same point but its own number; the path is returned
    // so a call can be passed straight on.
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int n = 1; n <= pages; ++n) {
        // A new page only between pages, so the file holds exactly `pages` pages; for 2 there is
        // one newPage call.
        if (n > 1)
            writer.newPage();
        painter.drawText(QPoint(300, 300), QStringLiteral("Contract page %1").arg(n));
    }
    painter.end();
    return path;
}

// SHA-256 of the whole file, or an empty array when it cannot be opened. The stamp test compares
// it before and after, to show the input file is left as it was.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// True only when all four corner pixels have alpha 0, the paper left transparent around the round
// seal.
bool transparentCorners(const QImage &image)
{
    for (QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                          QPoint(image.width() - 1, image.height() - 1)})
        if (qAlpha(image.pixel(corner)) != 0)
            return false;
    return true;
}

} // namespace

// Each test gets a fresh window. Reports, file name questions and stamp questions are all answered
// by lambdas, so no dialog opens, and cleanup resets all three hooks.
class SealOutputWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
        window = windowtest::shownWindow();
        messages.clear();
        // An empty clipboard, so an image left by an earlier test cannot satisfy the clipboard
        // checks.
        QGuiApplication::clipboard()->clear();
    }
    void cleanup()
    {
        window.reset();
        setMessageReporter({});
        setFileNameAsker({});
        setStampAsker({});
    }

    void existingMenuItemsKeepTheirPlaces()
    {
        auto *file = find<QMenu>("File1");
        QStringList names, visible;
        // Records every item's name in order, plus the names of the visible ones, to check places
        // and the start state separately.
        for (QAction *a : file->actions()) {
            names << a->objectName();
            if (a->isVisible())
                visible << a->objectName();
        }
        // The original items first, in their order; the new ones after "Выход".
        QCOMPARE(names.mid(0, 9), QStringList({"N4", "N3", "N5", "N6", "N7", "OutputSeparator", "ExportItem",
                                               "CopyItem", "StampPdfItem"}));
        QCOMPARE(visible.mid(0, 4), QStringList({"N3", "N5", "N6", "N7"})); // as at any start
        QVERIFY(!visible.contains(QStringLiteral("ExportItem")));
        QCOMPARE(find<QAction>("ExportItem")->text(), QStringLiteral("Экспорт..."));
        QCOMPARE(find<QAction>("CopyItem")->text(), QStringLiteral("Копировать"));
        QCOMPARE(find<QAction>("StampPdfItem")->text(), QStringLiteral("Поставить печать на PDF..."));
        // After a build, N4 and the three output items all show.
        build();
        for (const char *name : {"N4", "ExportItem", "CopyItem", "StampPdfItem"})
            QVERIFY2(find<QAction>(name)->isVisible(), name);
    }

    void productionDialogPreviewsChecksAndWrites()
    {
        auto *file = find<QMenu>("File1");
        // After every specified item ("Недавние" is the last of them).
        const QList<QAction *> items = file->actions();
        // Index of the item whose action, or whose submenu, has the name; items.size() when there
        // is none, hence the first check.
        const auto at = [&](const char *name) {
            return std::find_if(items.begin(), items.end(),
                                [&](QAction *a) {
                                    return a->objectName() == QLatin1String(name) ||
                                           (a->menu() && a->menu()->objectName() == QLatin1String(name));
                                }) -
                   items.begin();
        };
        QVERIFY(at("ProductionItem") < items.size());
        QVERIFY(at("RecentMenu") < at("ProductionItem"));
        QCOMPARE(find<QAction>("ProductionItem")->text(), QStringLiteral("Для изготовления..."));
        QVERIFY(!find<QAction>("ProductionItem")->isVisible());
        build();
        QVERIFY(find<QAction>("ProductionItem")->isVisible());

        ProductionDialog dialog(window->document(), window.get());
        auto *preview = dialog.findChild<QLabel *>(QStringLiteral("ProductionPreview"));
        // The preview is read before and after the mirror box is checked; it must change at once,
        // with no button.
        const QImage plain = preview->pixmap().toImage();
        dialog.findChild<QCheckBox *>(QStringLiteral("ProductionMirror"))->setChecked(true);
        const QImage mirrored = preview->pixmap().toImage();
        QCOMPARE(mirrored.size(), plain.size());
        // What the file will hold, at once: the plain preview flipped (but for
        // the odd edge pixel of the antialiasing).
        QVERIFY(mirrored != plain);
        const QImage flipped = plain.mirrored(true, false);
        // Counts pixels whose grey level differs by more than 96. The limit is under 0.5% of the
        // preview: for a 400×400 preview, at most 799.
        int differing = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                differing += std::abs(qGray(flipped.pixel(x, y)) - qGray(mirrored.pixel(x, y))) > 96 ? 1 : 0;
        QVERIFY2(differing < plain.width() * plain.height() / 200, qPrintable(QString::number(differing)));

        dialog.check();
        const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("ProductionPreflight"));
        // One list line per breach, or a single line when there are none.
        QCOMPARE(list->count(), std::max<int>(1, static_cast<int>(dialog.breaches().size())));

        answerFile(dir.filePath("maker")); // ".pdf" is added
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save)->click();
        QCOMPARE(messages, QStringList());
        // The file question asked for a PDF, and the written file starts with the PDF signature.
        QCOMPARE(questions.last().filter, QStringLiteral("PDF (*.pdf)"));
        QFile pdf(dir.filePath("maker.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    // The preflight follows the options with no button: "Проверяется..." at
    // once, then the breaches of the newest options only (a check of options
    // changed meanwhile is dropped), the same as a check run on the spot.
    void productionDialogChecksAsOptionsChange()
    {
        build();
        ProductionDialog dialog(window->document(), window.get());
        const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("ProductionPreflight"));
        const auto lines = [&] {
            QStringList texts;
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
            return texts;
        };
        const QString checking = QStringLiteral("Проверяется...");
        QCOMPARE(lines(), QStringList{checking});
        // The check runs without blocking; this waits up to two minutes for it to end.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.checking(), 120000);
        const QStringList first = lines();
        QVERIFY(!first.contains(checking));

        auto *margin = dialog.findChild<QDoubleSpinBox *>(QStringLiteral("ProductionMargin"));
        margin->setValue(0.1);
        // Each change shows "Проверяется..." at once, before any result.
        QCOMPARE(lines(), QStringList{checking});
        margin->setValue(0.2); // before the first change's check has ended
        QCOMPARE(lines(), QStringList{checking});
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.checking(), 120000);
        const QStringList narrow = lines();
        // The 0.2 margin must produce the edge breach; the list is joined into the failure text to
        // show what came instead.
        QVERIFY2(!narrow.filter(QStringLiteral("краска у края 0.")).isEmpty(), qPrintable(narrow.join('\n')));
        // A check run on the spot must give the same lines as the background one.
        dialog.check();
        QCOMPARE(narrow, lines());

        // Options checked before are answered at once; the mirror changes no measure.
        margin->setValue(2.0);
        // Equal to `first` at once, with no "Проверяется..." line, so no new check was started for
        // these options.
        QCOMPARE(lines(), first);
        dialog.findChild<QCheckBox *>(QStringLiteral("ProductionMirror"))->setChecked(true);
        QCOMPARE(lines(), first);
    }

    void exportWritesTransparentPngAtTrueSize()
    {
        build();
        answerFile(dir.filePath("seal")); // no suffix: ".png" is added
        trigger("ExportItem");
        QCOMPARE(messages, QStringList());
        // The question's filter shows it was asked for a transparent PNG.
        QCOMPARE(questions.last().filter, QStringLiteral("Прозрачный PNG (*.png)"));
        QImage png(dir.filePath("seal.png"));
        QCOMPARE(png.size(), QSize(768, 768));
        QVERIFY(png.hasAlphaChannel());
        QVERIFY(transparentCorners(png));
        QCOMPARE(png.dotsPerMeterX(), 19200);
        // 300 pixels above the centre lies on the ring that build draws with radius 300, so it is
        // opaque while the corners are clear.
        QCOMPARE(qAlpha(png.pixel(384, 384 - 300)), 255); // the drawn ring
    }

    void exportAfterOpeningAFinishedSeal()
    {
        // A plain picture stands in for a finished seal: white paper with one red pixel at
        // (10,20).
        QImage picture(200, 100, QImage::Format_RGB888);
        picture.fill(Qt::white);
        picture.setPixelColor(10, 20, QColor(200, 0, 0));
        QVERIFY(picture.save(dir.filePath("finished.bmp"), "BMP"));
        answerFile(dir.filePath("finished.bmp"));
        // N3 opens the BMP through the answered file question; export then keeps its 200×100 size.
        trigger("N3");
        answerFile(dir.filePath("finished-export.png"));
        trigger("ExportItem");
        QCOMPARE(messages, QStringList());
        QImage png(dir.filePath("finished-export.png"));
        QCOMPARE(png.size(), QSize(200, 100));
        QCOMPARE(png.pixel(10, 20), qRgba(200, 0, 0, 255));
        // The white paper comes out transparent, while the red pixel stays fully opaque.
        QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
        QCOMPARE(png.dotsPerMeterX(), 19200);
    }

    void exportToAnUnwritablePlaceIsReported()
    {
        build();
        // The folder does not exist, so writing fails with exactly one report.
        answerFile(dir.filePath("no/such/folder/seal.png"));
        trigger("ExportItem");
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith(QStringLiteral("Cannot create file")));
    }

    void copyPutsTheSealOnTheClipboard()
    {
        build();
        trigger("CopyItem");
        checkClipboardHoldsTheSeal();
    }

    void ctrlCCopiesTheSealOnTheCreatePageOnly()
    {
        build(); // leaves page 4 showing
        // Activates the window so the Ctrl+C shortcut reaches it.
        window->activateWindow();
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        checkClipboardHoldsTheSeal();

        QGuiApplication::clipboard()->clear();
        QVERIFY(window->changePage(0));
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        // On page 0 the shortcut does nothing with the seal.
        QVERIFY(!holdsImage());
    }

    void ctrlCInATextBoxCopiesItsText()
    {
        build();
        QVERIFY(window->changePage(0));
        auto *edit = find<QLineEdit>("Edit1");
        edit->setText(QStringLiteral("ОБЩЕСТВО"));
        edit->setFocus();
        edit->selectAll();
        // A focused text box with a selection copies its own text, not the seal.
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ОБЩЕСТВО"));
        QVERIFY(!holdsImage());

        // A number box on the create page keeps its own copy too.
        QVERIFY(window->changePage(4));
        auto *spin = find<QSpinBox>("SpinEdit16");
        // A number box on the create page likewise copies its own value, "45".
        spin->setValue(45);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("45"));
    }

    void stampWritesAStampedCopy()
    {
        build();
        const QString input = makePdf(dir.filePath("contract.pdf"), 2);
        const QByteArray before = digest(input);
        // The request sets only the input file; page and place stay unset.
        setStampAsker([input](const SealDocument &, QWidget *) {
            StampRequest request;
            request.input = input;
            return std::optional<StampRequest>(request); // last page, signature place
        });
        answerFile(dir.filePath("stamped")); // ".pdf" is added
        QSignalSpy status(window->statusBar(), &QStatusBar::messageChanged);
        trigger("StampPdfItem");
        bool progressShown = false;
        // Scans every status change, since the progress text is replaced by the time trigger
        // returns.
        for (const QList<QVariant> &change : status)
            progressShown = progressShown || change[0].toString().startsWith(QStringLiteral("Печать на PDF: "));
        QVERIFY(progressShown);
        QCOMPARE(messages, QStringList());
        QCOMPARE(questions.last().filter, QStringLiteral("Документ PDF (*.pdf)"));
        QFile out(dir.filePath("stamped.pdf"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(out.read(5) == "%PDF-");
        // The input's digest is unchanged: only a stamped copy is written.
        QCOMPARE(digest(input), before);
        // With no page given, the stamp lands on page 2, the last page of the two-page input.
        QVERIFY(window->statusBar()->currentMessage().startsWith(QStringLiteral("Печать поставлена на страницу 2")));
    }

    void stampRefusalIsReportedWithoutAFile()
    {
        build();
        // A file named .pdf that holds plain text, so the stamping refuses it.
        QFile text(dir.filePath("notes.pdf"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("just some words");
        text.close();
        setStampAsker([path = text.fileName()](const SealDocument &, QWidget *) {
            StampRequest request;
            request.input = path;
            return std::optional<StampRequest>(request);
        });
        answerFile(dir.filePath("out.pdf"));
        trigger("StampPdfItem");
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages[0].startsWith(QStringLiteral("Not a PDF file")));
        // A refusal reports once and leaves no output file behind.
        QVERIFY(!QFile::exists(dir.filePath("out.pdf")));

        // An empty optional stands for a cancelled dialog: no file question and no report, so the
        // count stays at 1.
        setStampAsker([](const SealDocument &, QWidget *) { return std::optional<StampRequest>(); });
        trigger("StampPdfItem"); // cancelled: no save dialog, nothing reported
        QCOMPARE(messages.size(), 1);
    }

    void stampDialogReadsTheDocument()
    {
        SealDocument doc = freshDocument();
        doc.design.printPosX = 40;
        doc.design.printPosY = 60;
        StampDialog dialog(doc);
        auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        auto *page = dialog.findChild<QSpinBox *>("StampPage");
        auto *x = dialog.findChild<QSpinBox *>("StampPlaceX");
        auto *y = dialog.findChild<QSpinBox *>("StampPlaceY");
        // OK stays disabled until a readable PDF is chosen; the place starts at the document's
        // print position, (40,60).
        QVERIFY(!ok->isEnabled());
        QCOMPARE(QPoint(x->value(), y->value()), QPoint(40, 60)); // the A4 panel's place to start with

        // A three-page file sets the page range to 3 and picks the last page.
        dialog.choosePdf(makePdf(dir.filePath("three.pdf"), 3));
        QVERIFY(ok->isEnabled());
        QCOMPARE(page->maximum(), 3);
        QCOMPARE(page->value(), 3);
        QCOMPARE(dialog.findChild<QLabel *>("StampPageCount")->text(), QStringLiteral("из 3"));
        QCOMPARE(QPoint(x->value(), y->value()), QPoint(150, 230)); // the signature place on A4

        x->setValue(70);
        page->setValue(1); // another page keeps the place typed
        QCOMPARE(x->value(), 70);
        // The sheet button returns to the document's position (40,60); the request then carries
        // page 1 and that place.
        dialog.findChild<QPushButton *>("StampSheetPlace")->click();
        QCOMPARE(QPoint(x->value(), y->value()), QPoint(40, 60));
        const StampRequest request = dialog.request();
        QCOMPARE(request.input, dir.filePath("three.pdf"));
        QCOMPARE(request.page, std::optional<int>(1));
        QCOMPARE(*request.placeMm, QPointF(40, 60));
        dialog.findChild<QPushButton *>("StampSignaturePlace")->click();
        QCOMPARE(QPoint(x->value(), y->value()), QPoint(150, 230));

        // An unreadable choice disables OK again and shows the open error.
        dialog.choosePdf(dir.filePath("missing.pdf"));
        QVERIFY(!ok->isEnabled());
        QVERIFY(dialog.findChild<QLabel *>("StampInfo")->text().startsWith(QStringLiteral("Cannot open file")));
    }

private:
    // The element type defaults to QWidget, so a plain find gives a widget.
    template <typename T = QWidget> T *find(const char *name) const
    {
        return windowtest::control<T>(window.get(), QString::fromLatin1(name));
    }
    void trigger(const char *action) { find<QAction>(action)->trigger(); }
    // Every question is recorded for the filter checks, and each one gets the same answer, `name`.
    void answerFile(const QString &name)
    {
        setFileNameAsker([this, name](QWidget *, const FileQuestion &question) {
            questions << question;
            return name;
        });
    }
    // "Создать", then a ring drawn in a colour over the seal.
    void build()
    {
        QVERIFY(window->changePage(4));
        QTest::mouseClick(find<QAbstractButton>("SpeedButton2"), Qt::LeftButton);
        QPainter p(&window->document().image.workImage);
        p.setPen(QPen(QColor(30, 60, 200), 12));
        p.drawEllipse(QPoint(384, 384), 300, 300);
    }
    // Safe on an empty clipboard: a null mime data pointer counts as holding no image.
    static bool holdsImage()
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data != nullptr && (data->hasImage() || data->hasFormat(QStringLiteral("image/png")));
    }
    // Checks both the PNG bytes and the image form of the clipboard, each at 768×768 with clear
    // corners.
    void checkClipboardHoldsTheSeal()
    {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QVERIFY(data->hasFormat(QStringLiteral("image/png")));
        QImage png;
        QVERIFY(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
        QCOMPARE(png.size(), QSize(768, 768));
        QVERIFY(transparentCorners(png));
        QCOMPARE(png.dotsPerMeterX(), 19200);
        const QImage image = QGuiApplication::clipboard()->image();
        QCOMPARE(image.size(), QSize(768, 768));
        QVERIFY(transparentCorners(image));
    }

    std::unique_ptr<MainWindow> window;
    QStringList messages;
    QList<FileQuestion> questions;
    // A member of the test object, so every test shares one folder; the file names are therefore
    // all different.
    QTemporaryDir dir;
};

// For looking: the "Файл" menu after "Создать", the stamp dialog with a document
// read, and the window after stamping.
int saveShots(const QString &folder)
{
    auto window = windowtest::shownWindow();
    if (!window->changePage(4))
        return 1;
    QTest::mouseClick(windowtest::control<QAbstractButton>(window.get(), QStringLiteral("SpeedButton2")),
                      Qt::LeftButton);
    auto *file = windowtest::control<QMenu>(window.get(), QStringLiteral("File1"));
    // The menu is popped up at the window's corner and given time to show before it is grabbed.
    file->popup(window->mapToGlobal(QPoint(0, 0)));
    QTest::qWait(200);
    file->grab().save(folder + QStringLiteral("/file-menu.png"));
    file->hide();

    QTemporaryDir dir;
    const QString input = makePdf(dir.filePath(QStringLiteral("contract.pdf")), 3);
    StampDialog dialog(window->document(), window.get());
    dialog.show();
    dialog.choosePdf(input);
    QTest::qWait(200);
    dialog.grab().save(folder + QStringLiteral("/stamp-dialog.png"));
    dialog.hide();

    setStampAsker([input](const SealDocument &, QWidget *) {
        StampRequest request;
        request.input = input;
        return std::optional<StampRequest>(request);
    });
    // Captures `dir` by reference, which holds because the folder lives until the function
    // returns.
    setFileNameAsker([&dir](QWidget *, const FileQuestion &) { return dir.filePath(QStringLiteral("stamped.pdf")); });
    windowtest::control<QAction>(window.get(), QStringLiteral("StampPdfItem"))->trigger();
    window->grab().save(folder + QStringLiteral("/after-stamp.png"));
    return 0;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SealOutputWindowTest test;
    // The test object and saveShots are handed to windowtest::runWindowTest together.
    return windowtest::runWindowTest(test, argc, argv, saveShots);
}
#include "SealOutputWindowTest.moc"
