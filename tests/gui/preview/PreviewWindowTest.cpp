// The preview window ("Просмотр", F5): live builds that equal what "Create"
// then draws and touch nothing of the document, the newest edit winning a
// burst, the zoom (fit, 100%, true size, wheel, drag, smooth shrinking) and
// its settings, and the demonstration replaying with the window open.

#include "WindowTestKit.h"
#include "core/document/SealDocument.h"
#include "core/lang/Translation.h"
#include "core/session/CreateSeal.h"
#include "gui/ControlNames.h"
#include "gui/pages/CreatePageReactions.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/demo/DemoController.h"
#include "gui/lang/WindowTexts.h"
#include "gui/preview/LivePreview.h"
#include "gui/preview/PreviewWindow.h"
#include "gui/preview/ZoomView.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

using namespace tamblor;

namespace {

// What a window test needs to know of the document around a live build: the
// parts a live build must leave alone.
struct Untouched {
    // Deep copies of the images, taken by copy() in of(), so a later change to the document's
    // images cannot alter the snapshot being compared against.
    QImage workImage;
    QImage undoImage;
    bool undoAvailable;
    bool builtOnce;
    bool sealCommandsShown;
    std::uint64_t seed;
    int vertexCount;
    QStringList firstRecord;

    static Untouched of(const SealDocument &d)
    {
        return {d.image.workImage.copy(),   d.image.undoImage.copy(),
                d.image.undoAvailable,      d.session.builtOnce,
                d.editor.sealCommandsShown, d.session.random.currentSeed(),
                d.design.vertexCount,       {d.design.lines[1].text[0], d.design.centreLines[1].text}};
    }
    // The defaulted comparison goes member by member, with QImage compared pixel for pixel, so one
    // == covers all eight fields at once.
    bool operator==(const Untouched &) const = default;
};

// A 1-pixel checkerboard: shrunk to half by averaging it is an even grey.
QImage checkerboard(int size)
{
    // A pixel is white where x + y is even and black where it is odd: (0,0) is white and (1,0) is
    // black. Every aligned 2×2 block therefore holds two of each, which averages to about 127.5
    // grey.
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

// Types text as keys with their characters (Cyrillic too), one click each.
void typeInto(QWidget *box, const QString &text)
{
    // The key code comes from the upper-case character, but the event's text carries the character
    // itself, so a QLineEdit inserts c as given, lower case and Cyrillic included.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

} // namespace

// Each private slot is one test case run by QtTest. init() and cleanup() wrap every case, so each
// case gets a freshly shown main window, empty settings and an empty message list.
class PreviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    // settingsDir is a member, so its temporary folder lasts as long as the test object and
    // outlives every case.
    void initTestCase()
    {
        // The window's settings go to a folder of the test, never the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    }
    void init()
    {
        // Clears the store for organisation and application "Tamblor", so each case starts from
        // the default zoom, geometry and follow state. settingsOutliveTheWindow depends on nothing
        // clearing it between its own windows.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tamblor"), QStringLiteral("Tamblor"))
            .clear();
        messages.clear();
        // Reports are collected instead of shown, so a case can assert that nothing was reported,
        // or exactly what was.
        setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
        window = windowtest::shownWindow();
        messages.clear(); // the default pictures may be missing where the test runs
    }
    void cleanup()
    {
        // The window is destroyed while the reporter that captures this is still installed. Only
        // after that is the reporter removed, and the language reset so that
        // englishWindowShowsEnglishTexts cannot leak into later cases.
        window.reset();
        setMessageReporter({});
        useLanguage(QString::fromLatin1(kSourceLanguage));
    }

    void viewMenuComesAfterTheOtherMenus()
    {
        // The menu bar must hold exactly three entries: the File menu, the action named "N1",
        // which is compared as an action rather than a menu, and then the View menu.
        const QList<QAction *> bar = window->menuBar()->actions();
        QCOMPARE(bar.size(), 3);
        QCOMPARE(bar[0]->menu()->objectName(), QStringLiteral("File1"));
        QCOMPARE(bar[1]->objectName(), QStringLiteral("N1"));
        QCOMPARE(bar[2]->menu()->objectName(), QLatin1String(control::kViewMenu));
        QCOMPARE(bar[2]->menu()->title(), QStringLiteral("Вид"));
        auto *item = windowtest::control<QAction>(window.get(), control::kPreviewItem);
        QCOMPARE(item->text(), QStringLiteral("Просмотр"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F5));
        QVERIFY(!window->previewWindow()); // made when first asked for

        // F5 is sent to the main window, so the shortcut has to work from there. It creates the
        // preview on this first use.
        QTest::keyClick(window.get(), Qt::Key_F5);
        QVERIFY(window->previewWindow());
        QVERIFY(QTest::qWaitForWindowExposed(window->previewWindow()));
        QVERIFY(window->previewWindow()->isWindow());
        QVERIFY(!window->previewWindow()->isModal());
        QVERIFY(window->isEnabled()); // the pages stay usable beside it
    }

    // Typing on each editor page: the window shows what "Create" then draws,
    // and until "Create" the document, its image, Undo and the status bar stay.
    void liveBuildEqualsCreateAndTouchesNothing_data()
    {
        // page is the index given to changePage, box is the object name of the line edit, and
        // typed is the text sent key by key.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("ring text, upper line") << 0 << "Edit1"
                                               << "ОБЩЕСТВО ТАМБЛОР";
        QTest::newRow("ring text, lower line") << 0 << "Edit4"
                                               << "город";
        QTest::newRow("underline of the first row") << 1 << "Edit13"
                                                    << "5";
        QTest::newRow("centre line") << 2 << "Edit26"
                                     << "ДЛЯ ДОКУМЕНТОВ";
    }
    void liveBuildEqualsCreateAndTouchesNothing()
    {
        QFETCH(int, page);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        PreviewWindow *preview = openPreview();
        QVERIFY(window->changePage(page));
        // The snapshot and the current preview image are taken after the page change, so only the
        // typing can account for a difference.
        const Untouched before = Untouched::of(window->document());
        const QImage shownBefore = preview->view()->image();
        // A known status message lets the test detect whether a live build overwrote the status
        // bar.
        window->statusBar()->showMessage(QStringLiteral("как было"));

        typeInto(windowtest::control<QLineEdit>(window.get(), box), typed);
        waitForBuilds(preview);

        const QImage live = preview->view()->image();
        QVERIFY(live != shownBefore);
        QVERIFY(Untouched::of(window->document()) == before);
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("как было"));
        QVERIFY(messages.isEmpty());

        // The Create button lives on page 4, so the test switches there before clicking it. The
        // resulting work image must equal the last live image pixel for pixel.
        QVERIFY(window->changePage(4));
        windowtest::control<QToolButton>(window.get(), control::kCreateButton)->click();
        QVERIFY(window->document().session.builtOnce);
        QCOMPARE(window->document().image.workImage, live);
    }

    // However the edits of a burst fall between the builds, the last preview is
    // the one of the last edit, and no result older than one shown is shown.
    void burstOfEditsEndsWithTheLastEdit_data()
    {
        // The pause between keystrokes, in milliseconds: 0, 25, 70 or 150. The case names place
        // these values relative to the build's pause and a build's length.
        QTest::addColumn<int>("gapMs");
        QTest::newRow("all at once") << 0;
        QTest::newRow("faster than the pause") << 25;
        QTest::newRow("about the pause") << 70;
        QTest::newRow("slower than a build") << 150;
    }
    void burstOfEditsEndsWithTheLastEdit()
    {
        QFETCH(int, gapMs);
        PreviewWindow *preview = openPreview();
        // The third argument of each built emission, read as an unsigned 64-bit number, must rise
        // strictly from one emission to the next, so no result can follow one that carried a
        // larger number.
        QSignalSpy built(preview->live(), &LivePreview::built);
        auto *edit = windowtest::control<QLineEdit>(window.get(), QStringLiteral("Edit1"));
        const QString text = QStringLiteral("ТАМБЛОР ПЕЧАТЬ");
        for (const QChar c : text) {
            typeInto(edit, QString(c));
            QTest::qWait(gapMs);
        }
        waitForBuilds(preview);

        QCOMPARE(edit->text(), text);
        // The final preview must equal what renderOnCopy draws for the Lines page from the
        // document as it now stands, whatever the timing of the burst.
        QCOMPARE(preview->view()->image(), renderOnCopy(window->document(), EditorPage::Lines).image);
        QVERIFY(!built.isEmpty());
        for (qsizetype k = 1; k < built.size(); ++k)
            QVERIFY(built[k][2].toULongLong() > built[k - 1][2].toULongLong());
    }

    void contourAndInkColourRefreshThePreview_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("rectangle tool") << 0;
        QTest::newRow("radius typed and left") << 1;
        QTest::newRow("ink from the colour dialog") << 2;
        QTest::newRow("ink slider") << 3;
    }
    void contourAndInkColourRefreshThePreview()
    {
        QFETCH(int, kind);
        PreviewWindow *preview = openPreview();
        // kind 0 and 1 act on page 3, kind 2 and 3 on page 4. For example, kind 1 gives page 3 and
        // kind 2 gives page 4.
        const int page = kind < 2 ? 3 : 4;
        QVERIFY(window->changePage(page));
        // Waiting here lets the build caused by the page change finish first, so before holds a
        // settled image.
        waitForBuilds(preview);
        const QImage before = preview->view()->image();

        switch (kind) {
        case 0: windowtest::control<QToolButton>(window.get(), control::kRectangleTool)->click(); break;
        case 1: {
            auto *radius = windowtest::control<QLineEdit>(window.get(), control::kRadiusXBox);
            radius->setFocus();
            // Selecting all makes the typed "12" replace the box's contents rather than append to
            // them.
            radius->selectAll();
            typeInto(radius, QStringLiteral("12"));
            windowtest::control<QWidget>(window.get(), control::kRadiusYBox)->setFocus(); // leaving the box applies it
            break;
        }
        // Calls the reaction directly with a colour, without opening the colour dialog.
        case 2: window->createPageReactions()->chooseColour(QColor(200, 20, 30)); break;
        // The value is set through the property system, so the test needs the slider only as a
        // QWidget.
        case 3: windowtest::control<QWidget>(window.get(), control::kBlueSlider)->setProperty("value", 200); break;
        }
        waitForBuilds(preview);
        const QImage after = preview->view()->image();
        QVERIFY(after != before);
        // The int is cast to EditorPage, which relies on the page indices matching the enum's
        // values.
        QCOMPARE(after, renderOnCopy(window->document(), static_cast<EditorPage>(page)).image);
        QVERIFY(messages.isEmpty());
    }

