#include "gui/MainWindow.h"

#include "core/render/CreateSeal.h"
#include "core/progress/Progress.h"
#include "core/document/EditorPages.h"
#include "core/document/SealDocument.h"
#include "gui/AboutWindow.h"
#include "gui/ControlBinder.h"
#include "gui/CreatePageReactions.h"
#include "gui/EditorReactions.h"
#include "gui/FileCommands.h"
#include "gui/InterfaceLook.h"
#include "gui/MessageReport.h"
#include "gui/PageTabs.h"
#include "gui/PictureReactions.h"
#include "gui/SealOutputCommands.h"
#include "gui/ShapeEditorReactions.h"
#include "gui/demo/DemoController.h"
#include "gui/lang/EnglishInterface.h"
#include "gui/output/FullScreenView.h"
#include "gui/pages/CentrePage.h"
#include "gui/pages/CreatePage.h"
#include "gui/pages/LinesPage.h"
#include "gui/pages/ParamsPage.h"
#include "gui/pages/ShapePage.h"
#include "gui/widgets/ImageView.h"
#include "gui/widgets/ModelViewWidget.h"
#include "core/io/DemoRecording.h"
#include "core/raster/Preview.h"
#include "core/session/ImageEdits.h"
#include "core/util/Error.h"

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

namespace tamblor {

namespace {

constexpr int kFontLists[] = {1, 2, 3, 4, 5, 6, 8, 9, 10};

// The window's frame, fixed like every control of its pages: the menu bar, the
// notebook and the status bar, in pixels.
constexpr int kMenuBarHeight = 22;
constexpr int kStatusBarHeight = 20;
constexpr QRect kPagesGeometry(4, 4, 712, 420);
constexpr int kGapAbovePages = kPagesGeometry.y(), kGapBelowPages = 2;
constexpr QSize kWindowSize(kPagesGeometry.x() + kPagesGeometry.width() + kPagesGeometry.x(),
                            kMenuBarHeight + kGapAbovePages + kPagesGeometry.height() + kGapBelowPages +
                                kStatusBarHeight);

} // namespace

MainWindow::MainWindow(QWidget *parent, const QString &startDir)
    : QMainWindow(parent), doc_(std::make_unique<SealDocument>())
{
    if (!startDir.isEmpty())
        doc_->startDir = startDir;
    useInterfaceLook(); // the style and font every control below is placed for
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tamblor " TAMBLOR_VERSION));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    buildMenu();
    buildPages();
    buildStatusAndTimer();

    binder_ = new ControlBinder(*doc_, this, this);
    reactions_ = new EditorReactions(*doc_, *binder_, this, this);
    shapeReactions_ = new ShapeEditorReactions(*doc_, *binder_, *this);
    createReactions_ = new CreatePageReactions(*doc_, *binder_, *this);
    files_ = new FileCommands(*doc_, *this);
    new SealOutputCommands(*doc_, *this);
    pictures_ = new PictureReactions(*doc_, *binder_, *this);
    demo_ = new DemoController(this);
    connectCommands();

    about_ = std::make_unique<AboutWindow>();
    connect(about_.get(), &AboutWindow::hidden, this, [this] { setEnabled(true); });
    fullScreen_ = std::make_unique<FullScreenView>(); // hidden until "Full scr"

    pictures_->loadStartupPictures();
    fillFontLists();
    refreshFromDocument();
    showImage();
    timer_->stop();

    setFixedSize(kWindowSize); // a fixed single border, no maximise
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu()
{
    menuBar()->setFixedHeight(kMenuBarHeight);
    QMenu *file = menuBar()->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("File1"));
    auto add = [this](QMenu *menu, const QString &name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        return action;
    };
    add(file, QStringLiteral("N4"), QStringLiteral("Сохранить печать"))->setVisible(false);
    add(file, QStringLiteral("N3"), QStringLiteral("Открыть готовую печать"));
    add(file, QStringLiteral("N5"), QStringLiteral("Сохранить параметры"));
    add(file, QStringLiteral("N6"), QStringLiteral("Открыть параметры"));
    connect(add(file, QStringLiteral("N7"), QStringLiteral("Выход")), &QAction::triggered, this,
            [this] { emit exitRequested(1); });
    // The seal at its true size for other programs (SealOutputCommands), after the
    // items above so none of them moves; shown with the seal commands.
    QAction *outputSeparator = file->addSeparator();
    outputSeparator->setObjectName(QStringLiteral("OutputSeparator"));
    outputSeparator->setVisible(false);
    add(file, QStringLiteral("ExportItem"), QStringLiteral("Экспорт..."))->setVisible(false);
    add(file, QStringLiteral("CopyItem"), QStringLiteral("Копировать"))->setVisible(false);
    add(file, QStringLiteral("StampPdfItem"), QStringLiteral("Поставить печать на PDF..."))->setVisible(false);
    // The recent documents and seals come after the items above, never moving them.
    file->addSeparator()->setObjectName(QStringLiteral("RecentSeparator"));
    file->addMenu(QStringLiteral("Недавние"))->setObjectName(QStringLiteral("RecentMenu"));

    // "О программе" opens the about window at once; its sub-items are all
    // hidden, so they are kept in a menu of their own that never drops down.
    QAction *about = menuBar()->addAction(QStringLiteral("О программе"));
    about->setObjectName(QStringLiteral("N1"));
    connect(about, &QAction::triggered, this, &MainWindow::showAbout);
    auto *items = new QMenu(QStringLiteral("О программе"), this);
    items->setObjectName(QStringLiteral("N1Items"));
    add(items, QStringLiteral("About1"), QStringLiteral("Помощь"))->setVisible(false);
    QAction *separator = items->addSeparator();
    separator->setObjectName(QStringLiteral("N8"));
    separator->setVisible(false);
    QAction *about2 = add(items, QStringLiteral("About2"), QStringLiteral("О программе"));
    about2->setVisible(false);
    connect(about2, &QAction::triggered, this, &MainWindow::showAbout);
}

void MainWindow::buildPages()
{
    auto *central = new QWidget(this);
    pages_ = new PageTabs(central);
    pages_->setGeometry(kPagesGeometry);
    pages_->addTab(new LinesPage, QStringLiteral("Строки"));
    pages_->addTab(new ParamsPage, QStringLiteral("Параметры строк"));
    pages_->addTab(new CentrePage, QStringLiteral("Центр печти"));
    pages_->addTab(new ShapePage(&doc_->modelView), QStringLiteral("Форма печати"));
    pages_->addTab(new CreatePage, QStringLiteral("Создание и редактирование"));
    pages_->setGuard([this](int index) { return beforePageShows(index); });

    // The recorder's two switches live on the window, always hidden.
    for (auto [name, caption] : {std::pair{"CheckBox32", "Record"}, std::pair{"CheckBox33", "Play"}}) {
        auto *box = new QCheckBox(QString::fromLatin1(caption), central);
        box->setObjectName(QString::fromLatin1(name));
        box->hide();
    }
    setCentralWidget(central);

    preview_ = control<ImageView>(QStringLiteral("Image5"));
    modelView_ = control<ModelViewWidget>(QStringLiteral("Image2"));
}

void MainWindow::buildStatusAndTimer()
{
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(kStatusBarHeight);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kDemoTickMs);
}

