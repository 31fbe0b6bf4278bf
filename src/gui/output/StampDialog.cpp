#include "gui/output/StampDialog.h"

#include "core/document/SealDocument.h"
#include "gui/Dialogs.h"
#include "core/output/StampPlacement.h"
#include "core/util/Error.h"
#include "core/util/Numbers.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace tamblor {

namespace {

constexpr int kPlaceLimitMm = 5000; // beyond any paper size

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
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons_);

    connect(browse, &QPushButton::clicked, this, &StampDialog::browse);
    connect(file_, &QLineEdit::editingFinished, this, [this] {
        if (file_->text() != summaryPath_)
            choosePdf(file_->text());
    });
    connect(signature, &QPushButton::clicked, this, &StampDialog::useSignaturePlace);
    connect(sheet, &QPushButton::clicked, this, &StampDialog::useSheetPlace);
    connect(page_, &QSpinBox::valueChanged, this, &StampDialog::showPageSize);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setPlace(QPointF(doc_.design.printPosX, doc_.design.printPosY));
}

void StampDialog::browse()
{
    const QString path = askFileName(this, {FileQuestion::Mode::Open, QStringLiteral("PDF (*.pdf)")});
    if (!path.isEmpty())
        choosePdf(path);
}

void StampDialog::choosePdf(const QString &path)
{
    file_->setText(path);
    summaryPath_ = path;
    summary_ = {};
    try {
        summary_ = readPdfSummary(path);
    } catch (const TamblorError &e) {
        info_->setText(e.message());
        pageCount_->clear();
        buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
        return;
    }
    const int count = static_cast<int>(summary_.pageSizesMm.size());
    {
        const QSignalBlocker blocker(page_);
        page_->setRange(1, count);
        page_->setValue(count);
    }
    pageCount_->setText(tr("из %1").arg(count));
    useSignaturePlace();
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(true);
}

// The chosen page's size as shown; false when no document is read.
bool StampDialog::showPageSize()
{
    const std::size_t index = static_cast<std::size_t>(page_->value() - 1);
    if (index >= summary_.pageSizesMm.size())
        return false;
    const QSizeF page = summary_.pageSizesMm[index];
    auto tenths = [](double mm) { return formatFloat(std::round(mm * 10) / 10); };
    info_->setText(tr("Страница %1 x %2 мм").arg(tenths(page.width()), tenths(page.height())));
    return true;
}

void StampDialog::useSignaturePlace()
{
    if (showPageSize())
        setPlace(defaultStampPlaceMm(summary_.pageSizesMm[static_cast<std::size_t>(page_->value() - 1)],
                                     sealSizeOnPaperMm(doc_)));
}

void StampDialog::useSheetPlace()
{
    setPlace(QPointF(doc_.design.printPosX, doc_.design.printPosY));
}

void StampDialog::setPlace(QPointF placeMm)
{
    placeX_->setValue(roundi(placeMm.x()));
    placeY_->setValue(roundi(placeMm.y()));
}

StampRequest StampDialog::request() const
{
    StampRequest request;
    request.input = file_->text();
    request.page = page_->value();
    request.placeMm = QPointF(placeX_->value(), placeY_->value());
    return request;
}

} // namespace tamblor
