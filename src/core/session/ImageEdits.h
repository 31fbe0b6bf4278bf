#pragma once
// The editing commands of the working image as the window and tamblor-render
// run them: each saves the image for Undo, runs one effect from core/effects
// on it with the document's values, and shows the effect's progress. The
// effects themselves know nothing of the document, Undo or the status bar.

#include "core/effects/AgeingStrokes.h"
#include "core/effects/EffectSteps.h"
#include "core/progress/Progress.h"

#include <QImage>
#include <QString>
#include <functional>

namespace tamblor {

struct SealDocument;

// ---- Undo ----------------------------------------------------------------------

// Saves pixels 0..766 of the working image into the undo buffer and makes Undo available.
void saveUndo(SealDocument &doc);
// Undo: puts the undo buffer back over pixels 0..766 and makes Undo unavailable.
// Returns false when there was nothing to undo.
bool undo(SealDocument &doc);

// ---- The one wrapper -------------------------------------------------------------

using ImageEdit = std::function<void(QImage &image, const EffectSteps &steps)>;

// Runs edit on the working image as one undo step: saves for undo, then
// reports each step as stage's progress text and, at the end of each pass,
// shows passEndText (empty: clears the status).
void editWorkImage(SealDocument &doc, ProgressStage stage, const Progress &progress, const ImageEdit &edit,
                   const QString &passEndText = {});

// ---- The commands ----------------------------------------------------------------

// Rotation by whole degrees in the ink colour. Does nothing (returns false,
// no undo step) for a whole turn.
bool rotateSeal(SealDocument &doc, int degrees, const Progress &progress);
// "Негатив", leaving negativeDoneMessage() in the status bar; inkColour is unchanged.
void negative(SealDocument &doc, const Progress &progress);
// "Преобразование цветов:100%", the status text the negative leaves.
QString negativeDoneMessage();

// A direction button pressed: smudgeDx, smudgeDy := the direction, each limited to -1..1.
void setSmudgeDirection(SealDocument &doc, SmudgeDirection direction);
// The strokes of the ageing effects: the contour, the chosen direction, and
// settings.ageingLines and ageingTolerance.
StrokeRun strokeRunOf(const SealDocument &doc);

// "Размазать", "Неточность", "Авто" and "Испортить" (radius
// settings.ageingTolerance), with "Коррекция печати: N%" as progress and the
// status cleared at the end of each pass. Stroke effects draw from doc.session.random;
// "Авто" leaves the chosen direction as it was.
void smear(SealDocument &doc, const Progress &progress);
void inexact(SealDocument &doc, const Progress &progress);
void autoAge(SealDocument &doc, const Progress &progress);
void spoil(SealDocument &doc, const Progress &progress);

} // namespace tamblor
