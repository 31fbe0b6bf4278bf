/*
 * Edits the design's list of protective elements. A list shows one summary per element, with
 * buttons to add, remove and reorder. A column of parameter fields shows only those the chosen
 * element's kind uses, next to a live preview and a check against the GOST rules run on a worker
 * thread. Each field writes into the chosen element through edited, which ignores signals raised
 * while showChosen loads values (showing_) and then announces Aspect::Protection. announcing_
 * keeps this page's own subscriber from rebuilding the list in answer to its own announcement.
 * fillList rebuilds the list with signals blocked and then calls showChosen to set the buttons,
 * lay out the fields and load their values.
 */
#include "gui/pages/ProtectionPage.h"

#include "core/document/SealDocument.h"
#include "core/production/GostCheck.h"
#include "core/util/Error.h"
#include "gui/WindowServices.h"
#include "gui/lang/WindowTexts.h"
#include "gui/preview/LivePreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>

namespace tamblor {

namespace {

using Limits = ProtectionLimits;

// The order of the kind list; each item keeps its kind as an int in its data.
constexpr ProtectionKind kKinds[] = {ProtectionKind::MicrotextRing, ProtectionKind::GuillocheRosette,
                                     ProtectionKind::GuillocheBorder, ProtectionKind::HairlineScreen,
                                     ProtectionKind::HairlineRing};

// Columns of the page, in pixels: the list, the parameters, the preview and the check.
constexpr int kListX = 8, kListWidth = 220;
// kControlX = 236 + 188 + 4 = 428.
constexpr int kFieldX = 236, kCaptionWidth = 188, kControlX = kFieldX + kCaptionWidth + 4, kControlWidth = 68;
constexpr int kRowHeight = 22, kRowStep = 24;
// The 190-pixel preview square at x 500 ends at 198; the check button starts at 204.
constexpr int kRightX = 500, kRightWidth = 204, kPreviewSize = 190;

bool isMicrotext(const ProtectiveElement &e)
{
    return e.kind == ProtectionKind::MicrotextRing;
}
bool isGuilloche(const ProtectiveElement &e)
{
    return e.kind == ProtectionKind::GuillocheRosette || e.kind == ProtectionKind::GuillocheBorder;
}
bool isScreen(const ProtectiveElement &e)
{
    return e.kind == ProtectionKind::HairlineScreen;
}
bool hasWidth(const ProtectiveElement &e)
{
    // Every kind except the rosette has a ring width, except a screen placed in the centre area.
    // Example: a hairline ring shows the width; a centred screen hides it.
    return e.kind != ProtectionKind::GuillocheRosette && !(isScreen(e) && e.centreArea);
}
bool hasLines(const ProtectiveElement &e)
{
    return isGuilloche(e) || isScreen(e);
}
bool always(const ProtectiveElement &)
{
    return true;
}

QString number(double value)
{
    // Three significant digits: 0.125 gives "0.125", 12.5 gives "12.5", 1234 gives "1.23e+03".
    return QString::number(value, 'g', 3);
}

// The list's row: the kind and what tells it from another of its kind.
QString summary(const ProtectiveElement &e)
{
    const QString mm = QCoreApplication::translate("ProtectionPage", "мм");
    QString detail;
    switch (e.kind) {
    case ProtectionKind::MicrotextRing:
        // Only the first 20 characters of the text are shown. Example: letter 0.3 and text "ABC"
        // give "0.3 мм «ABC»".
        detail = QStringLiteral("%1 %2 «%3»").arg(number(e.letterMm), mm, e.text.left(20));
        if (e.negative)
            detail += QCoreApplication::translate("ProtectionPage", ", негатив");
        break;
    case ProtectionKind::GuillocheRosette:
    case ProtectionKind::GuillocheBorder:
        // Example: 12 petals, 3 curves and a 0.05 line give "12 × 3, 0.05 мм".
        detail = QStringLiteral("%1 × %2, %3 %4").arg(e.petals).arg(e.curves).arg(number(e.lineMm), mm);
        break;
    case ProtectionKind::HairlineScreen:
        detail = QCoreApplication::translate("ProtectionPage", "%1 лин./см").arg(number(e.linesPerCm));
        break;
    case ProtectionKind::HairlineRing: detail = QStringLiteral("%1 %2").arg(number(e.widthMm), mm); break;
    }
    return QStringLiteral("%1: %2").arg(protectionKindName(e.kind), detail);
}

QDoubleSpinBox *decimal(QWidget *parent, double min, double max, double step, int decimals)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setDecimals(decimals);
    // Without keyboard tracking, valueChanged fires when the value is committed, not on each
    // keystroke, so a half-typed number never reaches the element.
    box->setKeyboardTracking(false);
    return box;
}

QSpinBox *whole(QWidget *parent, int min, int max)
{
    auto *box = new QSpinBox(parent);
    box->setRange(min, max);
    box->setKeyboardTracking(false);
    return box;
}

QPushButton *button(QWidget *parent, SourceText caption, QRect at)
{
    auto *b = new QPushButton(parent);
    setCaption(b, caption);
    b->setGeometry(at);
    return b;
}

} // namespace

