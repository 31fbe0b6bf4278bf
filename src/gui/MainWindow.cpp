/*
 * Builds the main window and connects the seal document it owns to the pages, menus and commands.
 * The constructor first builds the widgets, then the helpers that share doc_, and then the
 * subscriptions. Views follow the document through DocumentChanges: a command changes the
 * document, announces the aspects it touched, and every subscriber to those aspects refreshes.
 * Commands go through run(), which reports a core error and returns false. The first showing
 * centres the window, opens the demonstration recording, applies the language and opens any file
 * given to openWhenShown.
 */
#include "gui/MainWindow.h"

#include "core/session/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/editor/EditorPages.h"
#include "core/document/SealDocument.h"
#include "gui/AboutWindow.h"
#include "gui/ControlBinder.h"
#include "gui/ControlNames.h"
#include "gui/pages/CreatePageReactions.h"
#include "gui/DocumentChanges.h"
#include "gui/pages/EditorReactions.h"
#include "gui/FileCommands.h"
#include "gui/InterfaceLook.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/pages/PictureReactions.h"
#include "gui/SealOutputCommands.h"
#include "gui/templates/TemplateCommands.h"
#include "gui/pages/ShapeEditorReactions.h"
#include "gui/demo/DemoController.h"
#include "gui/lang/QtTexts.h"
#include "gui/lang/WindowTexts.h"
#include "gui/output/FullScreenView.h"
#include "gui/pages/CentrePage.h"
#include "gui/pages/CreatePage.h"
#include "gui/pages/LinesPage.h"
#include "gui/pages/ParamsPage.h"
#include "gui/pages/ProtectionPage.h"
#include "gui/pages/ShapePage.h"
#include "gui/preview/PreviewWindow.h"
#include "gui/widgets/ImageView.h"
#include "gui/widgets/ModelViewWidget.h"
#include "core/io/DemoRecording.h"
#include "core/lang/Translation.h"
#include "core/editor/SealPreview.h"
#include "core/session/ImageEdits.h"
#include "core/util/Error.h"
#include "core/session/FreshDocument.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

