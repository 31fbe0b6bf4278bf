#pragma once
// The file commands of the window: "Сохранить печать" (N4) and "Сохранить"
// (SpeedButton33) write the seal as a bitmap, "Открыть готовую печать" (N3) reads
// a finished seal, "Сохранить параметры" (N5) and "Открыть параметры" (N6) write
// and read the parameter file. File names come from askFileName (Dialogs.h).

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

private:
    // The picture loaders that opening a parameter file runs after the document
    // is read: the centre picture (when "Картинка в центре" is checked) and the
    // frame picture.
    PictureReload pictureReload();
    QString bitmapFilter() const;
    QString parameterFilter() const;
    bool run(const std::function<void()> &command);

    SealDocument &doc_;
    MainWindow &window_;
};

} // namespace tamblor
