// The English texts put on a window by object name, and the language chooser.
#include "gui/lang/EnglishInterface.h"
#include "gui/lang/LanguageChooser.h"
#include "core/lang/EnglishTexts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace tamblor;

namespace {

// A window holding one control of a fitting kind for every name of the table,
// with Russian texts, plus controls the table leaves alone.
struct RussianWindow : QMainWindow {
    // Kept as members so the cases can read tab texts by index and so keep can add controls to the
    // page's layout.
    QTabWidget *notebook = new QTabWidget;
    QWidget *page = new QWidget;

    RussianWindow()
    {
        setWindowTitle(QStringLiteral("Tamblor 0.76"));
        notebook->setObjectName(QStringLiteral("TabbedNotebook1"));
        notebook->addTab(page, QStringLiteral("Строки"));
        // The first tab is added above with the page; these four follow, giving five tabs whose
        // titles the table's page indices address.
        for (const char *title : {"Параметры строк", "Центр печти", "Форма печати", "Создание и редактирование"})
            notebook->addTab(new QWidget, QString::fromUtf8(title));
        auto *layout = new QVBoxLayout(page);
        setCentralWidget(notebook);

        QMenu *file = menu("File1", "Файл");
        // File1 and its actions, plus RecentMenu, stand in for names the table may list. Because
        // they exist before the loop below, the loop skips those names.
        for (const char *name : {"N4", "N3", "N5", "N6", "N7", "ExportItem", "CopyItem", "StampPdfItem"})
            action(file, name);
        file->addMenu(QStringLiteral("Недавние"))->setObjectName(QStringLiteral("RecentMenu"));
        QMenu *help = menu("N1", "О программе");
        action(help, "About1");
        action(help, "About2");

        // Names already present are skipped. A name listed more than once in the table therefore
        // gets a single control, and menus and actions made above are not duplicated.
        for (const EnglishText &t : englishTexts()) {
            const QString name = QString::fromLatin1(t.objectName);
            if (findChild<QObject *>(name))
                continue;
            // Dialog-filter entries get a file dialog child holding a Russian BMP filter instead
            // of a widget in the layout.
            if (t.slot == TextSlot::DialogFilter) {
                auto *dialog = new QFileDialog(this);
                dialog->setObjectName(name);
                dialog->setNameFilter(QStringLiteral("Неупакованный BMP (*.bmp)"));
                continue;
            }
            QWidget *w = control(name);
            w->setObjectName(name);
            layout->addWidget(w);
        }
        // Controls whose names are not meant to be in the table, with texts applyEnglishTexts must
        // leave as they are.
        keep("CheckBox2", new QCheckBox(QStringLiteral("Bold:")));
        keep("CheckBox3", new QCheckBox(QStringLiteral("Italic:")));
        keep("SpeedButton36", toolButton("Full scr"));
        keep("SpeedButton31", toolButton("Undo"));
        keep("CheckBox33", new QCheckBox(QStringLiteral("Play")));
        keep("Label9", new QLabel(QStringLiteral("№")));
    }

