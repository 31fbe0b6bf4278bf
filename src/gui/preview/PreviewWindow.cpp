/*
 * Runs the separate preview window: a bar of zoom buttons, a percentage label and a follow check
 * box above a ZoomView, with a two-line message label below. Edits reach the window through
 * documentEdited, which hands them to LivePreview; its built signal comes back to showBuilt, which
 * puts the new image and message on screen. When the window is hidden or following is off, the
 * view shows the document's working image instead. The zoom choice, the geometry and the check box
 * are read in the constructor and written back on hide and on destruction. The choosing_ flag lets
 * choose tell its own zooms apart from the user's.
 */
#include "gui/preview/PreviewWindow.h"

#include "core/document/SealDocument.h"
#include "gui/ControlNames.h"
#include "gui/ProgramSettings.h"
#include "gui/lang/WindowTexts.h"
#include "gui/preview/LivePreview.h"
#include "gui/preview/ZoomView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>

namespace tamblor {

namespace {

constexpr QSize kFirstSize(640, 700);
constexpr double kMmPerInch = 25.4;

// The settings' keys and the names the zoom choices are kept by.
constexpr char kGeometryKey[] = "preview/geometry";
constexpr char kZoomModeKey[] = "preview/zoomMode";
constexpr char kZoomFactorKey[] = "preview/zoomFactor";
constexpr char kFollowKey[] = "preview/follow";
// The order of these names must match the ZoomChoice enumerators, because the enum's value is used
// as the index into this array in both directions.
constexpr std::array<const char *, 4> kChoiceNames{"fit", "100%", "true", "factor"};

const char *choiceName(PreviewWindow::ZoomChoice choice)
{
    // at() throws for an index past the four names, so an enum value added without a name here
    // fails loudly instead of reading past the array.
    return kChoiceNames.at(static_cast<std::size_t>(choice));
}

PreviewWindow::ZoomChoice choiceNamed(const QString &name)
{
    for (std::size_t k = 0; k < kChoiceNames.size(); ++k)
        if (name == QLatin1String(kChoiceNames[k]))
            return static_cast<PreviewWindow::ZoomChoice>(k);
    // An empty, unknown or misspelt setting falls back to fitting the window.
    return PreviewWindow::ZoomChoice::Fit;
}

QToolButton *barButton(QWidget *bar, const QString &name, SourceText caption)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    setCaption(button, caption);
    // The bar must already have a layout, which buildBar creates before adding any button.
    bar->layout()->addWidget(button);
    return button;
}

} // namespace

// The LivePreview is created in the member initializers, but its built signal is connected only
// after the view and message label exist.
PreviewWindow::PreviewWindow(const SealDocument &doc, std::function<EditorPage()> shownPage, QWidget *parent)
    : QWidget(parent, Qt::Window), doc_(doc), live_(new LivePreview(doc, std::move(shownPage), this)),
      view_(new ZoomView(this))
{
    setObjectName(control::kPreviewWindow);
    setWindowTitle(uiText("PreviewWindow", "Просмотр").translated());
    view_->setObjectName(control::kPreviewView);
    message_ = new QLabel(this);
    message_->setObjectName(control::kPreviewMessage);
    message_->setWordWrap(true);
    // Two lines, whatever the message: a new one never lays the window out again.
    message_->setFixedHeight(2 * message_->fontMetrics().lineSpacing());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(buildBar());
    layout->addWidget(view_, 1);
    layout->addWidget(message_);

    connect(live_, &LivePreview::built, this,
            [this](const QImage &image, const QString &message) { showBuilt(image, message); });
    connect(view_, &ZoomView::zoomChanged, this, &PreviewWindow::viewZoomed);
    resize(kFirstSize);
    // restoreSettings needs the bar's check box and the view, so it runs after buildBar. Its
    // setChecked can call followChanged, which stops following because the window is not yet
    // visible.
    restoreSettings();
    view_->setImage(doc_.image.workImage);
}

PreviewWindow::~PreviewWindow()
{
    // A hidden window has already saved in hideEvent, so only a window still shown saves here.
    if (isVisible())
        saveSettings();
}