void MainWindow::connectCommands()
{
    auto clicked = [this](const QString &name, void (MainWindow::*slot)()) {
        if (auto *button = control<QAbstractButton>(name))
            connect(button, &QAbstractButton::clicked, this, slot);
    };
    clicked(QStringLiteral("SpeedButton2"), &MainWindow::createCommand);
    clicked(QStringLiteral("SpeedButton15"), &MainWindow::toggleZoom);
    clicked(QStringLiteral("SpeedButton17"), &MainWindow::rotateCommand);
    clicked(QStringLiteral("SpeedButton31"), &MainWindow::undoCommand);
    connect(timer_, &QTimer::timeout, demo_, &DemoController::Timer1Timer);
    for (const char *name : {"ScrollBar1", "ScrollBar2"})
        connect(control<QScrollBar>(QString::fromLatin1(name)), &QScrollBar::valueChanged, this,
                &MainWindow::scrollPreview);
}

void MainWindow::fillFontLists()
{
    QStringList families = QFontDatabase::families();
    std::sort(families.begin(), families.end(),
              [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    families.removeDuplicates();
    for (int n : kFontLists) {
        auto *list = control<QComboBox>(QStringLiteral("ComboBox%1").arg(n));
        const QSignalBlocker blocker(list);
        list->addItems(families);
    }
}

void MainWindow::refreshFromDocument()
{
    binder_->refreshAll();
    reactions_->refreshDerived();
    shapeReactions_->refresh();
    createReactions_->refresh();
    pictures_->refresh();
    syncSealControls();
    modelView_->update();
}

bool MainWindow::changePage(int index)
{
    return pages_->requestPage(index);
}

bool MainWindow::beforePageShows(int index)
{
    setStatus(QString());
    return run([&] { beforePageChange(*doc_, index); });
}

bool MainWindow::run(const std::function<void()> &command)
{
    return runReported(this, command);
}

void MainWindow::setStatus(const QString &text)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
    statusBar()->repaint();
}

Progress MainWindow::progress()
{
    return Progress([this](const QString &text) { setStatus(text); }, doc_->english);
}

void MainWindow::showImage()
{
    preview_->setImage(renderPreview(*doc_));
}

void MainWindow::createCommand()
{
    timer_->stop();
    const bool built = run([this] { createSeal(*doc_, progress()); });
    // The first build may have rebuilt the contour from the radius boxes.
    binder_->refresh({QStringLiteral("Edit7"), QStringLiteral("Edit8")});
    modelView_->update();
    if (!built)
        return; // the timer stays off until the next operation that turns it on
    syncSealControls();
    showImage();
    setStatus(QString());
    timer_->start();
}

void MainWindow::toggleZoom()
{
    doc_->zoomed = !doc_->zoomed;
    control<QToolButton>(QStringLiteral("SpeedButton15"))->setText(doc_->zoomed ? QStringLiteral("-") : QStringLiteral("+"));
    syncScrollBars();
    showImage();
}

void MainWindow::scrollPreview()
{
    doc_->scrollX = control<QScrollBar>(QStringLiteral("ScrollBar1"))->value();
    doc_->scrollY = control<QScrollBar>(QStringLiteral("ScrollBar2"))->value();
    showImage();
}

void MainWindow::syncScrollBars()
{
    const bool zoomed = doc_->zoomed;
    struct Bar {
        const char *name;
        int position;
        int maximum;
    };
    const Bar bars[] = {{"ScrollBar1", doc_->scrollX, doc_->scrollMax}, {"ScrollBar2", doc_->scrollY, doc_->scrollMaxY}};
    for (const auto &[name, position, maximum] : bars) {
        auto *bar = control<QScrollBar>(QString::fromLatin1(name));
        const QSignalBlocker blocker(bar);
        bar->setRange(0, std::max(0, maximum));
        bar->setValue(position);
        bar->setVisible(zoomed);
    }
}

void MainWindow::rotateCommand()
{
    bool rotated = false;
    run([&] { rotated = rotateSeal(*doc_, doc_->settings.rotationAngle, progress()); });
    if (!rotated)
        return;
    showImage();
    setStatus(QString());
    syncSealControls();
}

void MainWindow::undoCommand()
{
    if (undo(*doc_))
        showImage();
    syncSealControls();
}

void MainWindow::syncSealControls()
{
    const bool shown = doc_->sealCommandsShown;
    for (const char *name : {"SpeedButton15", "SpeedButton36", "SpeedButton33"})
        control<QWidget>(QString::fromLatin1(name))->setVisible(shown);
    for (const char *name : {"N4", "OutputSeparator", "ExportItem", "CopyItem", "StampPdfItem"})
        control<QAction>(QString::fromLatin1(name))->setVisible(shown);
    control<QWidget>(QStringLiteral("SpeedButton31"))->setVisible(doc_->undoAvailable);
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
    if (!firstShow_)
        return;
    firstShow_ = false;
    FormShow();
    if (!openOnShow_.isEmpty()) // after the language is applied, so messages speak it
        QTimer::singleShot(0, this, [this, path = openOnShow_] { files_->openDocument(path); });
}

void MainWindow::openWhenShown(const QString &path)
{
    openOnShow_ = path;
}

void MainWindow::FormShow()
{
    if (QScreen *screen = this->screen()) {
        const QRect area = screen->geometry();
        const QSize size = frameGeometry().size();
        move(area.x() + area.width() / 2 - size.width() / 2, area.y() + area.height() / 2 - size.height() / 2);
    }
    bool startTimer = false;
    try {
        startTimer = demo_->openRecording(QDir(doc_->startDir).filePath(kDemoFileName));
    } catch (const TamblorError &e) {
        reportMessage(this, e.oneLine());
    }
    // Translated even when the recording failed to open: the language the user
    // chose does not depend on the demonstration.
    if (doc_->english)
        translate();
    if (startTimer)
        timer_->start();
}

void MainWindow::translate()
{
    applyEnglishTexts(this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    FormClose();
}

void MainWindow::FormClose()
{
    demo_->FormClose();
    about_->hide();
    fullScreen_->hide();
    emit exitRequested(0);
}

} // namespace tamblor
