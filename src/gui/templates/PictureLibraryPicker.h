#pragma once
// The library of centre pictures, searchable by their Russian and English tags,
// opened from the centre picture's page ("Из библиотеки..."): a search box and
// the pictures that match; choosing one (a double click, or OK) gives its file,
// which the page then opens as "Загрузить картинку" would.

#include "core/templates/PictureLibrary.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;

namespace tamblor {

class PictureLibraryPicker : public QDialog {
    Q_OBJECT
public:
    // libraryDir: the folder of the library (pictureLibraryDir); english: the
    // language of the tags shown beside the pictures.
    PictureLibraryPicker(const QString &libraryDir, bool english, QWidget *parent = nullptr);

    // The file of the picture chosen, empty while none is.
    QString chosenPath() const;
    // The library's file names shown for the search typed, in the library's order.
    QStringList picturesShown() const;
    // Chooses the picture of that file name and accepts (for tests, as a double click).
    bool choose(const QString &file);

private:
    void filter(const QString &query);

    QList<LibraryPicture> pictures_;
    QLineEdit *search_ = nullptr;
    QListWidget *list_ = nullptr;
};

} // namespace tamblor