    // Picks a control kind from the name: Label names and Image7 become labels, Panel1 a frame
    // with a single child label, and CheckBox, SpeedButton, Button and TrackBar names their
    // matching kinds. Anything else becomes a bare widget, since only a hint is set on it.
    static QWidget *control(const QString &name)
    {
        const QString russian = QStringLiteral("русский текст");
        if (name.startsWith(QLatin1String("Label")) || name == QLatin1String("Image7"))
            return new QLabel(russian);
        if (name == QLatin1String("Panel1")) {
            auto *panel = new QFrame;
            new QLabel(QStringLiteral("Лист A4"), panel);
            return panel;
        }
        if (name.startsWith(QLatin1String("CheckBox")))
            return new QCheckBox(russian);
        if (name.startsWith(QLatin1String("SpeedButton")))
            return toolButton("русский текст");
        if (name.startsWith(QLatin1String("Button")))
            return new QPushButton(russian);
        if (name.startsWith(QLatin1String("TrackBar")))
            return new QSlider(Qt::Horizontal);
        return new QWidget; // the up-down counters: a hint only
    }
    static QToolButton *toolButton(const char *text)
    {
        auto *b = new QToolButton;
        b->setText(QString::fromUtf8(text));
        return b;
    }
    QMenu *menu(const char *name, const char *title)
    {
        QMenu *m = menuBar()->addMenu(QString::fromUtf8(title));
        m->setObjectName(QLatin1String(name));
        return m;
    }
    static void action(QMenu *menu, const char *name)
    {
        menu->addAction(QStringLiteral("пункт"))->setObjectName(QLatin1String(name));
    }
    // Relies on page already having its QVBoxLayout, which the constructor sets before any call to
    // keep.
    void keep(const char *name, QWidget *w)
    {
        w->setObjectName(QLatin1String(name));
        page->layout()->addWidget(w);
    }
};

// Tries the text property first (labels, buttons, check boxes, actions), then title (menus). A
// frame has neither, so its first child label's text is taken.
QString captionOf(QObject *o)
{
    if (const QVariant text = o->property("text"); text.isValid())
        return text.toString();
    if (const QVariant title = o->property("title"); title.isValid())
        return title.toString();
    return o->findChild<QLabel *>()->text(); // a panel's caption
}

} // namespace

class EnglishInterfaceTest : public QObject {
    Q_OBJECT

private slots:
    void everyNameOfTheTableGetsItsEnglishText()
    {
        RussianWindow window;
        // applyEnglishTexts returns the names it could not set; on the full window this list must
        // be empty. Each entry is then checked in the place its slot names: caption, tooltip, tab
        // text by page index, or the dialog's filters joined with ";;".
        QCOMPARE(applyEnglishTexts(&window), QStringList());
        for (const EnglishText &t : englishTexts()) {
            const QString name = QString::fromLatin1(t.objectName);
            const QString english = QString::fromUtf8(t.text);
            QObject *o = window.findChild<QObject *>(name);
            switch (t.slot) {
            case TextSlot::Caption:
                QCOMPARE(captionOf(o), english);
                break;
            case TextSlot::Hint:
                QCOMPARE(o->property("toolTip").toString(), english);
                break;
            case TextSlot::PageTitle:
                QCOMPARE(window.notebook->tabText(t.page), english);
                break;
            case TextSlot::DialogFilter:
                QCOMPARE(qobject_cast<QFileDialog *>(o)->nameFilters().join(QStringLiteral(";;")), toQtNameFilter(english));
                break;
            }
        }
    }

    void spotChecksOfTheTable()
    {
        RussianWindow window;
        applyEnglishTexts(&window);
        // Single entries checked against fixed English text, covering a menu title, an action, a
        // tab, a counter's tooltip, a tool button, the panel's label and a dialog with two
        // filters.
        QCOMPARE(window.findChild<QMenu *>(QStringLiteral("File1"))->title(), QStringLiteral("File"));
        QCOMPARE(window.findChild<QAction *>(QStringLiteral("N4"))->text(), QStringLiteral("Save stamp"));
        QCOMPARE(window.notebook->tabText(1), QStringLiteral("Lines' settings"));
        QCOMPARE(window.findChild<QWidget *>(QStringLiteral("UpDown15"))->toolTip(),
                 QStringLiteral("Switching \"asterisks\""));
        QCOMPARE(window.findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->text(), QStringLiteral("Create"));
        QCOMPARE(window.findChild<QFrame *>(QStringLiteral("Panel1"))->findChild<QLabel *>()->text(),
                 QStringLiteral("Sheet A4"));
        QCOMPARE(window.findChild<QFileDialog *>(QStringLiteral("SaveDialog2"))->nameFilters(),
                 (QStringList{QStringLiteral("File of parameters (*.t73)"), QStringLiteral("JSON document (*.json)")}));
    }

    void controlsOutsideTheTableKeepTheirTexts()
    {
        RussianWindow window;
        applyEnglishTexts(&window);
        const std::pair<const char *, const char *> kept[] = {
            {"CheckBox2", "Bold:"}, {"CheckBox3", "Italic:"}, {"SpeedButton36", "Full scr"},
            {"SpeedButton31", "Undo"}, {"CheckBox33", "Play"}, {"Label9", "№"},
        };
        // Texts set by keep, and the window title, must come through unchanged.
        for (auto [name, text] : kept)
            QCOMPARE(captionOf(window.findChild<QObject *>(QLatin1String(name))), QString::fromUtf8(text));
        QCOMPARE(window.windowTitle(), QStringLiteral("Tamblor 0.76"));
    }

