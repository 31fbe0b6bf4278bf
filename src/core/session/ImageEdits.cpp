/*
 * Runs each image command as one undo step. editWorkImage saves the working image's 767-pixel
 * square into a separate RGB32 buffer, then runs the effect with callbacks that pass its step
 * counts and pass ends on to Progress. Undo copies that square back once and then refuses until
 * the next save, so only one step can be undone. The stroke commands share ageByStrokes, which
 * builds the StrokeRun from the design before the edit and hands the effect the session's random
 * generator.
 */
#include "core/session/ImageEdits.h"

#include "core/document/SealDocument.h"
#include "core/effects/Hollowing.h"
#include "core/effects/Negative.h"
#include "core/effects/Rotation.h"
#include "core/raster/Canvas.h"

namespace tamblor {

namespace {
// The undo square covers pixels 0..766 on each axis.
constexpr int kUndoSize = 767;
} // namespace

// ---- Undo ----------------------------------------------------------------------

void saveUndo(SealDocument &doc)
{
    doc.image.undoAvailable = true;
    // A new buffer is made only when the current one is not 767 wide and RGB32, and a new buffer
    // starts white.
    if (doc.image.undoImage.width() != kUndoSize || doc.image.undoImage.format() != QImage::Format_RGB32) {
        doc.image.undoImage = QImage(kUndoSize, kUndoSize, QImage::Format_RGB32);
        doc.image.undoImage.fill(Qt::white);
    }
    copySquare(asRgb32(doc.image.workImage), doc.image.undoImage, kUndoSize);
}

bool undo(SealDocument &doc)
{
    if (!doc.image.undoAvailable)
        return false;
    // Cleared before the copy: one save allows one undo, so a second call returns false until
    // saveUndo runs again.
    doc.image.undoAvailable = false;
    Canvas canvas(doc.image.workImage); // makes the working image RGB32
    copySquare(doc.image.undoImage, doc.image.workImage, kUndoSize);
    return true;
}

// ---- The one wrapper -------------------------------------------------------------

void editWorkImage(SealDocument &doc, ProgressStage stage, const Progress &progress, const ImageEdit &edit,
                   const QString &passEndText)
{
    saveUndo(doc);
    // The lambdas capture progress, stage and passEndText by reference, so edit must be done with
    // steps before this function returns.
    const EffectSteps steps{[&](long long done, long long total) { progress.report(stage, done, total); },
                            [&] { progress.message(passEndText); }};
    edit(doc.image.workImage, steps);
}

// ---- The commands ----------------------------------------------------------------

bool rotateSeal(SealDocument &doc, int degrees, const Progress &progress)
{
    // Checked before editWorkImage, so a whole turn does not overwrite the undo buffer or spend an
    // undo step.
    if (isWholeTurn(degrees))
        return false;
    const WinColour ink = doc.design.inkColour;
    editWorkImage(doc, ProgressStage::Rotation, progress,
                  [&](QImage &image, const EffectSteps &steps) { rotateImage(image, degrees, ink, steps); });
    return true;
}

void negative(SealDocument &doc, const Progress &progress)
{
    editWorkImage(doc, ProgressStage::Negative, progress, makeNegative, negativeDoneMessage());
}

QString negativeDoneMessage()
{
    // Russian and without a space before the number in both interface languages.
    return QStringLiteral("Преобразование цветов:100%");
}

void setSmudgeDirection(SealDocument &doc, SmudgeDirection direction)
{
    // Each component is limited to -1..1, so (3, -5) is stored as (1, -1).
    const SmudgeDirection limited = limitedDirection(direction);
    doc.design.smudgeDx = limited.dx;
    doc.design.smudgeDy = limited.dy;
}

StrokeRun strokeRunOf(const SealDocument &doc)
{
    return {.outlineX = doc.design.pathX,
            .outlineY = doc.design.pathY,
            .outlineLast = doc.design.pathLast,
            .direction = {doc.design.smudgeDx, doc.design.smudgeDy},
            .lines = doc.design.settings.ageingLines,
            .tolerance = doc.design.settings.ageingTolerance};
}

namespace {
using StrokeEffect = void (*)(QImage &, const StrokeRun &, Random &, const EffectSteps &);

void ageByStrokes(SealDocument &doc, const Progress &progress, StrokeEffect effect)
{
    // The run is taken from the design before the edit. Each stroke effect continues the sequence
    // of doc.session.random, so repeated commands draw different strokes.
    const StrokeRun run = strokeRunOf(doc);
    editWorkImage(doc, ProgressStage::Ageing, progress,
                  [&](QImage &image, const EffectSteps &steps) { effect(image, run, doc.session.random, steps); });
}
} // namespace

void smear(SealDocument &doc, const Progress &progress)
{
    ageByStrokes(doc, progress, smearStrokes);
}

void inexact(SealDocument &doc, const Progress &progress)
{
    ageByStrokes(doc, progress, scratchStrokes);
}

void autoAge(SealDocument &doc, const Progress &progress)
{
    ageByStrokes(doc, progress, ageAutomatically);
}

void spoil(SealDocument &doc, const Progress &progress)
{
    // Spoil reuses the ageing tolerance as the hollowing radius; the stroke count and direction
    // play no part.
    const int radius = doc.design.settings.ageingTolerance;
    editWorkImage(doc, ProgressStage::Ageing, progress,
                  [&](QImage &image, const EffectSteps &steps) { hollowOut(image, radius, steps); });
}

} // namespace tamblor
