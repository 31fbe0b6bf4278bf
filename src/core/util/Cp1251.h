#pragma once
// Windows-1251, the single-byte code page of the recording and parameter files.

#include <QChar>
#include <optional>

namespace tamblor {

// The Unicode character of a 1251 byte (0x98, unassigned, maps to U+0098).
QChar fromCp1251(unsigned char byte);

// The 1251 byte of a character, or nothing when the code page cannot hold it.
std::optional<unsigned char> toCp1251(QChar ch);

} // namespace tamblor
