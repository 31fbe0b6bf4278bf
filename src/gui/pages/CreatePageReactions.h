#pragma once
// The editing commands of the page "Создание и редактирование" in the window:
// direction buttons and ageing effects, ink colour from the sliders or the
// colour dialog, "Негатив", the place on the "Лист A4" panel, "Распечатать" and
// "Full scr". Each calls the core, then announces what it changed; the swatch
// follows the ink, the cross on the sheet and the direction the editing settings.

#include <QColor>
#include <QObject>
#include <functional>

class QAbstractButton;

namespace tamblor {

struct SealDocument;
class ControlBinder;
class CreatePage;
class Progress;
class WindowServices;

class CreatePageReactions : public QObject {
    Q_OBJECT
public:
    CreatePageReactions(WindowServices &window, ControlBinder &binder, CreatePage &page);

    // "Цвет" after its dialog: the exact colour, the sliders moved to it.
    void chooseColour(const QColor &colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Effect = void (*)(SealDocument &, const Progress &);

    void connectEffect(QAbstractButton *button, Effect effect);
    void runEffect(Effect effect);
    void colourDialog();
    void sliderMoved(const QString &name);
    void showInkColour();
    void showPrintMarker();
    void showDirection();
    void negativeCommand();
    bool run(const std::function<void()> &command);

    SealDocument &doc_;
    ControlBinder &binder_;
    WindowServices &window_;
    CreatePage &page_;
    // The sheet the filter watches, kept apart from the page: events still reach
    // the filter while the page is being destroyed, when its members are gone.
    QObject *sheet_ = nullptr;
};

} // namespace tamblor
