/*
 * Builds the chooser's fixed 263 by 113 layout by hand: each child gets an object name and
 * geometry through place, and each button runs a slot that emits the matching signal and then
 * hides the window. Hiding does not emit dismissed, which only closeEvent sends, so a choice and a
 * dismissal stay apart.
 */
#include "gui/lang/LanguageChooser.h"

#include "gui/ControlNames.h"
#include "gui/InterfaceLook.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tamblor {

namespace {

// Returns the same pointer so creating, naming and placing a widget fit in one expression.
template <typename W> W *place(W *widget, QLatin1String name, QRect geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

LanguageChooser::LanguageChooser(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(control::kLanguageWindow);
    setWindowTitle(QStringLiteral("Language"));
    setFixedSize(263, 113);
    QFont font = interfaceFont(); // the face of the main window, as on every machine
    // A pixel size rather than a point size keeps the text fitting the fixed geometry whatever the
    // screen's dots per inch.
    font.setPixelSize(11);
    setFont(font);

    prompt_ = place(new QLabel(QStringLiteral("Choose your language:"), this), control::kLanguagePrompt,
                    QRect(15, 8, 233, 16));
    english_ = place(new QPushButton(QStringLiteral("English"), this), control::kEnglishButton, QRect(15, 30, 113, 25));
    russian_ =
        place(new QPushButton(QStringLiteral("Russian"), this), control::kRussianButton, QRect(135, 30, 113, 25));
    separator_ = place(new QFrame(this), control::kLanguageSeparator, QRect(15, 66, 233, 1));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Plain);
    demonstration_ = place(new QPushButton(QStringLiteral("Запуск демонстрации возможностей"), this),
                           control::kDemonstrationButton, QRect(15, 78, 233, 25));

    connect(english_, &QPushButton::clicked, this, &LanguageChooser::chooseEnglish);
    connect(russian_, &QPushButton::clicked, this, &LanguageChooser::chooseRussian);
    connect(demonstration_, &QPushButton::clicked, this, &LanguageChooser::chooseDemonstration);
}

void LanguageChooser::showEvent(QShowEvent *event)
{
    if (const QScreen *s = screen()) {
        const QRect r = s->geometry();
        // On a 1920 by 1080 screen at the origin: x = 960 - 131 = 829 and y = 540 - 56 = 484.
        move(r.x() + r.width() / 2 - width() / 2, r.y() + r.height() / 2 - height() / 2);
    }
    QWidget::showEvent(event);
}

void LanguageChooser::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Emitted after the base handler has accepted the close.
    emit dismissed();
}

void LanguageChooser::chooseEnglish()
{
    emit englishChosen();
    // The signal is emitted before hiding, so receivers on a direct connection run while the
    // chooser is still shown.
    hide();
}

void LanguageChooser::chooseRussian()
{
    emit russianChosen();
    hide();
}

void LanguageChooser::chooseDemonstration()
{
    emit demonstrationChosen();
    hide();
}

} // namespace tamblor
