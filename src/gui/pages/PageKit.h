#pragma once
// Small builders for the controls of the five pages. Every control gets its
// numbered name as object name; ranges of the numbered controls come from the
// control table, so they are written down in one place.

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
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

QLineEdit *edit(QWidget *parent, const QString &name, int width = 0);
QSpinBox *spin(QWidget *parent, const QString &name);
QCheckBox *check(QWidget *parent, const QString &name, const QString &caption = {});
QLabel *label(QWidget *parent, const QString &text, const QString &name = {});
QToolButton *speedButton(QWidget *parent, const QString &name, const QString &caption);
QPushButton *button(QWidget *parent, const QString &name, const QString &caption);
UpDown *upDown(QWidget *parent, const QString &name);
QSlider *track(QWidget *parent, const QString &name);
// Editable font list (filled with the installed families later).
QComboBox *fontCombo(QWidget *parent, const QString &name);

// A number box with its up-down counter side by side, as one widget.
QWidget *numberPair(QWidget *parent, const QString &editName, const QString &upDownName, int editWidth = 44);

// Two arrow buttons that move a page's row window back and forward.
QWidget *pagingButtons(QWidget *parent, const QString &backName, const QString &forwardName);

// Adds column headings to row 0 of grid; names[c], when given, names heading c
// (the English interface finds its captions by name).
void headings(QGridLayout *grid, QWidget *parent, const QStringList &texts, const QStringList &names = {});

} // namespace kit
} // namespace tamblor