    // A box the write-back cannot read: the window says why and keeps the
    // last seal; no message box interrupts the typing.
    void refusedBuildIsToldInTheWindow()
    {
        PreviewWindow *preview = openPreview();
        QVERIFY(window->changePage(1));
        waitForBuilds(preview);
        const QImage before = preview->view()->image();
        auto *underline = windowtest::control<QLineEdit>(window.get(), QStringLiteral("Edit13"));
        // Selecting all makes the box hold only "x", which cannot be read as a number.
        underline->selectAll();
        typeInto(underline, QStringLiteral("x"));
        waitForBuilds(preview);
        auto *message = windowtest::control<QLabel>(preview, control::kPreviewMessage);
        // The label's text must quote the bad input as 'x'.
        QVERIFY2(message->text().contains(QStringLiteral("'x'")), qPrintable(message->text()));
        QCOMPARE(preview->view()->image(), before);
        // Exactly one report is expected: the box's own complaint. None comes from the preview.
        QCOMPARE(messages.size(), 1); // the box's own complaint, as without the window

        underline->selectAll();
        // Typing "1" into the box must clear the label again.
        typeInto(underline, QStringLiteral("1"));
        waitForBuilds(preview);
        QVERIFY(message->text().isEmpty());
    }

    // With live mode off the window shows the working image, following
    // "Create" and the effects, and no edit builds anything.
    void withoutFollowingTheWorkingImageIsShown()
    {
        PreviewWindow *preview = openPreview();
        waitForBuilds(preview);
        // Unchecking Follow switches the window to showing the document's working image.
        windowtest::control<QCheckBox>(preview, control::kPreviewFollow)->setChecked(false);
        QVERIFY(!preview->live()->following());
        QCOMPARE(preview->view()->image(), window->document().image.workImage);

        typeInto(windowtest::control<QLineEdit>(window.get(), QStringLiteral("Edit1")), QStringLiteral("ТЕКСТ"));
        // busy() is false straight after the typing, so the edits started no build.
        QVERIFY(!preview->live()->busy());
        QCOMPARE(preview->view()->image(), window->document().image.workImage);

        QVERIFY(window->changePage(4));
        windowtest::control<QToolButton>(window.get(), control::kCreateButton)->click();
        QCOMPARE(preview->view()->image(), window->document().image.workImage);
        // After Create and the negative effect, the preview must still match the working image.
        windowtest::control<QAbstractButton>(window.get(), control::kNegativeButton)->click();
        QCOMPARE(preview->view()->image(), window->document().image.workImage);
        QVERIFY(messages.isEmpty());

        // Once the window is hidden, checking Follow again must leave following() false.
        preview->hide(); // a hidden window builds nothing either
        windowtest::control<QCheckBox>(preview, control::kPreviewFollow)->setChecked(true);
        QVERIFY(!preview->live()->following());
    }

