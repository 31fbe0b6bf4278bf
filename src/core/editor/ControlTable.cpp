/*
 * Maps each numbered control of the parameter file to the document field behind it. buildTable()
 * lists the slots in file order, with the range each control takes. controlTable() builds that
 * list once, and findControlSlot() searches it by name. controlField() hands a slot to fieldOf(),
 * which dispatches by group to one lookup function per group. Each lookup is a template, so the
 * same code gives writable pointers for a SealDocument and read-only ones for a const
 * SealDocument. numberBoxes() pairs each edit box that shows a counter's position with that
 * counter.
 */
#include "core/editor/ControlTable.h"

#include "core/document/SealDocument.h"

#include <type_traits>

namespace tamblor {

namespace {

// Every lookup is written once for both kinds of document: Doc is SealDocument
// (the reference writes) or const SealDocument (it only reads).
template <typename Doc> using RefTo = std::conditional_t<std::is_const_v<Doc>, ConstControlRef, ControlRef>;

// at() throws std::out_of_range for any k outside 0..2, since there are only three slots.
template <typename Doc> auto &rowSlot(Doc &d, int k)
{
    return d.editor.rowSlots.at(static_cast<std::size_t>(k));
}
template <typename Doc> auto &centreSlot(Doc &d, int k)
{
    return d.editor.centreSlots.at(static_cast<std::size_t>(k));
}
std::size_t u(int i)
{
    return static_cast<std::size_t>(i);
}

template <typename Doc> RefTo<Doc> checkBox(Doc &d, int n)
{
    auto &s = d.design.settings;
    switch (n) {
    case 1: return &s.splitBySides;
    case 14: return &s.frameConvex;
    case 15: return &s.frameEven;
    case 16: return &s.frameAlongSide;
    case 20: return &s.autoDistribute;
    case 21: return &s.minimumIndent;
    case 28: return &s.centrePicture;
    case 29: return &s.pictureAutoSize;
    case 30: return &s.cornerStars;
    case 31: return &s.angleQuotes;
    default: break;
    }
    if (n >= 2 && n <= 7) { // upper bold/italic of slots 0..2: 2,3 / 4,5 / 6,7
        // Even n is bold and odd n is italic; for example, n = 5 gives slot (5 - 2) / 2 = 1,
        // italic of the upper line.
        const int k = (n - 2) / 2;
        return (n % 2 == 0) ? &rowSlot(d, k).bold[0] : &rowSlot(d, k).italic[0];
    }
    if (n >= 8 && n <= 13) {
        // For example, n = 12 gives slot 2, bold of the lower line.
        const int k = (n - 8) / 2;
        return (n % 2 == 0) ? &rowSlot(d, k).bold[1] : &rowSlot(d, k).italic[1];
    }
    if (n >= 17 && n <= 19)
        return &rowSlot(d, n - 17).inverse;
    // 22..27: centre bold/italic
    const int k = (n - 22) / 2;
    // For example, n = 27 gives centre slot (27 - 22) / 2 = 2, italic.
    return (n % 2 == 0) ? &centreSlot(d, k).bold : &centreSlot(d, k).italic;
}

// i is the tool's position 0..4 in shapeButtonDown, not the button's number.
template <typename Doc> RefTo<Doc> shapeButton(Doc &d, int i)
{
    return &d.design.settings.shapeButtonDown.at(u(i));
}

// Per-slot boxes come in runs of three, one per slot shown; for example, n = 11 is the angle box
// of slot 1. Any number not in a run or a named case, 34 included, reaches the outline box.
template <typename Doc> RefTo<Doc> edit(Doc &d, int n)
{
    auto &s = d.design.settings;
    if (n >= 1 && n <= 3)
        return &rowSlot(d, n - 1).text[0];
    if (n >= 4 && n <= 6)
        return &rowSlot(d, n - 4).text[1];
    if (n >= 10 && n <= 12)
        return &rowSlot(d, n - 10).angleText;
    if (n >= 13 && n <= 15)
        return &rowSlot(d, n - 13).underlineText;
    if (n >= 16 && n <= 18)
        return &rowSlot(d, n - 16).topIndentText;
    if (n >= 19 && n <= 21)
        return &rowSlot(d, n - 19).bottomIndentText;
    if (n >= 22 && n <= 24)
        return &rowSlot(d, n - 22).starText;
    if (n >= 26 && n <= 28)
        return &centreSlot(d, n - 26).text;
    if (n >= 29 && n <= 31)
        return &centreSlot(d, n - 29).indentText;
    switch (n) {
    case 7: return &s.radiusXText;
    case 8: return &s.radiusYText;
    case 9: return &s.frameThicknessText;
    case 25: return &s.letterGapText;
    case 32: return &s.pictureOffsetXText;
    case 33: return &s.pictureOffsetYText;
    default: return &s.outlineText; // 34
    }
}

// Any number not listed, 19 included, reaches ageingTolerance.
template <typename Doc> RefTo<Doc> spinEdit(Doc &d, int n)
{
    auto &s = d.design.settings;
    if (n >= 1 && n <= 3)
        return &rowSlot(d, n - 1).size[0];
    if (n >= 4 && n <= 6)
        return &rowSlot(d, n - 4).size[1];
    if (n >= 11 && n <= 13)
        return &centreSlot(d, n - 11).size;
    switch (n) {
    case 7: return &s.sealSizeMmControl;
    case 8: return &s.imageSizeControl;
    case 9: return &s.polygonSides;
    case 10: return &s.framePictureCount;
    case 14: return &s.pictureSizeX;
    case 15: return &s.pictureSizeY;
    case 16: return &s.rotationAngle;
    case 18: return &s.ageingLines;
    default: return &s.ageingTolerance; // 19
    }
}

// Every number other than 1..3 reaches the blue slider.
template <typename Doc> RefTo<Doc> trackBar(Doc &d, int n)
{
    auto &s = d.design.settings;
    switch (n) {
    case 1: return &s.brightness;
    case 2: return &s.trackRed;
    case 3: return &s.trackGreen;
    default: return &s.trackBlue;
    }
}

// Per-slot counters come in runs of three, as in edit(); starPosition is the 1-based position of
// the star counter.
template <typename Doc> RefTo<Doc> upDown(Doc &d, int n)
{
    auto &s = d.design.settings;
    if (n >= 2 && n <= 4)
        return &rowSlot(d, n - 2).angleCounter;
    if (n >= 5 && n <= 7)
        return &rowSlot(d, n - 5).underlineTenths;
    if (n >= 8 && n <= 10)
        return &rowSlot(d, n - 8).topIndentTenths;
    if (n >= 11 && n <= 13)
        return &rowSlot(d, n - 11).bottomIndentTenths;
    if (n >= 14 && n <= 16)
        return &rowSlot(d, n - 14).starPosition;
    if (n >= 19 && n <= 21)
        return &centreSlot(d, n - 19).indentTenths;
    switch (n) {
    case 1: return &s.frameThicknessCounter;
    case 17: return &s.letterGapTenths;
    case 18: return &s.framePictureChoice;
    case 22: return &s.pictureOffsetXCounter;
    case 23: return &s.pictureOffsetYCounter;
    default: return &s.outlineTenths; // 24
    }
}

// UpDown leaves the switch, so it and any other group value end in upDown().
template <typename Doc> RefTo<Doc> fieldOf(Doc &d, const ControlSlot &slot)
{
    switch (slot.group) {
    case ControlGroup::CheckBox: return checkBox(d, slot.index);
    case ControlGroup::ShapeButton: return shapeButton(d, slot.index);
    case ControlGroup::Edit: return edit(d, slot.index);
    case ControlGroup::SpinEdit: return spinEdit(d, slot.index);
    case ControlGroup::TrackBar: return trackBar(d, slot.index);
    case ControlGroup::UpDown: break;
    }
    return upDown(d, slot.index);
}

struct Range {
    int min, max;
};

// The six ring-line size boxes take 0..200 points and the three centre-line boxes take 0..300.
// Since n <= 6 is tested first, only 7..19 reach the switch.
Range spinRange(int n)
{
    if (n <= 6)
        return {0, 200};
    if (n >= 11 && n <= 13)
        return {0, 300};
    switch (n) {
    case 7: return {20, 160};
    case 8: return {150, 2000};
    case 9: return {3, 16};
    case 10: return {1, 1000};
    case 14:
    case 15: return {1, 1000};
    case 16: return {-360, 360};
    case 18: return {1, 5000};
    default: return {1, 9};
    }
}

// Brightness spans -384..383; blue stops at 254, while red and green stop at 252.
Range trackRange(int n)
{
    switch (n) {
    case 1: return {-384, 383};
    case 4: return {0, 254};
    default: return {0, 252};
    }
}

// Angle counters run -360..360, and tenths counters run 0..1000 (0 to 100 mm). The star position
// runs 1..17, one per entry of the star table, and the frame picture choice runs 1..4.
Range upDownRange(int n)
{
    if (n >= 2 && n <= 4)
        return {-360, 360};
    if (n >= 5 && n <= 13)
        return {0, 1000};
    if (n >= 14 && n <= 16)
        return {1, 17};
    if (n >= 19 && n <= 21)
        return {0, 1000};
    switch (n) {
    case 1: return {-32768, 32767}; // frame thickness steps by 0.1 and is kept by its own handler
    case 17: return {0, 100};
    case 18: return {1, 4};
    case 22:
    case 23: return {-1000, 1000};
    default: return {0, 100};
    }
}

// Slots are pushed in the parameter file's order, so a slot's position in the vector is its place
// in the file. Check boxes and shape buttons get the range 0..1, and edits get 0..0 because they
// hold text.
std::vector<ControlSlot> buildTable()
{
    std::vector<ControlSlot> t;
    for (int n = 1; n <= 31; ++n)
        t.push_back({QStringLiteral("CheckBox%1").arg(n), ControlGroup::CheckBox, 0, 1, n});
    // Listing the buttons from 7 down to 3 makes SpeedButton7 index 0 (rectangle) and SpeedButton3
    // index 4 (broken line), in shapeButtonDown's order.
    const int buttons[5] = {7, 6, 5, 4, 3};
    for (int i = 0; i < 5; ++i)
        t.push_back({QStringLiteral("SpeedButton%1").arg(buttons[i]), ControlGroup::ShapeButton, 0, 1, i});
    for (int n = 1; n <= 34; ++n)
        t.push_back({QStringLiteral("Edit%1").arg(n), ControlGroup::Edit, 0, 0, n});
    for (int n = 1; n <= 19; ++n) {
        // SpinEdit17 has no slot, so the table holds 18 spin edits and 116 slots in all.
        if (n == 17)
            continue;
        const Range r = spinRange(n);
        t.push_back({QStringLiteral("SpinEdit%1").arg(n), ControlGroup::SpinEdit, r.min, r.max, n});
    }
    for (int n = 1; n <= 4; ++n) {
        const Range r = trackRange(n);
        t.push_back({QStringLiteral("TrackBar%1").arg(n), ControlGroup::TrackBar, r.min, r.max, n});
    }
    for (int n = 1; n <= 24; ++n) {
        const Range r = upDownRange(n);
        t.push_back({QStringLiteral("UpDown%1").arg(n), ControlGroup::UpDown, r.min, r.max, n});
    }
    return t;
}

// Each box shows its counter's position divided by positionsPerUnit(). For example, UpDown5 at 15
// shows 1.5 mm in Edit13, while UpDown2 at 15 shows 15 degrees in Edit10.
std::vector<NumberBox> buildNumberBoxes()
{
    std::vector<NumberBox> boxes;
    const auto add = [&](int box, int upDown, bool wholeNumber) {
        boxes.push_back({QStringLiteral("Edit%1").arg(box), QStringLiteral("UpDown%1").arg(upDown), wholeNumber});
    };
    // Box and counter numbers both advance by one per slot; for example, slot 2's top indent is
    // Edit18 with UpDown10.
    for (int k = 0; k < 3; ++k) {
        add(10 + k, 2 + k, true);   // row angle
        add(13 + k, 5 + k, false);  // underline
        add(16 + k, 8 + k, false);  // top indent
        add(19 + k, 11 + k, false); // bottom indent
        add(29 + k, 19 + k, false); // centre line indent
    }
    add(25, 17, false); // gap between letters
    add(32, 22, false); // centre picture offset X
    add(33, 23, false); // centre picture offset Y
    add(34, 24, false); // outline thickness
    return boxes;
}

} // namespace

const std::vector<ControlSlot> &controlTable()
{
    // The table is built once, on the first call, and never changed afterwards, so pointers
    // returned by findControlSlot stay valid.
    static const std::vector<ControlSlot> table = buildTable();
    return table;
}

// Linear search over the 116 slots, returning the first whose name matches.
const ControlSlot *findControlSlot(const QString &name)
{
    for (const ControlSlot &slot : controlTable())
        if (slot.name == name)
            return &slot;
    return nullptr;
}

const ControlSlot &controlSlot(const QString &name)
{
    const ControlSlot *slot = findControlSlot(name);
    // In debug builds, a name missing from the table stops here with that name in the message.
    Q_ASSERT_X(slot, "controlSlot", qPrintable(name));
    return *slot;
}

const std::vector<NumberBox> &numberBoxes()
{
    static const std::vector<NumberBox> boxes = buildNumberBoxes();
    return boxes;
}

const NumberBox *findNumberBox(const QString &box)
{
    for (const NumberBox &b : numberBoxes())
        if (b.box == box)
            return &b;
    return nullptr;
}

ControlRef controlField(SealDocument &doc, const ControlSlot &slot)
{
    return fieldOf(doc, slot);
}

// Shares fieldOf() with the writable overload, so reading a slot needs no mutable document.
ConstControlRef controlField(const SealDocument &doc, const ControlSlot &slot)
{
    return fieldOf(doc, slot);
}

} // namespace tamblor
