#pragma once
// Where the fields of a document read from a file came from. An error met
// after reading (Create finding that a box's text is not a number) can then
// name the file, the field and its place in the file, as an error met while
// reading does.

#include <QHash>
#include <QString>
#include <QStringList>

namespace tamblor {

class TamblorError;

class InputOrigin {
public:
    void setFile(const QString &file) { file_ = file; }
    const QString &file() const { return file_; }

    // field (a control or document name) was read at position ("byte 1234",
    // "controls.Edit34").
    void record(const QString &field, const QString &position) { positions_.insert(field, position); }
    QString positionOf(const QString &field) const { return positions_.value(field); }

    // A key no seal document has, by its JSON path ("lines[3].sizee"): ignored
    // when read, reported as a warning.
    void noteUnknownKey(const QString &path) { unknownKeys_ << path; }
    const QStringList &unknownKeys() const { return unknownKeys_; }

    // Names the file in error, and the place of the error's field when that
    // field came from the file. Nothing is added without a file.
    void locate(TamblorError &error) const;

private:
    QString file_;
    QHash<QString, QString> positions_;
    QStringList unknownKeys_;
};

} // namespace tamblor
