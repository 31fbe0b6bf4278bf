#pragma once
// The frame controls of the page "Форма печати": loading a frame picture, the
// four supplied pictures with their preset values, and the thickness stepper.

#include <QImage>
#include <QString>

namespace tamblor {

struct SealDocument;

// The 60 x 39 thumbnail, grey (128) where the picture is dark, white elsewhere.
QImage frameThumbnail(const QImage &picture);

// Reads the frame picture name (resolved in startDir, see locatePicture)
// into doc.pictures.framePicture, sets framePicName and redraws doc.editor.frameThumbnail. An
// empty name only redraws the thumbnail. Throws TamblorError when the picture
// cannot be read; the document then keeps its previous picture and name.
void openFramePicture(SealDocument &doc, const QString &name);

// One of the supplied pictures, "r<position>.bmp", with its preset thickness,
// "Кол-во картинок:", "Выпуклость", "Равномерность" and "Распр-ние по стороне". A picture that cannot be read throws
// before any preset is set.
void chooseFramePicture(SealDocument &doc, int position);

// "Толщина рамки в мм:" one tenth of a millimetre up (+1) or down (-1), never
// below "0". Throws the conversion error of an unreadable thickness box.
void stepFrameThickness(SealDocument &doc, int direction);

} // namespace tamblor