QWidget *PreviewWindow::buildBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    connect(barButton(bar, control::kPreviewFit, uiText("PreviewWindow", "По размеру окна")), &QToolButton::clicked,
            this, [this] { choose(ZoomChoice::Fit); });
    connect(barButton(bar, control::kPreviewActual, untranslated("100%")), &QToolButton::clicked, this,
            [this] { choose(ZoomChoice::Actual); });
    connect(barButton(bar, control::kPreviewTrueSize, uiText("PreviewWindow", "Натуральный размер")),
            &QToolButton::clicked, this, [this] { choose(ZoomChoice::TrueSize); });
    connect(barButton(bar, control::kPreviewZoomOut, untranslated("-")), &QToolButton::clicked, this,
            [this] { view_->setZoom(view_->zoom() / ZoomView::kZoomStep); });
    connect(barButton(bar, control::kPreviewZoomIn, untranslated("+")), &QToolButton::clicked, this,
            [this] { view_->setZoom(view_->zoom() * ZoomView::kZoomStep); });
    zoomLabel_ = new QLabel(bar);
    zoomLabel_->setObjectName(control::kPreviewZoomLabel);
    // The label is given the width of the widest expected text, so a zoom of up to 5 digits such
    // as 3200% does not resize the bar as the number changes.
    zoomLabel_->setMinimumWidth(zoomLabel_->fontMetrics().horizontalAdvance(QStringLiteral("00000%")));
    row->addWidget(zoomLabel_);
    row->addStretch(1);
    follow_ = new QCheckBox(bar);
    follow_->setObjectName(control::kPreviewFollow);
    setCaption(follow_, uiText("PreviewWindow", "Следить за изменениями"));
    // This default holds only until restoreSettings applies the stored value.
    follow_->setChecked(true);
    connect(follow_, &QCheckBox::toggled, this, &PreviewWindow::followChanged);
    row->addWidget(follow_);
    return bar;
}

void PreviewWindow::open()
{
    // placed_ is true once a saved geometry was restored or the window was placed before, so only
    // a first opening with no stored geometry is moved.
    if (!placed_)
        placeBesideParent();
    show();
    raise();
    activateWindow();
}

