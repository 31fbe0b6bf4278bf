#pragma once
// Whether two names lead to one file, as the checks that no output overwrites an
// input or another output need: links and other spellings of a folder resolved.

#include <QString>

namespace tamblor {

// The path with every link and "." or ".." resolved: of the file itself when it
// exists, else of its folder followed by its name (a file about to be written),
// else the absolute path.
QString canonicalPath(const QString &path);

// Both names lead to the same file: one canonical path, or one inode (a hard link).
bool sameFile(const QString &a, const QString &b);

} // namespace tamblor