namespace tamblor {

namespace {

// The window's frame, fixed like every control of its pages: the menu bar, the
// notebook and the status bar, in pixels.
constexpr int kMenuBarHeight = 22;
constexpr int kStatusBarHeight = 20;
constexpr QRect kPagesGeometry(4, 4, 712, 420);
constexpr int kGapAbovePages = kPagesGeometry.y(), kGapBelowPages = 2;
// With these values the window is 4 + 712 + 4 = 720 pixels wide and 22 + 4 + 420 + 2 + 20 = 468
// pixels high.
constexpr QSize kWindowSize(kPagesGeometry.x() + kPagesGeometry.width() + kPagesGeometry.x(),
                            kMenuBarHeight + kGapAbovePages + kPagesGeometry.height() + kGapBelowPages +
                                kStatusBarHeight);

} // namespace

MainWindow::MainWindow(QWidget *parent, const QString &startDir)
    : QMainWindow(parent), doc_(std::make_unique<SealDocument>(freshDocument()))
{
    // An empty startDir keeps the start directory set by freshDocument().
    if (!startDir.isEmpty())
        doc_->session.startDir = startDir;
    useInterfaceLook(); // the style and font every control below is placed for
    setObjectName(control::kMainWindow);
    setWindowTitle(QStringLiteral("Tamblor " TAMBLOR_VERSION));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The pages must exist before the helpers below, because the helpers are given the pages and
    // createPage_->save.
    buildMenu();
    buildPages();
    buildStatusAndTimer();

    changes_ = new DocumentChanges(this);
    binder_ = new ControlBinder(*doc_, this, this);
    reactions_ = new EditorReactions(*doc_, *binder_, *changes_, {linesPage_, paramsPage_, centrePage_}, this);
    shapeReactions_ = new ShapeEditorReactions(*this, *binder_, *shapePage_, *paramsPage_);
    createReactions_ = new CreatePageReactions(*this, *binder_, *createPage_);
    files_ = new FileCommands(*this, createPage_->save);
    new SealOutputCommands(*this);
    new TemplateCommands(*this);
    pictures_ = new PictureReactions(*this, *binder_, *shapePage_, *centrePage_);
    demo_ = new DemoController(this);
    connectCommands();
    subscribeViews();
    addProtectionPage(); // after the views: its texts follow the language the window took
    // A control the binder wrote into the document becomes an announcement of the aspects that
    // control belongs to.
    connect(binder_, &ControlBinder::changed, changes_,
            [this](const QString &name) { changes_->announce(aspectsOfControl(name)); });
    connect(reactions_, &EditorReactions::slotsChanged, changes_,
            [this] { changes_->announce(Aspect::Rows | Aspect::CentreLines); });

    about_ = std::make_unique<AboutWindow>();
    // showAbout disables this window; it is enabled again only when the about window reports that
    // it was hidden.
    connect(about_.get(), &AboutWindow::hidden, this, [this] { setEnabled(true); });
    fullScreen_ = std::make_unique<FullScreenView>(); // hidden until "Full scr"

    // The startup pictures are loaded and the font lists filled before refreshFromDocument, so the
    // lists already hold the families when every control is set from the document. The working
    // image is then announced separately through showImage.
    pictures_->loadStartupPictures();
    fillFontLists();
    refreshFromDocument();
    showImage();
    // The demonstration timer is off when construction ends; showFirstTime starts it only when a
    // recording was opened.
    timer_->stop();

    // Together with the window flags above, which leave out the maximise button, this keeps the
    // window at kWindowSize.
    setFixedSize(kWindowSize); // a fixed single border, no maximise
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    // This height is part of kWindowSize, so the menu bar must not grow with its font.
    menuBar()->setFixedHeight(kMenuBarHeight);
    QMenu *file = menuBar()->addMenu(QString());
    file->setObjectName(control::kFileMenu);
    setCaption(file, uiText("MainWindow", "Файл"));
    // Every menu item is made with an empty text, gets its object name and then its caption, and
    // is returned so the caller can hide it or connect it.
    auto add = [this](QMenu *menu, const QString &name, SourceText caption) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(name);
        setCaption(action, caption);
        return action;
    };
    FileMenuItems &items = fileMenu_;
    items.saveSeal = add(file, control::kSaveSealItem, uiText("FileMenu", "Сохранить печать"));
    // This item stays hidden until showSealControls shows the seal commands; it is one of
    // sealMenuItems_.
    items.saveSeal->setVisible(false);
    items.openSeal = add(file, control::kOpenSealItem, uiText("FileMenu", "Открыть готовую печать"));
    items.saveParameters = add(file, control::kSaveParametersItem, uiText("FileMenu", "Сохранить параметры"));
    items.openParameters = add(file, control::kOpenParametersItem, uiText("FileMenu", "Открыть параметры"));
    // "Выход" ends the program with exit code 1, while closing the window gives 0 (closeDown).
    connect(add(file, control::kExitItem, uiText("FileMenu", "Выход")), &QAction::triggered, this,
            [this] { emit exitRequested(1); });
    // The seal at its true size for other programs (SealOutputCommands), after the
    // items above so none of them moves; shown with the seal commands.
    QAction *outputSeparator = file->addSeparator();
    outputSeparator->setObjectName(control::kOutputSeparator);
    outputSeparator->setVisible(false);
    items.exportPng = add(file, control::kExportItem, uiText("FileMenu", "Экспорт..."));
    items.copy = add(file, control::kCopyItem, uiText("FileMenu", "Копировать"));
    items.stampPdf = add(file, control::kStampPdfItem, uiText("FileMenu", "Поставить печать на PDF..."));
    for (QAction *item : {items.exportPng, items.copy, items.stampPdf})
        item->setVisible(false);
    // The recent documents and seals come after the items above, never moving them.
    file->addSeparator()->setObjectName(control::kRecentSeparator);
    items.recent = file->addMenu(QString());
    items.recent->setObjectName(control::kRecentMenu);
    setCaption(items.recent, uiText("FileMenu", "Недавние"));
    // The seal for the stamp maker, after every item above.
    QAction *productionSeparator = file->addSeparator();
    productionSeparator->setObjectName(control::kProductionSeparator);
    productionSeparator->setVisible(false);
    items.production = add(file, control::kProductionItem, uiText("FileMenu", "Для изготовления..."));
    items.production->setVisible(false);
    // These seven entries are shown and hidden together by showSealControls, following
    // doc_->editor.sealCommandsShown.
    sealMenuItems_ = {items.saveSeal, outputSeparator,     items.exportPng, items.copy,
                      items.stampPdf, productionSeparator, items.production};
    // Templates and fitting come last, never moving an item above.
    file->addSeparator()->setObjectName(control::kTemplateSeparator);
    items.newFromTemplate = add(file, control::kNewFromTemplateItem, uiText("FileMenu", "Новая по образцу..."));
    items.saveTemplate = add(file, control::kSaveTemplateItem, uiText("FileMenu", "Сохранить как образец..."));
    items.fitSize = add(file, control::kFitSizeItem, uiText("FileMenu", "Подобрать размер"));

