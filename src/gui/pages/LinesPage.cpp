/*
 * Builds the lines page from two group boxes of three ring lines each, the upper and the lower
 * lines, plus paging arrows and a clear button, and stores the widgets in LinesPage's members.
 * Each row takes its control names from control::kRingLines for its block and row and is laid out
 * in fixed pixel columns.
 */
#include "gui/pages/LinesPage.h"

#include "gui/ControlNames.h"
#include "gui/pages/PageKit.h"
#include "gui/widgets/LineTextBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

namespace tamblor {

namespace {

// Columns of a block, in pixels of the block.
constexpr int kNumberX = 8, kTextX = 28, kTextWidth = 300, kFontX = 334, kFontWidth = 140, kSizeX = 480,
              kSizeWidth = 52, kBoldX = 540, kBoldWidth = 36, kItalicX = 582, kItalicWidth = 40;
// Row k sits at 36 + 26k, so the rows are at 36, 62 and 88, and the headings sit 18 above the
// first row, at y 18.
constexpr int kFirstRowY = 36, kRowStep = 26;
constexpr QSize kBlockSize(630, 120);

// One block of three lines, the upper (line 0) or the lower ones (line 1). The
// block's title is the caption titleName; both blocks head their columns with
// the same captions, so both headings take the same English texts.
std::array<LinesPage::Line, 3> lineBlock(QWidget *parent, QPoint at, SourceText title, const QString &titleName,
                                         int line)
{
    std::array<LinesPage::Line, 3> lines{};
    QGroupBox *group = kit::group(parent, title, titleName, QRect(at, kBlockSize));
    kit::headings(group,
                  {{untranslated("№"), {}, kNumberX, 18},
                   {uiText("LinesPage", "Текст:"), control::kLinesTextHeading, kTextX, 120},
                   {uiText("LinesPage", "Шрифт:"), control::kLinesFontHeading, kFontX, 120},
                   {uiText("LinesPage", "Размер:"), control::kLinesSizeHeading, kSizeX, kSizeWidth + 8},
                   {untranslated("Bold:"), {}, kBoldX, kBoldWidth},
                   {untranslated("Italic:"), {}, kItalicX, kItalicWidth}},
                  kFirstRowY - 18);
    for (int k = 0; k < 3; ++k) {
        const control::RingLineControls &names = control::kRingLines[line][k];
        const int y = kFirstRowY + k * kRowStep;
        LinesPage::Line &l = lines[static_cast<std::size_t>(k)];
        // The label starts as "1:" to "3:"; EditorReactions::showRows later writes the numbers of
        // the rows actually shown.
        l.number =
            kit::label(group, QStringLiteral("%1:").arg(k + 1), names.number, QRect(kNumberX, y, 18, kit::kBoxHeight));
        l.text = kit::edit(group, names.text, QRect(kTextX, y, kTextWidth, kit::kBoxHeight));
        makeLineTextBox(l.text);
        l.font = kit::fontCombo(group, names.font, QRect(kFontX, y, kFontWidth, kit::kBoxHeight));
        l.size = kit::spin(group, names.size, QRect(kSizeX, y, kSizeWidth, kit::kBoxHeight));
        // The check boxes are 8 pixels narrower than their columns: 28 for bold, 32 for italic.
        l.bold = kit::bareCheck(group, names.bold, kBoldX, kBoldWidth - 8, y);
        l.italic = kit::bareCheck(group, names.italic, kItalicX, kItalicWidth - 8, y);
    }
    return lines;
}

} // namespace

LinesPage::LinesPage(QWidget *parent) : QWidget(parent)
{
    lines[0] = lineBlock(this, {6, 6}, uiText("LinesPage", "Верхние строки:"), control::kUpperLinesGroup, 0);
    // The lower block starts at 134: the upper block's 6, plus its height of 120, plus an 8-pixel
    // gap.
    lines[1] = lineBlock(this, {6, 134}, uiText("LinesPage", "Нижние строки:"), control::kLowerLinesGroup, 1);
    // The arrows sit at x 648, to the right of the blocks, which end at 6 + 630 = 636.
    const kit::PagingButtons paging =
        kit::pagingButtons(this, control::kLinesPageBack, control::kLinesPageForward, {648, 12});
    back = paging.back;
    forward = paging.forward;
    clear = kit::speedButton(this, control::kClearRingTextsButton, uiText("LinesPage", "Очистка"),
                             QRect(624, 354, 76, kit::kButtonHeight));
}

} // namespace tamblor
