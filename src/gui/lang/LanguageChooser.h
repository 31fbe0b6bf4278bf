#pragma once
// The language chooser: a small borderless window centred on the screen with
// "English", "Russian" and the button that starts the demonstration. Each button
// hides the chooser after announcing the choice; the application sets `english`
// (and "Play") and shows the main window.

#include <QWidget>

class QLabel;
class QPushButton;
class QFrame;

namespace tamblor {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

signals:
    void englishChosen();       // english := true
    void russianChosen();       // english := false
    void demonstrationChosen(); // english := false, "Play" checked
    void dismissed();           // closed by the window system without a choice

protected:
    // FormShow: centres the chooser on the screen.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();

    QLabel *Label1;
    QFrame *Shape1;
    QPushButton *Button1;
    QPushButton *Button2;
    QPushButton *Button3;
};

} // namespace tamblor
