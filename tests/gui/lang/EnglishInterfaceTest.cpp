// The English interface through Qt's translation: the window chosen English
// shows every text of the table it has always shown, every text the window
// keeps has an English translation, a window translates when the language
// changes, and the language chooser.
#include "EnglishTextTable.h"
#include "core/document/SealDocument.h"
#include "core/lang/Translation.h"
#include "gui/Dialogs.h"
#include "gui/FileCommands.h"
#include "gui/MainWindow.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/lang/LanguageChooser.h"
#include "gui/lang/WindowTexts.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace tamblor;

namespace {

// Tries the "text" property (buttons, labels, actions), then "title" (menus, group boxes), and
// otherwise the first child label, the way panels show their caption; an object with none of these
// would crash on the null label.
QString captionOf(QObject *o)
{
    if (const QVariant text = o->property("text"); text.isValid())
        return text.toString();
    if (const QVariant title = o->property("title"); title.isValid())
        return title.toString();
    return o->findChild<QLabel *>()->text(); // a panel's caption
}

// The main window as the chooser's "English" leaves it: shown, translated.
std::unique_ptr<MainWindow> englishWindow()
{
    // The English flag is set before show(), the order the tests rely on to find English texts
    // once the window is exposed.
    auto window = std::make_unique<MainWindow>();
    window->document().session.english = true;
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("window not shown");
    return window;
}

bool hasCyrillic(const QString &text)
{
    // \p{Cyrillic} matches any character of the Cyrillic script.
    return text.contains(QRegularExpression(QStringLiteral("\\p{Cyrillic}")));
}

} // namespace

class EnglishInterfaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setMessageReporter([](QWidget *, const QString &) {}); // the default pictures may be missing
    }
    // Puts the source language back after each test, so a language installed by one test does not
    // leak into the next.
    void cleanup() { useLanguage(QString::fromLatin1(kSourceLanguage)); }

    void everyNameOfTheTableGetsItsEnglishText()
    {
        const auto window = englishWindow();
        // Each entry gives an object name, its English text, which slot holds it, and for page
        // titles a tab index.
        for (const EnglishText &t : englishTexts()) {
            const QString name = QString::fromLatin1(t.objectName);
            const QString english = QString::fromUtf8(t.text);
            QObject *o = window->findChild<QObject *>(name);
            // A missing object fails with its name as the message.
            QVERIFY2(o, t.objectName);
            switch (t.slot) {
            case TextSlot::Caption: QCOMPARE(captionOf(o), english); break;
            case TextSlot::Hint: QCOMPARE(o->property("toolTip").toString(), english); break;
            // A page title is checked by tab index on the pages widget, not on the named object.
            case TextSlot::PageTitle: QCOMPARE(window->pages()->tabText(t.page), english); break;
            case TextSlot::DialogFilter: QCOMPARE(o->property("filter").toString(), english); break;
            }
        }
    }

    void spotChecksOfTheTable()
    {
        const auto window = englishWindow();
        QCOMPARE(window->findChild<QMenu *>(QStringLiteral("File1"))->title(), QStringLiteral("File"));
        QCOMPARE(window->findChild<QAction *>(QStringLiteral("N4"))->text(), QStringLiteral("Save stamp"));
        QCOMPARE(window->pages()->tabText(1), QStringLiteral("Lines' settings"));
        QCOMPARE(window->findChild<QWidget *>(QStringLiteral("UpDown15"))->toolTip(),
                 QStringLiteral("Switching \"asterisks\""));
        QCOMPARE(window->findChild<QToolButton *>(QStringLiteral("SpeedButton2"))->text(), QStringLiteral("Create"));
        QCOMPARE(window->findChild<QFrame *>(QStringLiteral("Panel1"))->findChild<QLabel *>()->text(),
                 QStringLiteral("Sheet A4"));
        // The filter comes back in Qt's form, its entries joined by ";;".
        QCOMPARE(window->fileCommands()->dialogFilter(QLatin1String("SaveDialog2")).split(QStringLiteral(";;")),
                 (QStringList{QStringLiteral("File of parameters (*.t73)"), QStringLiteral("JSON document (*.json)")}));
    }

    void controlsOutsideTheTableKeepTheirTexts()
    {
        const auto window = englishWindow();
        // Controls outside the table keep their own text even when the window is English.
        const std::pair<const char *, const char *> kept[] = {
            {"SpeedButton36", "Full scr"}, {"SpeedButton31", "Undo"}, {"CheckBox33", "Play"},
            {"CheckBox32", "Record"},      {"SpeedButton15", "+"},
        };
        for (auto [name, text] : kept)
            QCOMPARE(captionOf(window->findChild<QObject *>(QLatin1String(name))), QString::fromUtf8(text));
        QStringList headings;
        for (const QLabel *label : window->findChildren<QLabel *>())
            headings << label->text();
        for (const char *heading : {"Bold:", "Italic:", "№", "1:"})
            QVERIFY2(headings.contains(QString::fromUtf8(heading)), heading);
        QCOMPARE(window->windowTitle(), QStringLiteral("Tamblor 0.76"));
        // The menu that never drops down keeps its form's title, as before.
        QCOMPARE(window->findChild<QMenu *>(QStringLiteral("N1Items"))->title(), QStringLiteral("О программе"));
    }

    // A Russian text added to the window without its English translation in
    // translations/tamblor_en.ts would show in Russian on the English window.
    void everyTextTheWindowKeepsHasAnEnglishTranslation()
    {
        const auto window = englishWindow();
        const QList<KeptText> texts = keptTexts(window.get());
        // Every control of the table holds its text as a source text to translate.
        QSet<QString> holders;
        qsizetype pageTitles = 0;
        for (const KeptText &kept : texts) {
            // A panel's caption is kept on its unnamed label, so the name is taken from the
            // label's parent.
            const QObject *holder = kept.holder->objectName().isEmpty() ? kept.holder->parent() : kept.holder;
            holders << holder->objectName(); // a panel's caption is its label's
            // The bool adds 1 for each page title; the total must equal the page count, so every
            // tab's title is kept.
            pageTitles += kept.role == TextRole::PageTitle;
        }
        // Each table entry other than a page title must have a kept text on its object.
        for (const EnglishText &t : englishTexts())
            if (t.slot != TextSlot::PageTitle)
                QVERIFY2(holders.contains(QString::fromLatin1(t.objectName)), t.objectName);
        QCOMPARE(pageTitles, window->pages()->count());
        for (const KeptText &kept : texts) {
            const QString english = kept.text.translated();
            const QString where =
                QStringLiteral("%1 \"%2\" (%3)")
                    .arg(kept.holder->objectName(), kept.text.source(), QString::fromLatin1(kept.text.context));
            // A translation equal to its source, or one that still has Cyrillic, fails with
            // holder, source and context.
            QVERIFY2(english != kept.text.source() && !hasCyrillic(english), qPrintable(where));
        }
        // And the texts shown: nothing Cyrillic is left on a translated control.
        for (const KeptText &kept : texts)
            if (kept.role == TextRole::Caption)
                QVERIFY2(!hasCyrillic(captionOf(kept.holder)), qPrintable(kept.holder->objectName()));
    }

    // The window's mechanism alone: a widget shows the source texts of its form
    // until it is translated, then the installed language, at any time.
    void aWindowShowsTheLanguageInstalledWhenItIsTranslated()
    {
        QWidget window;
        auto *label = new QLabel(&window);
        // uiText pairs a context with a source text; setCaption shows the source and keeps the
        // pair, so translateWindow can show it again in another language.
        setCaption(label, uiText("LinesPage", "Верхние строки:"));
        auto *box = new QGroupBox(&window);
        setCaption(box, uiText("ShapePage", "Рамка:"));
        auto *tabs = new QTabWidget(&window);
        setPageTitle(tabs, tabs->addTab(new QWidget, QString()), uiText("MainWindow", "Строки"));
        setHint(tabs, uiText("ShapePage", "Эллипс"));
        auto *dialog = new QObject(&window);
        setDialogFilter(dialog, uiText("FileDialogs", "Неупакованный BMP|*.bmp"));
        auto *fixed = new QLabel(&window);
        // An untranslated text is shown as given and not kept, so six of the seven texts are kept.
        setCaption(fixed, untranslated("Bold:"));
        auto *unknown = new QLabel(&window);
        // A context with no translations leaves the source text shown, even in English.
        setCaption(unknown, uiText("NoSuchContext", "Верхние строки:"));

        auto shown = [&] {
            return QStringList{
                label->text(), box->title(),   tabs->tabText(0), tabs->toolTip(), dialog->property("filter").toString(),
                fixed->text(), unknown->text()};
        };
        const QStringList russian{QStringLiteral("Верхние строки:"),
                                  QStringLiteral("Рамка:"),
                                  QStringLiteral("Строки"),
                                  QStringLiteral("Эллипс"),
                                  QStringLiteral("Неупакованный BMP|*.bmp"),
                                  QStringLiteral("Bold:"),
                                  QStringLiteral("Верхние строки:")};
        const QStringList english{QStringLiteral("Upper lines:"),
                                  QStringLiteral("Frame:"),
                                  QStringLiteral("Lines"),
                                  QStringLiteral("Ellipse"),
                                  QStringLiteral("Unpacked BMP|*.bmp"),
                                  QStringLiteral("Bold:"),
                                  QStringLiteral("Верхние строки:")};
        // Installing a language alone changes no widget already built.
        QVERIFY(useLanguage(QStringLiteral("en")));
        QCOMPARE(shown(), russian); // built before: the form's texts until translated
        translateWindow(&window);
        QCOMPARE(shown(), english);
        // Back to the source language: translating again restores the form's texts.
        QVERIFY(useLanguage(QString::fromLatin1(kSourceLanguage)));
        translateWindow(&window);
        QCOMPARE(shown(), russian);
        QCOMPARE(keptTexts(&window).size(), 6); // the fixed text is not kept
    }

    void dialogFiltersFollowTheLanguage()
    {
        // Each "description|patterns" pair becomes "description (patterns)", with the ';' between
        // patterns turned into spaces and pairs joined by ";;".
        QCOMPARE(toQtNameFilter(QStringLiteral("Pictures|*.bmp;*.dib|All|*.*")),
                 QStringLiteral("Pictures (*.bmp *.dib);;All (*.*)"));
    }

    void chooserButtonsAnnounceTheChoiceAndHide()
    {
        // A button's name, the text it must show, and the signal it must emit.
        struct Case {
            const char *button;
            const char *text;
            void (LanguageChooser::*signal)();
        };
        const Case cases[] = {
            {"Button1", "English", &LanguageChooser::englishChosen},
            {"Button2", "Russian", &LanguageChooser::russianChosen},
            {"Button3", "Запуск демонстрации возможностей", &LanguageChooser::demonstrationChosen},
        };
        for (const Case &c : cases) {
            // A new chooser for each case, so every spy starts at zero and the chooser starts
            // shown.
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
            // Only one of the three signals fires per click.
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
        // Centred with integer halves: on a 1920 x 1080 screen, (960 - 131, 540 - 56) = (829,
        // 484).
        QCOMPARE(chooser.pos(), QPoint(screen.width() / 2 - 263 / 2, screen.height() / 2 - 113 / 2));
    }
};

QTEST_MAIN(EnglishInterfaceTest)
#include "EnglishInterfaceTest.moc"
