#pragma once
// JSON allows one key twice in an object, and readers keep one of the values
// without a word: a document whose "size" is given as 500 and then as 24 would
// pass with the bad value hidden. Seal documents refuse it.

#include <QByteArray>

namespace tamblor {

// Throws TamblorError("Bad JSON: key 'K' is given twice in one object") at the
// byte offset of the second one. text must already be valid JSON.
void checkNoDuplicateKeys(const QByteArray &text);

} // namespace tamblor