ProtectionPage::ProtectionPage(WindowServices &window, QWidget *parent) : QWidget(parent), window_(window)
{
    buildList();
    buildParameters();
    buildPreviewAndCheck();
    // While this page announces, its list is already up to date. Any other announcement rebuilds
    // the list and keeps the current row where possible.
    window_.changes()->subscribe(Aspect::Protection, this, [this] {
        if (!announcing_)
            fillList(elements->currentRow());
    });
    window_.changes()->subscribe(Aspect::Language, this, [this] { speakLanguage(); });
    // Row 0 is selected, or no row when the design has no elements.
    fillList(0);
}

ProtectionPage::~ProtectionPage()
{
    // The worker's function calls back into this page, so destruction waits for it to finish.
    if (gostThread_)
        gostThread_->wait();
}

void ProtectionPage::buildList()
{
    elements = new QListWidget(this);
    elements->setGeometry(kListX, 8, kListWidth, 250);
    // fillList blocks this signal and calls showChosen itself.
    connect(elements, &QListWidget::currentRowChanged, this, [this] { showChosen(); });

    kindChoice = new QComboBox(this);
    kindChoice->setGeometry(kListX, 266, kListWidth, kRowHeight);
    for (ProtectionKind kind : kKinds)
        kindChoice->addItem(protectionKindName(kind), static_cast<int>(kind));

    // half = (220 - 6) / 2 = 107; second = 8 + 107 + 6 = 121.
    const int half = (kListWidth - 6) / 2, second = kListX + half + 6;
    add = button(this, uiText("ProtectionPage", "Добавить"), QRect(kListX, 294, half, 26));
    remove = button(this, uiText("ProtectionPage", "Удалить"), QRect(second, 294, half, 26));
    up = button(this, uiText("ProtectionPage", "Выше"), QRect(kListX, 326, half, 26));
    down = button(this, uiText("ProtectionPage", "Ниже"), QRect(second, 326, half, 26));

    connect(add, &QAbstractButton::clicked, this, [this] {
        ProtectiveElements &list = design();
        // At maxElements nothing is added; showChosen also disables the button then.
        if (static_cast<int>(list.size()) >= Limits::maxElements)
            return;
        list.push_back(defaultProtectiveElement(static_cast<ProtectionKind>(kindChoice->currentData().toInt())));
        // The new element is selected as the last row.
        fillList(static_cast<int>(list.size()) - 1);
        announce();
    });
    connect(remove, &QAbstractButton::clicked, this, [this] {
        const int row = chosen();
        if (row < 0)
            return;
        design().erase(design().begin() + row);
        // The same index stays selected, or the new last row. Removing row 2 of 3 selects min(2,
        // 1) = 1; removing the only element passes -1, which fillList turns into no selection.
        fillList(std::min(row, static_cast<int>(design().size()) - 1));
        announce();
    });
    // Up swaps with the row before and down with the row after; the selection follows the moved
    // element.
    for (auto [b, step] : {std::pair{up, -1}, std::pair{down, +1}})
        connect(b, &QAbstractButton::clicked, this, [this, step = step] {
            const int row = chosen(), other = row + step;
            // Nothing happens with no selection or when the neighbour would fall outside the list.
            if (row < 0 || other < 0 || other >= static_cast<int>(design().size()))
                return;
            std::swap(design()[static_cast<std::size_t>(row)], design()[static_cast<std::size_t>(other)]);
            fillList(other);
            announce();
        });
}

