/*
 * Builds the widgets of the create-and-edit page and stores pointers to them in CreatePage's
 * public members. Each area of the page has its own helper, and the constructor calls them in
 * turn. The helpers place every control at fixed pixel coordinates and take object names from
 * control::. CreatePageReactions later connects the stored pointers and repaints the swatch, the
 * cross and the direction buttons. Controls that matter only once a seal exists start hidden.
 */
#include "gui/pages/CreatePage.h"

#include "gui/ControlNames.h"
#include "gui/lang/WindowTexts.h"
#include "gui/pages/PageKit.h"
#include "gui/widgets/ImageView.h"
#include "core/raster/Preview.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

namespace tamblor {

namespace {

// The frame holds the zoomed preview plus a 2-pixel border on every side: with zoom 2 it is twice
// kPreviewSize plus 4, and the view sits at (2, 2) inside it.
constexpr int kPreviewFrame = kPreviewSize * CreatePage::kPreviewZoom + 4;

// The left column: the bold "Создать" button on top, the framed preview below it, the two scroll
// bars along its right and bottom edges, and a hidden row of buttons under them.
void previewColumn(CreatePage *parent)
{
    QToolButton *create = kit::speedButton(parent, control::kCreateButton, uiText("CreatePage", "Создать"),
                                           QRect(8, 6, kPreviewFrame, kit::kButtonHeight));
    QFont bold = create->font();
    bold.setBold(true);
    create->setFont(bold);
    parent->create = create;

    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(8, 34, kPreviewFrame, kPreviewFrame);
    // ImageView gets the unzoomed size and the zoom factor and is a child of the frame, so the
    // move below positions it in frame coordinates.
    parent->preview =
        new ImageView(control::kPreview, QSize(kPreviewSize, kPreviewSize), CreatePage::kPreviewZoom, frame);
    parent->preview->move(2, 2);
    auto *vertical = new QScrollBar(Qt::Vertical, parent);
    vertical->setObjectName(control::kPreviewScrollY);
    vertical->setGeometry(8 + kPreviewFrame, 34, 16, kPreviewFrame);
    auto *horizontal = new QScrollBar(Qt::Horizontal, parent);
    horizontal->setObjectName(control::kPreviewScrollX);
    horizontal->setGeometry(8, 34 + kPreviewFrame, kPreviewFrame, 16);
    parent->scrollX = horizontal;
    parent->scrollY = vertical;
    // Both bars get the same range and start hidden, to be shown with the zoomed preview.
    for (QScrollBar *bar : {horizontal, vertical}) {
        bar->setRange(0, 617);
        bar->hide();
    }

    // Shown by "Создать" (and "Undo" by an editing step), under the preview.
    const int y = 34 + kPreviewFrame + 18;
    // placed is a reference to the page member itself, so assigning b.placed in the loop fills
    // parent->zoom, parent->save and the others even though each Button is const.
    struct Button {
        QLatin1String name;
        SourceText caption;
        int x;
        int width;
        QToolButton *&placed;
    };
    const Button buttons[] = {{control::kZoomButton, untranslated("+"), 8, 28, parent->zoom},
                              {control::kFullScreenButton, untranslated("Full scr"), 40, 64, parent->fullScreen},
                              {control::kSaveButton, uiText("CreatePage", "Сохранить"), 108, 84, parent->save},
                              {control::kUndoButton, untranslated("Undo"), 196, 60, parent->undo}};
    for (const Button &b : buttons) {
        b.placed = kit::speedButton(parent, b.name, b.caption, QRect(b.x, y, b.width, kit::kButtonHeight));
        b.placed->hide();
    }
}

// Left edge of the right-hand groups: the 8-pixel margin, the preview frame, the 16-pixel vertical
// scroll bar and an 8-pixel gap.
constexpr int kRightX = 8 + kPreviewFrame + 24;

// An untitled group with one labelled slider per channel on rows 22 pixels apart (y 6, 28, 50),
// the swatch to their right, "Цвет" under the swatch and "Негатив" across the bottom. The swatch
// starts black until showInkColour repaints it with the document's ink.
void colourGroup(CreatePage *parent)
{
    QGroupBox *group = kit::group(parent, QString(), QString(), QRect(kRightX, 6, 180, 110));
    const char *channels[] = {"R:", "G:", "B:"};
    const QLatin1String sliders[] = {control::kRedSlider, control::kGreenSlider, control::kBlueSlider};
    for (int i = 0; i < 3; ++i) {
        kit::label(group, QString::fromLatin1(channels[i]), QString(), QRect(8, 6 + 22 * i, 18, 20));
        // sliders[0..2] are red, green and blue in that order, the order chooseColour relies on
        // when it moves them.
        parent->sliders[static_cast<std::size_t>(i)] = kit::track(group, sliders[i], QRect(26, 6 + 22 * i, 90, 20));
    }
    auto *swatch = new QFrame(group);
    swatch->setObjectName(control::kInkSwatch);
    swatch->setFrameShape(QFrame::Box);
    swatch->setGeometry(128, 6, 36, 36);
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, Qt::black);
    swatch->setPalette(palette);
    parent->inkSwatch = swatch;
    parent->colour = kit::speedButton(group, control::kColourButton, uiText("CreatePage", "Цвет"),
                                      QRect(120, 48, 52, kit::kButtonHeight));
    parent->negative = kit::button(group, control::kNegativeButton, uiText("CreatePage", "Негатив"),
                                   QRect(8, 78, 164, kit::kButtonHeight));
}

// The angle box is not stored in a member of the page, unlike the "Повернуть" button.
void rotationGroup(CreatePage *parent)
{
    QGroupBox *group = kit::group(parent, uiText("CreatePage", "Угол поворота"), control::kRotationGroup,
                                  QRect(kRightX, 122, 180, 58));
    kit::spin(group, control::kRotationAngleBox, QRect(8, 26, 62, kit::kBoxHeight));
    parent->rotate = kit::speedButton(group, control::kRotateButton, uiText("CreatePage", "Повернуть"),
                                      QRect(76, 25, 94, kit::kButtonHeight));
}

// An arrow from the centre towards (dx, dy), each -1, 0 or 1; a dot for (0, 0).
// Drawn rather than typed, so that no font decides how it looks.
QIcon directionIcon(int dx, int dy)
{
    // The 14 x 14 pixmap matches the icon size set on the buttons; translating by 7 puts the
    // origin at its centre, so everything is drawn around (0, 0).
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(7, 7);
    if (dx == 0 && dy == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(0, 0), 2, 2);
        return QIcon(pixmap);
    }
    // The arrow is drawn along +x and then rotated by the angle of (dx, dy). Screen y grows
    // downwards, so (1, -1) gives atan2(-1, 1) = -45 degrees and the arrow points up and right,
    // while (0, 1) gives 90 and points down.
    p.rotate(std::atan2(dy, dx) * 180 / M_PI);
    p.setPen(QPen(Qt::black, 1.4));
    p.drawLine(QPointF(-5, 0), QPointF(5, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The head's tip at x 6 sits one pixel past the shaft's end at 5.
    const QPointF head[] = {{6, 0}, {1.5, -3.5}, {1.5, 3.5}};
    p.drawPolygon(head, 3);
    return QIcon(pixmap);
}

void ageingGroup(CreatePage *parent)
{
    QGroupBox *group = kit::group(parent, uiText("CreatePage", "Редактирование:"), control::kEditingGroup,
                                  QRect(kRightX, 188, 366, 138));

    // The 3 x 3 grid of directions, buttons 18..26 row by row; the centre is down at start.
    auto *buttons = new QButtonGroup(group);
    buttons->setObjectName(control::kSmudgeDirections);
    // Button i sits in column i % 3 and row i / 3, and its arrow uses those minus one: i 0 is
    // up-left (-1, -1), i 4 the centre dot (0, 0), i 8 down-right (1, 1). Its group id is 18 + i,
    // the number the reactions turn into a direction.
    for (int i = 0; i < 9; ++i) {
        QToolButton *b = kit::speedButton(group, control::smudgeDirectionButton(18 + i), QString(),
                                          QRect(8 + 22 * (i % 3), 24 + 22 * (i / 3), 22, 22));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIcon(directionIcon(i % 3 - 1, i / 3 - 1));
        b->setIconSize(QSize(14, 14));
        b->setCheckable(true);
        // Only the centre button, id 22, starts checked; a QButtonGroup is exclusive by default,
        // so checking another button later unchecks it.
        b->setChecked(i == 4);
        buttons->addButton(b, 18 + i);
        parent->directions[static_cast<std::size_t>(i)] = b;
    }

    // The boxes and buttons start at x 86, to the right of the 3 x 3 grid, which ends at 8 + 3 *
    // 22 = 74.
    const int x = 86, h = kit::kBoxHeight;
    kit::label(group, uiText("CreatePage", "Кол-во линий:"), control::kAgeingLinesLabel, QRect(x, 24, 100, h));
    kit::spin(group, control::kAgeingLinesBox, QRect(x + 104, 24, 70, h));
    kit::label(group, uiText("CreatePage", "Допуск:"), control::kAgeingToleranceLabel, QRect(x, 50, 100, h));
    kit::spin(group, control::kAgeingToleranceBox, QRect(x + 104, 50, 70, h));
    // The four effect buttons sit in two rows of two, each 92 wide with a 4-pixel gap between
    // them.
    const int w = 92, b = kit::kButtonHeight;
    parent->smudge =
        kit::speedButton(group, control::kSmudgeButton, uiText("CreatePage", "Размазать"), QRect(x, 80, w, b));
    parent->inexact = kit::speedButton(group, control::kInexactButton, uiText("CreatePage", "Неточность"),
                                       QRect(x + w + 4, 80, w, b));
    parent->autoAgeing =
        kit::speedButton(group, control::kAutoAgeingButton, uiText("CreatePage", "Авто"), QRect(x, 80 + b + 4, w, b));
    parent->spoil = kit::speedButton(group, control::kSpoilButton, uiText("CreatePage", "Испортить"),
                                     QRect(x + w + 4, 80 + b + 4, w, b));
}

// The group sits to the right of the colour group, at kRightX + 188: that group's width of 180
// plus an 8-pixel gap.
void printGroup(CreatePage *parent)
{
    QGroupBox *group = kit::group(parent, QString(), QString(), QRect(kRightX + 188, 6, 178, 174));
    kit::label(group, uiText("CreatePage", "Расположение:"), control::kPrintPlaceLabel, QRect(8, 6, 160, 18));
    parent->print = kit::speedButton(group, control::kPrintButton, uiText("CreatePage", "Распечатать"),
                                     QRect(8, 28, 94, kit::kButtonHeight));

    // The sheet: 63 x 82 pixels, 3 pixels to 10 mm; two bars draw the cross.
    auto *sheet = new QFrame(group);
    sheet->setObjectName(control::kPrintSheet);
    sheet->setGeometry(106, 60, 63, 82);
    sheet->setFrameShape(QFrame::Panel);
    sheet->setFrameShadow(QFrame::Raised);
    parent->sheet = sheet;
    // The caption covers the whole sheet and lets mouse events through, so a click on its text
    // reaches the sheet, where the reactions' event filter turns a release into the seal's place.
    auto *caption = new QLabel(sheet);
    setCaption(caption, uiText("CreatePage", "Лист A4"));
    caption->setGeometry(0, 0, 63, 82);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Each pair holds a control name and the address of the page member to fill, so one loop makes
    // both bars. The bars get no geometry here; showPrintMarker sets it from the print position.
    // Black is only their first fill, since showInkColour repaints them with the ink.
    for (auto [name, placed] : {std::pair{control::kPrintMarkerVertical, &parent->markerVertical},
                                std::pair{control::kPrintMarkerHorizontal, &parent->markerHorizontal}}) {
        auto *bar = new QFrame(sheet);
        *placed = bar;
        bar->setObjectName(name);
        bar->setAttribute(Qt::WA_TransparentForMouseEvents); // a click on the cross is a click on the sheet
        bar->setAutoFillBackground(true);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, Qt::black);
        bar->setPalette(palette);
    }
}

} // namespace

// Each helper fills its own members of the page, so every member pointer of CreatePage is set once
// the constructor returns.
CreatePage::CreatePage(QWidget *parent) : QWidget(parent)
{
    previewColumn(this);
    colourGroup(this);
    rotationGroup(this);
    printGroup(this);
    ageingGroup(this);

    // Hidden work surfaces of the drawing and raster routines.
    for (QLatin1String name : control::kWorkSurfaces) {
        auto *surface = new QWidget(this);
        surface->setObjectName(name);
        surface->hide();
    }
}

} // namespace tamblor