    void zoomChoicesOfTheBar()
    {
        PreviewWindow *preview = openPreview();
        ZoomView *view = preview->view();
        QVERIFY(view->fitted()); // the default
        const QSizeF viewSize = view->size() * view->devicePixelRatioF();
        // The fitted zoom is the smaller side of the view, in device pixels, divided by 768. For
        // example, 600×450 device pixels give 450 / 768 ≈ 0.586.
        QCOMPARE(view->zoom(), std::min(viewSize.width(), viewSize.height()) / 768.0);

        windowtest::control<QToolButton>(preview, control::kPreviewActual)->click();
        QCOMPARE(view->zoom(), 1.0);
        QCOMPARE(windowtest::control<QLabel>(preview, control::kPreviewZoomLabel)->text(), QStringLiteral("100%"));

        // True size: the seal's millimetres are millimetres of the screen, for two sizes of seal.
        for (int mm : {40, 25}) {
            // The seal size is written straight into the document before the click, so True size
            // reads the new value at the click.
            window->document().design.sealSizeMm = mm;
            windowtest::control<QToolButton>(preview, control::kPreviewTrueSize)->click();
            // Screen pixels per millimetre are the physical DPI times the pixel ratio, over 25.4.
            // For example, 96 dpi at ratio 1 gives about 3.78 pixels per mm.
            const double screenPxPerMm = preview->screen()->physicalDotsPerInch() * view->devicePixelRatioF() / 25.4;
            const double shownMm = 768.0 * view->zoom() / screenPxPerMm;
            // 768 image pixels at this zoom must span 768·mm / imageSize screen millimetres,
            // within 1e-6, for both 40 and 25 mm.
            QVERIFY2(std::abs(shownMm - 768.0 * mm / window->document().design.imageSize) < 1e-6,
                     qPrintable(QString::number(shownMm)));
        }

        // Zooming in switches the choice to Factor, and Fit then restores the fitted state.
        windowtest::control<QToolButton>(preview, control::kPreviewZoomIn)->click();
        QCOMPARE(preview->zoomChoice(), PreviewWindow::ZoomChoice::Factor);
        windowtest::control<QToolButton>(preview, control::kPreviewFit)->click();
        QVERIFY(view->fitted());
    }

