#pragma once
// The file commands of the window: "Сохранить печать" (N4) and "Сохранить"
// (SpeedButton33) write the seal as a bitmap, "Открыть готовую печать" (N3) reads
// a finished seal, "Сохранить параметры" (N5) and "Открыть параметры" (N6) write
// and read the parameter file. File names come from askFileName (Dialogs.h).
// The file dialogs of the window are named objects (OpenDialog1, SaveDialog1 for
// bitmaps, SaveDialog2, OpenDialog2 for parameter files) that hold their filter
// in the "filter" property, "Description|*.ext", Russian at start; the English
// interface (translate) replaces it.

#include "io/ParameterFile.h"

#include <QObject>
#include <functional>

namespace tamblor {

struct SealDocument;
class MainWindow;

class FileCommands : public QObject {
    Q_OBJECT
public:
    FileCommands(SealDocument &doc, MainWindow &window);

    void saveSeal(bool pauseTimer);
    void openSeal();
    void saveParameters();
    void openParameters();

    // The Qt name filter that the named file dialog offers now.
    QString dialogFilter(const char *dialogName) const;

private:
    // The picture loaders that opening a parameter file runs after the document
    // is read: the centre picture (when "Картинка в центре" is checked) and the
    // frame picture.
    PictureReload pictureReload();
    bool run(const std::function<void()> &command);

    SealDocument &doc_;
    MainWindow &window_;
};

} // namespace tamblor
