/*
 * Holds the English text each named control should carry, as one constexpr array of EnglishText
 * records. The four small builders fill every record: they set the slot, and they keep the page
 * index at -1 for every slot but PageTitle. englishTexts() hands out the finished array as a
 * read-only span. A control whose text in one slot differs from its row here no longer matches the
 * English reference.
 */
#pragma once
// The English texts the interface has always shown, control by control: which
// control gets which caption, hint, notebook page title or dialog filter. The
// reference the English translation (translations/tamblor_en.ts) must keep.
// Controls not listed keep their texts ("Bold:", "Italic:", "Full scr", "Undo",
// the row numbers, the window caption...).

#include <array>
#include <span>

namespace tamblor {

// Picks which of a control's texts a row gives; rows for notebook page titles are told apart
// further by EnglishText::page.
enum class TextSlot {
    Caption,      // label, button, check box, panel, menu item
    Hint,         // tool tip
    PageTitle,    // title of notebook page `page` of the named notebook
    DialogFilter, // file dialog filter, "Description|*.ext"
};

// One row of the table: which control, which of its texts, and that text. Both strings are
// literals written into kTexts, so the pointers stay valid for the whole run of the program.
struct EnglishText {
    const char *objectName;
    TextSlot slot;
    int page; // PageTitle only, else -1
    const char *text;
};

namespace englishtable {

// Each builder sets page to -1, so only page() can produce a row with a real index and no row gets
// that field wrong by hand.
constexpr EnglishText caption(const char *name, const char *text)
{
    return {name, TextSlot::Caption, -1, text};
}
constexpr EnglishText hint(const char *name, const char *text)
{
    return {name, TextSlot::Hint, -1, text};
}
// Every page title belongs to TabbedNotebook1, so only the index changes; the table uses the
// indices 0 to 4.
constexpr EnglishText page(int index, const char *text)
{
    return {"TabbedNotebook1", TextSlot::PageTitle, index, text};
}
// The text is made of description and pattern pairs joined by '|'; for example "File of
// parameters|*.t73|JSON document|*.json" holds two pairs.
constexpr EnglishText filter(const char *name, const char *text)
{
    return {name, TextSlot::DialogFilter, -1, text};
}

// std::to_array takes the array's length from the list itself, so adding or dropping a row needs
// no count changed anywhere. The rows are grouped in this order: the menu, the notebook pages, the
// controls page by page, and then the dialogs and export items.
inline constexpr auto kTexts = std::to_array<EnglishText>({
    // menu
    caption("File1", "File"),
    caption("N4", "Save stamp"),
    caption("N3", "Open Picture"),
    caption("N5", "Save parameters"),
    caption("N6", "Open parameters"),
    caption("N7", "Exit"),
    caption("N1", "Help"),
    caption("About1", "Tamblor help"),
    caption("About2", "About..."),
    caption("RecentMenu", "Recent"),
    caption("ViewMenu", "View"),
    caption("PreviewItem", "Preview"),
    // notebook pages
    page(0, "Lines"),
    page(1, "Lines' settings"),
    page(2, "Center of stamp"),
    page(3, "Form of stamp"),
    page(4, "Creation and editing"),
    // page 0
    caption("Label5", "Upper lines:"),
    caption("Label6", "Text:"),
    caption("Label7", "Font:"),
    caption("Label8", "Size:"),
    caption("Label14", "Bottom lines:"),
    caption("SpeedButton34", "Clear"),
    // page 1
    caption("Label29", "Rotation angle"),
    caption("Label30", "Thickness of"),
    caption("Label31", "underline"),
    caption("Label32", "Up intervals"),
    caption("Label33", "Down intervals"),
    caption("Label34", "Inversion"),
    caption("Label35", "Star"),
    caption("Label38", "Indention in line"),
    caption("CheckBox20", "Autodetermination"),
    hint("UpDown14", "Switching \"asterisks\""),
    hint("UpDown15", "Switching \"asterisks\""),
    hint("UpDown16", "Switching \"asterisks\""),
    caption("CheckBox21", "Minimum indention"),
    caption("CheckBox1", "Partition on sides"),
    caption("CheckBox30", "Star in hives"),
    caption("CheckBox31", "Other quatation marks"),
    // page 2
    caption("Label41", "Text:"),
    caption("Label42", "Font:"),
    caption("Label43", "Size:"),
    caption("Label46", "Lines:"),
    caption("Label47", "Indention:"),
    caption("SpeedButton35", "Clear"),
    hint("Image7", "Picture for centre of stamp"),
    caption("SpeedButton14", "Load picture"),
    caption("Label48", "Brightness:"),
    caption("Label49", "Sizes in %:"),
    caption("Label52", "Center:"),
    caption("Label53", "on X"),
    caption("Label54", "on Y"),
    caption("Label55", "Thickness dribble:"),
    caption("CheckBox28", "Picture in center"),
    hint("TrackBar1", "Changing oo brightness of picture"),
    caption("CheckBox29", "Autosize"),
    // page 3
    hint("SpeedButton3", "Broken line(for true perverts)"),
    hint("SpeedButton4", "Correct polygonal figure"),
    hint("SpeedButton5", "Ellipse"),
    hint("SpeedButton6", "Circumference"),
    hint("SpeedButton7", "Rectangle"),
    caption("Label15", "Model of form:"),
    caption("Label16", "Size in mm:"),
    caption("Label17", "Size in pixel.:"),
    caption("Label18", "Number of sides:"),
    caption("Label19", "Radius X:"),
    caption("Label20", "Radius Y:"),
    caption("Label22", "Frame:"),
    caption("SpeedButton1", "Load"),
    caption("Label23", "Number of pictures:"),
    caption("Label24", "Thickness of frame in mm:"),
    caption("CheckBox14", "Proturberance"),
    caption("CheckBox15", "Uniformity"),
    caption("CheckBox16", "Distribution on side"),
    // page 4
    caption("SpeedButton2", "Create"),
    caption("SpeedButton16", "Color"),
    caption("Label60", "Rotation angle"),
    caption("SpeedButton17", "Rotate"),
    caption("Label61", "Editing:"),
    caption("Label62", "Num. of lines:"),
    caption("Label63", "Width:"),
    caption("SpeedButton27", "Smudge"),
    caption("SpeedButton28", "Inexactness"),
    caption("SpeedButton29", "Auto"),
    caption("SpeedButton30", "Spoil"),
    caption("Label64", "Location:"),
    caption("SpeedButton32", "Print"),
    caption("Panel1", "Sheet A4"),
    caption("SpeedButton33", "Save"),
    caption("Button1", "Negative"),
    // dialogs
    filter("OpenDialog1", "Unpacked BMP|*.bmp"),
    filter("SaveDialog1", "Unpacked BMP|*.bmp"),
    filter("SaveDialog2", "File of parameters|*.t73|JSON document|*.json"),
    filter("OpenDialog2", "File of parameters|*.t73|JSON document|*.json"),
    // the seal at its true size for other programs
    caption("ExportItem", "Export..."),
    caption("CopyItem", "Copy"),
    caption("StampPdfItem", "Stamp a PDF..."),
    filter("ExportDialog", "Transparent PNG|*.png"),
    filter("StampSaveDialog", "PDF document|*.pdf"),
});

} // namespace englishtable

// Returns a span over the static array, so it stays valid for the program's whole life and copies
// nothing.
inline std::span<const EnglishText> englishTexts()
{
    return englishtable::kTexts;
}

} // namespace tamblor
