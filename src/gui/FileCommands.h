#pragma once
// The file commands of the window: "Сохранить печать" and "Сохранить" write
// the seal as a bitmap, "Открыть готовую печать" reads a finished seal,
// "Сохранить параметры" and "Открыть параметры" write
// and read the seal document, as a parameter file (.t73) or as JSON. File names
// come from askFileName (Dialogs.h).
// The file dialogs of the window are named objects (two for bitmaps, two for
// documents; see ControlNames.h) that hold their filter
// in the "filter" property, "Description|*.ext", Russian at start; the
// window's translation replaces it.
// Every file opened or saved goes into "Недавние" (RecentFiles); openDocument is
// the one way a file named elsewhere (a drop, the command line, the recent
// files) is opened, by its kind.

#include "core/files/ParameterFile.h"

#include <QHash>
#include <QObject>
#include <functional>

class QAbstractButton;

namespace tamblor {

struct SealDocument;
class RecentFiles;
class WindowServices;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // saveButton is "Сохранить" under the preview.
    FileCommands(WindowServices &window, QAbstractButton *saveButton);

    void saveSeal(bool pauseTimer);
    void openSeal();
    void saveParameters();
    void openParameters();

    // Opens path as the menu would open a file of its kind: a parameter file or
    // a JSON document as "Открыть параметры", a bitmap as "Открыть готовую
    // печать". Returns whether it was opened.
    bool openDocument(const QString &path);
    // A recent file: opened when it still exists; otherwise taken off the list
    // with a message.
    void openRecent(const QString &path);

    // The Qt name filter that the named file dialog offers now.
    QString dialogFilter(QLatin1String dialogName) const;
    RecentFiles *recentFiles() const { return recent_; }

private:
    // The picture loaders that opening a parameter file runs after the document
    // is read: the centre picture (when "Картинка в центре" is checked) and the
    // frame picture.
    PictureReload pictureReload();
    bool run(const std::function<void()> &command);
    bool openSealFile(const QString &path);
    bool openDocumentFile(const QString &path, bool json);
    // Saves the document in the format the name or the chosen filter asks for;
    // returns the name written, or an empty text after a failure.
    QString saveDocument(const QString &chosenName, const QString &chosenFilter);

    SealDocument &doc_;
    WindowServices &window_;
    RecentFiles *recent_ = nullptr;
    QHash<QString, QObject *> dialogs_; // by their names
};

} // namespace tamblor