void ProtectionPage::addField(const char *caption, QWidget *control, bool (*shownFor)(const ProtectiveElement &))
{
    auto *label = new QLabel(this);
    setCaption(label, uiText("ProtectionPage", caption));
    // The y of 0 is a placeholder; layOutFields sets the real position each time the chosen
    // element changes.
    label->setGeometry(kFieldX, 0, kCaptionWidth, kRowHeight); // the width it has when shown
    control->setParent(this);
    // The order of fields_ is the order the fields appear in, top to bottom.
    fields_.push_back({label, control, shownFor});
}

void ProtectionPage::buildParameters()
{
    // Captions are marked here for the translation; addField keeps them.
    inset = decimal(this, 0.0, Limits::maxDepthMm, 0.1, 2);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Отступ от края, мм:"), inset, always);
    width = decimal(this, Limits::minLineMm, Limits::maxDepthMm, 0.1, 2);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Ширина кольца, мм:"), width, hasWidth);
    text = new QLineEdit(this);
    text->setMaxLength(Limits::maxTextLength);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Текст:"), text, isMicrotext);
    letter = decimal(this, Limits::minLetterMm, Limits::maxLetterMm, 0.05, 2);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Высота букв, мм:"), letter, isMicrotext);
    gap = decimal(this, Limits::minGapMm, Limits::maxGapMm, 0.1, 2);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Промежуток, мм:"), gap, isMicrotext);
    negative = new QCheckBox(this);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Белые буквы на краске:"), negative, isMicrotext);
    petals = whole(this, Limits::minPetals, Limits::maxPetals);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Лепестков:"), petals, isGuilloche);
    curves = whole(this, Limits::minCurves, Limits::maxCurves);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Кривых:"), curves, isGuilloche);
    amplitude = decimal(this, Limits::minAmplitude, Limits::maxAmplitude, 0.05, 2);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Размах (0..1):"), amplitude, isGuilloche);
    phase = decimal(this, Limits::minPhaseDeg, Limits::maxPhaseDeg, 1.0, 1);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Поворот, °:"), phase, isGuilloche);
    concentric = new QCheckBox(this);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Концентрические:"), concentric, isScreen);
    linesPerCm = decimal(this, Limits::minLinesPerCm, Limits::maxLinesPerCm, 5.0, 1);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Линий на см:"), linesPerCm, isScreen);
    angle = decimal(this, Limits::minAngleDeg, Limits::maxAngleDeg, 5.0, 1);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Угол линий, °:"), angle, isScreen);
    centreArea = new QCheckBox(this);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "В центре печати:"), centreArea, isScreen);
    line = decimal(this, Limits::minLineMm, Limits::maxLineMm, 0.01, 3);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Толщина линий, мм:"), line, hasLines);
    accepted = new QCheckBox(this);
    addField(QT_TRANSLATE_NOOP("ProtectionPage", "Тоньше минимума намеренно:"), accepted, always);

    using E = ProtectiveElement;
    // Each decimal box writes its double member of the chosen element through a pointer to member.
    auto onValue = [this](QDoubleSpinBox *box, double E::*member) {
        connect(box, &QDoubleSpinBox::valueChanged, this,
                [this, member](double v) { edited([&](E &e) { e.*member = v; }); });
    };
    onValue(inset, &E::insetMm);
    onValue(width, &E::widthMm);
    onValue(letter, &E::letterMm);
    onValue(gap, &E::gapMm);
    onValue(amplitude, &E::amplitude);
    onValue(phase, &E::phaseDeg);
    onValue(linesPerCm, &E::linesPerCm);
    onValue(angle, &E::angleDeg);
    onValue(line, &E::lineMm);
    // The two whole-number boxes write int members the same way.
    for (auto [box, member] : {std::pair{petals, &E::petals}, std::pair{curves, &E::curves}})
        connect(box, &QSpinBox::valueChanged, this,
                [this, member = member](int v) { edited([&](E &e) { e.*member = v; }); });
    // The four check boxes write bool members when toggled.
    for (auto [box, member] : {std::pair{negative, &E::negative}, std::pair{concentric, &E::concentric},
                               std::pair{centreArea, &E::centreArea}, std::pair{accepted, &E::acceptedBelowMinimum}})
        connect(box, &QCheckBox::toggled, this,
                [this, member = member](bool v) { edited([&](E &e) { e.*member = v; }); });
    // The text is written only when editing finishes, not on every keystroke.
    connect(text, &QLineEdit::editingFinished, this, [this] { edited([&](E &e) { e.text = text->text(); }); });
}

