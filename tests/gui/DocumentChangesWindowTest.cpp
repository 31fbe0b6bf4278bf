// The window's one change signal: every numbered control belongs to an aspect,
// an announcement reaches exactly the subscribers of its aspects, and the
// window's edits and commands announce the aspects they change (a table).

#include "WindowTestKit.h"
#include "core/document/SealDocument.h"
#include "core/editor/ControlTable.h"
#include "gui/ControlNames.h"
#include "gui/DocumentChanges.h"
#include "gui/MessageReport.h"
#include "gui/widgets/ImageView.h"
#include "core/editor/EditorPages.h"
#include "core/raster/Canvas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

using namespace tamblor;

// Lets Aspects travel in a QVariant, which the QFETCH columns and the QSignalSpy arguments need.
Q_DECLARE_METATYPE(tamblor::Aspects)

namespace {

// All nine aspects one by one: the tests subscribe one subscriber per aspect and announce every
// aspect but the one under test.
constexpr Aspect kEachAspect[] = {Aspect::Contour,      Aspect::Rows,         Aspect::CentreLines,
                                  Aspect::Ink,          Aspect::Pictures,     Aspect::Editing,
                                  Aspect::WorkingImage, Aspect::SealCommands, Aspect::Language};

// The focus is set first; the key code is the upper-case code point of each character while the
// event text is the character itself, so Cyrillic text arrives exactly as given.
void typeInto(QWidget *box, const QString &text)
{
    box->setFocus();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

} // namespace

using Edit = std::function<void(tamblor::MainWindow &)>;
// Declared so an edit can be a QTest data column.
Q_DECLARE_METATYPE(Edit)
// What a view shows now, to compare.
using View = std::function<QVariant(tamblor::MainWindow &)>;
Q_DECLARE_METATYPE(View)

class DocumentChangesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Set before the window is made so messages raised while it is built are caught too.
        setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
        window = windowtest::shownWindow();
        messages.clear(); // the default pictures may be missing where the test runs
    }
    void cleanup()
    {
        // The window goes before the reporter, whose lambda captures this, is cleared.
        window.reset();
        setMessageReporter({});
    }

    // A control of no aspect would change the document without anyone hearing it.
    void everyNumberedControlHasAnAspect()
    {
        // Names from the font lists and from every slot of the control table; each must map to a
        // non-empty set of aspects.
        QStringList names = control::fontLists();
        for (const ControlSlot &slot : controlTable())
            names << slot.name;
        for (const QString &name : names)
            QVERIFY2(aspectsOfControl(name) != Aspects(), qPrintable(name));
        // An unknown name gets the empty set, so the check above does not pass by default.
        QCOMPARE(aspectsOfControl(QStringLiteral("NoSuchControl")), Aspects());
    }

    // One subscriber of each aspect and one of two aspects: an announcement
    // reaches those of its aspects, each once, and no other.
    void announcementsReachExactlyTheirSubscribers()
    {
        DocumentChanges changes;
        QObject receiver;
        // Keyed by the subscriber's aspect bits; every subscriber here has a different set, so a
        // key stands for one subscriber.
        QHash<unsigned, int> heard; // subscriber (its aspects) -> times
        auto subscribe = [&](Aspects aspects) {
            // The aspects are captured by value, so each callback counts under its own key.
            changes.subscribe(aspects, &receiver, [&heard, aspects] { ++heard[aspects.toInt()]; });
        };
        for (Aspect a : kEachAspect)
            subscribe(a);
        const Aspects pair = Aspect::Rows | Aspect::Ink;
        subscribe(pair);

        // One aspect, two aspects, exactly the pair, all aspects and none; with none every count
        // must be 0.
        const Aspects announcements[] = {Aspect::Contour, Aspect::Rows | Aspect::CentreLines, pair, kAllAspects, {}};
        for (const Aspects announced : announcements) {
            // Counts are cleared so each holds one announcement only.
            heard.clear();
            changes.announce(announced);
            for (Aspect a : kEachAspect)
                QCOMPARE(heard.value(Aspects(a).toInt()), announced.testFlag(a) ? 1 : 0);
            // The pair hears once whenever the announcement shares any of its aspects: Rows |
            // CentreLines overlaps on Rows only and gives 1, and the pair itself also gives 1, not
            // 2.
            QCOMPARE(heard.value(pair.toInt()), (announced & pair) ? 1 : 0);
        }

        // A subscriber that is gone hears nothing.
        auto gone = std::make_unique<QObject>();
        int heardByGone = 0;
        // The subscription is tied to gone; once it is destroyed the announcement must not reach
        // the callback.
        changes.subscribe(Aspect::Ink, gone.get(), [&] { ++heardByGone; });
        gone.reset();
        changes.announce(Aspect::Ink);
        QCOMPARE(heardByGone, 0);
    }

    // Each edit of the window, made after prepare, announces exactly the aspects it changes.
    void editsAnnounceTheirAspects_data()
    {
        // prepare runs before the spy starts, so what it announces is not counted; expected is the
        // union of what edit must announce.
        QTest::addColumn<Edit>("prepare");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Aspects>("expected");
        // Switches to the page first so the box can take the keys, then types the text key by key.
        auto type = [](int page, const char *box, const char *text) {
            return Edit([=](MainWindow &w) {
                QVERIFY(w.changePage(page));
                typeInto(windowtest::control(&w, QLatin1String(box)), QString::fromUtf8(text));
            });
        };
        auto click = [](QLatin1String button) {
            return Edit([=](MainWindow &w) { windowtest::control<QAbstractButton>(&w, button)->click(); });
        };
        // A spin box of that name takes the value if there is one, otherwise a slider of that name
        // does.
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
        // What every Create announces; the first one adds Contour.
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
        QTest::newRow("smudge direction") << nothing << Edit([](MainWindow &w) {
            windowtest::control<QAbstractButton>(&w, control::smudgeDirectionButton(18))->click();
        }) << Aspects(Aspect::Editing);
        QTest::newRow("place on the sheet") << nothing << Edit([](MainWindow &w) {
            QTest::mouseClick(windowtest::control(&w, control::kPrintSheet), Qt::LeftButton, {}, QPoint(10, 12));
        }) << Aspects(Aspect::Editing);
        QTest::newRow("seal size") << nothing << setNumber(control::kSealSizeBox, 45) << Aspects(Aspect::Contour);
        // The first build makes the contour from the radius boxes; later ones do not.
        QTest::newRow("first Create") << nothing << create << (Aspect::Contour | built);
        QTest::newRow("second Create") << create << create << built;
        QTest::newRow("negative") << create << click(control::kNegativeButton) << built;
        QTest::newRow("zoom") << create << click(control::kZoomButton) << Aspects(Aspect::WorkingImage);
        // Showing the document again announces every aspect but WorkingImage.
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
        // The union over all emissions is compared, so an edit may spread its aspects over several
        // signals, and their number is not checked.
        for (const QList<QVariant> &call : spy)
            announced |= call.at(0).value<Aspects>();
        QCOMPARE(announced, expected);
        // None of the edits may report a message.
        QVERIFY(messages.isEmpty());
    }

    // After "Create" the radius boxes show the contour the first build made:
    // they follow the announcement, nothing refreshes them by name.
    void createShowsTheContourItMade()
    {
        auto *radius = windowtest::control<QLineEdit>(window.get(), control::kRadiusXBox);
        // Changed straight in the document, with no announcement, so the box keeps its old text.
        window->document().design.settings.radiusXText = QStringLiteral("15");
        window->document().design.settings.radiusYText = QStringLiteral("15");
        QCOMPARE(radius->text(), QStringLiteral("19,1")); // the document changed under the box
        windowtest::control<QAbstractButton>(window.get(), control::kCreateButton)->click();
        QVERIFY(window->document().session.builtOnce);
        // The box now shows whatever the first build wrote into radiusXText, and that differs from
        // the old text.
        QCOMPARE(radius->text(), window->document().design.settings.radiusXText);
        QVERIFY(radius->text() != QStringLiteral("19,1"));
    }

    // The views the pages derive from the document follow the aspect they show
    // and nothing else: the document is changed under them, each other aspect
    // announced leaves the view as it was, its own aspect brings it up to date.
    void derivedViewsFollowTheirAspect_data()
    {
        // A change made straight in the document, the view it must reach, and the aspects that
        // view follows.
        QTest::addColumn<Edit>("change");
        QTest::addColumn<View>("view");
        QTest::addColumn<Aspects>("aspect");
        auto label = [](QLatin1String name) {
            return View([=](MainWindow &w) { return QVariant(windowtest::control<QLabel>(&w, name)->text()); });
        };
        auto family = [](const QString &name) {
            return View([=](MainWindow &w) { return QVariant(windowtest::control(&w, name)->font().family()); });
        };
        auto colour = [](QLatin1String name) {
            return View([=](MainWindow &w) {
                return QVariant(windowtest::control(&w, name)->palette().color(QPalette::Window));
            });
        };
        auto picture = [](QLatin1String name) {
            return View([=](MainWindow &w) { return QVariant(windowtest::control<ImageView>(&w, name)->image()); });
        };
        // A solid red image, taken as different from what the thumbnail and preview show at the
        // start.
        QImage red(16, 16, QImage::Format_RGB32);
        red.fill(Qt::red);

        // Moving the ring lines page to row 4 renumbers the row labels.
        QTest::newRow("ring row numbers") << Edit([](MainWindow &w) { w.document().editor.linesPageRow = 4; })
                                          << label(control::kRingLines[1][2].number) << Aspects(Aspect::Rows);
        QTest::newRow("centre line numbers") << Edit([](MainWindow &w) { w.document().editor.centreRow = 7; })
                                             << label(control::kCentreLines[0].number) << Aspects(Aspect::CentreLines);
        QTest::newRow("ring text's font preview")
            << Edit([](MainWindow &w) { w.document().editor.rowSlots[1].font[0] = QStringLiteral("Courier New"); })
            << family(control::kRingLines[0][1].text) << Aspects(Aspect::Rows);
        QTest::newRow("centre text's font preview")
            << Edit([](MainWindow &w) { w.document().editor.centreSlots[2].font = QStringLiteral("Courier New"); })
            << family(control::kCentreLines[2].text) << Aspects(Aspect::CentreLines);
        QTest::newRow("star glyph") << Edit([](MainWindow &w) {
            RowSlotControls &slot = w.document().editor.rowSlots[0];
            slot.starPosition = 3;
            // starText is recomputed from the new position, so the document stays consistent as an
            // edit from the window would leave it.
            slot.starText = starGlyphText(slot.starPosition);
        }) << View([](MainWindow &w) {
            const QWidget *box = windowtest::control(&w, control::kRowSettings[0].star.box);
            // Text and font family are joined with '|' so a change in either shows as a change of
            // the view.
            return QVariant(static_cast<const QLineEdit *>(box)->text() + QLatin1Char('|') + box->font().family());
        }) << Aspects(Aspect::Rows);
        QTest::newRow("tool's controls") << Edit([](MainWindow &w) {
            w.document().design.shapeType = ShapePolygon;
        }) << View([](MainWindow &w) {
            // Whether the polygon sides box is hidden, which the tool chosen decides.
            return QVariant(windowtest::control(&w, control::kPolygonSidesBox)->isHidden());
        }) << Aspects(Aspect::Contour);
        QTest::newRow("ink swatch") << Edit([](MainWindow &w) {
            w.document().design.inkColour = fromQRgb(qRgb(0, 0, 200));
        }) << colour(control::kInkSwatch)
                                    << Aspects(Aspect::Ink);
        QTest::newRow("print marker") << Edit([](MainWindow &w) {
            w.document().design.printPosX = 40;
            w.document().design.printPosY = 60;
        }) << View([](MainWindow &w) {
            return QVariant(windowtest::control(&w, control::kPrintMarkerVertical)->geometry());
        }) << Aspects(Aspect::Editing);
        QTest::newRow("smudge direction") << Edit([](MainWindow &w) {
            w.document().design.smudgeDx = 1;
            w.document().design.smudgeDy = 1;
        }) << View([](MainWindow &w) {
            // 0 if no direction button is checked; when several are, the highest number wins.
            int checked = 0; // the direction button pressed
            for (int number = 18; number <= 26; ++number)
                if (windowtest::control<QAbstractButton>(&w, control::smudgeDirectionButton(number))->isChecked())
                    checked = number;
            return QVariant(checked);
        }) << Aspects(Aspect::Editing);
        QTest::newRow("frame thumbnail") << Edit([red](MainWindow &w) { w.document().editor.frameThumbnail = red; })
                                         << picture(control::kFrameThumbnail) << Aspects(Aspect::Pictures);
        QTest::newRow("centre picture preview")
            << Edit([red](MainWindow &w) { w.document().editor.centrePictureInk = red; })
            << picture(control::kCentrePicturePreview) << Aspects(Aspect::Pictures);
    }
    void derivedViewsFollowTheirAspect()
    {
        QFETCH(Edit, change);
        QFETCH(View, view);
        QFETCH(Aspects, aspect);
        // Taken before the change, so each step below compares against the window as it was.
        const QVariant before = view(*window);
        change(*window);
        for (Aspect other : kEachAspect) {
            // Aspects the view follows are skipped; only the others must leave it unchanged.
            if (aspect.testFlag(other))
                continue;
            window->changes()->announce(other);
            QCOMPARE(view(*window), before);
        }
        window->changes()->announce(aspect);
        // Its own aspect must bring the change into the view; this needs every row's change to
        // differ from the start.
        QVERIFY(view(*window) != before);
        QVERIFY(messages.isEmpty());
    }

private:
    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

// QTEST_MAIN creates the application and runs every private slot, each data row in turn.
QTEST_MAIN(DocumentChangesWindowTest)
#include "DocumentChangesWindowTest.moc"
