/*
 * Builds the row-parameters page: a frame holding a three-row table, the paging arrows to its
 * right, and a frame of settings for all rows below it. Each row's controls take their object
 * names from control::kRowSettings[k]. The page keeps only the row numbers, the star boxes and
 * choosers, the arrows and two check boxes in its fields. The other controls live only as children
 * under their object names. The two check boxes start hidden.
 */
#include "gui/pages/ParamsPage.h"

#include "gui/ControlNames.h"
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
// Row k (0..2) starts at y = 40 + 30k: 40, 70 and 100.
constexpr int kFirstRowY = 40, kRowStep = 30;

// A read-only box shows the star of the row; the stepper beside it picks it.
void starChooser(QWidget *parent, const control::NumberPairControls &names, int y, ParamsPage::Row &row)
{
    // The box is 26 high from y - 2, so it sticks out 2 pixels above and below the 22-pixel row,
    // which leaves room for the larger glyph.
    QLineEdit *glyph = kit::edit(parent, names.box, QRect(kStarX, y - 2, 30, 26));
    glyph->setReadOnly(true);
    glyph->setAlignment(Qt::AlignCenter);
    QFont large = glyph->font(); // the face follows the chosen star
    large.setPixelSize(17);
    glyph->setFont(large);
    // The counter sits 1 pixel right of the 30-wide box.
    UpDown *counter = kit::upDown(parent, names.stepper, {kStarX + 31, y});
    row.star = glyph;
    row.starChooser = counter;
    setHint(counter, uiText("ParamsPage", "Переключение \"звёздочек\""));
}

void rowParameters(QWidget *parent, std::array<ParamsPage::Row, 3> &rows)
{
    // The frame has no title and no object name.
    QGroupBox *group = kit::group(parent, QString(), QString(), QRect(6, 6, 640, 134));
    // The heading of the underline column: two captions, one under the other.
    kit::headings(group, {{uiText("ParamsPage", "Толщина линии"), control::kUnderlineHeading, kUnderlineX, 110}}, 4);
    kit::headings(group,
                  {{untranslated("№"), {}, kNumberX, 18},
                   {uiText("ParamsPage", "подчёркивания"), control::kUnderlineHeading2, kUnderlineX, 110},
                   {uiText("ParamsPage", "Отступ сверху"), control::kTopIndentHeading, kTopX, 110},
                   {uiText("ParamsPage", "Отступ снизу"), control::kBottomIndentHeading, kBottomX, 110},
                   {uiText("ParamsPage", "Инверсия"), control::kInverseHeading, kInverseX, kInverseWidth},
                   {uiText("ParamsPage", "Звезда"), control::kStarHeading, kStarX, 70},
                   {uiText("ParamsPage", "Угол поворота"), control::kAngleHeading, kAngleX, 100}},
                  20);
    for (int k = 0; k < 3; ++k) {
        const control::RowSettingsControls &names = control::kRowSettings[k];
        const int y = kFirstRowY + k * kRowStep;
        // The NumberPair result is dropped, because these boxes are not kept on the page.
        auto pair = [group, y](const control::NumberPairControls &pairNames, int x) {
            kit::numberPair(group, pairNames.box, pairNames.stepper, {x, y});
        };
        ParamsPage::Row &row = rows[static_cast<std::size_t>(k)];
        // The labels read "1:", "2:" and "3:".
        row.number =
            kit::label(group, QStringLiteral("%1:").arg(k + 1), names.number, QRect(kNumberX, y, 18, kit::kBoxHeight));
        pair(names.underline, kUnderlineX);
        pair(names.topIndent, kTopX);
        pair(names.bottomIndent, kBottomX);
        // The check box is centred in a 50-wide column, narrower than the 70-wide heading: it
        // lands at x = 390 + 17 = 407.
        kit::bareCheck(group, names.inverse, kInverseX, 50, y);
        starChooser(group, names.star, y, row);
        pair(names.angle, kAngleX);
    }
}

void allRowSettings(ParamsPage *parent)
{
    // Starts at y 148, 8 pixels below the end of the row frame (6 + 134 = 140).
    QGroupBox *group = kit::group(parent, QString(), QString(), QRect(6, 148, 640, 86));
    const int checkWidth = 200;
    kit::check(group, control::kAutoSpreadBox, uiText("ParamsPage", "Автораспределение"), QRect(8, 8, checkWidth, 20));
    kit::check(group, control::kMinimumIndentBox, uiText("ParamsPage", "Минимальный отступ"),
               QRect(8, 32, checkWidth, 20));
    kit::check(group, control::kAngleQuotesBox, uiText("ParamsPage", "Угловые кавычки"), QRect(8, 56, checkWidth, 20));
    kit::label(group, uiText("ParamsPage", "Отступ в строке"), control::kLetterGapLabel,
               QRect(230, 7, 120, kit::kBoxHeight));
    // Stands at x 354, just right of its label, which spans 230..350.
    kit::numberPair(group, control::kLetterGap.box, control::kLetterGap.stepper, {354, 7});
    parent->splitBySides = kit::check(group, control::kSplitBySidesBox, uiText("ParamsPage", "Разбиение по сторонам"),
                                      QRect(230, 32, checkWidth, 20));
    parent->cornerStars = kit::check(group, control::kCornerStarsBox, uiText("ParamsPage", "\"Звёздочки\" в улах"),
                                     QRect(230, 56, checkWidth, 20));
    // Both start hidden; they are kept on the page so they can be shown later.
    parent->splitBySides->hide();
    parent->cornerStars->hide();
}

} // namespace

ParamsPage::ParamsPage(QWidget *parent) : QWidget(parent)
{
    // The arrows at x 656 stand just right of the 640-wide frame, which ends at 646.
    rowParameters(this, rows);
    const kit::PagingButtons paging =
        kit::pagingButtons(this, control::kParamsPageBack, control::kParamsPageForward, {656, 12});
    back = paging.back;
    forward = paging.forward;
    allRowSettings(this);
}

} // namespace tamblor
