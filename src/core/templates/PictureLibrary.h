#pragma once
// The library of centre pictures drawn for the program (a cross, scales, a car,
// a house...), in the folder "pictures" beside the supplied pictures, each with
// Russian and English tags to find it by. index.json lists them:
//   {"pictures": [{"file": "scales.bmp", "tags": {"ru": [...], "en": [...]}}]}

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tamblor {

struct SealDocument;

struct LibraryPicture {
    QString file; // file name within the library's folder
    QString path; // the file itself
    QStringList tagsRu, tagsEn;

    // Whether every word of query begins the file's name or one of its tags,
    // in either language, ignoring letter case (an empty query matches all).
    bool matches(const QString &query) const;
};

// The library's folder for the supplied data folder.
QString pictureLibraryDir(const QString &dataDir);

// The pictures listed in dir/index.json; none when the folder has no index.
// Throws TamblorError for an index that cannot be read.
QList<LibraryPicture> readPictureLibrary(const QString &dir);

// The pictures that match query, in the library's order.
QList<LibraryPicture> searchPictures(const QList<LibraryPicture> &pictures, const QString &query);

// The picture a name stands for: its file name ("scales.bmp") or that name
// without its extension ("scales"), letter case ignored.
std::optional<LibraryPicture> findLibraryPicture(const QList<LibraryPicture> &pictures, const QString &name);

// The file a picture choice names: a picture of the library in dir by name
// (findLibraryPicture), or else an existing file. Throws TamblorError naming the
// library's pictures when it is neither.
QString choosePictureFile(const QString &dir, const QString &name);

// Puts the picture at path in the seal's centre as opening it on the centre
// picture's page does, and ticks "Картинка в центре". Throws TamblorError when
// it cannot be read; the document then keeps its picture.
void putCentrePicture(SealDocument &doc, const QString &path);

} // namespace tamblor
