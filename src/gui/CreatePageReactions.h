#pragma once
// The editing commands of the page "Создание и редактирование" in the window:
// direction buttons and ageing effects, ink colour from the sliders or the
// colour dialog, "Негатив", the place on the "Лист A4" panel, "Распечатать" and
// "Full scr". Each calls the core, then shows what it changed.

#include <QColor>
#include <QObject>
#include <functional>

class QWidget;

namespace tamblor {

struct SealDocument;
class ControlBinder;
class MainWindow;
class Progress;

class CreatePageReactions : public QObject {
    Q_OBJECT
public:
    CreatePageReactions(SealDocument &doc, ControlBinder &binder, MainWindow &window);

    // "Цвет" after its dialog: the exact colour, the sliders moved to it.
    void chooseColour(const QColor &colour);
    // After the document changed under the page: swatch, cross and direction follow it.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Effect = void (*)(SealDocument &, const Progress &);

    void connectEffect(const QString &button, Effect effect);
    void runEffect(Effect effect);
    void colourDialog();
    void sliderMoved(const QString &name);
    void showInkColour();
    void showPrintMarker();
    void showDirection();
    void negativeCommand();
    bool run(const std::function<void()> &command);
    template <typename T> T *findControl(const QString &name) const;

    SealDocument &doc_;
    ControlBinder &binder_;
    MainWindow &window_;
    QWidget *sheet_;
};

} // namespace tamblor
