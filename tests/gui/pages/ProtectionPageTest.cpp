// The page "Защита": it comes after the specified pages, which keep their
// titles and places; each kind added lands in the design and its JSON; remove
// and reorder change the design's order; a parameter edited reaches the design
// and the working image after "Создать"; the GOST R 51511-2001 check of the
// shipped emblem template reports every rule met.
#include "WindowTestKit.h"
#include "core/document/SealDocument.h"
#include "core/editor/PictureControls.h"
#include "core/files/JsonDocument.h"
#include "core/progress/Progress.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/pages/CreatePage.h"
#include "gui/pages/ProtectionPage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace tamblor;

namespace {

// Every test here needs the page, so a missing one stops the run at once rather than failing later
// on a null pointer.
ProtectionPage *protectionPage(MainWindow &window)
{
    auto *page = window.findChild<ProtectionPage *>();
    if (!page)
        qFatal("no protection page");
    return page;
}

// Adds an element of the kind at position kindRow of the page's kind list.
void addKind(ProtectionPage *page, int kindRow)
{
    // kindRow is a row of the combo box, not a kind value; the kind itself is kept in the item's
    // data.
    page->kindChoice->setCurrentIndex(kindRow);
    page->add->click();
}

// The kinds in design order, so that order changes can be compared as one vector.
std::vector<ProtectionKind> kindsOf(const SealDocument &doc)
{
    std::vector<ProtectionKind> kinds;
    for (const ProtectiveElement &e : doc.design.protection)
        kinds.push_back(e.kind);
    return kinds;
}

// Presses "Создать" on the create page, then runs pending events so work queued by the click is
// done before the test reads the document.
void create(MainWindow &window)
{
    window.findChild<CreatePage *>()->create->click();
    QCoreApplication::processEvents();
}

} // namespace

class ProtectionPageTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Messages are thrown away in these tests.
        setMessageReporter([](QWidget *, const QString &) {});
    }
    void cleanup() { setMessageReporter({}); }

    void comesAfterTheSpecifiedPages()
    {
        auto window = windowtest::shownWindow();
        PageTabs *tabs = window->pages();
        // Six tabs: the five specified pages at indexes 0 to 4 and "Защита" at 5.
        QCOMPARE(tabs->count(), 6);
        QCOMPARE(tabs->widget(5), protectionPage(*window));
        const QStringList specified{QStringLiteral("Строки"), QStringLiteral("Параметры строк"),
                                    QStringLiteral("Центр печти"), QStringLiteral("Форма печати"),
                                    QStringLiteral("Создание и редактирование")};
        for (int i = 0; i < specified.size(); ++i)
            QCOMPARE(tabs->tabText(i), specified[i]);
        QCOMPARE(tabs->tabText(5), QStringLiteral("Защита"));
    }

    void eachKindAddedReachesTheDesignAndItsJson()
    {
        auto window = windowtest::shownWindow();
        ProtectionPage *page = protectionPage(*window);
        // Index 5 is the "Защита" page checked above.
        window->pages()->requestPage(5);
        const int kinds = page->kindChoice->count();
        QCOMPARE(kinds, 5);
        for (int k = 0; k < kinds; ++k) {
            addKind(page, k);
            // The combo box item data holds the enum value, so the appended element is compared
            // with the default element of that same kind.
            const auto kind = static_cast<ProtectionKind>(page->kindChoice->itemData(k).toInt());
            QCOMPARE(window->document().design.protection.back(), defaultProtectiveElement(kind));
            QCOMPARE(page->elements->count(), k + 1);
            // Each new element is added at the end of the list and becomes the chosen row.
            QCOMPARE(page->elements->currentRow(), k);
            QVERIFY(page->elements->item(k)->text().startsWith(protectionKindName(kind)));
        }
        // The JSON keeps the protection elements in design order, each with its kind written as
        // its key string.
        const QJsonArray stored = documentToJson(window->document())[QStringLiteral("protection")].toArray();
        QCOMPARE(stored.size(), kinds);
        for (int k = 0; k < kinds; ++k)
            QCOMPARE(stored[k].toObject()[QStringLiteral("kind")].toString(),
                     protectionKindKey(window->document().design.protection[static_cast<std::size_t>(k)].kind));
    }

    void removeAndReorderChangeTheDesignsOrder()
    {
        using K = ProtectionKind;
        auto window = windowtest::shownWindow();
        ProtectionPage *page = protectionPage(*window);
        window->pages()->requestPage(5);
        // Rows 0, 1 and 4 give a microtext ring, a guilloche rosette and a hairline ring, in that
        // order.
        for (int k : {0, 1, 4})
            addKind(page, k);
        const SealDocument &doc = window->document();
        QCOMPARE(kindsOf(doc), (std::vector{K::MicrotextRing, K::GuillocheRosette, K::HairlineRing}));
        // The chosen element is the last one, at row 2, so it cannot move down.
        QVERIFY(!page->down->isEnabled()); // the last one added is chosen

        // Row 1 moved up swaps with row 0, and the choice follows it to row 0.
        page->elements->setCurrentRow(1);
        page->up->click();
        QCOMPARE(kindsOf(doc), (std::vector{K::GuillocheRosette, K::MicrotextRing, K::HairlineRing}));
        QCOMPARE(page->elements->currentRow(), 0);
        QVERIFY(!page->up->isEnabled());
        page->up->click(); // the first stays first
        QCOMPARE(kindsOf(doc), (std::vector{K::GuillocheRosette, K::MicrotextRing, K::HairlineRing}));

        // Two Down steps carry the rosette from row 0 to row 2, the choice following it.
        page->down->click();
        page->down->click();
        QCOMPARE(kindsOf(doc), (std::vector{K::MicrotextRing, K::HairlineRing, K::GuillocheRosette}));

        page->elements->setCurrentRow(1);
        // Removing row 1 leaves the choice on row 1, which now holds the last element.
        page->remove->click();
        QCOMPARE(kindsOf(doc), (std::vector{K::MicrotextRing, K::GuillocheRosette}));
        QCOMPARE(page->elements->currentRow(), 1);
        // Two more removals empty the list, and with nothing chosen Remove is disabled.
        page->remove->click();
        page->remove->click();
        QVERIFY(doc.design.protection.empty());
        QCOMPARE(page->elements->count(), 0);
        QVERIFY(!page->remove->isEnabled());
    }

    // The chosen element's controls show its parameters and write them back;
    // only those its kind reads are shown.
    void parameterEditReachesTheDesignAndTheWorkingImage()
    {
        auto window = windowtest::shownWindow();
        ProtectionPage *page = protectionPage(*window);
        // A first build without protection gives the plain image to compare against.
        create(*window);
        // A deep copy, so later builds cannot change the saved image.
        const QImage plain = window->document().image.workImage.copy();

        window->pages()->requestPage(5);
        // Row 4 is the hairline ring; its kind reads a width, but not a text or a petal count.
        addKind(page, 4); // a hairline ring
        QVERIFY(page->width->isVisible());
        QVERIFY(!page->text->isVisible() && !page->petals->isVisible());
        page->inset->setValue(3.0);
        page->width->setValue(0.5);
        const ProtectiveElement &ring = window->document().design.protection.front();
        // The spin boxes write straight into the design, without waiting for a build.
        QCOMPARE(ring.insetMm, 3.0);
        QCOMPARE(ring.widthMm, 0.5);
        // The list label is refreshed to show the new width.
        QVERIFY(page->elements->item(0)->text().contains(QStringLiteral("0.5")));

        // Back on page 4 to build again with the ring in the design.
        window->pages()->requestPage(4);
        create(*window);
        const QImage thin = window->document().image.workImage.copy();
        QVERIFY(thin != plain);

        window->pages()->requestPage(5);
        page->width->setValue(2.0);
        QCOMPARE(window->document().design.protection.front().widthMm, 2.0);
        window->pages()->requestPage(4);
        create(*window);
        const QImage wide = window->document().image.workImage;
        QVERIFY(wide != thin);
        // The wider ring covers more ink.
        auto inked = [](const QImage &image) {
            qint64 n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixel(x, y) != qRgb(255, 255, 255);
            return n;
        };
        QVERIFY(inked(wide) > inked(thin));
    }

    // The emblem template with its sample texts meets every rule.
    void gostCheckOfTheEmblemTemplate()
    {
        auto window = windowtest::shownWindow();
        // The source folder macro is a string literal, joined at compile time with the path of the
        // template in the source tree.
        QFile file(QStringLiteral(TAMBLOR_SOURCE_DIR "/data/templates/emblem-gost.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        QJsonArray lines = json[QStringLiteral("lines")].toArray();
        QJsonObject row = lines[0].toObject();
        // QJsonObject and QJsonArray are values, so the edited row and lines must be written back
        // into their parents one level at a time.
        row[QStringLiteral("text")] =
            QJsonArray{QStringLiteral("АДМИНИСТРАЦИЯ ГОРОДА"), QStringLiteral("ОГРН 1027700132195")};
        lines[0] = row;
        json[QStringLiteral("lines")] = lines;
        SealDocument &doc = window->document();
        // After the JSON is applied, the pictures it names are loaded again and the window
        // controls are refreshed from the document.
        applyJson(doc, json);
        reloadDocumentPictures(doc, Progress());
        window->refreshFromDocument();

        ProtectionPage *page = protectionPage(*window);
        window->pages()->requestPage(5);
        QCOMPARE(page->elements->count(), static_cast<int>(doc.design.protection.size()));
        // The list matches the design, and the template has at least four protective elements.
        QVERIFY(page->elements->count() >= 4);

        // The spy is set up before the click so the emission cannot be missed.
        QSignalSpy checked(page, &ProtectionPage::gostChecked);
        page->checkGost->click();
        QVERIFY(!page->checkGost->isEnabled()); // one check at a time
        // The check runs while the test waits; up to 300000 ms, five minutes.
        QVERIFY(checked.wait(300000));
        // The first argument of the first emission is the whole report, one line per rule.
        const QStringList result = checked.front().front().toString().split(QLatin1Char('\n'));
        QCOMPARE(result.size(), 8); // seven rules and the verdict
        QCOMPARE(result.back(), QStringLiteral("Все правила выполнены."));
        QCOMPARE(page->gostResult->toPlainText(), result.join(QLatin1Char('\n')));
        // The button is enabled again once the result has been shown.
        QVERIFY(page->checkGost->isEnabled());
    }
};

// runWindowTest gets the test and a callback that takes an output folder and returns an exit code;
// the callback draws sample screens.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ProtectionPageTest test;
    return windowtest::runWindowTest(test, argc, argv, [](const QString &dir) {
        // Messages are shown as warnings here instead of being dropped.
        setMessageReporter([](QWidget *, const QString &message) { qWarning("%s", qPrintable(message)); });
        for (const char *language : {"ru", "en"}) {
            MainWindow window;
            // The language is set before the window is shown, so the page is drawn in that
            // language from the start.
            window.document().session.english = QLatin1String(language) == QLatin1String("en");
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return 2;
            ProtectionPage *page = protectionPage(window);
            window.pages()->requestPage(5);
            // Rows 0, 1 and 3 of the kind list.
            for (int k : {0, 1, 3})
                addKind(page, k);
            QTest::qWait(1500); // the live preview
            // Saved as protection-ru.png and protection-en.png in the given folder.
            window.grab().save(QStringLiteral("%1/protection-%2.png").arg(dir, QLatin1String(language)));
        }
        return 0;
    });
}

#include "ProtectionPageTest.moc"
