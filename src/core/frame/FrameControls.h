#pragma once
// The frame controls of the page "Форма печати": loading a frame picture, the
// four supplied pictures with their preset values, and the thickness stepper.

#include <QImage>
#include <QString>

namespace tamblor {

struct SealDocument;

// Image3: the 60 x 39 thumbnail, grey (128) where the picture is dark, white elsewhere.
QImage frameThumbnail(const QImage &picture);

// loadbmp2: reads the frame picture name (resolved in startDir, see checkpath)
// into doc.pictures.framePicture, sets framePicName and redraws doc.editor.frameThumbnail. An
// empty name only redraws the thumbnail. Throws TamblorError when the picture
// cannot be read; the document then keeps its previous picture and name.
void loadbmp2(SealDocument &doc, const QString &name);

// UpDown18Click: picture "r<position>.bmp" and its preset values for Edit9,
// UpDown1, SpinEdit10 and CheckBox14..16. A picture that cannot be read throws
// before any preset is set.
void chooseFramePicture(SealDocument &doc, int position);

// UpDown1Click: Edit9 one tenth of a millimetre up (+1) or down (-1), never
// below "0". Throws the conversion error of an unreadable Edit9.
void stepFrameThickness(SealDocument &doc, int direction);

} // namespace tamblor
