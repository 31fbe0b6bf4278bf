#pragma once
// The numbered control slots of the parameter file, in file order, each mapped to
// its document field. The parameter file and the renderer's JSON dump both walk it.

#include <QString>
#include <variant>
#include <vector>

namespace tamblor {

struct SealDocument;

enum class ControlGroup { CheckBox, ShapeButton, Edit, SpinEdit, TrackBar, UpDown };

// A reference to the document field behind one control, to change it or to read it.
using ControlRef = std::variant<bool *, QString *, int *>;
using ConstControlRef = std::variant<const bool *, const QString *, const int *>;

struct ControlSlot {
    QString name; // "CheckBox20", "Edit34", "SpinEdit10", ...
    ControlGroup group;
    int minimum = 0, maximum = 0; // range of spin edits, track bars and counters
    int index = 0;                // the control's number in its group (shape buttons: 0..4)
};

// Every slot in file order: CheckBox1..31, SpeedButton7..3, Edit1..34,
// SpinEdit1..16, 18, 19, TrackBar1..4, UpDown1..24. The ranges are the ones the
// window's controls take, and the ones a JSON document must keep to.
const std::vector<ControlSlot> &controlTable();

// The slot named name ("SpinEdit7"), or nullptr.
const ControlSlot *findControlSlot(const QString &name);
// The same for a name the table is known to hold.
const ControlSlot &controlSlot(const QString &name);

// An edit box that shows the position of the counter beside it: in whole units
// (the row angle in degrees) or in tenths (millimetres).
struct NumberBox {
    QString box;    // "Edit13"
    QString upDown; // "UpDown5"
    bool wholeNumber = false;
    // Counter positions to one unit of the box's value.
    int positionsPerUnit() const { return wholeNumber ? 1 : 10; }
};
const std::vector<NumberBox> &numberBoxes();
// The number box named box, or nullptr.
const NumberBox *findNumberBox(const QString &box);

// The document field behind a slot, writable or read-only as the document is.
ControlRef controlField(SealDocument &doc, const ControlSlot &slot);
ConstControlRef controlField(const SealDocument &doc, const ControlSlot &slot);

} // namespace tamblor
