#pragma once
// The protective elements of a design in a JSON document: the member
// "protection", an array of one object per element, written only when the
// design has elements (a document without them reads and writes as before).

#include "core/document/ProtectiveElement.h"

#include <QJsonArray>
#include <QJsonValue>

namespace tamblor {

QJsonArray protectionToJson(const ProtectiveElements &elements);

// Reads the member's value; every parameter must lie within its range. Throws
// TamblorError naming the field and its JSON path ("protection[2].letterMm").
ProtectiveElements protectionFromJson(const QJsonValue &value);

} // namespace tamblor
