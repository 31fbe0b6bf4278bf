#include "gui/lang/LanguageChooser.h"

#include "gui/InterfaceLook.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace tamblor {

namespace {

template <typename W>
W *place(W *widget, const char *name, QRect geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

TForm2::TForm2(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Language"));
    setFixedSize(263, 113);
    QFont font = interfaceFont(); // the face of the main window, as on every machine
    font.setPixelSize(11);
    setFont(font);

    Label1 = place(new QLabel(QStringLiteral("Choose your language:"), this), "Label1",
                   QRect(15, 8, 233, 16));
    Button1 = place(new QPushButton(QStringLiteral("English"), this), "Button1",
                    QRect(15, 30, 113, 25));
    Button2 = place(new QPushButton(QStringLiteral("Russian"), this), "Button2",
                    QRect(135, 30, 113, 25));
    Shape1 = place(new QFrame(this), "Shape1", QRect(15, 66, 233, 1));
    Shape1->setFrameShape(QFrame::HLine);
    Shape1->setFrameShadow(QFrame::Plain);
    Button3 = place(new QPushButton(QStringLiteral("Запуск демонстрации возможностей"), this),
                    "Button3", QRect(15, 78, 233, 25));

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
}

void TForm2::showEvent(QShowEvent *event)
{
    if (const QScreen *s = screen()) {
        const QRect r = s->geometry();
        move(r.x() + r.width() / 2 - width() / 2, r.y() + r.height() / 2 - height() / 2);
    }
    QWidget::showEvent(event);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit dismissed();
}

void TForm2::Button1Click()
{
    emit englishChosen();
    hide();
}

void TForm2::Button2Click()
{
    emit russianChosen();
    hide();
}

void TForm2::Button3Click()
{
    emit demonstrationChosen();
    hide();
}

} // namespace tamblor