void ProtectionPage::buildPreviewAndCheck()
{
    preview = new QLabel(this);
    preview->setGeometry(kRightX, 8, kPreviewSize, kPreviewSize);
    preview->setAlignment(Qt::AlignCenter);
    preview->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray"));
    live_ = new LivePreview(
        window_.document(), [] { return EditorPage::Create; }, this);
    connect(live_, &LivePreview::built, this, [this](const QImage &image) {
        // A null image is ignored and the last preview stays. The image is scaled 2 pixels smaller
        // than the label to leave room for its 1-pixel border: 188 x 188.
        if (!image.isNull())
            preview->setPixmap(QPixmap::fromImage(
                image.scaled(preview->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
    // Design changes rebuild the preview only while it follows the document, which showEvent and
    // hideEvent switch on and off.
    window_.changes()->subscribe(kDesignAspects, this, [this] {
        if (live_->following())
            live_->documentEdited();
    });

    checkGost =
        button(this, uiText("ProtectionPage", "Проверить по ГОСТ Р 51511-2001"), QRect(kRightX, 204, kRightWidth, 26));
    gostResult = new QPlainTextEdit(this);
    gostResult->setReadOnly(true);
    gostResult->setGeometry(kRightX, 236, kRightWidth, 150);
    gostResult->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(checkGost, &QAbstractButton::clicked, this, &ProtectionPage::startGostCheck);
    connect(this, &ProtectionPage::gostChecked, gostResult, &QPlainTextEdit::setPlainText);
}

void ProtectionPage::startGostCheck()
{
    // A second click while a check runs does nothing; the button is also disabled.
    if (gostThread_)
        return; // one check at a time
    checkGost->setEnabled(false);
    gostResult->setPlainText(QCoreApplication::translate("ProtectionPage", "Проверка..."));
    // The check reads a copy: the design may change while it runs.
    gostThread_ = QThread::create([this, design = window_.document().design, pictures = window_.document().pictures] {
        QString result;
        try {
            const std::vector<GostRule> rules = tamblor::checkGost(design, pictures);
            QStringList lines;
            for (const GostRule &rule : rules)
                lines << describeGostRule(rule);
            lines << (allMet(rules) ? QCoreApplication::translate("ProtectionPage", "Все правила выполнены.")
                                    : QCoreApplication::translate("ProtectionPage", "Не все правила выполнены."));
            result = lines.join(QLatin1Char('\n'));
        } catch (const TamblorError &e) {
            result = e.message();
        }
        // The closure is queued to this page's thread. There it waits for the worker to finish,
        // deletes it and clears the pointer so another check can start, then re-enables the button
        // and shows the result.
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                gostThread_->wait();
                delete gostThread_;
                gostThread_ = nullptr;
                checkGost->setEnabled(true);
                emit gostChecked(result);
            },
            Qt::QueuedConnection);
    });
    gostThread_->start();
}

// The kinds' names and the summaries speak the interface's language.
void ProtectionPage::speakLanguage()
{
    // Each kind is read back from the item's data to get its name in the current language.
    for (int i = 0; i < kindChoice->count(); ++i)
        kindChoice->setItemText(i, protectionKindName(static_cast<ProtectionKind>(kindChoice->itemData(i).toInt())));
    fillList(elements->currentRow());
}

void ProtectionPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On show, the texts are brought up to date and the preview starts following the document.
    speakLanguage();
    live_->setFollowing(true);
}

void ProtectionPage::hideEvent(QHideEvent *event)
{
    live_->setFollowing(false);
    QWidget::hideEvent(event);
}

ProtectiveElements &ProtectionPage::design() const
{
    return window_.document().design.protection;
}

int ProtectionPage::chosen() const
{
    const int row = elements->currentRow();
    // -1 for no selection, or for a row beyond the design.
    return row >= 0 && row < static_cast<int>(design().size()) ? row : -1;
}

void ProtectionPage::fillList(int select)
{
    {
        const QSignalBlocker blocker(elements);
        elements->clear();
        for (const ProtectiveElement &e : design())
            elements->addItem(summary(e));
        const int count = static_cast<int>(design().size());
        // The requested row is clamped into the list: 5 with 3 elements gives 2; -1 gives 0.
        elements->setCurrentRow(count == 0 ? -1 : std::clamp(select, 0, count - 1));
    }
    // Called after the blocker ends, since currentRowChanged was blocked.
    showChosen();
}

void ProtectionPage::showChosen()
{
    const int row = chosen();
    const ProtectiveElement *e = row < 0 ? nullptr : &design()[static_cast<std::size_t>(row)];
    remove->setEnabled(e != nullptr);
    up->setEnabled(e != nullptr && row > 0);
    down->setEnabled(e != nullptr && row + 1 < static_cast<int>(design().size()));
    // Adding is possible with no selection, while the list is below maxElements.
    add->setEnabled(static_cast<int>(design().size()) < Limits::maxElements);
    layOutFields(e);
    if (!e)
        return;
    // setValue and setChecked below emit change signals; showing_ makes edited ignore them.
    showing_ = true;
    inset->setValue(e->insetMm);
    width->setValue(e->widthMm);
    text->setText(e->text);
    letter->setValue(e->letterMm);
    gap->setValue(e->gapMm);
    negative->setChecked(e->negative);
    petals->setValue(e->petals);
    curves->setValue(e->curves);
    amplitude->setValue(e->amplitude);
    phase->setValue(e->phaseDeg);
    concentric->setChecked(e->concentric);
    linesPerCm->setValue(e->linesPerCm);
    angle->setValue(e->angleDeg);
    centreArea->setChecked(e->centreArea);
    line->setValue(e->lineMm);
    accepted->setChecked(e->acceptedBelowMinimum);
    showing_ = false;
}

// Only the parameters the element's kind reads are shown, one under another.
void ProtectionPage::layOutFields(const ProtectiveElement *element)
{
    int y = 8;
    for (const Field &f : fields_) {
        // With no element, every field is hidden.
        const bool shown = element && f.shownFor(*element);
        f.caption->setVisible(shown);
        f.control->setVisible(shown);
        if (!shown)
            continue;
        f.caption->setGeometry(kFieldX, y, kCaptionWidth, kRowHeight);
        // Only the text box is wider: it reaches to 8 pixels before the preview column.
        const int controlWidth = f.control == text ? kRightX - 8 - kControlX : kControlWidth;
        f.control->setGeometry(kControlX, y, controlWidth, kRowHeight);
        // Shown fields stand at y 8, 32, 56 and so on.
        y += kRowStep;
    }
}

void ProtectionPage::edited(const std::function<void(ProtectiveElement &)> &change)
{
    const int row = chosen();
    if (showing_ || row < 0)
        return;
    ProtectiveElement &e = design()[static_cast<std::size_t>(row)];
    // The copy is compared afterwards; a change that leaves the element equal updates and
    // announces nothing.
    const ProtectiveElement before = e;
    change(e);
    if (e == before)
        return;
    // Only this row's summary is rewritten, so the list keeps its selection.
    elements->item(row)->setText(summary(e));
    layOutFields(&e); // a screen moved to the centre has no ring width
    announce();
}

void ProtectionPage::announce()
{
    // The flag is up only during the announcement, so this page's own Protection subscriber skips
    // rebuilding the list and reloading the fields being edited.
    announcing_ = true;
    window_.changes()->announce(Aspect::Protection);
    announcing_ = false;
}

} // namespace tamblor
