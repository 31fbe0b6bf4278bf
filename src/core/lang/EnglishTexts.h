#pragma once
// The English texts of the main window: which control gets which caption, hint,
// notebook page title or dialog filter. Controls not listed keep their texts
// ("Bold:", "Italic:", "Full scr", "Undo", the row numbers, the window caption...).

#include <QString>
#include <span>

namespace tamblor {

enum class TextSlot {
    Caption,      // label, button, check box, panel, menu item
    Hint,         // tool tip
    PageTitle,    // title of notebook page `page` of the named notebook
    DialogFilter, // file dialog filter, "Description|*.ext"
};

struct EnglishText {
    const char *objectName;
    TextSlot slot;
    int page; // PageTitle only, else -1
    const char *text;
};

std::span<const EnglishText> englishTexts();

// The English filter of a file dialog ("Unpacked BMP|*.bmp"), or empty when the
// table has none for that dialog.
QString englishDialogFilter(const QString &dialogName);

// "Description|*.ext|Other|*.a;*.b" as a Qt name filter list
// ("Description (*.ext);;Other (*.a *.b)").
QString toQtNameFilter(const QString &filter);

} // namespace tamblor