    // The wheel and the keys keep the image point under the pointer in place; dragging pans.
    void wheelKeysAndDragZoomAboutThePointer()
    {
        PreviewWindow *preview = openPreview();
        ZoomView *view = preview->view();
        view->setZoom(2.0);
        // The pointer sits off-centre, at 30% of the width and 60% of the height, so zooming about
        // the centre would fail the check.
        const QPointF pointer(view->width() * 0.3, view->height() * 0.6);
        const QPointF under = view->imagePointAt(pointer);
        // An angle delta of (0, 120) is one notch forward. It must multiply the zoom by kZoomStep
        // and keep the image point under the pointer within 1e-6.
        QWheelEvent wheel(pointer, view->mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        QCOMPARE(view->zoom(), 2.0 * ZoomView::kZoomStep);
        QVERIFY((view->imagePointAt(pointer) - under).manhattanLength() < 1e-6);

        // The minus key divides by the same step, which brings the zoom back to exactly 2.0.
        QTest::keyClick(view, Qt::Key_Minus);
        QCOMPARE(view->zoom(), 2.0);

        const QPointF before = view->imagePointAt(pointer);
        QTest::mousePress(view, Qt::LeftButton, {}, pointer.toPoint());
        QTest::mouseMove(view, (pointer + QPointF(40, 25)).toPoint());
        QTest::mouseRelease(view, Qt::LeftButton, {}, (pointer + QPointF(40, 25)).toPoint());
        // Dragging by (40, 25) logical pixels must shift the image point under the pointer by that
        // offset divided by zoom / pixel ratio. At zoom 2 and ratio 1 that is (20, 12.5) image
        // pixels.
        const QPointF moved = before - view->imagePointAt(pointer);
        const double scale = view->zoom() / view->devicePixelRatioF();
        QVERIFY2((moved - QPointF(40, 25) / scale).manhattanLength() < 1e-6,
                 qPrintable(QStringLiteral("%1 %2").arg(moved.x()).arg(moved.y())));
    }

    // Shrinking averages (a fine checkerboard turns grey), never keeping the dark
    // pixels; magnifying shows sharp squares of the image's own colours.
    void shrinkingAveragesAndMagnifyingStaysSharp()
    {
        // A standalone 384×384 view showing the 768-pixel checkerboard, so zoom 0.5 maps each 2×2
        // block onto one logical pixel.
        ZoomView view;
        view.resize(384, 384);
        view.setImage(checkerboard(768));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const double dpr = view.devicePixelRatioF();
        view.setZoom(0.5);
        QImage shown = view.grab().toImage();
        for (const QPoint p : {QPoint(100, 100), QPoint(192, 192), QPoint(250, 300)}) {
            // grab() returns device pixels, so the logical point is scaled by the pixel ratio. A
            // grey between 90 and 165 shows averaging, where picking single pixels would give 0 or
            // 255.
            const int grey = qGray(shown.pixel((p * dpr)));
            QVERIFY2(grey > 90 && grey < 165, qPrintable(QString::number(grey)));
        }

        view.setZoom(4.0);
        shown = view.grab().toImage();
        int pure = 0;
        // Every third column of the middle row is sampled: x = 0, 3, 6, and so on. All samples
        // must be pure black or white, so the expected count is (width + 2) / 3, which is 128 for
        // a width of 384.
        for (int x = 0; x < shown.width(); x += 3) {
            const QRgb c = shown.pixel(x, shown.height() / 2);
            pure += c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255);
        }
        QCOMPARE(pure, (shown.width() + 2) / 3);
    }

