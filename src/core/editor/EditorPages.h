#pragma once
// The three editor pages ("Строки", "Параметры строк", "Центр печти") as data:
// storing their controls into the records, loading them back, paging, the
// page-change write-back, the quote conversion and the clear buttons.
// Conversion failures throw TamblorError; fields stored before the failing box
// keep their new values.

#include <QString>

namespace tamblor {

struct SealDocument;

enum class EditorPage { Lines = 0, Params = 1, Centre = 2, Shape = 3, Create = 4 };

// Longest line text the editors hold: the text boxes take no more, loading a
// record into a box keeps its first kMaxLineText characters, and the quote
// conversion and the layout read no further.
constexpr int kMaxLineText = 255;

void storeLinesPage(SealDocument &doc);  // savelines
void loadLinesPage(SealDocument &doc);   // loadlines
void storeParamsPage(SealDocument &doc); // savelinesp
void loadParamsPage(SealDocument &doc);  // loadlinesp
void storeCentrePage(SealDocument &doc); // savelinesc
void loadCentrePage(SealDocument &doc);  // loadlinesc
void storeAllPages(SealDocument &doc);   // savealllines

// Arrow buttons: store the page, move its window by delta (-1 or +1) within
// 1..48, load the page again. The texts loaded into "Строки" and "Центр печти"
// go through the quote conversion, as any change of a text box does.
void pageLines(SealDocument &doc, int delta);
void pageParams(SealDocument &doc, int delta);
void pageCentre(SealDocument &doc, int delta);

// What happens before the notebook shows page newPage.
void beforePageChange(SealDocument &doc, int newPage);

// The quote style applied to one text: quotes alternate « and » when angleQuotes is
// set, and all become straight otherwise.
QString applyQuoteStyle(const QString &text, bool angleQuotes);
// Applies the quote style to the nine text boxes.
void convertQuotesInBoxes(SealDocument &doc);

void clearRingTexts(SealDocument &doc);   // "Очистка" on "Строки"
void clearCentreTexts(SealDocument &doc); // "Очистка" on "Центр печти"

// Text shown in a star box for star position p (1..17): the star's Unicode
// character, drawn in starFamily(p - 1) (text/Fonts.h).
QString starGlyphText(int position);

// Box-to-counter rule of the tenths boxes: Round(StrToFloat(text) * 10),
// kept within min..max. Empty text leaves the counter. Throws on a bad number.
void tenthsFromText(const QString &text, int &counter, int min, int max);
// Counter-to-box rule: FloatToStr(position / 10).
QString textFromTenths(int counter);

} // namespace tamblor
