#include "gui/pages/CentrePage.h"

#include "gui/InterfaceLook.h"
#include "gui/lang/WindowTexts.h"
#include "gui/pages/PageKit.h"
#include "gui/widgets/ImageView.h"
#include "gui/widgets/LineTextBox.h"

#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QSlider>

namespace tamblor {

namespace {

constexpr int kLineLabels[3] = {36, 37, 39};

// Columns of the centre-line table, in pixels of its block.
constexpr int kNumberX = 8, kTextX = 28, kTextWidth = 220, kFontX = 254, kFontWidth = 136, kSizeX = 396,
              kSizeWidth = 52, kBoldX = 454, kBoldWidth = 36, kItalicX = 494, kItalicWidth = 40, kIndentX = 540;
constexpr int kFirstRowY = 36, kRowStep = 26;

void centreLines(QWidget *parent)
{
    QGroupBox *group = kit::group(parent, uiText("CentrePage", "Строки:"), QStringLiteral("Label46"), QRect(6, 6, 612, 120));
    kit::headings(group, {{untranslated("№"), {}, kNumberX, 18},
                          {uiText("CentrePage", "Текст:"), QStringLiteral("Label41"), kTextX, 120},
                          {uiText("CentrePage", "Шрифт:"), QStringLiteral("Label42"), kFontX, 120},
                          {uiText("CentrePage", "Размер:"), QStringLiteral("Label43"), kSizeX, kSizeWidth + 6},
                          {untranslated("Bold:"), {}, kBoldX, kBoldWidth},
                          {untranslated("Italic:"), {}, kItalicX, kItalicWidth},
                          {uiText("CentrePage", "Отступ:"), QStringLiteral("Label47"), kIndentX, 68}},
                  kFirstRowY - 18);
    // The centre texts show in the Arial of the seal: its metric twin, the interface face, at 13 pixels.
    QFont arial = interfaceFont();
    arial.setPixelSize(13);
    for (int k = 0; k < 3; ++k) {
        const int y = kFirstRowY + k * kRowStep;
        kit::label(group, QStringLiteral("%1:").arg(k + 1), QStringLiteral("Label%1").arg(kLineLabels[k]),
                   QRect(kNumberX, y, 18, kit::kBoxHeight));
        QLineEdit *text = kit::edit(group, QStringLiteral("Edit%1").arg(26 + k), QRect(kTextX, y, kTextWidth, kit::kBoxHeight));
        text->setFont(arial);
        makeLineTextBox(text);
        kit::fontCombo(group, QStringLiteral("ComboBox%1").arg(8 + k), QRect(kFontX, y, kFontWidth, kit::kBoxHeight));
        kit::spin(group, QStringLiteral("SpinEdit%1").arg(11 + k), QRect(kSizeX, y, kSizeWidth, kit::kBoxHeight));
        kit::bareCheck(group, QStringLiteral("CheckBox%1").arg(22 + 2 * k), kBoldX, kBoldWidth - 8, y);
        kit::bareCheck(group, QStringLiteral("CheckBox%1").arg(23 + 2 * k), kItalicX, kItalicWidth - 8, y);
        kit::numberPair(group, QStringLiteral("Edit%1").arg(29 + k), QStringLiteral("UpDown%1").arg(19 + k), {kIndentX, y});
    }
}

void centrePicture(QWidget *parent)
{
    QGroupBox *group = kit::group(parent, QString(), QString(), QRect(6, 134, 612, 144));
    auto *preview = new ImageView(QStringLiteral("Image7"), QSize(89, 89), 1, group);
    preview->move(28, 8);
    setHint(preview, uiText("CentrePage", "Картинка для центра печати"));
    kit::speedButton(group, QStringLiteral("SpeedButton14"), uiText("CentrePage", "Загрузить картинку"),
                     QRect(8, 104, 130, kit::kButtonHeight));
    (new ImageView(QStringLiteral("Image8"), QSize(89, 89), 1, group))->hide();

    const int x = 156, captionWidth = 96, controlX = x + captionWidth + 4;
    const int h = kit::kBoxHeight;
    kit::check(group, QStringLiteral("CheckBox28"), uiText("CentrePage", "Картинка в центре"), QRect(x, 8, 220, 20));
    kit::label(group, uiText("CentrePage", "Яркость:"), QStringLiteral("Label48"), QRect(x, 32, captionWidth, h));
    setHint(kit::track(group, QStringLiteral("TrackBar1"), QRect(controlX, 32, 200, h)),
            uiText("CentrePage", "Изменение яркости картинки"));
    kit::label(group, uiText("CentrePage", "Размеры в %:"), QStringLiteral("Label49"), QRect(x, 58, captionWidth, h));
    kit::label(group, QStringLiteral("X"), QString(), QRect(controlX, 58, 14, h));
    kit::spin(group, QStringLiteral("SpinEdit14"), QRect(controlX + 16, 58, 60, h));
    kit::label(group, QStringLiteral("Y"), QString(), QRect(controlX + 92, 58, 14, h));
    kit::spin(group, QStringLiteral("SpinEdit15"), QRect(controlX + 108, 58, 60, h));
    kit::check(group, QStringLiteral("CheckBox29"), uiText("CentrePage", "Авторазмер"), QRect(x, 86, 220, 20));
    kit::label(group, uiText("CentrePage", "Центр:"), QStringLiteral("Label52"), QRect(x, 112, captionWidth, h));
    kit::label(group, uiText("CentrePage", "по X"), QStringLiteral("Label53"), QRect(controlX, 112, 34, h));
    kit::numberPair(group, QStringLiteral("Edit32"), QStringLiteral("UpDown22"), {controlX + 36, 112});
    kit::label(group, uiText("CentrePage", "по Y"), QStringLiteral("Label54"), QRect(controlX + 110, 112, 34, h));
    kit::numberPair(group, QStringLiteral("Edit33"), QStringLiteral("UpDown23"), {controlX + 146, 112});
}

} // namespace

CentrePage::CentrePage(QWidget *parent) : QWidget(parent)
{
    centreLines(this);
    kit::pagingButtons(this, QStringLiteral("SpeedButton13"), QStringLiteral("SpeedButton12"), {630, 12});
    kit::speedButton(this, QStringLiteral("SpeedButton35"), uiText("CentrePage", "Очистка"), QRect(624, 100, 76, kit::kButtonHeight));
    centrePicture(this);
    kit::label(this, uiText("CentrePage", "Толщина обвода:"), QStringLiteral("Label55"), QRect(8, 288, 124, kit::kBoxHeight));
    kit::numberPair(this, QStringLiteral("Edit34"), QStringLiteral("UpDown24"), {136, 288});
}

} // namespace tamblor
