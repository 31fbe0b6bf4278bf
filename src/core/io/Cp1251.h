#pragma once
// The Cyrillic Windows code page 1251: the single-byte text encoding of the
// parameter file.

#include <QByteArray>
#include <QString>

namespace tamblor {

// Decodes 1251 bytes. Every byte maps to a character; the one byte the code
// page leaves undefined (0x98) becomes U+0098 so that it survives a round trip.
QString fromCp1251(const char *bytes, qsizetype size);
inline QString fromCp1251(const QByteArray &bytes)
{
    return fromCp1251(bytes.constData(), bytes.size());
}

// Encodes text as 1251 bytes. Returns the index of the first character the code
// page cannot hold, or -1 when all of it was encoded.
qsizetype toCp1251(const QString &text, QByteArray &out);

// Same, but throws TamblorError naming the character that cannot be stored;
// where says which field the text belongs to ("row 3, upper text").
QByteArray toCp1251OrThrow(const QString &text, const QString &where);

} // namespace tamblor
