/*
 * Copies values between the three-slot editor pages and the document's line records. Each store
 * writes slot k into the record at the page's window row plus k, and each load reads those records
 * back, cutting texts to kMaxLineText. Paging stores first, moves the window within
 * 1..kLastWindowRow, then loads, so box edits land in the rows they came from. The lines and
 * parameters pages share doc.editor.lineRow and each keeps its own window in linesPageRow or
 * paramsPageRow, which storeAllPages and beforePageChange switch in before any store. Quote
 * conversion and the clear buttons act on box texts and records directly.
 */
#include "core/editor/EditorPages.h"

#include "core/document/BoxFields.h"
#include "core/document/SealDocument.h"
#include "core/util/Numbers.h"

#include <algorithm>

namespace tamblor {

namespace {
// A window starting here shows rows kRowCount - 2 .. kRowCount, the last record row, since records
// are numbered from 1.
constexpr int kLastWindowRow = kRowCount - 2; // 48

// Keeps a moved window inside the records: paging -1 from row 1 gives 0, clamped back to 1; +1
// from 48 stays 48.
int clampWindow(int row)
{
    return std::clamp(row, 1, kLastWindowRow);
}

// A record longer than kMaxLineText shows only its first 255 characters, and storing the page back
// writes that shortened text into the record.
QString boxText(const QString &record)
{
    return record.left(kMaxLineText);
}
} // namespace

// Slot k goes to record lineRow + k; the text pair and font fields are copied unchanged, with no
// length cut on the way in.
void storeLinesPage(SealDocument &doc)
{
    for (int k = 0; k < 3; ++k) {
        RingRow &row = doc.design.lines.at(static_cast<std::size_t>(doc.editor.lineRow + k));
        const RowSlotControls &slot = doc.editor.rowSlots[static_cast<std::size_t>(k)];
        row.text = slot.text;
        row.font = slot.font;
        row.size = slot.size;
        row.bold = slot.bold;
        row.italic = slot.italic;
    }
}

void loadLinesPage(SealDocument &doc)
{
    for (int k = 0; k < 3; ++k) {
        const RingRow &row = doc.design.lines.at(static_cast<std::size_t>(doc.editor.lineRow + k));
        RowSlotControls &slot = doc.editor.rowSlots[static_cast<std::size_t>(k)];
        // Both halves of the record's text pair are cut separately to kMaxLineText.
        slot.text = {boxText(row.text[0]), boxText(row.text[1])};
        slot.font = row.font;
        slot.size = row.size;
        slot.bold = row.bold;
        slot.italic = row.italic;
    }
}

void storeParamsPage(SealDocument &doc)
{
    // Field by field in the order the old program stored them, so that a bad box
    // leaves the earlier fields stored.
    auto row = [&](int k) -> RingRow & {
        return doc.design.lines.at(static_cast<std::size_t>(doc.editor.lineRow + k));
    };
    auto slot = [&](int k) -> const RowSlotControls & { return doc.editor.rowSlots[static_cast<std::size_t>(k)]; };
    // The star box counts from 1 while the record counts from 0: box position 1 is stored as star
    // 0.
    for (int k = 0; k < 3; ++k)
        row(k).star = slot(k).starPosition - 1;
    for (int k = 0; k < 3; ++k)
        row(k).inverse = slot(k).inverse;
    // Names the box for conversion errors: k = 0..2 gives Edit13..Edit15 for the underline,
    // Edit16..Edit18 for the top indent, Edit19..Edit21 for the bottom indent and Edit10..Edit12
    // for the angle.
    const auto box = [](int first, int k) { return QStringLiteral("Edit%1").arg(first + k); };
    for (int k = 0; k < 3; ++k)
        row(k).underline = parseFloatText(slot(k).underlineText, box(13, k));
    for (int k = 0; k < 3; ++k)
        row(k).topIndent = parseFloatText(slot(k).topIndentText, box(16, k));
    for (int k = 0; k < 3; ++k)
        row(k).bottomIndent = parseFloatText(slot(k).bottomIndentText, box(19, k));
    for (int k = 0; k < 3; ++k)
        row(k).angle = parseIntText(slot(k).angleText, box(10, k));
}

void loadParamsPage(SealDocument &doc)
{
    for (int k = 0; k < 3; ++k) {
        const RingRow &row = doc.design.lines.at(static_cast<std::size_t>(doc.editor.lineRow + k));
        RowSlotControls &slot = doc.editor.rowSlots[static_cast<std::size_t>(k)];
        // Record star 0..16 becomes position 1..17; an out-of-range record such as 20 shows
        // position 17.
        slot.starPosition = std::clamp(row.star + 1, 1, 17);
        slot.starText = starGlyphText(slot.starPosition);
        slot.inverse = row.inverse;
        slot.underlineText = formatFloat(row.underline);
        slot.topIndentText = formatFloat(row.topIndent);
        slot.bottomIndentText = formatFloat(row.bottomIndent);
        slot.angleText = QString::number(row.angle);
        // The boxes' change handlers bring the counters into step. The texts were
        // just written from finite numbers (the readers refuse any other), so they read back.
        tenthsFromText(slot.underlineText, slot.underlineTenths, 0, 1000);
        tenthsFromText(slot.topIndentText, slot.topIndentTenths, 0, 1000);
        tenthsFromText(slot.bottomIndentText, slot.bottomIndentTenths, 0, 1000);
        // The counter is clamped while angleText above keeps the record's value, so an angle of
        // 400 shows "400" beside a counter of 360.
        slot.angleCounter = std::clamp(row.angle, -360, 360);
    }
}

void storeCentrePage(SealDocument &doc)
{
    for (int k = 0; k < 3; ++k) {
        CentreLine &line = doc.design.centreLines.at(static_cast<std::size_t>(doc.editor.centreRow + k));
        const CentreSlotControls &slot = doc.editor.centreSlots[static_cast<std::size_t>(k)];
        line.text = slot.text;
        line.font = slot.font;
        line.size = slot.size;
        line.bold = slot.bold;
        line.italic = slot.italic;
        // The indent is taken from the tenths counter, not from indentText: a counter of 25 stores
        // 2.5.
        line.indent = slot.indentTenths / 10.0;
    }
}

void loadCentrePage(SealDocument &doc)
{
    for (int k = 0; k < 3; ++k) {
        const CentreLine &line = doc.design.centreLines.at(static_cast<std::size_t>(doc.editor.centreRow + k));
        CentreSlotControls &slot = doc.editor.centreSlots[static_cast<std::size_t>(k)];
        slot.text = boxText(line.text);
        slot.font = line.font;
        slot.size = line.size;
        slot.bold = line.bold;
        slot.italic = line.italic;
        // An indent of 2.54 gives roundi(25.4) = 25 tenths; anything above 100 is held at 1000
        // while indentText shows the full value.
        slot.indentTenths = std::clamp(roundi(line.indent * 10.0), 0, 1000);
        slot.indentText = formatFloat(line.indent);
    }
}

// Each page is stored at its own remembered window, the centre page at centreRow; lineRow is left
// at paramsPageRow afterwards.
void storeAllPages(SealDocument &doc)
{
    doc.editor.lineRow = doc.editor.linesPageRow;
    storeLinesPage(doc);
    doc.editor.lineRow = doc.editor.paramsPageRow;
    storeParamsPage(doc);
    storeCentrePage(doc);
}

// Storing before the window moves keeps the boxes' edits in their old rows; linesPageRow remembers
// the new window for beforePageChange.
void pageLines(SealDocument &doc, int delta)
{
    storeLinesPage(doc);
    doc.editor.lineRow = clampWindow(doc.editor.lineRow + delta);
    doc.editor.linesPageRow = doc.editor.lineRow;
    loadLinesPage(doc);
    convertQuotesInBoxes(doc);
}

// Unlike the two text pages, no quote conversion follows here, since this page loads no texts.
void pageParams(SealDocument &doc, int delta)
{
    storeParamsPage(doc);
    doc.editor.lineRow = clampWindow(doc.editor.lineRow + delta);
    doc.editor.paramsPageRow = doc.editor.lineRow;
    loadParamsPage(doc);
}

// The centre page remembers no separate window: centreRow itself is its only window row.
void pageCentre(SealDocument &doc, int delta)
{
    storeCentrePage(doc);
    doc.editor.centreRow = clampWindow(doc.editor.centreRow + delta);
    loadCentrePage(doc);
    convertQuotesInBoxes(doc);
}

void beforePageChange(SealDocument &doc, int newPage)
{
    // Pages 2 and above store every page; pages 0 and 1 only switch lineRow to that page's window,
    // so its later stores and loads hit the rows it shows.
    if (newPage >= 2)
        storeAllPages(doc);
    else if (newPage == 0)
        doc.editor.lineRow = doc.editor.linesPageRow;
    else if (newPage == 1)
        doc.editor.lineRow = doc.editor.paramsPageRow;
}

// Counts each straight quote, « or » among the first kMaxLineText characters; with angleQuotes odd
// ones become « and even ones », so "a" "b" becomes «a» «b»; otherwise all three kinds become
// straight quotes. Characters past 255 are left as they are.
QString applyQuoteStyle(const QString &text, bool angleQuotes)
{
    QString out = text;
    int n = 0;
    const int limit = std::min<int>(static_cast<int>(out.size()), kMaxLineText);
    for (int i = 0; i < limit; ++i) {
        const QChar c = out.at(i);
        if (c == QChar(0x22) || c == QChar(0xAB) || c == QChar(0xBB)) {
            ++n;
            if (angleQuotes)
                out[i] = (n % 2 == 1) ? QChar(0xAB) : QChar(0xBB);
            else
                out[i] = QChar(0x22);
        }
    }
    return out;
}

// Each box is converted on its own, so the opening and closing count starts afresh in every text.
void convertQuotesInBoxes(SealDocument &doc)
{
    const bool angle = doc.design.settings.angleQuotes;
    for (auto &slot : doc.editor.rowSlots)
        slot.text[0] = applyQuoteStyle(slot.text[0], angle);
    for (auto &slot : doc.editor.rowSlots)
        slot.text[1] = applyQuoteStyle(slot.text[1], angle);
    for (int k = 2; k >= 0; --k)
        doc.editor.centreSlots[static_cast<std::size_t>(k)].text =
            applyQuoteStyle(doc.editor.centreSlots[static_cast<std::size_t>(k)].text, angle);
}

// Only texts are cleared, in the three boxes and in records 1..kRowCount; fonts, sizes and styles
// stay.
void clearRingTexts(SealDocument &doc)
{
    for (auto &slot : doc.editor.rowSlots)
        slot.text = {QString(), QString()};
    for (int r = 1; r <= kRowCount; ++r)
        doc.design.lines.at(static_cast<std::size_t>(r)).text = {QString(), QString()};
}

// Clears the three centre boxes and centre records 1..kCentreLineCount; other centre fields stay.
void clearCentreTexts(SealDocument &doc)
{
    for (auto &slot : doc.editor.centreSlots)
        slot.text.clear();
    for (int c = 1; c <= kCentreLineCount; ++c)
        doc.design.centreLines.at(static_cast<std::size_t>(c)).text.clear();
}

QString starGlyphText(int position)
{
    // Position 0 is clamped to 1 and reads starText(0); 18 reads starText(16).
    return starText(std::clamp(position, 1, 17) - 1);
}

// "2.5" sets the counter to 25; "150" gives 1500, held at a max of 1000.
void tenthsFromText(const QString &text, int &counter, int min, int max)
{
    if (text.isEmpty())
        return;
    counter = std::clamp(roundi(parseFloatText(text) * 10.0), min, max);
}

// A counter of 25 gives the text of 2.5.
QString textFromTenths(int counter)
{
    return formatFloat(counter / 10.0);
}

} // namespace tamblor
