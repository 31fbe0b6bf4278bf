/*
 * Builds the dialog that places the working image on a PDF document and gathers the choices into a
 * StampRequest. Choosing a file reads its page sizes at once; each shown page is then read in the
 * background by StampPageReader at the preview's zoom, and answers for a page or file no longer
 * shown are dropped. The place lives in placeMm_, set by the boxes, dragging, the signature or
 * sheet place or an anchor found on the page. Every change redraws the impression, whose per-page
 * turn, shift and ink follow from the seed and page number.
 */
#include "gui/output/StampDialog.h"

#include "core/document/SealDocument.h"
#include "gui/Dialogs.h"
#include "core/output/StampPlacement.h"
#include "core/pdf/PdfPageView.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"
#include "gui/output/StampPageReader.h"
#include "gui/output/StampPreview.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tamblor {

namespace {

// Range of the place boxes, in both directions from the page's top-left corner.
constexpr int kPlaceLimitMm = 5000;  // beyond any paper size
// With A4's 297 mm height, a new document opens at about 1.89 pixels per mm.
constexpr double kFitHeightPx = 560; // a new document's page is shown this high
// One zoom step: from 2 pixels per mm, +1 gives 2.5 and -1 gives 1.6, then clamped to the two
// limits below.
constexpr double kZoomStep = 1.25;
constexpr double kLeastPixelsPerMm = 0.5, kMostPixelsPerMm = 20;
// The seed box's upper limit; the session seed is reduced modulo 1000000 to fit.
constexpr int kMostSeed = 999999;

QSpinBox *millimetres(QWidget *parent, const QString &name)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(-kPlaceLimitMm, kPlaceLimitMm);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Keeps Enter in a text box from pressing this button instead of the dialog's default one.
    button->setAutoDefault(false);
    return button;
}

} // namespace

StampDialog::StampDialog(const SealDocument &doc, QWidget *parent) : QDialog(parent), doc_(doc)
{
    setObjectName(QStringLiteral("StampDialog"));
    setWindowTitle(tr("Поставить печать на PDF"));

    file_ = new QLineEdit(this);
    file_->setObjectName(QStringLiteral("StampFile"));
    file_->setMinimumWidth(260);
    page_ = new QSpinBox(this);
    page_->setObjectName(QStringLiteral("StampPage"));
    // A single page until a document is read; choosePdf widens the range.
    page_->setRange(1, 1);
    pageCount_ = new QLabel(this);
    pageCount_->setObjectName(QStringLiteral("StampPageCount"));
    placeX_ = millimetres(this, QStringLiteral("StampPlaceX"));
    placeY_ = millimetres(this, QStringLiteral("StampPlaceY"));
    info_ = new QLabel(this);
    info_->setObjectName(QStringLiteral("StampInfo"));
    info_->setWordWrap(true);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Документ PDF:"), this), 0, 0);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    QPushButton *browse = pushButton(this, QStringLiteral("StampBrowse"), tr("Обзор..."));
    fileRow->addWidget(browse);
    grid->addLayout(fileRow, 0, 1);
    grid->addWidget(new QLabel(tr("Страница:"), this), 1, 0);
    auto *pageRow = new QHBoxLayout;
    pageRow->addWidget(page_);
    pageRow->addWidget(pageCount_, 1);
    grid->addLayout(pageRow, 1, 1);
    grid->addWidget(new QLabel(tr("Центр печати от левого верхнего угла страницы:"), this), 2, 0, 1, 2);
    auto *placeRow = new QHBoxLayout;
    placeRow->addWidget(new QLabel(QStringLiteral("X:"), this));
    placeRow->addWidget(placeX_);
    placeRow->addWidget(new QLabel(QStringLiteral("Y:"), this));
    placeRow->addWidget(placeY_);
    QPushButton *signature = pushButton(this, QStringLiteral("StampSignaturePlace"), tr("Место подписи"));
    QPushButton *sheet = pushButton(this, QStringLiteral("StampSheetPlace"), tr("С листа A4"));
    placeRow->addWidget(signature);
    placeRow->addWidget(sheet);
    grid->addLayout(placeRow, 3, 0, 1, 2);
    grid->addWidget(info_, 4, 0, 1, 2);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Disabled until enableStamp finds a read document and a good page list.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));

    preview_ = new StampPreview(this);
    preview_->setSeal(doc_.image.workImage, sealSizeOnPaperMm(doc_));
    previewArea_ = new QScrollArea(this);
    previewArea_->setObjectName(QStringLiteral("StampPreviewArea"));
    previewArea_->setWidget(preview_);
    previewArea_->setAlignment(Qt::AlignCenter);
    previewArea_->setMinimumSize(440, 600);
    reader_ = new StampPageReader(this);

    auto *controls = new QVBoxLayout;
    controls->addLayout(grid);
    controls->addWidget(makeOfficeControls());
    controls->addWidget(makeLookControls());
    controls->addStretch(1);
    auto *sides = new QHBoxLayout;
    sides->addLayout(controls);
    sides->addWidget(previewArea_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addWidget(buttons_);

    connect(browse, &QPushButton::clicked, this, &StampDialog::browse);
    connect(file_, &QLineEdit::editingFinished, this, [this] {
        // Only a path differing from the one last chosen is read, so leaving the box unchanged, or
        // after choosePdf filled it, reads nothing again.
        if (file_->text() != summaryPath_)
            choosePdf(file_->text());
    });
    connect(signature, &QPushButton::clicked, this, &StampDialog::useSignaturePlace);
    connect(sheet, &QPushButton::clicked, this, &StampDialog::useSheetPlace);
    // Connected in this order, so the size line is written first and showPage can replace it with
    // its own message.
    connect(page_, &QSpinBox::valueChanged, this, &StampDialog::showPageSize);
    connect(page_, &QSpinBox::valueChanged, this, &StampDialog::showPage);
    connect(placeX_, &QSpinBox::valueChanged, this, &StampDialog::placeFromBoxes);
    connect(placeY_, &QSpinBox::valueChanged, this, &StampDialog::placeFromBoxes);
    connect(preview_, &StampPreview::dragged, this, &StampDialog::setPlace);
    // The spin box clamps the sum to its ±180 range.
    connect(preview_, &StampPreview::turned, this, [this](int steps) { turn_->setValue(turn_->value() + steps); });
    connect(preview_, &StampPreview::zoomed, this, &StampDialog::zoomBy);
    connect(preview_, &StampPreview::pageStepped, this, &StampDialog::stepPage);
    connect(reader_, &StampPageReader::pageRead, this, &StampDialog::pageRead);
    connect(reader_, &StampPageReader::failed, this, &StampDialog::pageFailed);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Starts at the sheet place with no document yet; choosePdf later moves it to the signature
    // place.
    setPlace(QPointF(doc_.design.printPosX, doc_.design.printPosY));
}

