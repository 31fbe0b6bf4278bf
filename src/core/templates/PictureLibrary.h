#pragma once
// The library of centre pictures drawn for the program (a cross, scales, a car,
// a house...), in the folder "pictures" beside the supplied pictures, each with
// Russian and English tags to find it by. index.json lists them:
//   {"pictures": [{"file": "scales.bmp", "tags": {"ru": [...], "en": [...]}}]}

#include <QList>
#include <QString>
#include <QStringList>

namespace tamblor {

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

} // namespace tamblor
