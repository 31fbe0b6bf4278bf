/*
 * Lets the user choose how the seal is written for production and shows the result. Each option
 * change redraws the preview from a vector form built once from the document and asks the
 * preflight runner for a check, whose breaches are listed and ringed on the preview. Save asks for
 * a file name, adds the chosen format's suffix and writes the laid-out sheet, closing the dialog
 * only when runReported returns true.
 */
#include "gui/output/ProductionDialog.h"

#include "core/document/SealDocument.h"
#include "core/production/CairoDrawing.h"
#include "core/production/ProductionFile.h"
#include "core/util/Error.h"
#include "gui/Dialogs.h"
#include "gui/MessageReport.h"
#include "gui/output/PreflightRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tamblor {

namespace {

constexpr int kPreviewSide = 440;

struct FormatChoice {
    ProductionFormat format;
    const char *suffix;
};
// Kept in the order of the format box's items, as settings() and save() index this table by the
// box's current index.
constexpr FormatChoice kFormats[] = {{ProductionFormat::Pdf, "pdf"},
                                     {ProductionFormat::Svg, "svg"},
                                     {ProductionFormat::Eps, "eps"},
                                     {ProductionFormat::Tiff, "tif"}};

QDoubleSpinBox *millimetres(QWidget *parent, double value, double max)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(0, max);
    box->setDecimals(2);
    box->setSingleStep(0.1);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

ProductionDialog::ProductionDialog(const SealDocument &doc, QWidget *parent)
    : QDialog(parent), form_(productionForm(doc))
{
    setObjectName(QStringLiteral("ProductionDialog"));
    setWindowTitle(tr("Для изготовления"));

    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("ProductionFormat"));
    format_->addItems(
        {QStringLiteral("PDF"), QStringLiteral("SVG"), QStringLiteral("EPS"), QStringLiteral("TIFF 1 bit")});
    mirror_ = new QCheckBox(tr("Зеркально"), this);
    mirror_->setObjectName(QStringLiteral("ProductionMirror"));
    negative_ = new QCheckBox(tr("Негатив"), this);
    negative_->setObjectName(QStringLiteral("ProductionNegative"));
    black_ = new QCheckBox(tr("Чёрная краска"), this);
    black_->setObjectName(QStringLiteral("ProductionBlack"));
    dpi_ = new QSpinBox(this);
    dpi_->setObjectName(QStringLiteral("ProductionDpi"));
    dpi_->setRange(kMinProductionDpi, kMaxProductionDpi);
    dpi_->setValue(1200);
    dpi_->setSuffix(QStringLiteral(" dpi"));
    margin_ = millimetres(this, 2.0, kMaxMarginMm);
    margin_->setObjectName(QStringLiteral("ProductionMargin"));
    cut_ = new QCheckBox(tr("Контур реза"), this);
    cut_->setObjectName(QStringLiteral("ProductionCut"));
    cutMm_ = millimetres(this, 1.0, 50.0);
    cutMm_->setObjectName(QStringLiteral("ProductionCutMm"));

    auto *options = new QFormLayout;
    options->addRow(tr("Формат:"), format_);
    options->addRow(mirror_);
    options->addRow(negative_);
    options->addRow(black_);
    options->addRow(tr("Разрешение TIFF:"), dpi_);
    options->addRow(tr("Поля:"), margin_);
    auto *cutRow = new QHBoxLayout;
    cutRow->addWidget(cut_);
    cutRow->addWidget(cutMm_);
    options->addRow(cutRow);

