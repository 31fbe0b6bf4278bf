#pragma once
// The seal document as JSON: the renderer's --dump and its JSON input.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace tamblor {

struct SealDocument;
class InputOrigin;

// Every document variable by name, and the controls under "controls" keyed by
// the parameter file's control names.
QJsonObject documentToJson(const SealDocument &doc);

// Applies a JSON object onto doc: what it leaves out keeps its value. Controls
// are set as the parameter file sets them (their change effects included), then
// the editor pages show rows 1..3 again. A number that a control of the window
// edits must lie within that control's range (a row's size within SpinEdit1's
// 0..200, its underline within UpDown5's 0..1000 tenths, i.e. 0..100 mm).
// All or nothing: throws TamblorError naming the field and its JSON path
// ("lines[3].size[1]") on a bad value, and doc is then as it was. origin (when
// given) learns the path of each control, and the keys no document has (a typing
// mistake, or a key of a later version): those are ignored, not refused, so that
// a document written by a later version still opens.
void applyJson(SealDocument &doc, const QJsonObject &json, InputOrigin *origin = nullptr);

// Parses JSON text; throws TamblorError with the parser's message and the byte
// offset where it stopped.
QJsonObject parseJsonText(const QByteArray &text);

// Reads the JSON file at path onto doc as applyJson does; errors name path as
// their file ("Cannot open file %s" for a file that cannot be read).
void openJsonDocument(SealDocument &doc, const QString &path, InputOrigin *origin = nullptr);

// The effects a control's change has on the document variables (SpinEdit7 sets
// sealSizeMm, SpinEdit8 sets imageSize and modelScale, TrackBar2..4 set the ink).
void applyControlEffects(SealDocument &doc);

} // namespace tamblor
