#pragma once
// What the window offers the pages' behaviour and the commands that live in
// it: the document, the one change signal, the widget their dialogs and
// messages belong to, the status bar and progress, the demonstration tick, the
// typed menu items. The window implements it; nothing else needs the window's
// own class.

#include "core/files/ParameterFile.h"
#include "gui/DocumentChanges.h"

#include <QLatin1String>
#include <QString>

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace tamblor {

struct SealDocument;
class FullScreenView;
class PageTabs;
class Progress;

// The items of the menu "Файл" that the commands run, as the window made them.
struct FileMenuItems {
    QAction *saveSeal = nullptr;        // "Сохранить печать"
    QAction *openSeal = nullptr;        // "Открыть готовую печать"
    QAction *saveParameters = nullptr;  // "Сохранить параметры"
    QAction *openParameters = nullptr;  // "Открыть параметры"
    QAction *exportPng = nullptr;       // "Экспорт..."
    QAction *copy = nullptr;            // "Копировать"
    QAction *stampPdf = nullptr;        // "Поставить печать на PDF..."
    QMenu *recent = nullptr;            // "Недавние"
    QAction *production = nullptr;      // "Для изготовления..."
    QAction *newFromTemplate = nullptr; // "Новая по образцу..."
    QAction *saveTemplate = nullptr;    // "Сохранить как образец..."
    QAction *fitSize = nullptr;         // "Подобрать размер"
};

class WindowServices {
public:
    virtual SealDocument &document() = 0;
    // Every change of the document is announced here, with the aspects it touched.
    virtual DocumentChanges *changes() const = 0;
    // The window: the parent of dialogs and message boxes.
    virtual QWidget *dialogOwner() = 0;
    virtual PageTabs *pages() const = 0;
    virtual const FileMenuItems &fileMenu() const = 0;
    // The demonstration tick, paused while long commands work.
    virtual QTimer *timer() const = 0;
    virtual FullScreenView *fullScreenView() const = 0;
    // Status bar text; an empty text clears it.
    virtual void setStatus(const QString &text) = 0;
    // Progress of long operations into the status bar, in the document's language.
    virtual Progress progress() = 0;
    // The working image changed.
    virtual void showImage() = 0;
    // The commands that need a seal or Undo may have changed.
    virtual void syncSealControls() = 0;
    // The document was replaced as a whole (a file opened): every control follows it.
    virtual void refreshFromDocument() = 0;
    // The Qt name filter that the named file dialog offers now.
    virtual QString dialogFilter(QLatin1String dialogName) const = 0;
    // The picture loaders that opening a document runs after it is read.
    virtual PictureReload pictureReload() = 0;

protected:
    ~WindowServices() = default;
};

} // namespace tamblor