    preview_ = new QLabel(this);
    preview_->setObjectName(QStringLiteral("ProductionPreview"));
    preview_->setFixedSize(kPreviewSide, kPreviewSide);
    preview_->setAlignment(Qt::AlignCenter);
    preflight_ = new QListWidget(this);
    preflight_->setObjectName(QStringLiteral("ProductionPreflight"));
    preflight_->setFixedHeight(110);
    auto *note =
        new QLabel(tr("Файл делается по макету: поворот, смазывание, царапины и старение в него не входят."), this);
    note->setObjectName(QStringLiteral("ProductionNote"));
    note->setWordWrap(true);
    note->setVisible(doc.image.undoAvailable);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close, this);
    auto *top = new QHBoxLayout;
    top->addLayout(options);
    top->addWidget(preview_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(note);
    layout->addWidget(preflight_);
    layout->addWidget(buttons);

    runner_ = new PreflightRunner(doc, this);
    connect(runner_, &PreflightRunner::checking, this, [this] {
        preflight_->clear();
        preflight_->addItem(tr("Проверяется..."));
    });
    connect(runner_, &PreflightRunner::checked, this, &ProductionDialog::showBreaches);
    for (QCheckBox *box : {mirror_, negative_, black_, cut_})
        connect(box, &QCheckBox::toggled, this, &ProductionDialog::optionsChanged);
    connect(format_, &QComboBox::currentIndexChanged, this, &ProductionDialog::optionsChanged);
    for (QDoubleSpinBox *box : {margin_, cutMm_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &ProductionDialog::optionsChanged);
    connect(buttons, &QDialogButtonBox::accepted, this, &ProductionDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Draws the first preview and asks for the first check, as no signal has fired yet.
    optionsChanged();
}

void ProductionDialog::optionsChanged()
{
    updatePreview();
    // Default limits each time; the runner answers from its cache when these options were checked
    // lately, otherwise after its pause.
    runner_->request(settings(), PreflightLimits());
}

bool ProductionDialog::checking() const
{
    return runner_->busy();
}

ProductionSettings ProductionDialog::settings() const
{
    ProductionSettings s;
    // The clamp keeps the index inside the table when the box has no current item and reports -1.
    s.format = kFormats[std::clamp(format_->currentIndex(), 0, 3)].format;
    s.mirror = mirror_->isChecked();
    s.negative = negative_->isChecked();
    s.pureBlack = black_->isChecked();
    s.dpi = dpi_->value();
    s.marginMm = margin_->value();
    if (cut_->isChecked())
        s.cutMm = cutMm_->value();
    return s;
}

void ProductionDialog::updatePreview()
{
    const ProductionSettings s = settings();
    // Resolution matters only for the TIFF raster, so the box is usable only then.
    dpi_->setEnabled(s.format == ProductionFormat::Tiff);
    const ProductionSheet sheet = layOutSheet(form_, s);
    // The larger side of the sheet fills the preview: a 44 x 30 mm sheet gives 10 pixels per mm,
    // so its width spans the 440 pixels.
    const double pixelsPerMm = kPreviewSide / std::max(sheet.widthMm, sheet.heightMm);
    QImage picture = sheetPicture(sheet, pixelsPerMm);
    // The breaches of the last check, ringed where they are.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    // Breach points are in mm from the image centre with y upward; they become image pixels, then
    // sheet mm through fromImage, then preview pixels. Example: imageSize 1000 and mmPerPixel 0.05
    // give c 500 and perMm 20, so a breach at (2, -1) mm lies at image pixel (540, 520).
    const double c = form_.imageSize / 2.0, perMm = 1.0 / form_.mmPerPixel();
    for (const PreflightBreach &b : breaches_) {
        const QPointF image(c + b.atMm.x() * perMm, c - b.atMm.y() * perMm);
        painter.drawEllipse(sheet.fromImage.map(image) * pixelsPerMm, 8, 8);
    }
    painter.end();
    preview_->setPixmap(QPixmap::fromImage(picture));
}

void ProductionDialog::check()
{
    // Bypasses the runner and its cache; an answer the runner gives later replaces this list.
    showBreaches(preflight(form_, settings(), PreflightLimits()));
}

void ProductionDialog::showBreaches(const std::vector<PreflightBreach> &breaches)
{
    // Kept so updatePreview can ring them; an empty list still gets one line saying every size is
    // within the maker's limits.
    breaches_ = breaches;
    preflight_->clear();
    for (const PreflightBreach &b : breaches_)
        preflight_->addItem(describeBreach(b));
    if (breaches_.empty())
        preflight_->addItem(tr("Все размеры в пределах требований изготовителя."));
    updatePreview();
}

void ProductionDialog::save()
{
    const ProductionSettings s = settings();
    // The filter is built from the suffix, for example "PDF (*.pdf)" for the first format.
    const QString suffix = QString::fromLatin1(kFormats[std::clamp(format_->currentIndex(), 0, 3)].suffix);
    QString name =
        askFileName(this, {FileQuestion::Mode::Save, QStringLiteral("%1 (*.%2)").arg(suffix.toUpper(), suffix)});
    if (name.isEmpty())
        return;
    // The suffix is added unless already present in any case: "seal" becomes "seal.pdf", while
    // "SEAL.PDF" is kept.
    if (!name.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        name += QLatin1Char('.') + suffix;
    // The sheet is laid out again from the settings read before the file dialog; the dialog closes
    // only when runReported returns true.
    if (runReported(this, [&] { writeProductionFile(layOutSheet(form_, s), s, name); }))
        accept();
}

} // namespace tamblor
