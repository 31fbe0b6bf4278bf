#pragma once
// The numbered control slots of the parameter file, in file order, each mapped to
// its document field. The parameter file and the renderer's JSON dump both walk it.

#include <QString>
#include <variant>
#include <vector>

namespace tamblor {

struct SealDocument;

enum class ControlGroup { CheckBox, ShapeButton, Edit, SpinEdit, TrackBar, UpDown };

// A reference to the document field behind one control.
using ControlRef = std::variant<bool *, QString *, int *>;

struct ControlSlot {
    QString name;                 // "CheckBox20", "Edit34", "SpinEdit10", ...
    ControlGroup group;
    int minimum = 0, maximum = 0; // range of spin edits, track bars and counters
    ControlRef (*field)(SealDocument &doc, int index);
    int index = 0;                // argument for field()
};

// Every slot in file order: CheckBox1..31, SpeedButton7..3, Edit1..34,
// SpinEdit1..16, 18, 19, TrackBar1..4, UpDown1..24.
const std::vector<ControlSlot> &controlTable();

inline ControlRef controlField(SealDocument &doc, const ControlSlot &slot) { return slot.field(doc, slot.index); }

} // namespace tamblor