    // "О программе" opens the about window at once; its sub-items are all
    // hidden, so they are kept in a menu of their own that never drops down.
    QAction *about = menuBar()->addAction(QString());
    about->setObjectName(control::kHelpMenu);
    setCaption(about, uiText("MainWindow", "О программе"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
    // This menu is parented to the window but never added to the menu bar; it only holds the
    // named, hidden help items.
    auto *helpItems = new QMenu(QStringLiteral("О программе"), this);
    helpItems->setObjectName(control::kHelpItemsMenu);
    add(helpItems, control::kHelpItem, uiText("HelpMenu", "Помощь"))->setVisible(false);
    QAction *separator = helpItems->addSeparator();
    separator->setObjectName(control::kHelpSeparator);
    separator->setVisible(false);
    QAction *about2 = add(helpItems, control::kAboutItem, uiText("HelpMenu", "О программе"));
    about2->setVisible(false);
    connect(about2, &QAction::triggered, this, &MainWindow::showAbout);
    buildViewMenu();
}

void MainWindow::buildViewMenu()
{
    QMenu *view = menuBar()->addMenu(QString());
    view->setObjectName(control::kViewMenu);
    setCaption(view, uiText("MainWindow", "Вид"));
    QAction *preview = view->addAction(QString());
    preview->setObjectName(control::kPreviewItem);
    setCaption(preview, uiText("ViewMenu", "Просмотр"));
    preview->setShortcut(Qt::Key_F5);
    preview->setShortcutContext(Qt::ApplicationShortcut); // from the preview window too
    connect(preview, &QAction::triggered, this, &MainWindow::openPreview);
}

void MainWindow::openPreview()
{
    // The preview window is made on the first "Просмотр" and kept afterwards. Its page lambda
    // casts the current tab index straight to EditorPage, so the order of the first tabs goes with
    // that enum's values.
    if (!previewWindow_) {
        previewWindow_ = new PreviewWindow(
            *doc_, [this] { return static_cast<EditorPage>(pages_->currentIndex()); }, this);
        // The translator is switched to the document's language before translateWindow, so the new
        // window speaks that language.
        followDocumentLanguage();
        translateWindow(previewWindow_); // in the document's language, as the pages
        // The subscriptions use previewWindow_ as their context object, tying them to that window.
        changes_->subscribe(kDesignAspects | Aspect::Editing, previewWindow_,
                            [this] { previewWindow_->documentEdited(); });
        changes_->subscribe(Aspect::WorkingImage, previewWindow_, [this] { previewWindow_->workImageChanged(); });
        connect(playBox_, &QCheckBox::toggled, previewWindow_, &PreviewWindow::letInputThrough);
        // toggled only reports later changes, so the current state of "Play" is passed on once
        // here.
        previewWindow_->letInputThrough(playBox_->isChecked());
    }
    previewWindow_->open();
}

void MainWindow::buildPages()
{
    auto *central = new QWidget(this);
    pages_ = new PageTabs(central);
    pages_->setGeometry(kPagesGeometry);
    linesPage_ = new LinesPage;
    paramsPage_ = new ParamsPage;
    centrePage_ = new CentrePage;
    shapePage_ = new ShapePage(&doc_->editor.modelView);
    createPage_ = new CreatePage;
    // The tabs get indexes 0 to 4 in this order; "Защита" is added later and gets index 5.
    const std::pair<QWidget *, SourceText> pages[] = {
        {linesPage_, uiText("MainWindow", "Строки")},
        {paramsPage_, uiText("MainWindow", "Параметры строк")},
        {centrePage_, uiText("MainWindow", "Центр печти")},
        {shapePage_, uiText("MainWindow", "Форма печати")},
        {createPage_, uiText("MainWindow", "Создание и редактирование")},
    };
    for (auto [page, title] : pages)
        setPageTitle(pages_, pages_->addTab(page, QString()), title);
    // Before a page is shown, the guard runs beforePageShows, which writes the document back for
    // the page change and returns whether that succeeded.
    pages_->setGuard([this](int index) { return beforePageShows(index); });

    // The recorder's two switches live on the window, always hidden.
    for (auto [name, caption] : {std::pair{control::kRecordBox, "Record"}, std::pair{control::kPlayBox, "Play"}}) {
        auto *box = new QCheckBox(QString::fromLatin1(caption), central);
        box->setObjectName(name);
        box->hide();
        // Only "Play" is kept, so that openPreview can connect it to the preview window.
        if (name == control::kPlayBox)
            playBox_ = box;
    }
    setCentralWidget(central);
}

// "Защита", after every page of the seal's own fields: it needs the document's changes.
void MainWindow::addProtectionPage()
{
    // ProtectionPage receives the whole window; it is created after subscribeViews, following the
    // existing comment at its call.
    protectionPage_ = new ProtectionPage(*this);
    setPageTitle(pages_, pages_->addTab(protectionPage_, QString()), uiText("MainWindow", "Защита"));
}

void MainWindow::buildStatusAndTimer()
{
    statusBar()->setObjectName(control::kStatusBar);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(kStatusBarHeight);
    timer_ = new QTimer(this);
    timer_->setObjectName(control::kDemoTimer);
    // Each timeout calls DemoController::tick (connectCommands).
    timer_->setInterval(kDemoTickMs);
}

void MainWindow::connectCommands()
{
    const CreatePage &page = *createPage_;
    connect(page.create, &QAbstractButton::clicked, this, &MainWindow::createCommand);
    connect(page.zoom, &QAbstractButton::clicked, this, &MainWindow::toggleZoom);
    connect(page.rotate, &QAbstractButton::clicked, this, &MainWindow::rotateCommand);
    connect(page.undo, &QAbstractButton::clicked, this, &MainWindow::undoCommand);
    connect(timer_, &QTimer::timeout, demo_, &DemoController::tick);
    // Both bars call scrollPreview, which reads the values of both bars, so a move on either axis
    // stores the two positions.
    for (QScrollBar *bar : {page.scrollX, page.scrollY})
        connect(bar, &QScrollBar::valueChanged, this, &MainWindow::scrollPreview);
}

void MainWindow::subscribeViews()
{
    changes_->subscribe(Aspect::Language, this, [this] { followDocumentLanguage(); });
    // The pages' controls show their fields again; those already showing them stay as they are.
    changes_->subscribe(kDesignAspects | Aspect::Editing, binder_,
                        [this](Aspects changed) { binder_->refresh(changed); });
    // A change to the contour only repaints the model view on the shape page.
    changes_->subscribe(Aspect::Contour, shapePage_->modelView, [this] { shapePage_->modelView->update(); });
    // The preview on the create page renders the working image again on every WorkingImage
    // announcement.
    changes_->subscribe(Aspect::WorkingImage, createPage_->preview,
                        [this] { createPage_->preview->setImage(renderPreview(*doc_)); });
    // showSealControls also calls syncScrollBars, so the scroll bars follow these announcements
    // too.
    changes_->subscribe(Aspect::SealCommands | Aspect::WorkingImage, this, [this] { showSealControls(); });
}

void MainWindow::fillFontLists()
{
    QStringList families = QFontDatabase::families();
    // The sort ignores case; removeDuplicates then drops only exact repeats, so two names that
    // differ only in case both stay.
    std::sort(families.begin(), families.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    families.removeDuplicates();
    QList<QComboBox *> lists;
    for (const auto &block : linesPage_->lines)
        for (const LinesPage::Line &line : block)
            lists << line.font;
    for (const CentrePage::Line &line : centrePage_->lines)
        lists << line.font;
    for (QComboBox *list : lists) {
        // Each list's signals are blocked while it is filled, so adding the families emits no
        // change signals.
        const QSignalBlocker blocker(list);
        list->addItems(families);
    }
}

void MainWindow::refreshFromDocument()
{
    followDocumentLanguage(); // before the views: what they write speaks it
    binder_->refreshAll();    // every control, those of no aspect too
    // The working image is left out of the announcement; showImage announces it when needed.
    changes_->announce(kAllAspects & ~Aspects(Aspect::WorkingImage));
}

QString MainWindow::dialogFilter(QLatin1String dialogName) const
{
    return files_->dialogFilter(dialogName);
}

PictureReload MainWindow::pictureReload()
{
    return pictures_->reloadHooks();
}

bool MainWindow::changePage(int index)
{
    return pages_->requestPage(index);
}

bool MainWindow::beforePageShows(int index)
{
    setStatus(QString());
    // The status is cleared first, so a message from the page that was shown before does not
    // remain. run reports a failed write-back, and the false result keeps the page from changing.
    return run([&] { beforePageChange(*doc_, index); });
}

bool MainWindow::run(const std::function<void()> &command)
{
    return runReported(this, command);
}

void MainWindow::setStatus(const QString &text)
{
    // A build reports the same percentage many times over: nothing changes then.
    if (text == statusBar()->currentMessage())
        return;
    // An empty text clears the status bar instead of showing an empty message.
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
    // Builds run on this thread, so the bar is painted at once, not when the
    // build ends; at most every 40 ms (a hundred percentages can pass in a few
    // milliseconds). The last text is painted with the window's next paint.
    constexpr qint64 kRepaintGapMs = 40;
    // The first call finds statusPainted_ invalid and repaints. For example, calls at 0 ms, 10 ms
    // and 45 ms repaint at 0 ms and at 45 ms; the text of the 10 ms call is painted with the later
    // repaint.
    if (!statusPainted_.isValid() || statusPainted_.elapsed() >= kRepaintGapMs) {
        statusBar()->repaint();
        statusPainted_.start();
    }
}

Progress MainWindow::progress()
{
    // The language is applied before the Progress is made, so the percentages it reports are
    // written in the document's language.
    followDocumentLanguage();
    return Progress([this](const QString &text) { setStatus(text); });
}

void MainWindow::followDocumentLanguage()
{
    const QString code = languageCode(doc_->session.english);
    useLanguage(code);
    useQtLanguage(code); // Qt's own dialogs speak it too
}

void MainWindow::showImage()
{
    changes_->announce(Aspect::WorkingImage);
}

void MainWindow::createCommand()
{
    timer_->stop();
    // The first build makes the contour from the radius boxes (session/CreateSeal.h).
    const Aspects firstBuild = doc_->session.builtOnce ? Aspects() : Aspects(Aspect::Contour);
    // The Contour aspect is chosen before the build because createSeal may set builtOnce.
    const bool built = run([this] { createSeal(*doc_, progress()); });
    if (!built) {
        // A failed first build still announces Contour, so the views of the contour redraw; the
        // working image and seal commands are not announced.
        changes_->announce(firstBuild);
        return; // the timer stays off until the next operation that turns it on
    }
    changes_->announce(firstBuild | Aspect::WorkingImage | Aspect::SealCommands);
    setStatus(QString());
    // The timer runs again only after a successful build.
    timer_->start();
}

void MainWindow::toggleZoom()
{
    doc_->editor.zoomed = !doc_->editor.zoomed;
    // The button shows "-" while zoomed, to zoom out, and "+" otherwise.
    createPage_->zoom->setText(doc_->editor.zoomed ? QStringLiteral("-") : QStringLiteral("+"));
    showImage(); // the scroll bars show with the zoomed image
}

void MainWindow::scrollPreview()
{
    // Both positions are stored whichever bar moved; showImage then announces the working image so
    // the preview scrolls.
    doc_->editor.scrollX = createPage_->scrollX->value();
    doc_->editor.scrollY = createPage_->scrollY->value();
    showImage();
}

void MainWindow::syncScrollBars()
{
    const bool zoomed = doc_->editor.zoomed;
    struct Bar {
        QScrollBar *bar;
        int position;
        int maximum;
    };
    const Bar bars[] = {{createPage_->scrollX, doc_->editor.scrollX, doc_->editor.scrollMax},
                        {createPage_->scrollY, doc_->editor.scrollY, doc_->editor.scrollMaxY}};
    for (const auto &[bar, position, maximum] : bars) {
        // Without the blocker, setRange and setValue would emit valueChanged, which calls
        // scrollPreview and showImage, and that would lead back here through showSealControls.
        const QSignalBlocker blocker(bar);
        // A negative stored maximum becomes 0, which leaves the bar a range of zero.
        bar->setRange(0, std::max(0, maximum));
        bar->setValue(position);
        bar->setVisible(zoomed);
    }
}

void MainWindow::rotateCommand()
{
    bool rotated = false;
    // rotated stays false when run catches an error, so nothing is refreshed after a failed
    // rotation.
    run([&] { rotated = rotateSeal(*doc_, doc_->design.settings.rotationAngle, progress()); });
    if (!rotated)
        return;
    showImage();
    setStatus(QString());
    syncSealControls();
}

void MainWindow::undoCommand()
{
    // The image is announced only when undo reports a change, but the seal controls are synced
    // either way, because "Undo" may now be unavailable.
    if (undo(*doc_))
        showImage();
    syncSealControls();
}

void MainWindow::syncSealControls()
{
    changes_->announce(Aspect::SealCommands);
}

void MainWindow::showSealControls()
{
    const bool shown = doc_->editor.sealCommandsShown;
    for (QWidget *button : {createPage_->zoom, createPage_->fullScreen, createPage_->save})
        button->setVisible(shown);
    for (QAction *item : sealMenuItems_)
        item->setVisible(shown);
    // "Undo" follows doc_->image.undoAvailable by itself, not sealCommandsShown.
    createPage_->undo->setVisible(doc_->image.undoAvailable);
    syncScrollBars();
}

void MainWindow::showAbout()
{
    about_->showCentred();
    setEnabled(false);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first showing does this work; later showings, such as after a minimise, return
    // here.
    if (!firstShow_)
        return;
    firstShow_ = false;
    showFirstTime();
    if (!openOnShow_.isEmpty()) // after the language is applied, so messages speak it
        QTimer::singleShot(0, this, [this, path = openOnShow_] { files_->openDocument(path); });
}

void MainWindow::openWhenShown(const QString &path)
{
    openOnShow_ = path;
}

void MainWindow::showFirstTime()
{
    // The frame size includes the title bar. For example, a 1920 x 1080 screen at (0, 0) and a 722
    // x 500 frame give move(960 - 361, 540 - 250) = (599, 290).
    if (QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        const QSize size = frameGeometry().size();
        move(area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() / 2 - size.height() / 2);
    }
    bool startTimer = false;
    try {
        // The recording file is kDemoFileName in the start directory. openRecording returns
        // whether the timer should run; an error from it is reported as a single line, and the
        // timer then stays off.
        startTimer = demo_->openRecording(QDir(doc_->session.startDir).filePath(kDemoFileName));
    } catch (const TamblorError &e) {
        reportMessage(this, e.oneLine());
    }
    // Translated even when the recording failed to open: the language the user
    // chose does not depend on the demonstration.
    followDocumentLanguage();
    // The controls are translated only for an English document; otherwise they keep the texts they
    // were built with.
    if (doc_->session.english)
        translate();
    if (startTimer)
        timer_->start();
}

void MainWindow::translate()
{
    // English is installed only while the window is translated; afterwards the translator goes
    // back to the document's language.
    useLanguage(languageCode(true));
    translateWindow(this);
    followDocumentLanguage(); // what the commands write goes on following the document
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close is always accepted; closeDown then finishes the recording and hides the other
    // windows.
    event->accept();
    closeDown();
}

void MainWindow::closeDown()
{
    // The recording is finished before exitRequested, so it is complete before the program is told
    // to end.
    demo_->finishRecording();
    about_->hide();
    fullScreen_->hide();
    if (previewWindow_)
        previewWindow_->hide();
    emit exitRequested(0);
}

} // namespace tamblor
