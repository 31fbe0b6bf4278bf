#pragma once
// Puts the English texts into the main window's controls, found by object name.

#include <QString>
#include <QStringList>

class QWidget;

namespace tamblor {

// Captions (labels, buttons, check boxes, menu items and menus, and panels: a
// frame whose one direct child label shows the caption), hints,
// the page titles of the notebook and the filters of the file
// dialogs (a QFileDialog gets a Qt name filter; any other object with that name
// gets the filter text in its "filter" property). Returns the names from the
// table that were not found or could not take their text.
QStringList applyEnglishTexts(QWidget *window);

} // namespace tamblor
