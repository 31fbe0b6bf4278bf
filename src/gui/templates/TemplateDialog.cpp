/*
 * Lets the user pick a template from a gallery and fill in its fields, and shows a live preview of
 * the seal. The templates and picture library are read once from dataDir. A change of gallery row
 * rebuilds the field form and redraws. Each keystroke restarts a 40 ms single-shot timer, so a
 * burst of typing costs one redraw. redraw fills the chosen template, with any library picture
 * override, with the non-empty field values. It keeps the resulting document as JSON in made_ for
 * documentJson() and shows the seal, or clears made_ and shows the error. Meanwhile a
 * zero-interval timer renders one gallery thumbnail per event-loop pass.
 */
#include "gui/templates/TemplateDialog.h"

#include "core/editor/PictureControls.h"
#include "core/document/SealDocument.h"
#include "core/frame/DefaultPictures.h"
#include "core/files/JsonDocument.h"
#include "core/progress/Progress.h"
#include "core/requisites/Requisites.h"
#include "core/session/CreateSeal.h"
#include "core/session/FreshDocument.h"
#include "core/util/Error.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tamblor {

namespace {

// Side of a gallery thumbnail in pixels; the grid cells add 24 and 40 pixels around it for spacing
// and the wrapped title.
constexpr int kThumbnailSize = 112;
// Side of the preview label; the seal is scaled to 318 pixels so it sits inside the 1-pixel border
// on each side.
constexpr int kSealSize = 320;
constexpr int kRedrawDelayMs = 40;

QString text(const char *source)
{
    return QCoreApplication::translate("TemplateDialog", source);
}

// KeepAspectRatio makes the longer side equal size; for example, a 640 x 320 image becomes 112 x
// 56.
QIcon iconOf(const QImage &image, int size)
{
    return QIcon(QPixmap::fromImage(image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

// Builds a fresh document, sets the session language and start directory, loads the startup
// pictures, then applies the template. Pictures come from dataDir's library, and fitting happens
// only when fit is set. The first contour is made last.
SealDocument documentFromTemplate(const SealTemplate &seal, const FieldValues &values, const QString &dataDir,
                                  bool english, bool fit)
{
    SealDocument doc = freshDocument();
    doc.session.english = english;
    doc.session.startDir = dataDir;
    loadStartupPictures(doc, Progress());
    TemplateFilling filling;
    filling.picturesDir = pictureLibraryDir(dataDir);
    filling.fit = fit;
    applyTemplate(doc, seal, values, filling);
    makeFirstContour(doc);
    return doc;
}

// templates_ and pictures_ are declared after dataDir_ and english_, so they are initialised in
// that order. Gallery row i and picture row i stay tied to templates_[i] and pictures_[i], and
// filterGallery and drawNextThumbnail index both by that position.
TemplateDialog::TemplateDialog(const QString &dataDir, bool english, QWidget *parent)
    : QDialog(parent), dataDir_(dataDir), english_(english), templates_(listTemplates(templateDirs(dataDir))),
      pictures_(readPictureLibrary(pictureLibraryDir(dataDir)))
{
    setObjectName(QStringLiteral("TemplateDialog"));
    setWindowTitle(text(QT_TRANSLATE_NOOP("TemplateDialog", "Новая по образцу")));

    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("TemplateSearch"));
    search_->setPlaceholderText(text(QT_TRANSLATE_NOOP("TemplateDialog", "Поиск образца или картинки")));
    gallery_ = new QListWidget;
    gallery_->setObjectName(QStringLiteral("TemplateGallery"));
    gallery_->setViewMode(QListView::IconMode);
    gallery_->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
    gallery_->setResizeMode(QListView::Adjust);
    gallery_->setMovement(QListView::Static);
    gallery_->setWordWrap(true);
    gallery_->setGridSize(QSize(kThumbnailSize + 24, kThumbnailSize + 40));
    // Wide enough for three grid cells plus margin: 3 * (112 + 24) + 24 = 432 pixels.
    gallery_->setMinimumWidth(3 * (kThumbnailSize + 24) + 24);
    for (const SealTemplate &seal : templates_) {
        auto *item = new QListWidgetItem(seal.title(english_), gallery_);
        item->setData(Qt::UserRole, seal.name);
        item->setToolTip(templateSummary(seal));
    }
    pictureList_ = new QListWidget;
    pictureList_->setObjectName(QStringLiteral("TemplatePictures"));
    pictureList_->setViewMode(QListView::IconMode);
    pictureList_->setIconSize(QSize(40, 40));
    pictureList_->setFixedHeight(64);
    pictureList_->setFlow(QListView::LeftToRight);
    pictureList_->setWrapping(false);
    for (const LibraryPicture &picture : pictures_) {
        auto *item = new QListWidgetItem(iconOf(QImage(picture.path), 40), QString(), pictureList_);
        item->setData(Qt::UserRole, picture.file);
        item->setToolTip((english_ ? picture.tagsEn : picture.tagsRu).join(QStringLiteral(", ")));
    }

    auto *left = new QVBoxLayout;
    left->addWidget(search_);
    left->addWidget(gallery_, 1);
    left->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("TemplateDialog", "Картинки для центра:"))));
    left->addWidget(pictureList_);

