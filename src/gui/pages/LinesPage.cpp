#include "gui/pages/LinesPage.h"

#include "gui/pages/PageKit.h"
#include "gui/widgets/LineTextBox.h"

#include <QGroupBox>
#include <QLineEdit>

namespace tamblor {

namespace {

// Columns of a block, in pixels of the block.
constexpr int kNumberX = 8, kTextX = 28, kTextWidth = 300, kFontX = 334, kFontWidth = 140, kSizeX = 480,
              kSizeWidth = 52, kBoldX = 540, kBoldWidth = 36, kItalicX = 582, kItalicWidth = 40;
constexpr int kFirstRowY = 36, kRowStep = 26;
constexpr QSize kBlockSize(630, 120);

// One block of three lines: the upper lines use Edit1..3, ComboBox1..3,
// SpinEdit1..3, CheckBox2..7 and Label1..3; the lower ones Edit4..6,
// ComboBox4..6, SpinEdit4..6, CheckBox8..13 and Label11..13. The block's title
// is the caption titleName; both blocks head their columns with the captions
// Label6..Label8, so both headings take the same translated texts.
void lineBlock(QWidget *parent, QPoint at, SourceText title, const QString &titleName, int firstControl,
               int firstCheck, int firstLabel)
{
    QGroupBox *group = kit::group(parent, title, titleName, QRect(at, kBlockSize));
    kit::headings(group, {{untranslated("№"), {}, kNumberX, 18},
                          {uiText("LinesPage", "Текст:"), QStringLiteral("Label6"), kTextX, 120},
                          {uiText("LinesPage", "Шрифт:"), QStringLiteral("Label7"), kFontX, 120},
                          {uiText("LinesPage", "Размер:"), QStringLiteral("Label8"), kSizeX, kSizeWidth + 8},
                          {untranslated("Bold:"), {}, kBoldX, kBoldWidth},
                          {untranslated("Italic:"), {}, kItalicX, kItalicWidth}},
                  kFirstRowY - 18);
    for (int k = 0; k < 3; ++k) {
        const int n = firstControl + k;
        const int y = kFirstRowY + k * kRowStep;
        kit::label(group, QStringLiteral("%1:").arg(k + 1), QStringLiteral("Label%1").arg(firstLabel + k),
                   QRect(kNumberX, y, 18, kit::kBoxHeight));
        makeLineTextBox(kit::edit(group, QStringLiteral("Edit%1").arg(n), QRect(kTextX, y, kTextWidth, kit::kBoxHeight)));
        kit::fontCombo(group, QStringLiteral("ComboBox%1").arg(n), QRect(kFontX, y, kFontWidth, kit::kBoxHeight));
        kit::spin(group, QStringLiteral("SpinEdit%1").arg(n), QRect(kSizeX, y, kSizeWidth, kit::kBoxHeight));
        kit::bareCheck(group, QStringLiteral("CheckBox%1").arg(firstCheck + 2 * k), kBoldX, kBoldWidth - 8, y);
        kit::bareCheck(group, QStringLiteral("CheckBox%1").arg(firstCheck + 2 * k + 1), kItalicX, kItalicWidth - 8, y);
    }
}

} // namespace

LinesPage::LinesPage(QWidget *parent) : QWidget(parent)
{
    lineBlock(this, {6, 6}, uiText("LinesPage", "Верхние строки:"), QStringLiteral("Label5"), 1, 2, 1);
    lineBlock(this, {6, 134}, uiText("LinesPage", "Нижние строки:"), QStringLiteral("Label14"), 4, 8, 11);
    kit::pagingButtons(this, QStringLiteral("SpeedButton8"), QStringLiteral("SpeedButton9"), {648, 12});
    kit::speedButton(this, QStringLiteral("SpeedButton34"), uiText("LinesPage", "Очистка"), QRect(624, 354, 76, kit::kButtonHeight));
}

} // namespace tamblor
