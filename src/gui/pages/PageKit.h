#pragma once
// Small builders for the controls of the five pages. Every control gets its
// numbered name as object name; ranges of the numbered controls come from the
// control table, so they are written down in one place.
//
// Every control is placed at a fixed position and size, in pixels of its
// parent, as a form designer places it: no layout sizes a control from the
// fonts of the machine, so the window looks and replays the same everywhere.

#include "core/lang/Translation.h"

#include <QRect>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QWidget;

namespace tamblor {

class UpDown;

namespace kit {

// The usual height of a box, a list and a button.
inline constexpr int kBoxHeight = 22;
inline constexpr int kButtonHeight = 24;
inline constexpr int kCheckHeight = 20;
// An up-down counter: two arrows of 16 x 11.
inline constexpr int kUpDownWidth = 16;
inline constexpr int kUpDownHeight = 22;
// A check box without a caption, to be centred in a column.
inline constexpr int kBareCheckSize = 16;

QLineEdit *edit(QWidget *parent, const QString &name, QRect geometry);
QSpinBox *spin(QWidget *parent, const QString &name, QRect geometry);
// The controls with a caption take either a text that stays as it is or a
// source text the window translates (gui/lang/WindowTexts.h).
QCheckBox *check(QWidget *parent, const QString &name, const QString &caption, QRect geometry);
QCheckBox *check(QWidget *parent, const QString &name, SourceText caption, QRect geometry);
// A check box without a caption, centred on the column that starts at x and is width wide.
QCheckBox *bareCheck(QWidget *parent, const QString &name, int x, int width, int y);
QLabel *label(QWidget *parent, const QString &text, const QString &name, QRect geometry);
QLabel *label(QWidget *parent, SourceText text, const QString &name, QRect geometry);
QToolButton *speedButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry);
QToolButton *speedButton(QWidget *parent, const QString &name, SourceText caption, QRect geometry);
QPushButton *button(QWidget *parent, const QString &name, SourceText caption, QRect geometry);
UpDown *upDown(QWidget *parent, const QString &name, QPoint at);
QSlider *track(QWidget *parent, const QString &name, QRect geometry);
// Editable font list (filled with the installed families later).
QComboBox *fontCombo(QWidget *parent, const QString &name, QRect geometry);
QGroupBox *group(QWidget *parent, const QString &title, const QString &name, QRect geometry);
QGroupBox *group(QWidget *parent, SourceText title, const QString &name, QRect geometry);

// A number box editWidth wide with its up-down counter just right of it.
struct NumberPair {
    QLineEdit *box;
    UpDown *stepper;
};
NumberPair numberPair(QWidget *parent, const QString &editName, const QString &upDownName, QPoint at,
                      int editWidth = 44);

// Two arrow buttons, one above the other, that move a page's row window back and forward.
struct PagingButtons {
    QToolButton *back;
    QToolButton *forward;
};
PagingButtons pagingButtons(QWidget *parent, const QString &backName, const QString &forwardName, QPoint at);

// One column heading of a table of rows.
struct Heading {
    SourceText text;
    QString name; // given when the caption is translated
    int x;
    int width;
};
// Headings standing on the line y + height (texts at the bottom of their place).
void headings(QWidget *parent, const QList<Heading> &columns, int y, int height = 16);

} // namespace kit
} // namespace tamblor
