// The window's one change signal: every numbered control belongs to an aspect,
// an announcement reaches exactly the subscribers of its aspects, and the
// window's edits and commands announce the aspects they change (a table).

#include "WindowTestKit.h"
#include "core/document/SealDocument.h"
#include "core/editor/ControlTable.h"
#include "gui/ControlNames.h"
#include "gui/DocumentChanges.h"
#include "gui/MessageReport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace tamblor;

Q_DECLARE_METATYPE(tamblor::Aspects)

namespace {

constexpr Aspect kEachAspect[] = {Aspect::Contour,      Aspect::Rows,         Aspect::CentreLines,
                                  Aspect::Ink,          Aspect::Pictures,     Aspect::Editing,
                                  Aspect::WorkingImage, Aspect::SealCommands, Aspect::Language};

void typeInto(QWidget *box, const QString &text)
{
    box->setFocus();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

} // namespace

using Edit = std::function<void(tamblor::MainWindow &)>;
Q_DECLARE_METATYPE(Edit)

class DocumentChangesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
        window = windowtest::shownWindow();
        messages.clear(); // the default pictures may be missing where the test runs
    }
    void cleanup()
    {
        window.reset();
        setMessageReporter({});
    }

    // A control of no aspect would change the document without anyone hearing it.
    void everyNumberedControlHasAnAspect()
    {
        QStringList names = control::fontLists();
        for (const ControlSlot &slot : controlTable())
            names << slot.name;
        for (const QString &name : names)
            QVERIFY2(aspectsOfControl(name) != Aspects(), qPrintable(name));
        QCOMPARE(aspectsOfControl(QStringLiteral("NoSuchControl")), Aspects());
    }

    // One subscriber of each aspect and one of two aspects: an announcement
    // reaches those of its aspects, each once, and no other.
    void announcementsReachExactlyTheirSubscribers()
    {
        DocumentChanges changes;
        QObject receiver;
        QHash<unsigned, int> heard; // subscriber (its aspects) -> times
        auto subscribe = [&](Aspects aspects) {
            changes.subscribe(aspects, &receiver, [&heard, aspects] { ++heard[aspects.toInt()]; });
        };
        for (Aspect a : kEachAspect)
            subscribe(a);
        const Aspects pair = Aspect::Rows | Aspect::Ink;
        subscribe(pair);

        const Aspects announcements[] = {Aspect::Contour, Aspect::Rows | Aspect::CentreLines, pair, kAllAspects, {}};
        for (const Aspects announced : announcements) {
            heard.clear();
            changes.announce(announced);
            for (Aspect a : kEachAspect)
                QCOMPARE(heard.value(Aspects(a).toInt()), announced.testFlag(a) ? 1 : 0);
            QCOMPARE(heard.value(pair.toInt()), (announced & pair) ? 1 : 0);
        }

        // A subscriber that is gone hears nothing.
        auto gone = std::make_unique<QObject>();
        int heardByGone = 0;
        changes.subscribe(Aspect::Ink, gone.get(), [&] { ++heardByGone; });
        gone.reset();
        changes.announce(Aspect::Ink);
        QCOMPARE(heardByGone, 0);
    }

    // Each edit of the window, made after prepare, announces exactly the aspects it changes.
    void editsAnnounceTheirAspects_data()
    {
        QTest::addColumn<Edit>("prepare");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Aspects>("expected");
        auto type = [](int page, const char *box, const char *text) {
            return Edit([=](MainWindow &w) {
                QVERIFY(w.changePage(page));
                typeInto(windowtest::control(&w, QLatin1String(box)), QString::fromUtf8(text));
            });
        };
        auto click = [](QLatin1String button) {
            return Edit([=](MainWindow &w) { windowtest::control<QAbstractButton>(&w, button)->click(); });
        };
        auto setNumber = [](QLatin1String box, int value) {
            return Edit([=](MainWindow &w) {
                if (auto *spin = w.findChild<QSpinBox *>(box))
                    spin->setValue(value);
                else
                    windowtest::control<QSlider>(&w, box)->setValue(value);
            });
        };
        const Edit nothing = [](MainWindow &) {};
        const Edit create = click(control::kCreateButton);
        const Aspects built = Aspect::WorkingImage | Aspect::SealCommands;
        QTest::newRow("ring line text") << nothing << type(0, "Edit1", "ОАО") << Aspects(Aspect::Rows);
        QTest::newRow("row underline box") << nothing << type(1, "Edit13", "2") << Aspects(Aspect::Rows);
        QTest::newRow("centre line text") << nothing << type(2, "Edit26", "ИНН") << Aspects(Aspect::CentreLines);
        QTest::newRow("angle quotes") << nothing << click(control::kAngleQuotesBox)
                                      << (Aspect::Rows | Aspect::CentreLines);
        QTest::newRow("lines page forward")
            << nothing << click(control::kLinesPageForward) << (Aspect::Rows | Aspect::CentreLines);
        QTest::newRow("ink slider") << nothing << setNumber(control::kRedSlider, 100) << Aspects(Aspect::Ink);
        QTest::newRow("picture width") << nothing << setNumber(control::kPictureWidthBox, 70)
                                       << Aspects(Aspect::Pictures);
        QTest::newRow("frame count") << nothing << setNumber(control::kFramePictureCountBox, 12)
                                     << Aspects(Aspect::Pictures);
        QTest::newRow("rotation angle") << nothing << setNumber(control::kRotationAngleBox, 15)
                                        << Aspects(Aspect::Editing);
        QTest::newRow("circle tool") << nothing << click(control::kCircleTool) << Aspects(Aspect::Contour);
        QTest::newRow("seal size") << nothing << setNumber(control::kSealSizeBox, 45) << Aspects(Aspect::Contour);
        // The first build makes the contour from the radius boxes; later ones do not.
        QTest::newRow("first Create") << nothing << create << (Aspect::Contour | built);
        QTest::newRow("second Create") << create << create << built;
        QTest::newRow("negative") << create << click(control::kNegativeButton) << built;
        QTest::newRow("zoom") << create << click(control::kZoomButton) << Aspects(Aspect::WorkingImage);
        QTest::newRow("a document shown again") << nothing << Edit([](MainWindow &w) { w.refreshFromDocument(); })
                                                << (kAllAspects & ~Aspects(Aspect::WorkingImage));
    }
    void editsAnnounceTheirAspects()
    {
        QFETCH(Edit, prepare);
        QFETCH(Edit, edit);
        QFETCH(Aspects, expected);
        prepare(*window);
        QSignalSpy spy(window->changes(), &DocumentChanges::changed);
        edit(*window);
        Aspects announced;
        for (const QList<QVariant> &call : spy)
            announced |= call.at(0).value<Aspects>();
        QCOMPARE(announced, expected);
        QVERIFY(messages.isEmpty());
    }

    // After "Create" the radius boxes show the contour the first build made:
    // they follow the announcement, nothing refreshes them by name.
    void createShowsTheContourItMade()
    {
        auto *radius = windowtest::control<QLineEdit>(window.get(), control::kRadiusXBox);
        window->document().design.settings.radiusXText = QStringLiteral("15");
        window->document().design.settings.radiusYText = QStringLiteral("15");
        QCOMPARE(radius->text(), QStringLiteral("19,1")); // the document changed under the box
        windowtest::control<QAbstractButton>(window.get(), control::kCreateButton)->click();
        QVERIFY(window->document().session.builtOnce);
        QCOMPARE(radius->text(), window->document().design.settings.radiusXText);
        QVERIFY(radius->text() != QStringLiteral("19,1"));
    }

private:
    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

QTEST_MAIN(DocumentChangesWindowTest)
#include "DocumentChangesWindowTest.moc"