// The first time without a kept geometry: beside the main window where the
// screen has room, else at the screen's right edge, so that it covers as
// little of the pages as it can.
void PreviewWindow::placeBesideParent()
{
    placed_ = true;
    QWidget *main = parentWidget();
    QScreen *screen = main ? main->screen() : this->screen();
    if (!main || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect beside = main->frameGeometry();
    // For example, an available area of 1920x1040 and a main window whose frame ends at x 1199:
    // height min(700, 1000) = 700, width 640; 1199 + 640 < 1919, so x = 1200, and y = (1040 - 700)
    // / 2 = 170.
    const int height = std::min(kFirstSize.height(), area.height() - 40);
    const int width = std::min(kFirstSize.width(), area.width());
    resize(width, height);
    const int x = beside.right() + width < area.right() ? beside.right() + 1 : area.right() - width;
    move(std::max(area.left(), x), area.top() + std::max(0, (area.height() - height) / 2));
}

void PreviewWindow::documentEdited()
{
    live_->documentEdited();
}

void PreviewWindow::workImageChanged()
{
    // While following, the live build owns the view, and a change to the working image would
    // overwrite the preview.
    if (!live_->following())
        view_->setImage(doc_.image.workImage);
}

bool PreviewWindow::followingEdits() const
{
    return follow_->isChecked();
}

void PreviewWindow::setFollowingEdits(bool on)
{
    follow_->setChecked(on);
}

// Builds follow the edits only while the window is shown.
void PreviewWindow::followChanged()
{
    // A checked box on a hidden window does not start builds; showEvent calls this again so that
    // showing the window starts them.
    const bool on = follow_->isChecked() && isVisible();
    live_->setFollowing(on);
    if (!on) {
        message_->clear();
        view_->setImage(doc_.image.workImage);
    }
}

void PreviewWindow::showBuilt(const QImage &image, const QString &message)
{
    // A null image leaves the previous picture shown, but the message is still updated.
    if (!image.isNull())
        view_->setImage(image);
    if (message_->text() != message) { // an unchanged label costs no layout
        message_->setText(message);
        message_->setToolTip(message);
    }
    if (choice_ == ZoomChoice::TrueSize) // the seal's size in millimetres may have changed
        choose(choice_);
}

void PreviewWindow::letInputThrough(bool on)
{
    // Once the native window exists its flag is set directly on it; before that, the widget's flag
    // is set.
    if (QWindow *handle = windowHandle())
        handle->setFlag(Qt::WindowTransparentForInput, on);
    else
        setWindowFlag(Qt::WindowTransparentForInput, on);
}

double PreviewWindow::trueSizeZoom() const
{
    const QScreen *screen = this->screen();
    // Falls back to 96 dots per inch without a screen. For example, 96 dpi at ratio 1 gives 3.78
    // px/mm; an image of 1000 px for a 40 mm seal gives 25 px/mm, so the zoom is about 0.151.
    const double screenPxPerMm = (screen ? screen->physicalDotsPerInch() : 96.0) * devicePixelRatioF() / kMmPerInch;
    // The millimetre size is held at least 1 so that a zero size cannot divide by zero.
    const double imagePxPerMm = static_cast<double>(doc_.design.imageSize) / std::max(1, doc_.design.sealSizeMm);
    return screenPxPerMm / imagePxPerMm;
}

void PreviewWindow::choose(ZoomChoice choice)
{
    // The view emits zoomChanged while choose sets its zoom; the flag keeps viewZoomed from
    // turning that zoom into a Factor choice.
    choosing_ = true;
    switch (choice) {
    case ZoomChoice::Fit: view_->fitToWindow(); break;
    case ZoomChoice::Actual: view_->setZoom(1.0); break;
    case ZoomChoice::TrueSize: view_->setZoom(trueSizeZoom()); break;
    case ZoomChoice::Factor: break; // the view keeps its factor
    }
    choosing_ = false;
    choice_ = choice;
    showZoom();
}

// A zoom from the wheel, the keys or the buttons - and + is a factor of its own.
void PreviewWindow::viewZoomed()
{
    if (!choosing_)
        choice_ = view_->fitted() ? ZoomChoice::Fit : ZoomChoice::Factor;
    showZoom();
}

void PreviewWindow::showZoom()
{
    // For example, a zoom of 0.6 shows as 60%.
    zoomLabel_->setText(QString::number(std::lround(view_->zoom() * 100.0)) + QLatin1Char('%'));
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    setWindowTitle(uiText("PreviewWindow", "Просмотр").translated());
    followChanged();
    if (choice_ == ZoomChoice::TrueSize) // the screen may be another one
        choose(choice_);
}

void PreviewWindow::hideEvent(QHideEvent *event)
{
    saveSettings();
    // Hiding always stops the builds; showEvent decides through followChanged whether to start
    // them again.
    live_->setFollowing(false);
    QWidget::hideEvent(event);
}

void PreviewWindow::restoreSettings()
{
    QSettings settings = programSettings();
    if (const QByteArray geometry = settings.value(QLatin1String(kGeometryKey)).toByteArray(); !geometry.isEmpty())
        placed_ = restoreGeometry(geometry);
    follow_->setChecked(settings.value(QLatin1String(kFollowKey), true).toBool());
    const ZoomChoice choice = choiceNamed(settings.value(QLatin1String(kZoomModeKey)).toString());
    if (choice == ZoomChoice::Factor) {
        // The stored factor is read only for the Factor choice, with 1.0 as the default and the
        // view's zoom limits passed to settingNumber.
        view_->setZoom(
            settingNumber(settings, QLatin1String(kZoomFactorKey), 1.0, ZoomView::kMinZoom, ZoomView::kMaxZoom));
    }
    choose(choice);
}

void PreviewWindow::saveSettings() const
{
    QSettings settings = programSettings();
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    settings.setValue(QLatin1String(kZoomModeKey), QLatin1String(choiceName(choice_)));
    // The current zoom is written for every choice, but restoreSettings reads it back only when
    // the stored choice is Factor.
    settings.setValue(QLatin1String(kZoomFactorKey), view_->zoom());
    settings.setValue(QLatin1String(kFollowKey), follow_->isChecked());
}

} // namespace tamblor