    // The geometry, the zoom and the check box come back in the next run.
    void settingsOutliveTheWindow()
    {
        PreviewWindow *preview = openPreview();
        // Sets the geometry, 100% zoom and Follow off, then destroys the main window with the
        // preview still open, just as when the program ends.
        preview->setGeometry(QRect(QPoint(60, 50), QSize(500, 520)));
        windowtest::control<QToolButton>(preview, control::kPreviewActual)->click();
        windowtest::control<QCheckBox>(preview, control::kPreviewFollow)->setChecked(false);
        const QRect geometry = preview->geometry();
        window.reset(); // the program ends with the window open

        window = windowtest::shownWindow();
        preview = openPreview();
        QCOMPARE(preview->zoomChoice(), PreviewWindow::ZoomChoice::Actual);
        QCOMPARE(preview->view()->zoom(), 1.0);
        QVERIFY(!preview->followingEdits());
        // Only the size is compared. The position is not checked.
        QCOMPARE(preview->geometry().size(), geometry.size());

        // An arbitrary zoom saved with the window closed first must come back as Factor at 3.0.
        preview->view()->setZoom(3.0);
        preview->close();
        window.reset();
        window = windowtest::shownWindow();
        preview = openPreview();
        QCOMPARE(preview->zoomChoice(), PreviewWindow::ZoomChoice::Factor);
        QCOMPARE(preview->view()->zoom(), 3.0);
    }

    void englishWindowShowsEnglishTexts()
    {
        // This case builds the window itself, so the English flag can be set before the window is
        // shown.
        window.reset();
        window = std::make_unique<MainWindow>();
        window->document().session.english = true;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(windowtest::control<QMenu>(window.get(), control::kViewMenu)->title(), QStringLiteral("View"));
        QCOMPARE(windowtest::control<QAction>(window.get(), control::kPreviewItem)->text(), QStringLiteral("Preview"));
        PreviewWindow *preview = openPreview();
        QCOMPARE(preview->windowTitle(), QStringLiteral("Preview"));
        // The Cyrillic block U+0400 to U+04FF. No translated kept text of the preview may contain
        // a letter from it, and a failure prints the untranslated text.
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        for (const KeptText &kept : keptTexts(preview))
            QVERIFY2(!kept.text.translated().contains(cyrillic), kept.text.text);
        QCOMPARE(windowtest::control<QCheckBox>(preview, control::kPreviewFollow)->text(),
                 QStringLiteral("Follow edits"));
        QCOMPARE(windowtest::control<QToolButton>(preview, control::kPreviewTrueSize)->text(),
                 QStringLiteral("True size"));
    }