// The file box reports its last edit when it loses the focus, which happens as
// the dialog's widgets are taken down, after this dialog's own members are gone.
StampDialog::~StampDialog()
{
    disconnect(file_, nullptr, this, nullptr);
}

// The turn and zoom, the anchor, the pages and the joint.
QWidget *StampDialog::makeOfficeControls()
{
    auto *box = new QGroupBox(tr("Как ставят в конторе"), this);
    auto *grid = new QGridLayout(box);
    turn_ = new QSpinBox(box);
    turn_->setObjectName(QStringLiteral("StampTurn"));
    turn_->setRange(-180, 180);
    turn_->setSuffix(QStringLiteral("°"));
    grid->addWidget(new QLabel(tr("Поворот:"), box), 0, 0);
    auto *turnRow = new QHBoxLayout;
    turnRow->addWidget(turn_);
    QPushButton *zoomOut = pushButton(box, QStringLiteral("StampZoomOut"), QStringLiteral("−"));
    QPushButton *zoomIn = pushButton(box, QStringLiteral("StampZoomIn"), QStringLiteral("+"));
    turnRow->addStretch(1);
    turnRow->addWidget(new QLabel(tr("Масштаб:"), box));
    turnRow->addWidget(zoomOut);
    turnRow->addWidget(zoomIn);
    grid->addLayout(turnRow, 0, 1);

    pageList_ = new QLineEdit(box);
    pageList_->setObjectName(QStringLiteral("StampPages"));
    pageList_->setPlaceholderText(tr("только выбранная; или 1,3-5,last, all"));
    grid->addWidget(new QLabel(tr("Страницы:"), box), 1, 0);
    grid->addWidget(pageList_, 1, 1);
    pageListMessage_ = new QLabel(box);
    pageListMessage_->setObjectName(QStringLiteral("StampPagesMessage"));
    pageListMessage_->setWordWrap(true);
    pageListMessage_->setStyleSheet(QStringLiteral("color: #b00000"));
    pageListMessage_->hide();
    // Row 5 puts the page list message below the joint check box.
    grid->addWidget(pageListMessage_, 5, 0, 1, 2);

    onAnchor_ = new QCheckBox(tr("На место «М.П.»"), box);
    onAnchor_->setObjectName(QStringLiteral("StampOnAnchor"));
    anchors_ = new QLineEdit(defaultAnchorTexts().join(QStringLiteral(", ")), box);
    anchors_->setObjectName(QStringLiteral("StampAnchors"));
    anchorLast_ = new QCheckBox(tr("последнее на странице"), box);
    anchorLast_->setObjectName(QStringLiteral("StampAnchorLast"));
    grid->addWidget(onAnchor_, 2, 0);
    grid->addWidget(anchors_, 2, 1);
    grid->addWidget(anchorLast_, 3, 1);

    across_ = new QCheckBox(tr("Печать на стыке страниц (по списку страниц)"), box);
    across_->setObjectName(QStringLiteral("StampAcross"));
    grid->addWidget(across_, 4, 0, 1, 2);

    connect(turn_, &QSpinBox::valueChanged, this, &StampDialog::showImpression);
    connect(zoomIn, &QPushButton::clicked, this, [this] { zoomBy(1); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { zoomBy(-1); });
    // Both the message and the impression follow each keystroke, as the joint slice depends on the
    // list.
    connect(pageList_, &QLineEdit::textChanged, this, &StampDialog::checkPageList);
    connect(pageList_, &QLineEdit::textChanged, this, &StampDialog::showImpression);
    connect(onAnchor_, &QCheckBox::toggled, this, &StampDialog::moveToAnchor);
    connect(anchors_, &QLineEdit::editingFinished, this, &StampDialog::moveToAnchor);
    connect(anchorLast_, &QCheckBox::toggled, this, &StampDialog::moveToAnchor);
    connect(across_, &QCheckBox::toggled, this, &StampDialog::showImpression);
    return box;
}

// The hand-stamped look, each page its own, repeatable by the seed.
QWidget *StampDialog::makeLookControls()
{
    auto *box = new QGroupBox(tr("Как рукой (на каждой странице по-своему)"), this);
    auto *grid = new QGridLayout(box);
    handTurn_ = new QDoubleSpinBox(box);
    handTurn_->setObjectName(QStringLiteral("StampHandTurn"));
    handTurn_->setRange(0, kMostTurnDeg);
    handTurn_->setDecimals(1);
    handTurn_->setPrefix(QStringLiteral("± "));
    handTurn_->setSuffix(QStringLiteral("°"));
    handShift_ = new QDoubleSpinBox(box);
    handShift_->setObjectName(QStringLiteral("StampHandShift"));
    handShift_->setRange(0, kMostShiftMm);
    handShift_->setDecimals(1);
    handShift_->setPrefix(QStringLiteral("± "));
    handShift_->setSuffix(QStringLiteral(" mm"));
    handInk_ = new QSpinBox(box);
    handInk_->setObjectName(QStringLiteral("StampHandInk"));
    handInk_->setRange(kLeastInkPercent, 100);
    handInk_->setValue(100);
    handInk_->setSuffix(QStringLiteral(" %"));
    handPressure_ = new QCheckBox(tr("Неровный нажим"), box);
    handPressure_->setObjectName(QStringLiteral("StampHandPressure"));
    seed_ = new QSpinBox(box);
    seed_->setObjectName(QStringLiteral("StampSeed"));
    seed_->setRange(0, kMostSeed);
    // For example, a seed of 1234567 shows as 234567.
    seed_->setValue(static_cast<int>(doc_.session.random.currentSeed() % (kMostSeed + 1)));
    grid->addWidget(new QLabel(tr("Поворот:"), box), 0, 0);
    grid->addWidget(handTurn_, 0, 1);
    grid->addWidget(new QLabel(tr("Сдвиг:"), box), 0, 2);
    grid->addWidget(handShift_, 0, 3);
    grid->addWidget(new QLabel(tr("Плотность краски:"), box), 1, 0);
    grid->addWidget(handInk_, 1, 1);
    grid->addWidget(handPressure_, 1, 2, 1, 2);
    grid->addWidget(new QLabel(tr("Случайное число:"), box), 2, 0);
    grid->addWidget(seed_, 2, 1);
    connect(handTurn_, &QDoubleSpinBox::valueChanged, this, &StampDialog::showImpression);
    connect(handShift_, &QDoubleSpinBox::valueChanged, this, &StampDialog::showImpression);
    connect(handInk_, &QSpinBox::valueChanged, this, &StampDialog::showImpression);
    connect(seed_, &QSpinBox::valueChanged, this, &StampDialog::showImpression);
    return box;
}

void StampDialog::browse()
{
    // A cancelled file dialog gives an empty path and changes nothing.
    const QString path = askFileName(this, {FileQuestion::Mode::Open, QStringLiteral("PDF (*.pdf)")});
    if (!path.isEmpty())
        choosePdf(path);
}

// The page list as typed: a list this document cannot be stamped by is told at
// once, and the stamp waits until it is mended.
void StampDialog::checkPageList()
{
    pageListError_.clear();
    // Trimmed, so a list of blanks counts as none and gives no message.
    const QString text = pageList_->text().trimmed();
    if (!text.isEmpty()) {
        try {
            const PageList list = PageList::parse(text);
            // Without a read document only the list's form is checked; with one it must also
            // resolve against the page count.
            if (!summary_.pageSizesMm.empty())
                list.resolve(static_cast<int>(summary_.pageSizesMm.size()), summaryPath_);
        } catch (const TamblorError &e) {
            pageListError_ = e.message();
        }
    }
    pageListMessage_->setText(pageListError_);
    pageListMessage_->setVisible(!pageListError_.isEmpty());
    enableStamp();
}

// Stamping is offered once the document is read, while the page list is good and
// when no anchor is still being looked for (its place sets the request's offset).
void StampDialog::enableStamp()
{
    buttons_->button(QDialogButtonBox::Ok)
        ->setEnabled(!summary_.pageSizesMm.empty() && pageListError_.isEmpty() && !snapToAnchor_);
}

void StampDialog::choosePdf(const QString &path)
{
    // The path is recorded first, so the file box's editingFinished and later page reads compare
    // against it.
    file_->setText(path);
    summaryPath_ = path;
    // Emptied before reading, so a failed read leaves no pages and stamping disabled.
    summary_ = {};
    try {
        summary_ = readPdfSummary(path);
    } catch (const TamblorError &e) {
        info_->setText(e.message());
        pageCount_->clear();
        shownIndex_ = -1;
        preview_->setPage({}, {});
        // Rechecks the list against no pages, which also keeps stamping disabled.
        checkPageList();
        return;
    }
    const int count = static_cast<int>(summary_.pageSizesMm.size());
    {
        // Blocked so setting the range and value does not run showPageSize and showPage
        // mid-update; showPage is called below.
        const QSignalBlocker blocker(page_);
        page_->setRange(1, count);
        // The last page is chosen first.
        page_->setValue(count);
    }
    pageCount_->setText(tr("из %1").arg(count));
    // Forgets the previous document's picture and anchor, which could otherwise match by page
    // index or carry an offset over.
    shownIndex_ = -1;
    shownPicture_ = {};
    anchorMm_.reset();
    // Fits the last page's height to kFitHeightPx; the max keeps a zero height from dividing by
    // zero.
    preview_->setPixelsPerMm(kFitHeightPx / std::max(1.0, summary_.pageSizesMm.back().height()));
    showPage();
    // Sets the place for the last page, which also writes its size line.
    useSignaturePlace();
    checkPageList();
}

// The chosen page at once at its size (its picture kept when only the zoom
// changed), and read again at the preview's zoom: the picture and the anchor follow.
void StampDialog::showPage()
{
    const int index = page_->value() - 1;
    // Also covers the case of no document, where the spin box still holds 1.
    if (index < 0 || static_cast<std::size_t>(index) >= summary_.pageSizesMm.size()) {
        preview_->setPage({}, {});
        return;
    }
    const QSizeF pageMm = summary_.pageSizesMm[static_cast<std::size_t>(index)];
    // The kept picture is reused only for the same page, that is after a zoom; another page shows
    // blank until its read arrives.
    preview_->setPage(index == shownIndex_ ? shownPicture_ : QImage(), pageMm);
    // The dpi follows the zoom: 2 pixels per mm at a device pixel ratio of 1 gives 50.8 dpi.
    PageViewRequest request{summaryPath_, index, preview_->pixelsPerMm() * 25.4 * devicePixelRatioF(), anchorTexts(),
                            anchorLast_->isChecked() ? AnchorChoice::Last : AnchorChoice::First};
    const QSize pixels = pagePixels(pageMm, request.dpi);
    // The product is taken in 64 bits so large pages cannot overflow int.
    if (qint64(pixels.width()) * pixels.height() > kMostPagePixels) {
        info_->setText(tr("Страница слишком велика, чтобы показать её в этом масштабе"));
        request.dpi = 0; // the anchor is still looked for
    }
    reader_->read(request);
    showImpression();
}

void StampDialog::pageRead(const PageViewRequest &request, const PageView &view)
{
    // Drops answers for a file or page no longer shown, since reads can finish after the user has
    // moved on.
    if (request.path != summaryPath_ || request.index != page_->value() - 1)
        return;
    // A dpi of 0 means the page was too large to draw, so only its anchor is used.
    if (request.dpi > 0) {
        shownPicture_ = view.image;
        shownIndex_ = request.index;
        preview_->setPage(view.image, summary_.pageSizesMm[static_cast<std::size_t>(request.index)]);
    }
    const std::optional<QPointF> before = anchorMm_;
    anchorMm_ = view.anchorMm;
    // Reads and clears the snap request in one step, so the Ok button can be enabled again.
    const bool snap = std::exchange(snapToAnchor_, false);
    enableStamp();
    // Keeping the offset, for example: anchor at (100, 250) and seal at (110, 245), then the next
    // page's anchor at (90, 200) puts the seal at (100, 195).
    if (onAnchor_->isChecked()) {
        if (snap && anchorMm_)
            setPlace(*anchorMm_);
        else if (snap)
            info_->setText(tr("Нет «%1» на этой странице").arg(anchorTexts().join(QStringLiteral("», «"))));
        else if (before && anchorMm_) // on the anchor, the seal keeps its offset from it on every page
            setPlace(*anchorMm_ + (placeMm_ - *before));
    }
    showImpression();
}

// The page cannot be shown (the document may still be stamped): why, in the dialog.
void StampDialog::pageFailed(const PageViewRequest &request, const QString &message)
{
    // Only the path is compared, so a failure for an earlier page of this document still shows its
    // message.
    if (request.path != summaryPath_)
        return;
    // A failed read finds no anchor, so the snap request is dropped and stamping may be offered
    // again.
    snapToAnchor_ = false;
    enableStamp();
    info_->setText(message);
}

// Zooms from the current scale and reads the page again so the picture matches it.
void StampDialog::zoomBy(int steps)
{
    const double zoom =
        std::clamp(preview_->pixelsPerMm() * std::pow(kZoomStep, steps), kLeastPixelsPerMm, kMostPixelsPerMm);
    preview_->setPixelsPerMm(zoom);
    showPage();
}

void StampDialog::stepPage(int steps)
{
    // The spin box clamps the value to the page range; a change runs showPageSize and showPage.
    page_->setValue(page_->value() + steps);
}

// The seal centred on the anchor of the shown page, when on and found: the page
// is read again with the anchor texts as they are now.
void StampDialog::moveToAnchor()
{
    // Nothing is looked for without a document or with the box off; turning the box off leaves the
    // place where it is.
    if (!onAnchor_->isChecked() || summary_.pageSizesMm.empty())
        return;
    // Stamping waits until pageRead or pageFailed clears this flag.
    snapToAnchor_ = true;
    enableStamp();
    showPage();
}

QStringList StampDialog::anchorTexts() const
{
    QStringList texts;
    // Empty and blank entries are dropped: "a, , b" gives "a" and "b".
    for (const QString &text : anchors_->text().split(QLatin1Char(',')))
        if (!text.trimmed().isEmpty())
            texts << text.trimmed();
    return texts;
}

HandLook StampDialog::look() const
{
    HandLook look;
    look.turnDeg = handTurn_->value();
    look.shiftMm = handShift_->value();
    look.inkPercent = handInk_->value();
    look.pressure = handPressure_->isChecked();
    return look;
}

// The seal on the shown page as this page will get it: its own turn, shift and
// density, its slice when across the joint.
void StampDialog::showImpression()
{
    const int page = page_->value();
    // Each page number gets its own turn, shift and opacity, the same again for the same look and
    // seed.
    const Impression impression = impressionOf(look(), static_cast<std::uint64_t>(seed_->value()), page);
    QPointF place = placeMm_ + impression.shiftMm;
    std::optional<double> strip;
    std::vector<int> joint;
    if (across_->isChecked() && !summary_.pageSizesMm.empty()) {
        try {
            // An unparsable list leaves joint empty, so the page gets no slice.
            joint = PageList::parse(pageList_->text()).resolve(static_cast<int>(summary_.pageSizesMm.size()), {});
        } catch (const TamblorError &) {
        }
        const auto at = std::find(joint.begin(), joint.end(), page);
        if (at != joint.end()) {
            // The page's position in the joint list, not its number, picks the slice: with joint
            // pages 2, 3 and 4, page 3 is slice 1 of 3.
            const JointSlice slice = jointSlice(static_cast<int>(at - joint.begin()), static_cast<int>(joint.size()),
                                                preview_->pageMm(), sealSizeOnPaperMm(doc_), placeMm_.y());
            place = slice.placeMm + impression.shiftMm;
            strip = slice.stripLeftMm;
        }
    }
    preview_->setStripLeftMm(strip);
    // The dialog's turn and the page's hand turn add up.
    preview_->setImpression(place, turn_->value() + impression.turnDeg, impression.opacity);
}

// The chosen page's size as shown; false when no document is read.
bool StampDialog::showPageSize()
{
    // With no document the spin box holds 1, so the index is 0 and the size check fails.
    const std::size_t index = static_cast<std::size_t>(page_->value() - 1);
    if (index >= summary_.pageSizesMm.size())
        return false;
    const QSizeF page = summary_.pageSizesMm[index];
    // Rounded to tenths, so 209.97 mm becomes 210.
    auto tenths = [](double mm) { return formatFloat(std::round(mm * 10) / 10); };
    info_->setText(tr("Страница %1 x %2 мм").arg(tenths(page.width()), tenths(page.height())));
    return true;
}

void StampDialog::useSignaturePlace()
{
    // Acts only once a document is read, placing the seal at the chosen page's default place.
    if (showPageSize())
        setPlace(defaultStampPlaceMm(summary_.pageSizesMm[static_cast<std::size_t>(page_->value() - 1)],
                                     sealSizeOnPaperMm(doc_)));
}

void StampDialog::useSheetPlace()
{
    // The place stored with the design, as at opening.
    setPlace(QPointF(doc_.design.printPosX, doc_.design.printPosY));
}

void StampDialog::setPlace(QPointF placeMm)
{
    placeMm_ = placeMm;
    {
        // Blocked so placeFromBoxes does not replace the exact place with the boxes' whole
        // millimetres: 104.6 shows as 105 but stays 104.6.
        const QSignalBlocker blockX(placeX_), blockY(placeY_);
        placeX_->setValue(roundi(placeMm.x()));
        placeY_->setValue(roundi(placeMm.y()));
    }
    showImpression();
}

// A box typed in: the place is what the boxes show.
void StampDialog::placeFromBoxes()
{
    // Whole millimetres, as the boxes hold them.
    placeMm_ = QPointF(placeX_->value(), placeY_->value());
    showImpression();
}

StampRequest StampDialog::request() const
{
    StampRequest request;
    request.input = file_->text();
    request.page = page_->value();
    request.placeMm = placeMm_;
    request.turnDeg = turn_->value();
    request.look = look();
    request.seed = static_cast<std::uint64_t>(seed_->value());
    PageList list;
    try {
        list = PageList::parse(pageList_->text());
    } catch (const TamblorError &) {
        // an empty or unfinished list: the chosen page alone
    }
    // The joint takes every listed page and returns before the anchor settings are applied, so
    // they are ignored.
    if (across_->isChecked() && !list.isEmpty()) {
        request.acrossPages = list;
        request.page.reset();
        return request;
    }
    // Otherwise a list names the pages to stamp instead of the chosen one.
    if (!list.isEmpty()) {
        request.pages = list;
        request.page.reset();
    }
    if (onAnchor_->isChecked()) {
        request.anchors = anchorTexts();
        request.anchorLast = anchorLast_->isChecked();
        // The place is sent as an offset from the anchor, zero when none was found: seal at (110,
        // 245) and anchor at (100, 250) give (10, -5).
        request.anchorOffsetMm = anchorMm_ ? placeMm_ - *anchorMm_ : QPointF();
        request.placeMm.reset();
    }
    return request;
}

} // namespace tamblor
