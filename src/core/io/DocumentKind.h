#pragma once
// Which kind of file the window is asked to open (from the menu, a drop, the
// command line or the recent files): told by the file's extension, or by its
// first bytes when the extension says nothing.

#include <QString>

namespace tamblor {

enum class DocumentKind {
    ParameterFile, // "*.t73": the seal document in code page 1251
    Json,          // the seal document as JSON, texts in any script
    Bitmap,        // a finished seal
    Unknown,       // none of these by name, and the contents do not say
};

// ".json" -> Json, ".bmp" -> Bitmap, a name holding "t73" (the parameter file's
// name rule) -> ParameterFile; otherwise by content: a first non-blank "{" is
// JSON, "BM" a bitmap. A file that cannot be read and says nothing by its name
// is Unknown.
DocumentKind documentKindOf(const QString &path);

// Whether the name alone says the kind (what a drop on the window accepts).
bool hasDocumentExtension(const QString &path);

} // namespace tamblor
