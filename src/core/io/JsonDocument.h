#pragma once
// The seal document as JSON: the renderer's --dump and its JSON input.

#include <QByteArray>
#include <QJsonObject>

namespace tamblor {

struct SealDocument;

// Every document variable by name, and the controls under "controls" keyed by
// the parameter file's control names.
QJsonObject documentToJson(const SealDocument &doc);

// Applies a JSON object onto doc: what it leaves out keeps its value. Controls
// are set as the parameter file sets them (their change effects included), then
// the editor pages show rows 1..3 again. Throws TamblorError on a bad field.
void applyJson(SealDocument &doc, const QJsonObject &json);

// Parses JSON text; throws TamblorError with the parser's message.
QJsonObject parseJsonText(const QByteArray &text);

// The effects a control's change has on the document variables (SpinEdit7 sets
// sealSizeMm, SpinEdit8 sets imageSize and modelScale, TrackBar2..4 set the ink).
void applyControlEffects(SealDocument &doc);

} // namespace tamblor
