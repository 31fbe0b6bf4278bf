#pragma once
// Opening a file a person names as an input. Only regular files are read: a
// device (/dev/zero) never ends and a FIFO may never deliver, so either is
// refused at once, without waiting on it.

#include <QByteArray>
#include <QString>

class QFile;

namespace tamblor {

// Opens path into file for reading. Throws TamblorError("Cannot open file %s")
// when it cannot be opened, "Not a regular file: %s" when it is a folder, a
// device, a FIFO or a socket.
void openRegularFile(QFile &file, const QString &path);

// The bytes of file up to its end, but at most maxBytes + 1 (one more than allowed
// shows it is too large, whatever size it claims; a pipe or a device may never
// end). Throws TamblorError("Cannot read file %s").
QByteArray readAtMost(QFile &file, qint64 maxBytes, const QString &path);

} // namespace tamblor