    formBox_ = new QWidget;
    form_ = new QFormLayout(formBox_);
    formBox_->setMinimumWidth(300);
    seal_ = new QLabel;
    seal_->setObjectName(QStringLiteral("TemplateSeal"));
    seal_->setFixedSize(kSealSize, kSealSize);
    seal_->setAlignment(Qt::AlignCenter);
    seal_->setStyleSheet(QStringLiteral("background: white; border: 1px solid #888;"));
    problem_ = new QLabel;
    problem_->setObjectName(QStringLiteral("TemplateProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000;"));

    auto *right = new QVBoxLayout;
    right->addWidget(seal_);
    right->addWidget(problem_);
    right->addStretch(1);
    auto *row = new QHBoxLayout;
    row->addLayout(left);
    row->addWidget(formBox_, 1);
    row->addLayout(right);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("TemplateOk"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);

    connect(search_, &QLineEdit::textChanged, this, &TemplateDialog::filterGallery);
    connect(gallery_, &QListWidget::currentRowChanged, this, &TemplateDialog::showTemplate);
    // Choosing a picture redraws at once rather than through the typing timer.
    connect(pictureList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { choosePicture(item->data(Qt::UserRole).toString()); });
    redrawTimer_.setSingleShot(true);
    redrawTimer_.setInterval(kRedrawDelayMs);
    connect(&redrawTimer_, &QTimer::timeout, this, &TemplateDialog::redraw);
    // The thumbnails are drawn one at a time while the dialog stays responsive.
    thumbnailTimer_.setInterval(0);
    connect(&thumbnailTimer_, &QTimer::timeout, this, &TemplateDialog::drawNextThumbnail);
    thumbnailTimer_.start();
    // Selecting row 0 emits currentRowChanged, which builds the first template's form and preview.
    // With no templates, current_ stays -1 and redraw does nothing.
    if (!templates_.isEmpty())
        gallery_->setCurrentRow(0);
}

// Listed in templates_ order, which is also the gallery's row order.
QStringList TemplateDialog::templateNames() const
{
    QStringList names;
    for (const SealTemplate &seal : templates_)
        names << seal.name;
    return names;
}

QStringList TemplateDialog::picturesShown() const
{
    // Hidden state is set only by filterGallery, so this lists the pictures that match the current
    // search text.
    QStringList files;
    for (int i = 0; i < pictureList_->count(); ++i)
        if (!pictureList_->item(i)->isHidden())
            files << pictureList_->item(i)->data(Qt::UserRole).toString();
    return files;
}

void TemplateDialog::choosePicture(const QString &file)
{
    pictureChoice_ = file;
    redraw();
}

void TemplateDialog::filterGallery(const QString &query)
{
    // Each space-separated word must appear, ignoring case, in the Russian title, English title or
    // name. For example, "round 40" keeps a template only if both words occur. An empty query has
    // no words, so all_of is true and every template is shown.
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < gallery_->count(); ++i) {
        const SealTemplate &seal = templates_.at(i);
        const QString titles = seal.titleRu + QLatin1Char(' ') + seal.titleEn + QLatin1Char(' ') + seal.name;
        const bool shown = std::all_of(words.begin(), words.end(),
                                       [&](const QString &word) { return titles.contains(word, Qt::CaseInsensitive); });
        gallery_->item(i)->setHidden(!shown);
    }
    for (int i = 0; i < pictureList_->count(); ++i)
        pictureList_->item(i)->setHidden(!pictures_.at(i).matches(query));
}

void TemplateDialog::drawNextThumbnail()
{
    // Once every template has had its turn, the timer stops and this is not called again.
    if (nextThumbnail_ >= templates_.size()) {
        thumbnailTimer_.stop();
        return;
    }
    const SealTemplate &seal = templates_.at(nextThumbnail_);
    try {
        // The samples are made to fit the template's sizes: no fitting needed.
        SealDocument doc = documentFromTemplate(seal, seal.sampleValues(), dataDir_, english_, false);
        createSeal(doc, Progress());
        // The icon goes on the gallery item at the same index as the template.
        gallery_->item(nextThumbnail_)->setIcon(iconOf(doc.image.workImage, kThumbnailSize));
    } catch (const TamblorError &) {
        // A template that cannot be made shows no picture; choosing it says why.
    }
    // The index advances even after a failure, so a template that cannot be made is not retried.
    ++nextThumbnail_;
}

