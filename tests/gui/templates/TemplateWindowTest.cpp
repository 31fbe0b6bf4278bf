// The window's templates: the specified items of "Файл" keep their places with
// the new ones after them; a template chosen and typed into gives the seal the
// renderer makes from the same values, pixel for pixel, with a wrong number
// warned of beside its field; a template saved from the design shows in the
// gallery of a new window; "Подобрать размер" sets the rows of the page shown;
// the centre picture's page opens a picture of the library found by its tags.
#include "WindowTestKit.h"
#include "core/document/SealDocument.h"
#include "core/fitting/TextFitting.h"
#include "core/session/CreateSeal.h"
#include "gui/FileCommands.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/templates/TemplateCommands.h"
#include "gui/templates/PictureLibraryPicker.h"
#include "gui/templates/TemplateDialog.h"
#include "core/editor/PictureControls.h"
#include "core/progress/Progress.h"
#include "core/templates/PictureLibrary.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tamblor;

// Each slot is one test case, defined below. init() and cleanup() give every case a fresh user
// data folder, a shown window and an empty message list.
class TemplateWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void specifiedFileItemsKeepTheirPlaces();
    void formGivesTheRenderersSeal();
    void savedTemplateShowsInANewWindow();
    void searchFindsPicturesByTag();
    void fitSizeSetsTheRowsOfThePageShown();
    void libraryPickerSearchesByTagInEitherLanguage();
    void centrePageOpensALibraryPicture();

private:
    // Finds the window's child named "TemplateCommands", which supplies the data folder and the
    // template operations.
    TemplateCommands *commands(MainWindow *in) { return windowtest::control<TemplateCommands>(in, "TemplateCommands"); }
    // Switches to page 4 and clicks SpeedButton2, stopping the run with qFatal if the page cannot
    // be shown. The work image is converted to RGB32 so it compares pixel for pixel with images
    // loaded from PNG.
    QImage create(MainWindow *in)
    {
        if (!in->changePage(4))
            qFatal("page not shown");
        QTest::mouseClick(windowtest::control<QAbstractButton>(in, "SpeedButton2"), Qt::LeftButton);
        return in->document().image.workImage.convertToFormat(QImage::Format_RGB32);
    }

    // Replaced in every init(), so each case gets an empty folder and the previous folder is
    // deleted.
    std::unique_ptr<QTemporaryDir> userData;
    std::unique_ptr<MainWindow> window;
    QStringList messages;
};

void TemplateWindowTest::init()
{
    // The user's own templates go to a folder of the test's own.
    userData = std::make_unique<QTemporaryDir>();
    // Points XDG_DATA_HOME at the temporary folder. The path check in
    // savedTemplateShowsInANewWindow relies on saved templates landing there.
    qputenv("XDG_DATA_HOME", userData->path().toLocal8Bit());
    messages.clear();
    setMessageReporter([this](QWidget *, const QString &text) { messages << text; });
    window = windowtest::shownWindow();
}

void TemplateWindowTest::cleanup()
{
    // The window is destroyed while the collecting reporter is still installed.
    window.reset();
    setMessageReporter({});
}

void TemplateWindowTest::specifiedFileItemsKeepTheirPlaces()
{
    QStringList names;
    // Each entry is named by its submenu's object name when it has one, otherwise by the action's
    // own.
    for (const QAction *a : windowtest::control<QMenu>(window.get(), "File1")->actions())
        names << (a->menu() ? a->menu()->objectName() : a->objectName());
    // "Сохранить печать", "Открыть готовую печать", "Сохранить параметры", "Открыть параметры", "Выход"
    QCOMPARE(names.mid(0, 5), (QStringList{"N4", "N3", "N5", "N6", "N7"}));
    // The last four entries must be the separator and the three template items, and the recent
    // menu must come before them.
    QCOMPARE(names.mid(names.size() - 4),
             (QStringList{"TemplateSeparator", "NewFromTemplateItem", "SaveTemplateItem", "FitSizeItem"}));
    QVERIFY(names.indexOf("RecentMenu") < names.indexOf("NewFromTemplateItem"));
}

