/*
 * Shows a dialog of picture-library thumbnails with a search box. The constructor reads the
 * library once into pictures_ and adds one list item per picture in the same order, so a list row
 * indexes pictures_ directly. Each item stores the picture's file name under Qt::UserRole, and
 * filter hides the items that do not match the query. OK is enabled only while the current item is
 * visible. chosenPath maps the current row back to the picture's path.
 */
#include "gui/templates/PictureLibraryPicker.h"

#include "core/util/Error.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tamblor {

namespace {

constexpr int kIconSize = 64;

QIcon iconOf(const QString &path)
{
    const QImage image(path);
    // Each thumbnail is scaled to fit 64x64 with its aspect ratio kept.
    return QIcon(QPixmap::fromImage(image.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

PictureLibraryPicker::PictureLibraryPicker(const QString &libraryDir, bool english, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PictureLibraryPicker"));
    setWindowTitle(tr("Картинки для центра"));
    try {
        pictures_ = readPictureLibrary(libraryDir);
    } catch (const TamblorError &) {
        // A TamblorError while reading leaves the list empty instead of failing to open the
        // dialog.
        pictures_.clear(); // an unreadable index shows an empty library
    }
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("PictureLibrarySearch"));
    search_->setPlaceholderText(tr("Поиск: крест, весы, медицина..."));
    search_->setClearButtonEnabled(true);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("PictureLibraryList"));
    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(QSize(kIconSize, kIconSize));
    list_->setGridSize(QSize(kIconSize + 56, kIconSize + 36));
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setWordWrap(true);
    for (const LibraryPicture &picture : pictures_) {
        const QStringList &tags = english ? picture.tagsEn : picture.tagsRu;
        // An item's label is its first tag in the chosen language, or the file name when it has no
        // tags; all its tags make up the tooltip.
        auto *item = new QListWidgetItem(iconOf(picture.path), tags.value(0, picture.file), list_);
        item->setData(Qt::UserRole, picture.file);
        item->setToolTip(tags.join(QStringLiteral(", ")));
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(search_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(560, 420);

    connect(search_, &QLineEdit::textChanged, this, &PictureLibraryPicker::filter);
    connect(list_, &QListWidget::currentItemChanged, this,
            [ok](QListWidgetItem *current) { ok->setEnabled(current != nullptr && !current->isHidden()); });
    // Activating an item (a double click, or Enter) accepts the dialog at once.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString PictureLibraryPicker::chosenPath() const
{
    const QListWidgetItem *item = list_->currentItem();
    if (item == nullptr || item->isHidden())
        return {};
    // Valid only because items were added in the same order as pictures_ and none are removed or
    // reordered.
    return pictures_.at(list_->row(item)).path;
}

QStringList PictureLibraryPicker::picturesShown() const
{
    QStringList files;
    for (int i = 0; i < list_->count(); ++i)
        if (!list_->item(i)->isHidden())
            files << list_->item(i)->data(Qt::UserRole).toString();
    return files;
}

bool PictureLibraryPicker::choose(const QString &file)
{
    for (int i = 0; i < list_->count(); ++i) {
        // Only the first visible item with the file name is chosen; a hidden or absent file
        // returns false and leaves the dialog open.
        if (list_->item(i)->data(Qt::UserRole).toString() == file && !list_->item(i)->isHidden()) {
            list_->setCurrentRow(i);
            accept();
            return true;
        }
    }
    return false;
}

void PictureLibraryPicker::filter(const QString &query)
{
    for (int i = 0; i < list_->count(); ++i)
        list_->item(i)->setHidden(!pictures_.at(i).matches(query));
    // A choice the search hides is no choice.
    if (list_->currentItem() != nullptr && list_->currentItem()->isHidden())
        list_->setCurrentItem(nullptr);
}

} // namespace tamblor
