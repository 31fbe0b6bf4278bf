// The main window stands at the same pixels whatever fonts, style and font
// settings a machine has: its controls are placed at fixed positions, in the
// Fusion style and the interface font read from its file. Checked by laying
// the window out in child processes under two font set-ups (the second from
// tests/data/fontconfig/other-fonts.conf, with another style and dpi asked
// for), and by writing the shipped demonstration under the second set-up.
// Also: every caption fits its control, in Russian and in English.

#include "WindowTestKit.h"
#include "core/document/SealDocument.h"
#include "gui/InterfaceLook.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/demo/ControlLocator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace tamblor;

namespace {

const QString kSourceDir = QStringLiteral(TAMBLOR_SOURCE_DIR);
const QString kBinDir = QStringLiteral(TAMBLOR_BIN_DIR);

// The second machine: fontconfig prefers DejaVu Serif for every family, hints
// fully without antialiasing at 144 dpi; Qt is asked for the Windows style and 144 dpi.
QProcessEnvironment otherFontSetUp()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("FONTCONFIG_FILE"),
               kSourceDir + QStringLiteral("/tests/data/fontconfig/other-fonts.conf"));
    env.insert(QStringLiteral("QT_FONT_DPI"), QStringLiteral("144"));
    env.insert(QStringLiteral("QT_STYLE_OVERRIDE"), QStringLiteral("Windows"));
    return env;
}

QProcessEnvironment usualSetUp()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char *name : {"FONTCONFIG_FILE", "QT_FONT_DPI", "QT_STYLE_OVERRIDE"})
        env.remove(QString::fromLatin1(name));
    return env;
}

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &env,
               const QString &workingDir = QString())
{
    QProcess child;
    child.setProcessEnvironment(env);
    if (!workingDir.isEmpty())
        child.setWorkingDirectory(workingDir);
    child.start(program, arguments);
    Run run;
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.out = child.readAllStandardOutput();
    run.err = child.readAllStandardError();
    return run;
}

// The child's dump: "setup ..." lines tell the machine's own fonts and style
// (they must differ between the set-ups), the rest the window's geometry.
struct Dump {
    QStringList setUp;
    QStringList geometry;
};

Dump dumpUnder(const QProcessEnvironment &env, const QString &language)
{
    const Run run =
        runProgram(QCoreApplication::applicationFilePath(), {QStringLiteral("--dump-geometry"), language}, env);
    if (run.exitCode != 0)
        qWarning("child failed (%d): %s", run.exitCode, run.err.constData());
    Dump dump;
    for (const QString &line : QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        (line.startsWith(QLatin1String("setup ")) ? dump.setUp : dump.geometry) << line;
    return dump;
}

// What a caption needs: a label or button its size hint (text and the style's
// margins), a group box its title.
QSize neededFor(const QWidget *w)
{
    if (const auto *group = qobject_cast<const QGroupBox *>(w))
        return {group->fontMetrics().horizontalAdvance(group->title()) + 12, group->fontMetrics().height()};
    return w->sizeHint();
}

QString captionOf(const QWidget *w)
{
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    return {};
}

} // namespace

class FixedLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandStillUnderAnotherFontSetUp_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Russian") << "ru";
        QTest::newRow("English") << "en";
    }
    void controlsStandStillUnderAnotherFontSetUp()
    {
        QFETCH(QString, language);
        const Dump usual = dumpUnder(usualSetUp(), language);
        const Dump other = dumpUnder(otherFontSetUp(), language);
        QVERIFY(usual.geometry.size() > 100);
        // The second set-up really is another machine: another default face and style.
        QVERIFY2(usual.setUp != other.setUp, qPrintable(usual.setUp.join(QLatin1Char('\n'))));
        QVERIFY2(other.setUp.join(QLatin1Char('\n')).contains(QLatin1String("DejaVu Serif")),
                 qPrintable(other.setUp.join(QLatin1Char('\n'))));
        for (qsizetype i = 0; i < std::min(usual.geometry.size(), other.geometry.size()); ++i)
            QCOMPARE(other.geometry.at(i), usual.geometry.at(i));
        QCOMPARE(other.geometry.size(), usual.geometry.size());
    }

    // The recording written from the script by the real program on a virtual X
    // display under the second set-up is the shipped one, byte for byte: every
    // click lands where it landed when the recording was made (as
    // scripts/make-demo.sh makes it; the offscreen platform draws a frame of its own).
    void shippedDemonstrationIsWrittenAlikeUnderAnotherFontSetUp()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("demo"));
        QProcessEnvironment env = otherFontSetUp();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const QStringList arguments = {QStringLiteral("-a"),
                                       QStringLiteral("-s"),
                                       QStringLiteral("-screen 0 1024x768x24"),
                                       kBinDir + QStringLiteral("/tamblor"),
                                       QStringLiteral("--write-demo"),
                                       kSourceDir + QStringLiteral("/data/demo-script.txt"),
                                       out};
        Run run = runProgram(QStringLiteral("xvfb-run"), arguments, env, kBinDir);
        // Two virtual displays started at once may pick the same number: try again.
        for (int attempt = 0; attempt < 2 && run.exitCode != 0 && run.err.contains("xvfb-run: error"); ++attempt)
            run = runProgram(QStringLiteral("xvfb-run"), arguments, env, kBinDir);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QFile written(out), shipped(kSourceDir + QStringLiteral("/data/demo"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QVERIFY2(written.readAll() == shipped.readAll(),
                 "data/demo no longer matches the window: make it again with scripts/make-demo.sh");
    }

    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Russian") << false;
        QTest::newRow("English") << true;
    }
    void everyCaptionFitsItsControl()
    {
        QFETCH(bool, english);
        setMessageReporter([](QWidget *, const QString &) {});
        MainWindow window;
        window.document().session.english = english;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(QApplication::font().family(), interfaceFont().family());
        int checked = 0;
        for (const QWidget *w : window.findChildren<QWidget *>()) {
            const QString caption = captionOf(w);
            if (caption.isEmpty())
                continue;
            const QSize needed = neededFor(w);
            QVERIFY2(needed.width() <= w->width() && needed.height() <= w->height(),
                     qPrintable(QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                                    .arg(w->objectName(), caption)
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(w->width())
                                    .arg(w->height())));
            ++checked;
        }
        QVERIFY(checked > 60);
        setMessageReporter({});
    }
};

namespace {

// Child mode: lays the window out (at the top-left corner, as the
// demonstration shows it) and prints where every named control stands.
int dumpGeometry(const QString &language)
{
    setMessageReporter([](QWidget *, const QString &) {});
    const QFont general = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    std::printf("setup default font %s resolved %s %d px\n", qPrintable(general.family()),
                qPrintable(QFontInfo(general).family()), QFontInfo(general).pixelSize());
    std::printf("setup style %s\n", qPrintable(QApplication::style()->name()));
    MainWindow window;
    window.document().session.english = language == QLatin1String("en");
    window.show();
    window.move(0, 0);
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    // Positions from the top-left corner of the window's inside: the frame around it
    // is the platform's, not the window's.
    const QPoint origin = window.mapToGlobal(QPoint(0, 0));
    std::printf("window %dx%d\n", window.width(), window.height());
    QStringList targets;
    for (int page = 0; page < window.pages()->count(); ++page)
        targets << QStringLiteral("TabbedNotebook1:%1").arg(page);
    targets << QStringLiteral("File1") << QStringLiteral("N1");
    for (const QWidget *w : window.findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            targets << w->objectName();
    for (const QString &target : targets) {
        const std::optional<QPoint> at = locateControl(&window, target);
        const QWidget *w = target.contains(QLatin1Char(':')) ? nullptr : window.findChild<QWidget *>(target);
        std::printf("%s at %s size %s\n", qPrintable(target),
                    at ? qPrintable(QStringLiteral("%1,%2").arg(at->x() - origin.x()).arg(at->y() - origin.y()))
                       : "hidden",
                    w ? qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())) : "-");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 2 && QLatin1String(argv[1]) == QLatin1String("--dump-geometry"))
        return dumpGeometry(QString::fromLatin1(argv[2]));
    FixedLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FixedLayoutTest.moc"