void TemplateWindowTest::formGivesTheRenderersSeal()
{
    TemplateDialog dialog(commands(window.get())->dataDir(), false, window.get());
    // The data folder must offer at least twelve templates.
    QVERIFY(dialog.templateNames().size() >= 12);
    QVERIFY(dialog.chooseTemplate("ooo"));
    dialog.typeValue("name", QStringLiteral("ВЕКТОР"));
    dialog.typeValue("inn", QStringLiteral("7701234567"));
    const auto *warning = windowtest::control<QLabel>(&dialog, "Warning_inn");
    // 7701234567 must show this warning beside its field, and 7701234560 must hide it again.
    QCOMPARE(warning->text(), QStringLiteral("Контрольная цифра ИНН не сходится"));
    QVERIFY(!warning->isHidden());
    dialog.typeValue("inn", QStringLiteral("7701234560"));
    QVERIFY(warning->isHidden());
    dialog.typeValue("ogrn", QStringLiteral("1027700132195"));
    dialog.typeValue("city", QStringLiteral("ТВЕРЬ"));
    QVERIFY(!dialog.sealShown().isNull());

    // The dialog's JSON is opened as the document with no report, and the seal is then built as by
    // Create.
    QVERIFY(commands(window.get())->openMadeDocument(dialog.documentJson()));
    QCOMPARE(messages, QStringList());
    const QImage built = create(window.get());

    QTemporaryDir dir;
    const QString png = dir.filePath("seal.png");
    QProcess render;
    // The command-line renderer gets the same template and values and must exit with 0 within 60
    // s. Its PNG, in RGB32, must equal the seal the window built.
    render.start(QStringLiteral(TAMBLOR_BIN_DIR "/tamblor-render"),
                 {"--template", "ooo", "--set", QStringLiteral("name=ВЕКТОР"), "--set", "inn=7701234560", "--set",
                  "ogrn=1027700132195", "--set", QStringLiteral("city=ТВЕРЬ"), "-o", png});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    QCOMPARE(QImage(png).convertToFormat(QImage::Format_RGB32), built);
    // The seal the dialog showed is the same seal.
    QCOMPARE(dialog.sealShown().convertToFormat(QImage::Format_RGB32), built);
}