void TemplateDialog::showTemplate(int index)
{
    // Index -1 arrives when the gallery has no current row; the form is then left as it was.
    if (index < 0 || index >= templates_.size())
        return;
    current_ = index;
    // QFormLayout::removeRow deletes the row's widgets, so the pointers in edits_ and warnings_
    // are dead and must be cleared next.
    while (form_->rowCount() > 0)
        form_->removeRow(0);
    edits_.clear();
    warnings_.clear();
    for (const TemplateField &field : templates_.at(index).fields) {
        auto *edit = new QLineEdit;
        // The key-based object names let tests find a field's edit and warning.
        edit->setObjectName(QStringLiteral("Field_") + field.key);
        edit->setPlaceholderText(field.sample);
        auto *warning = new QLabel;
        warning->setObjectName(QStringLiteral("Warning_") + field.key);
        warning->setStyleSheet(QStringLiteral("color: #b00000;"));
        warning->setWordWrap(true);
        auto *box = new QWidget;
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(edit);
        column->addWidget(warning);
        warning->hide();
        form_->addRow(field.label(english_), box);
        edits_.insert(field.key, edit);
        warnings_.insert(field.key, warning);
        // Every change restarts the single-shot timer, so only a 40 ms pause in typing leads to a
        // redraw.
        connect(edit, &QLineEdit::textChanged, this, [this] { redrawTimer_.start(); });
    }
    // The first preview uses no typed values; the samples appear only as placeholders.
    redraw();
}

void TemplateDialog::typeValue(const QString &key, const QString &value)
{
    if (QLineEdit *edit = edits_.value(key))
        edit->setText(value);
    // setText already started the timer, but calling redraw here stops it. The seal is therefore
    // ready when typeValue returns, and no second redraw follows.
    redraw();
}

bool TemplateDialog::chooseTemplate(const QString &name)
{
    // indexOf gives -1 for an unknown name. Otherwise setCurrentRow drives showTemplate through
    // currentRowChanged.
    const int index = static_cast<int>(templateNames().indexOf(name));
    if (index < 0)
        return false;
    gallery_->setCurrentRow(index);
    return true;
}

FieldValues TemplateDialog::values() const
{
    FieldValues values;
    // Empty edits are left out, so the template receives no value for those keys rather than an
    // empty text.
    for (auto it = edits_.begin(); it != edits_.end(); ++it)
        if (!it.value()->text().isEmpty())
            values.insert(it.key(), it.value()->text());
    return values;
}

void TemplateDialog::redraw()
{
    // Stopping the timer keeps a pending typing redraw from repeating this one.
    redrawTimer_.stop();
    if (current_ < 0)
        return;
    // A copy, so that the picture override does not change the stored template.
    SealTemplate seal = templates_.at(current_);
    if (!pictureChoice_.isEmpty())
        seal.picture = pictureChoice_;
    const FieldValues typed = values();
    // A number whose check fails is warned of beside its field; the seal is still made.
    const QStringList problems = fieldWarnings(seal, typed, english_);
    // A problem is matched to its field by the prefix "label: ", and only the rest of the text is
    // shown. For example, for a field labelled INN, "INN: wrong check digit" shows "wrong check
    // digit". Only the first match per field is used.
    for (const TemplateField &field : seal.fields) {
        QLabel *warning = warnings_.value(field.key);
        const QString prefix = field.label(english_) + QStringLiteral(": ");
        const auto found =
            std::find_if(problems.begin(), problems.end(), [&](const QString &p) { return p.startsWith(prefix); });
        warning->setText(found == problems.end() ? QString() : found->mid(prefix.size()));
        warning->setVisible(found != problems.end());
    }
    try {
        SealDocument doc = documentFromTemplate(seal, typed, dataDir_, english_);
        // made_ holds the filled document before the seal is drawn; if createSeal throws, the
        // catch below still clears it.
        made_ = documentToJson(doc);
        createSeal(doc, Progress());
        sealImage_ = doc.image.workImage;
        seal_->setPixmap(QPixmap::fromImage(
            sealImage_.scaled(kSealSize - 2, kSealSize - 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        problem_->clear();
    } catch (const TamblorError &e) {
        // With made_ empty, documentJson() is empty and openMadeDocument reports the failure. The
        // preview keeps the last seal that was drawn.
        made_ = QJsonObject();
        problem_->setText(e.message());
    }
}

} // namespace tamblor
