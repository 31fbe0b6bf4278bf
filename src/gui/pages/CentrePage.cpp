/*
 * Builds the centre page of the seal editor at fixed pixel positions. It has a group of three
 * centre-line rows (text, font, size, bold, italic, indent), a group for the centre picture with
 * its brightness, size and offset controls, paging buttons, a clear button and the outline
 * thickness. Each control gets its object name from the control:: constants. Only the line
 * controls, the picture preview, the load and library buttons, the paging buttons and the clear
 * button are kept in CentrePage's fields; the rest stay only as named children of their groups.
 * Widgets are made in reading order, which Qt also uses as the default Tab order.
 */
#include "gui/pages/CentrePage.h"

#include "gui/ControlNames.h"
#include "gui/InterfaceLook.h"
#include "gui/lang/WindowTexts.h"
#include "gui/pages/PageKit.h"
#include "gui/widgets/ImageView.h"
#include "gui/widgets/LineTextBox.h"

#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

namespace tamblor {

namespace {

// Columns of the centre-line table, in pixels of its block.
constexpr int kNumberX = 8, kTextX = 28, kTextWidth = 220, kFontX = 254, kFontWidth = 136, kSizeX = 396,
              kSizeWidth = 52, kBoldX = 454, kBoldWidth = 36, kItalicX = 494, kItalicWidth = 40, kIndentX = 540;
// Row k lies at y = 36 + 26k: rows at 36, 62 and 88, with the headings 18 pixels above the first
// row, at 18.
constexpr int kFirstRowY = 36, kRowStep = 26;

void centreLines(CentrePage *parent)
{
    QGroupBox *group =
        kit::group(parent, uiText("CentrePage", "Строки:"), control::kCentreLinesGroup, QRect(6, 6, 612, 120));
    // The number, Bold and Italic headings are untranslated and have no object name.
    kit::headings(group,
                  {{untranslated("№"), {}, kNumberX, 18},
                   {uiText("CentrePage", "Текст:"), control::kCentreTextHeading, kTextX, 120},
                   {uiText("CentrePage", "Шрифт:"), control::kCentreFontHeading, kFontX, 120},
                   {uiText("CentrePage", "Размер:"), control::kCentreSizeHeading, kSizeX, kSizeWidth + 6},
                   {untranslated("Bold:"), {}, kBoldX, kBoldWidth},
                   {untranslated("Italic:"), {}, kItalicX, kItalicWidth},
                   {uiText("CentrePage", "Отступ:"), control::kCentreIndentHeading, kIndentX, 68}},
                  kFirstRowY - 18);
    // The centre texts show in the Arial of the seal: its metric twin, the interface face, at 13 pixels.
    QFont arial = interfaceFont();
    // A pixel size keeps the text the same height in pixels on any screen resolution, matching the
    // fixed layout.
    arial.setPixelSize(13);
    // Index k picks both the names kCentreLines[k] and the fields lines[k], so the two must stay
    // in the same order.
    for (int k = 0; k < 3; ++k) {
        const control::CentreLineControls &names = control::kCentreLines[k];
        const int y = kFirstRowY + k * kRowStep;
        CentrePage::Line &line = parent->lines[static_cast<std::size_t>(k)];
        line.number =
            kit::label(group, QStringLiteral("%1:").arg(k + 1), names.number, QRect(kNumberX, y, 18, kit::kBoxHeight));
        line.text = kit::edit(group, names.text, QRect(kTextX, y, kTextWidth, kit::kBoxHeight));
        line.text->setFont(arial);
        makeLineTextBox(line.text);
        line.font = kit::fontCombo(group, names.font, QRect(kFontX, y, kFontWidth, kit::kBoxHeight));
        line.size = kit::spin(group, names.size, QRect(kSizeX, y, kSizeWidth, kit::kBoxHeight));
        // The check boxes are 8 pixels narrower than their columns, leaving a gap before the next
        // column.
        line.bold = kit::bareCheck(group, names.bold, kBoldX, kBoldWidth - 8, y);
        line.italic = kit::bareCheck(group, names.italic, kItalicX, kItalicWidth - 8, y);
        // The indent box and stepper are not stored in Line.
        kit::numberPair(group, names.indent.box, names.indent.stepper, {kIndentX, y});
    }
}

void centrePicture(CentrePage *parent)
{
    // This group has no title or name and starts at y 134, below the lines group that ends at 126.
    QGroupBox *group = kit::group(parent, QString(), QString(), QRect(6, 134, 612, 144));
    auto *preview = new ImageView(control::kCentrePicturePreview, QSize(89, 89), 1, group);
    preview->move(28, 8);
    setHint(preview, uiText("CentrePage", "Картинка для центра печати"));
    parent->picturePreview = preview;
    parent->loadPicture =
        kit::speedButton(group, control::kLoadCentrePictureButton, uiText("CentrePage", "Загрузить картинку"),
                         QRect(8, 104, 130, kit::kButtonHeight));
    (new ImageView(control::kCentrePictureFullSize, QSize(89, 89), 1, group))->hide();
    // The library of pictures (PictureLibraryPicker), in the group's free top-right corner.
    parent->pictureLibrary =
        kit::speedButton(group, control::kPictureLibraryButton, uiText("CentrePage", "Из библиотеки..."),
                         QRect(472, 8, 132, kit::kButtonHeight));

    // Captions start at x 156 and controls at 256 (156 + 96 + 4).
    const int x = 156, captionWidth = 96, controlX = x + captionWidth + 4;
    const int h = kit::kBoxHeight;
    kit::check(group, control::kCentrePictureBox, uiText("CentrePage", "Картинка в центре"), QRect(x, 8, 220, 20));
    kit::label(group, uiText("CentrePage", "Яркость:"), control::kBrightnessLabel, QRect(x, 32, captionWidth, h));
    setHint(kit::track(group, control::kBrightnessSlider, QRect(controlX, 32, 200, h)),
            uiText("CentrePage", "Изменение яркости картинки"));
    kit::label(group, uiText("CentrePage", "Размеры в %:"), control::kPictureSizeLabel, QRect(x, 58, captionWidth, h));
    kit::label(group, QStringLiteral("X"), QString(), QRect(controlX, 58, 14, h));
    // Width box at 272, the Y label at 348 and the height box at 364, all offsets from controlX.
    kit::spin(group, control::kPictureWidthBox, QRect(controlX + 16, 58, 60, h));
    kit::label(group, QStringLiteral("Y"), QString(), QRect(controlX + 92, 58, 14, h));
    kit::spin(group, control::kPictureHeightBox, QRect(controlX + 108, 58, 60, h));
    kit::check(group, control::kPictureAutoSizeBox, uiText("CentrePage", "Авторазмер"), QRect(x, 86, 220, 20));
    kit::label(group, uiText("CentrePage", "Центр:"), control::kPictureCentreLabel, QRect(x, 112, captionWidth, h));
    kit::label(group, uiText("CentrePage", "по X"), control::kPictureOffsetXLabel, QRect(controlX, 112, 34, h));
    // The X offset pair sits at 292, the Y label at 366 and the Y pair at 402.
    kit::numberPair(group, control::kPictureOffsetX.box, control::kPictureOffsetX.stepper, {controlX + 36, 112});
    kit::label(group, uiText("CentrePage", "по Y"), control::kPictureOffsetYLabel, QRect(controlX + 110, 112, 34, h));
    kit::numberPair(group, control::kPictureOffsetY.box, control::kPictureOffsetY.stepper, {controlX + 146, 112});
}

} // namespace

CentrePage::CentrePage(QWidget *parent) : QWidget(parent)
{
    centreLines(this);
    // The paging buttons sit at x 630, right of the lines group, which ends at 618.
    const kit::PagingButtons paging =
        kit::pagingButtons(this, control::kCentrePageBack, control::kCentrePageForward, {630, 12});
    back = paging.back;
    forward = paging.forward;
    clear = kit::speedButton(this, control::kClearCentreTextsButton, uiText("CentrePage", "Очистка"),
                             QRect(624, 100, 76, kit::kButtonHeight));
    centrePicture(this);
    // The outline row at y 288 lies below the picture group, which ends at 278 (134 + 144).
    kit::label(this, uiText("CentrePage", "Толщина обвода:"), control::kOutlineLabel,
               QRect(8, 288, 124, kit::kBoxHeight));
    kit::numberPair(this, control::kOutline.box, control::kOutline.stepper, {136, 288});
}

} // namespace tamblor
