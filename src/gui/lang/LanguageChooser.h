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

class LanguageChooser : public QWidget {
    Q_OBJECT
public:
    explicit LanguageChooser(QWidget *parent = nullptr);

signals:
    void englishChosen();       // english := true
    void russianChosen();       // english := false
    void demonstrationChosen(); // english := false, "Play" checked
    void dismissed();           // closed by the window system without a choice

protected:
    // Centres the chooser on the screen.
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void chooseEnglish();
    void chooseRussian();
    void chooseDemonstration();

    QLabel *prompt_;
    QFrame *separator_;
    QPushButton *english_;
    QPushButton *russian_;
    QPushButton *demonstration_;
};

} // namespace tamblor