    // The shipped recording replays as before with the preview open and
    // following: it types, builds and ages the seal; the preview ends on the
    // seal of the last edit.
    void demonstrationReplaysWithThePreviewOpen()
    {
        QTemporaryDir start;
        // The recording is copied under kDemoFileName into a temporary folder, and startDir points
        // there.
        QVERIFY(QFile::copy(QStringLiteral(TAMBLOR_SOURCE_DIR "/data/demo"), start.filePath(kDemoFileName)));
        window.reset();
        window = std::make_unique<MainWindow>();
        messages.clear();
        window->document().session.startDir = start.path();
        // Play is checked before show(), and the window's own timer is stopped afterwards, so the
        // loop below drives every tick itself.
        window->demo()->setPlayChecked(true);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->timer()->stop();
        PreviewWindow *preview = openPreview();
        // Activation goes back to the main window after the preview has opened.
        window->activateWindow();
        auto *play = windowtest::control<QCheckBox>(window.get(), control::kPlayBox);
        // Runs at most 2000 ticks, processing events after each one, and stops as soon as the play
        // box unchecks at the end of the recording.
        for (int tick = 0; tick < 2000 && play->isChecked(); ++tick) {
            window->demo()->tick();
            QCoreApplication::processEvents();
        }
        QVERIFY(!play->isChecked());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY(windowtest::control<QLineEdit>(window.get(), QStringLiteral("Edit1"))
                    ->text()
                    .startsWith(QStringLiteral("ОБЩЕСТВО")));
        QCOMPARE(window->pages()->currentIndex(), 4);
        QVERIFY(window->document().image.undoAvailable); // "Авто" was pressed after "Создать"
        waitForBuilds(preview);
        // The preview must end on what renderOnCopy draws for the Create page from the final
        // document.
        QCOMPARE(preview->view()->image(), renderOnCopy(window->document(), EditorPage::Create).image);
    }

private:
    PreviewWindow *openPreview()
    {
        // Triggers the View item, which creates the preview on first use. If the window is missing
        // or never exposed, qFatal stops the whole run.
        windowtest::control<QAction>(window.get(), control::kPreviewItem)->trigger();
        PreviewWindow *preview = window->previewWindow();
        if (!preview || !QTest::qWaitForWindowExposed(preview))
            qFatal("preview window not shown");
        return preview;
    }
    // Polls busy() for up to 20 seconds while processing events, which lets every queued build
    // finish before a case reads the image.
    static void waitForBuilds(PreviewWindow *preview) { QTRY_VERIFY_WITH_TIMEOUT(!preview->live()->busy(), 20000); }

    QTemporaryDir settingsDir;
    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

// For looking at the window: the example seal typed into, the preview at fit,
// 100% and true size, and the whole screen with both windows.
int saveShots(const QString &folder)
{
    // Uses its own temporary settings folder, so the shots start from default preview settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    auto window = windowtest::shownWindow();
    windowtest::control<QAction>(window.get(), control::kPreviewItem)->trigger();
    PreviewWindow *preview = window->previewWindow();
    if (!QTest::qWaitForWindowExposed(preview))
        return 1;
    typeInto(windowtest::control<QLineEdit>(window.get(), QStringLiteral("Edit1")),
             QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ"));
    typeInto(windowtest::control<QLineEdit>(window.get(), QStringLiteral("Edit4")), QStringLiteral("ТАМБЛОР"));
    // One second lets the live builds after the typing settle before the grabs.
    QTest::qWait(1000);
    const std::pair<PreviewWindow::ZoomChoice, const char *> zooms[] = {
        {PreviewWindow::ZoomChoice::Fit, "fit"},
        {PreviewWindow::ZoomChoice::Actual, "100"},
        {PreviewWindow::ZoomChoice::TrueSize, "true-size"},
    };
    for (auto [choice, name] : zooms) {
        // Each zoom choice gets 300 ms to redraw before its grab is saved as preview-<name>.png.
        preview->choose(choice);
        QTest::qWait(300);
        preview->grab().save(folder + QStringLiteral("/preview-%1.png").arg(QLatin1String(name)));
    }
    preview->choose(PreviewWindow::ZoomChoice::Fit);
    QTest::qWait(300);
    // The screen may be null, in which case no screen shot is taken. grabWindow(0) grabs the whole
    // screen.
    if (QScreen *screen = window->screen())
        screen->grabWindow(0).save(folder + QStringLiteral("/screen.png"));
    return 0;
}

int main(int argc, char **argv)
{
    // The QApplication must exist before any widget is made. saveShots is passed to runWindowTest
    // together with the test object.
    QApplication app(argc, argv);
    PreviewWindowTest test;
    return windowtest::runWindowTest(test, argc, argv, saveShots);
}
#include "PreviewWindowTest.moc"
