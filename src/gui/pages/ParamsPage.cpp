#include "gui/pages/ParamsPage.h"

#include "gui/lang/WindowTexts.h"
#include "gui/pages/PageKit.h"
#include "gui/widgets/UpDown.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>

namespace tamblor {

namespace {

// Columns of the row table, in pixels of its frame.
constexpr int kNumberX = 8, kUnderlineX = 30, kTopX = 150, kBottomX = 270, kInverseX = 390, kInverseWidth = 70,
              kStarX = 470, kAngleX = 550;
constexpr int kFirstRowY = 40, kRowStep = 30;

// Edit22..24, read-only, shows the star of the row; UpDown14..16 picks it.
void starChooser(QWidget *parent, int k, int y)
{
    QLineEdit *glyph = kit::edit(parent, QStringLiteral("Edit%1").arg(22 + k), QRect(kStarX, y - 2, 30, 26));
    glyph->setReadOnly(true);
    glyph->setAlignment(Qt::AlignCenter);
    QFont large = glyph->font(); // the face follows the chosen star
    large.setPixelSize(17);
    glyph->setFont(large);
    UpDown *counter = kit::upDown(parent, QStringLiteral("UpDown%1").arg(14 + k), {kStarX + 31, y});
    setHint(counter, uiText("ParamsPage", "Переключение \"звёздочек\""));
}

void rowParameters(QWidget *parent)
{
    QGroupBox *group = kit::group(parent, QString(), QString(), QRect(6, 6, 640, 134));
    // The heading of the underline column: two captions, one under the other.
    kit::headings(group, {{uiText("ParamsPage", "Толщина линии"), QStringLiteral("Label30"), kUnderlineX, 110}}, 4);
    kit::headings(group,
                  {{untranslated("№"), {}, kNumberX, 18},
                   {uiText("ParamsPage", "подчёркивания"), QStringLiteral("Label31"), kUnderlineX, 110},
                   {uiText("ParamsPage", "Отступ сверху"), QStringLiteral("Label32"), kTopX, 110},
                   {uiText("ParamsPage", "Отступ снизу"), QStringLiteral("Label33"), kBottomX, 110},
                   {uiText("ParamsPage", "Инверсия"), QStringLiteral("Label34"), kInverseX, kInverseWidth},
                   {uiText("ParamsPage", "Звезда"), QStringLiteral("Label35"), kStarX, 70},
                   {uiText("ParamsPage", "Угол поворота"), QStringLiteral("Label29"), kAngleX, 100}},
                  20);
    for (int k = 0; k < 3; ++k) {
        const int y = kFirstRowY + k * kRowStep;
        auto pair = [group, y](int edit, int upDown, int x) {
            kit::numberPair(group, QStringLiteral("Edit%1").arg(edit), QStringLiteral("UpDown%1").arg(upDown), {x, y});
        };
        kit::label(group, QStringLiteral("%1:").arg(k + 1), QStringLiteral("Label%1").arg(25 + k),
                   QRect(kNumberX, y, 18, kit::kBoxHeight));
        pair(13 + k, 5 + k, kUnderlineX);
        pair(16 + k, 8 + k, kTopX);
        pair(19 + k, 11 + k, kBottomX);
        kit::bareCheck(group, QStringLiteral("CheckBox%1").arg(17 + k), kInverseX, 50, y);
        starChooser(group, k, y);
        pair(10 + k, 2 + k, kAngleX);
    }
}

void allRowSettings(QWidget *parent)
{
    QGroupBox *group = kit::group(parent, QString(), QString(), QRect(6, 148, 640, 86));
    const int checkWidth = 200;
    kit::check(group, QStringLiteral("CheckBox20"), uiText("ParamsPage", "Автораспределение"), QRect(8, 8, checkWidth, 20));
    kit::check(group, QStringLiteral("CheckBox21"), uiText("ParamsPage", "Минимальный отступ"), QRect(8, 32, checkWidth, 20));
    kit::check(group, QStringLiteral("CheckBox31"), uiText("ParamsPage", "Угловые кавычки"), QRect(8, 56, checkWidth, 20));
    kit::label(group, uiText("ParamsPage", "Отступ в строке"), QStringLiteral("Label38"), QRect(230, 7, 120, kit::kBoxHeight));
    kit::numberPair(group, QStringLiteral("Edit25"), QStringLiteral("UpDown17"), {354, 7});
    kit::check(group, QStringLiteral("CheckBox1"), uiText("ParamsPage", "Разбиение по сторонам"), QRect(230, 32, checkWidth, 20))
        ->hide();
    kit::check(group, QStringLiteral("CheckBox30"), uiText("ParamsPage", "\"Звёздочки\" в улах"), QRect(230, 56, checkWidth, 20))
        ->hide();
}

} // namespace

ParamsPage::ParamsPage(QWidget *parent) : QWidget(parent)
{
    rowParameters(this);
    kit::pagingButtons(this, QStringLiteral("SpeedButton11"), QStringLiteral("SpeedButton10"), {656, 12});
    allRowSettings(this);
}

} // namespace tamblor