void TemplateWindowTest::savedTemplateShowsInANewWindow()
{
    QVERIFY(window->fileCommands()->openDocument(QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/round-company.json")));
    // Saves one text field at FieldPlace{3, 0, 0} from the opened example. The returned path must
    // lie inside the test's user data folder.
    const QString path =
        commands(window.get())
            ->saveChosen(QStringLiteral("Моя печать"),
                         {ChosenField{FieldPlace{3, 0, 0},
                                      TemplateField{"name", "Название", "Name", FieldKind::Text, "X"}, QString()}});
    QCOMPARE(messages, QStringList());
    QVERIFY(path.startsWith(userData->path()));

    // A second window must list the template as "моя-печать", built from the name "Моя печать",
    // and must produce a non-empty document from it.
    auto other = windowtest::shownWindow();
    TemplateDialog dialog(commands(other.get())->dataDir(), false, other.get());
    QVERIFY(dialog.templateNames().contains(QStringLiteral("моя-печать")));
    QVERIFY(dialog.chooseTemplate(QStringLiteral("моя-печать")));
    dialog.typeValue("name", QStringLiteral("«ЛИПА»"));
    QVERIFY(!dialog.documentJson().isEmpty());
}

void TemplateWindowTest::searchFindsPicturesByTag()
{
    TemplateDialog dialog(commands(window.get())->dataDir(), false, window.get());
    auto *search = windowtest::control<QLineEdit>(&dialog, "TemplateSearch");
    // The partial Russian word "стомат" must find only tooth.bmp, and "justice" only scales.bmp.
    search->setText(QStringLiteral("стомат"));
    QCOMPARE(dialog.picturesShown(), QStringList{"tooth.bmp"});
    search->setText(QStringLiteral("justice"));
    QCOMPARE(dialog.picturesShown(), QStringList{"scales.bmp"});
    // The picture chosen goes into the seal's centre.
    QVERIFY(dialog.chooseTemplate("oval"));
    dialog.choosePicture("scales.bmp");
    // The picture chosen must end up in the document's centrePicName, under pictures/.
    const QString centre = dialog.documentJson().value("centrePicName").toString();
    QVERIFY2(centre.endsWith("pictures/scales.bmp"), qPrintable(centre));
}

void TemplateWindowTest::fitSizeSetsTheRowsOfThePageShown()
{
    QVERIFY(window->fileCommands()->openDocument(QStringLiteral(TAMBLOR_SOURCE_DIR "/examples/round-company.json")));
    QVERIFY(window->changePage(0));
    // Fit size is triggered on page 0. Only the ring rows are expected to change.
    windowtest::control<QAction>(window.get(), "FitSizeItem")->trigger();
    QCOMPARE(messages, QStringList());
    SealDocument copy = window->document();
    // The contour is made on a copy, so the check cannot alter the window's document. Rows 2 and 3
    // must keep a gap of 0.3.
    makeFirstContour(copy);
    for (int row : {2, 3})
        QVERIFY(ringRowKeepsGap(copy.design, copy.pictures, row, 0.3));
    // The centre lines are on another page: left as they were.
    QCOMPARE(copy.design.centreLines[2].size, 34);
}

void TemplateWindowTest::libraryPickerSearchesByTagInEitherLanguage()
{
    const QString library = pictureLibraryDir(commands(window.get())->dataDir());
    // Each query is paired with the exact list of pictures it must show: Russian and English tags,
    // a two-word query and an unknown word that shows nothing.
    const struct {
        const char *query;
        QStringList shown;
    } cases[] = {
        {"зуб", {"tooth.bmp"}}, {"Dentist", {"tooth.bmp"}}, {"медицина крест", {"medical-cross.bmp"}},
        {"gear", {"gear.bmp"}}, {"нет-такого", {}},
    };
    for (const auto &c : cases) {
        // A fresh picker for each case, so no search carries over from the previous one.
        PictureLibraryPicker picker(library, false);
        windowtest::control<QLineEdit>(&picker, "PictureLibrarySearch")->setText(QString::fromUtf8(c.query));
        QCOMPARE(picker.picturesShown(), c.shown);
    }
    // Every picture of the library shows with no search; a picture the search
    // hides cannot be chosen.
    PictureLibraryPicker picker(library, true);
    // With no search, the number shown must equal the number of pictures readPictureLibrary finds.
    QCOMPARE(picker.picturesShown().size(), readPictureLibrary(library).size());
    windowtest::control<QLineEdit>(&picker, "PictureLibrarySearch")->setText("car");
    // With "car" typed, tooth.bmp is hidden, so choosing it must fail and leave chosenPath empty.
    QVERIFY(!picker.choose("tooth.bmp"));
    QVERIFY(picker.chosenPath().isEmpty());
    QVERIFY(picker.choose("car.bmp"));
    QVERIFY(picker.chosenPath().endsWith("pictures/car.bmp"));
}

void TemplateWindowTest::centrePageOpensALibraryPicture()
{
    QVERIFY(window->changePage(2));
    auto *load = windowtest::control<QAbstractButton>(window.get(), "SpeedButton14");
    // The load button's place is recorded so the end of the case can confirm that the library
    // button did not move it.
    const QRect loadPlace = load->geometry();
    auto *button = windowtest::control<QAbstractButton>(window.get(), "PictureLibraryButton");
    QVERIFY(button->isVisible());
    // The button stands in free space of the picture's group: it covers no other control.
    for (const QWidget *other : button->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != button && other->isVisible())
            QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));

    QStringList shown;
    // The zero-delay timer fires inside the event loop that the click enters, where the picker is
    // the active modal widget. If no picker is found, shown stays empty and the comparison below
    // fails.
    QTimer::singleShot(0, this, [&shown] {
        auto *picker = qobject_cast<PictureLibraryPicker *>(QApplication::activeModalWidget());
        if (picker == nullptr)
            return;
        windowtest::control<QLineEdit>(picker, "PictureLibrarySearch")->setText(QStringLiteral("стомат"));
        shown = picker->picturesShown();
        picker->choose("tooth.bmp");
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(shown, QStringList{"tooth.bmp"});
    QCOMPARE(messages, QStringList());
    const SealDocument &doc = window->document();
    QVERIFY2(doc.design.centrePicName.endsWith("pictures/tooth.bmp"), qPrintable(doc.design.centrePicName));
    // The same picture and preview as opening the file with "Загрузить картинку".
    SealDocument opened = doc;
    openCentrePicture(opened, doc.design.centrePicName, Progress());
    QCOMPARE(doc.pictures.centrePicture, opened.pictures.centrePicture);
    QCOMPARE(doc.editor.centrePictureInk, opened.editor.centrePictureInk);
    QCOMPARE(doc.pictures.centrePicture.size(), QImage(doc.design.centrePicName).size());
    QCOMPARE(load->geometry(), loadPlace);
}

int saveShots(const QString &folder)
{
    QTemporaryDir userData;
    // Saved templates go to a temporary folder, not the user's.
    qputenv("XDG_DATA_HOME", userData.path().toLocal8Bit());
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    TemplateDialog dialog(window.findChild<TemplateCommands *>("TemplateCommands")->dataDir(), false, &window);
    dialog.resize(1100, 640);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    dialog.chooseTemplate("ooo");
    dialog.typeValue("inn", "7701234567");
    // Forty waits of 20 ms give the dialog's thumbnails time to appear before the grab.
    for (int i = 0; i < 40; ++i)
        QTest::qWait(20); // the thumbnails
    dialog.grab().save(folder + "/template-dialog.png");
    dialog.close();
    // The centre picture's page with the library's button, and the library, in both languages.
    for (const bool english : {false, true}) {
        const QString language = english ? "en" : "ru";
        MainWindow shown;
        shown.document().session.english = english;
        shown.show();
        if (!QTest::qWaitForWindowExposed(&shown))
            return 1;
        if (english)
            shown.translate();
        shown.changePage(2);
        QTest::qWait(50);
        shown.grab().save(folder + "/centre-page-" + language + ".png");
        PictureLibraryPicker picker(pictureLibraryDir(shown.findChild<TemplateCommands *>()->dataDir()), english,
                                    &shown);
        picker.show();
        if (!QTest::qWaitForWindowExposed(&picker))
            return 1;
        picker.findChild<QLineEdit *>("PictureLibrarySearch")->setText(english ? "d" : "м");
        QTest::qWait(50);
        picker.grab().save(folder + "/picture-library-" + language + ".png");
    }
    return 0;
}

int main(int argc, char **argv)
{
    // The QApplication must exist before any widget is made. saveShots is passed to runWindowTest
    // together with the test object.
    QApplication app(argc, argv);
    TemplateWindowTest test;
    return windowtest::runWindowTest(test, argc, argv, saveShots);
}

#include "TemplateWindowTest.moc"
