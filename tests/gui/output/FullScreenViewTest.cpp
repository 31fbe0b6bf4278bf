/*
 * Tests for FullScreenView, driven through Qt Test. Each slot builds its own view and opens it
 * with a one-colour picture from seal. It then checks the window's square, frameless geometry, the
 * copy of the picture the view keeps, and that a click or Escape hides it. Geometry and grabbed
 * pixels are read only after qWaitForWindowExposed succeeds, since before exposure they need not
 * match the screen.
 */
#include "gui/output/FullScreenView.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using tamblor::FullScreenView;

class FullScreenViewTest : public QObject {
    Q_OBJECT

private:
    // A single colour lets a check read any pixel and know what it should be. Format_RGB32 carries
    // no alpha, so the fill is fully opaque.
    static QImage seal(int w, int h, QRgb colour)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

private slots:
    void squareAsHighAsTheScreenAtTheCorner()
    {
        FullScreenView view;
        view.open(seal(800, 600, qRgb(0, 0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The expected window is as wide as the screen is high, at the screen's top-left: a
        // 1920×1080 primary screen gives QRect(0, 0, 1080, 1080).
        QCOMPARE(view.geometry(), QRect(screen.topLeft(), QSize(screen.height(), screen.height())));
        QVERIFY(view.windowFlags() & Qt::FramelessWindowHint);
        // A picture that is not square is stretched to the square.
        const QImage shown = view.grab().toImage();
        // Pixels one step in from opposite corners are both black, so the 800×600 picture covers
        // the whole square, not just a band of it.
        QCOMPARE(shown.pixelColor(1, 1), QColor(Qt::black));
        QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(Qt::black));
    }

    void showsTheCopyTakenAtOpening()
    {
        FullScreenView view;
        QImage work = seal(768, 768, qRgb(255, 255, 255));
        view.open(work);
        // Refilling work after open must not reach the view, which still shows white.
        work.fill(qRgb(200, 0, 0));
        QCOMPARE(view.picture().pixel(10, 10), qRgb(255, 255, 255));
        view.open(work); // pressing the button again takes a new copy
        QCOMPARE(view.picture().pixel(10, 10), qRgb(200, 0, 0));
        QVERIFY(view.isVisible());
    }

    void clickCloses()
    {
        FullScreenView view;
        view.open(seal(768, 768, qRgb(0, 0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The point is given explicitly because QTest's default would click the centre; any point
        // inside the view should close it.
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 70));
        QVERIFY(!view.isVisible());
    }

    void escapeCloses()
    {
        FullScreenView view;
        view.open(seal(768, 768, qRgb(0, 0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // An ordinary key must leave the view open; only Escape hides it.
        QTest::keyClick(&view, Qt::Key_A);
        QVERIFY(view.isVisible());
        QTest::keyClick(&view, Qt::Key_Escape);
        QVERIFY(!view.isVisible());
    }
};

QTEST_MAIN(FullScreenViewTest)
#include "FullScreenViewTest.moc"
