#pragma once
// The picture controls of the window: the frame picture on "Форма печати"
// (its thumbnail, "Загрузить", the stepper choosing r1..r4, the thickness
// stepper) and the centre picture on "Центр печти" (its preview,
// "Загрузить картинку", "Из библиотеки..."), plus loading the pictures at start-up and after a
// parameter file was opened. Every rule is a call into the core's frame module.

#include "core/files/ParameterFile.h"

#include <QObject>
#include <QString>
#include <functional>

namespace tamblor {

struct SealDocument;
class CentrePage;
class ControlBinder;
class ShapePage;
class WindowServices;

class PictureReactions : public QObject {
    Q_OBJECT
public:
    // The frame's controls are on shape, the centre picture's on centre.
    PictureReactions(WindowServices &window, ControlBinder &binder, ShapePage &shape, CentrePage &centre);

    // Start-up: "rusgerb.bmp" and "r1.bmp" from the start directory; a picture
    // that cannot be read is reported once and start-up goes on.
    void loadStartupPictures();
    // The loaders that opening a parameter file runs after the document is read.
    PictureReload reloadHooks();

private:
    // The frame thumbnail and the centre picture preview follow the pictures announced.
    void refresh();
    void loadFramePicture();           // "Загрузить" of the frame
    void chooseFramePicture(int pos);  // one of the supplied pictures r1..r4
    void stepThickness(int direction); // "Толщина рамки в мм:" stepped
    void loadCentrePicture();          // "Загрузить картинку"
    void chooseLibraryPicture();       // "Из библиотеки...": a picture of the library, opened the same way
    void openCentrePictureFile(const QString &name);
    QString pictureFilter() const;
    bool run(const std::function<void()> &command);

    SealDocument &doc_;
    ControlBinder &binder_;
    WindowServices &window_;
    ShapePage &shape_;
    CentrePage &centre_;
};

} // namespace tamblor