    void namesMissingOrUnableToTakeATextAreReported()
    {
        // A bare window with only Label5 and a Panel1 holding two labels. Label5 must be
        // translated and not reported, and Panel1 must be reported. Names missing from the window,
        // such as TabbedNotebook1, are reported too, and UpDown14 appears once.
        QWidget window;
        auto *label = new QLabel(QStringLiteral("Верхние строки:"), &window);
        label->setObjectName(QStringLiteral("Label5"));
        auto *panel = new QFrame(&window); // no caption to set
        panel->setObjectName(QStringLiteral("Panel1"));
        new QLabel(QStringLiteral("один"), panel);
        new QLabel(QStringLiteral("два"), panel);
        const QStringList missed = applyEnglishTexts(&window);
        QCOMPARE(label->text(), QStringLiteral("Upper lines:"));
        QVERIFY(!missed.contains(QStringLiteral("Label5")));
        QVERIFY(missed.contains(QStringLiteral("Panel1")));
        QVERIFY(missed.contains(QStringLiteral("TabbedNotebook1")));
        QCOMPARE(missed.count(QStringLiteral("UpDown14")), 1);
    }

    void dialogFiltersFollowTheLanguage()
    {
        // The table form alternates description and patterns with "|". Patterns split by ";"
        // become space-separated in brackets, and pairs are joined by ";;".
        QCOMPARE(toQtNameFilter(QStringLiteral("Pictures|*.bmp;*.dib|All|*.*")),
                 QStringLiteral("Pictures (*.bmp *.dib);;All (*.*)"));
    }

    void chooserButtonsAnnounceTheChoiceAndHide()
    {
        struct Case {
            const char *button;
            const char *text;
            // The signal is stored as a member pointer so one loop can build a spy on the signal
            // each button is expected to raise.
            void (LanguageChooser::*signal)();
        };
        const Case cases[] = {
            {"Button1", "English", &LanguageChooser::englishChosen},
            {"Button2", "Russian", &LanguageChooser::russianChosen},
            {"Button3", "Запуск демонстрации возможностей", &LanguageChooser::demonstrationChosen},
        };
        // A new chooser is made for each button. The click must raise its own signal once, raise
        // none of the other two, and hide the chooser.
        for (const Case &c : cases) {
            LanguageChooser chooser;
            QSignalSpy english(&chooser, &LanguageChooser::englishChosen);
            QSignalSpy russian(&chooser, &LanguageChooser::russianChosen);
            QSignalSpy demo(&chooser, &LanguageChooser::demonstrationChosen);
            QSignalSpy chosen(&chooser, c.signal);
            chooser.show();
            QVERIFY(QTest::qWaitForWindowExposed(&chooser));
            auto *button = chooser.findChild<QPushButton *>(QLatin1String(c.button));
            QCOMPARE(button->text(), QString::fromUtf8(c.text));
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(english.count() + russian.count() + demo.count(), 1);
            QVERIFY(chooser.isHidden());
        }
    }

    void chooserIsBorderlessAndCentredOnTheScreen()
    {
        LanguageChooser chooser;
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Language"));
        QVERIFY(chooser.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(chooser.size(), QSize(263, 113));
        QCOMPARE(chooser.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Choose your language:"));
        chooser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        const QRect screen = chooser.screen()->geometry();
        // Position is screen centre minus half the fixed size, by integer division. On a 1920x1080
        // screen, for example, that is (960 - 131, 540 - 56) = (829, 484).
        QCOMPARE(chooser.pos(), QPoint(screen.width() / 2 - 263 / 2, screen.height() / 2 - 113 / 2));
    }
};

// QTEST_MAIN supplies main, makes the application object and runs every private slot as a case.
QTEST_MAIN(EnglishInterfaceTest)
#include "EnglishInterfaceTest.moc"
