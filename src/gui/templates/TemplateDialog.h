#pragma once
// "Новая по образцу...": a gallery of the templates, each shown as its seal with
// its sample values, a search box, then a form of the chosen template's fields
// with a warning beside a number whose check fails, and the seal redrawn as the
// person types. The document it makes is what tamblor-render --template makes
// with the same values.

#include "core/templates/PictureLibrary.h"
#include "core/templates/SealTemplate.h"

#include <QDialog>
#include <QImage>
#include <QJsonObject>
#include <QMap>
#include <QTimer>

class QLabel;
class QLineEdit;
class QListWidget;
class QFormLayout;

namespace tamblor {

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    // dataDir holds the supplied templates and pictures; english: the language
    // the labels are shown in and the made document keeps.
    TemplateDialog(const QString &dataDir, bool english, QWidget *parent = nullptr);

    // Chooses the template by name; false when the gallery has none of that name.
    bool chooseTemplate(const QString &name);
    // Types value into the field key of the form (for tests, as a person would).
    void typeValue(const QString &key, const QString &value);
    // The document the chosen template makes with the form's values, as a JSON
    // document to open; empty when it cannot be made (the reason is shown).
    QJsonObject documentJson() const { return made_; }
    // The seal the dialog shows now.
    QImage sealShown() const { return sealImage_; }
    // The templates in the gallery's order.
    QStringList templateNames() const;
    // The pictures of the library that the search box's text matches.
    QStringList picturesShown() const;
    // Puts the library's picture file in the seal's centre (empty: the template's own).
    void choosePicture(const QString &file);

private:
    void filterGallery(const QString &query);
    void showTemplate(int index);
    void drawNextThumbnail();
    void redraw();
    FieldValues values() const;

    QString dataDir_;
    bool english_;
    QList<SealTemplate> templates_;
    QList<LibraryPicture> pictures_;
    int current_ = -1;
    QString pictureChoice_; // a picture of the library chosen for the centre
    int nextThumbnail_ = 0;

    QLineEdit *search_;
    QListWidget *gallery_;
    QListWidget *pictureList_;
    QFormLayout *form_;
    QWidget *formBox_;
    QLabel *seal_;
    QLabel *problem_;
    QMap<QString, QLineEdit *> edits_;
    QMap<QString, QLabel *> warnings_;
    QTimer redrawTimer_;
    QTimer thumbnailTimer_;
    QJsonObject made_;
    QImage sealImage_;
};

// The document a template makes with values, as tamblor-render makes it: a fresh
// document with the supplied pictures of dataDir, the template filled in and
// fitted, its contour made. Throws TamblorError.
struct SealDocument;
SealDocument documentFromTemplate(const SealTemplate &seal, const FieldValues &values, const QString &dataDir,
                                  bool english, bool fit = true);

} // namespace tamblor
