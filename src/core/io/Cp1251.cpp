/*
 * Converts between QString and code page 1251 one unit per byte. Bytes below 0x80 map to
 * themselves, 0xC0..0xFF form one contiguous block found by offset, and 0x80..0xBF go through the
 * 64-entry table. Encoding reverses these three cases, stopping at the first unit it cannot map,
 * so that toCp1251OrThrow can name that unit and the field it came from.
 */
#include "core/io/Cp1251.h"

#include "core/util/Error.h"

#include <array>

namespace tamblor {

namespace {

// Characters of the bytes 0x80..0xBF; 0xC0..0xFF are А..я (U+0410..U+044F).
constexpr std::array<char16_t, 64> kHighHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
};

// Base of the contiguous block: U+0411 encodes as 0xC0 + (0x0411 - 0x0410) = 0xC1, and byte 0xC1
// decodes back the same way.
constexpr char16_t kCyrillicA = 0x0410;

// Byte for one UTF-16 unit, or -1.
int encodeUnit(char16_t c)
{
    // ASCII passes through unchanged, so 'A' (0x41) stays 0x41.
    if (c < 0x80)
        return c;
    if (c >= kCyrillicA && c < kCyrillicA + 64)
        return 0xC0 + (c - kCyrillicA);
    // Linear search of the table: a unit found at index i encodes as 0x80 + i. A unit in none of
    // the three ranges, including either half of a surrogate pair, gives -1.
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == c)
            return 0x80 + static_cast<int>(i);
    return -1;
}

} // namespace

// Cannot fail: each byte yields exactly one UTF-16 unit, so the result has the same length as the
// input and is written by index.
QString fromCp1251(const char *bytes, qsizetype size)
{
    // Uninitialized is enough because the loop writes every index from 0 to size - 1.
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80)
            out[i] = QChar(b);
        else if (b < 0xC0)
            out[i] = QChar(kHighHalf[b - 0x80]);
        else
            out[i] = QChar(static_cast<char16_t>(kCyrillicA + (b - 0xC0)));
    }
    return text;
}

qsizetype toCp1251(const QString &text, QByteArray &out)
{
    // One byte per encodable unit, so the output is sized to the text up front and filled by
    // index.
    out.resize(text.size());
    char *bytes = out.data();
    const QChar *in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = encodeUnit(in[i].unicode());
        if (b < 0) {
            // On failure out keeps only the bytes encoded before the bad unit, and the returned
            // index equals their count.
            out.truncate(i);
            return i;
        }
        bytes[i] = static_cast<char>(b);
    }
    // -1 is the success value. Any index, 0 included, means a failure at that unit.
    return -1;
}

QByteArray toCp1251OrThrow(const QString &text, const QString &where)
{
    QByteArray bytes;
    const qsizetype bad = toCp1251(text, bytes);
    if (bad < 0)
        return bytes;
    // Name the whole character, a surrogate pair included.
    const QChar c = text.at(bad);
    // A high surrogate followed by a low one is reported as one code point. For example, U+1F600
    // is held as D83D DE00 and is shown as 1F600 rather than D83D.
    const bool pair = c.isHighSurrogate() && bad + 1 < text.size() && text.at(bad + 1).isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(c, text.at(bad + 1)) : c.unicode();
    const QString shown = pair ? text.mid(bad, 2) : QString(c);
    // The hex code is padded to at least four digits, so code 0x3A9 is shown as "03A9", and a
    // five-digit code stays as it is.
    const QString hex = QString::number(static_cast<uint>(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    throw TamblorError(
        QStringLiteral("Character '%1' (U+%2) cannot be stored in code page 1251: %3").arg(shown, hex, where));
}

} // namespace tamblor
