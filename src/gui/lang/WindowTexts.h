#pragma once
// The texts of a window's controls. A control is given the source text of its
// caption, hint, page title or dialog filter (Russian, marked with uiText): it
// shows that text, the one of its form, and keeps it, so that translateWindow
// can later put every kept text in the installed language
// (core/lang/Translation.h). The main window's first showing does so; nothing
// translates a window back.

#include "core/lang/Translation.h"

#include <QList>
#include <QMetaType>

class QObject;
class QTabWidget;
class QWidget;

namespace tamblor {

// The text of a label, button, check box or menu item; the title of a menu or a group box.
void setCaption(QObject *control, SourceText caption);
void setHint(QWidget *control, SourceText hint);
// A file dialog's filter, "Description|*.ext", held in the object's "filter" property.
void setDialogFilter(QObject *dialog, SourceText filter);
// The title of page `index` of tabs (kept by the page).
void setPageTitle(QTabWidget *tabs, int index, SourceText title);

enum class TextRole { Caption, Hint, DialogFilter, PageTitle };

struct KeptText {
    QObject *holder; // the control; for a page title, the page
    TextRole role;
    SourceText text;
};

// Every text kept by window and the objects inside it.
QList<KeptText> keptTexts(QObject *window);

// Shows every kept text of window and the objects inside it in the installed language.
void translateWindow(QObject *window);

} // namespace tamblor

Q_DECLARE_METATYPE(tamblor::SourceText)
