/*
 * Implements the Qt-event injector and shared helpers: createInputInjector prefers XTest and
 * otherwise gives a QtEventInjector, whose clicks are posted as mouse events to the window chosen
 * by windowUnder, while typeCharacter sends key events straight to a widget.
 */
#include "gui/demo/InputInjector.h"

#include "gui/demo/XTestInjector.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace tamblor {

namespace {

QWindow *windowUnder(QPoint global)
{
    // An open popup receives the click wherever the point is, before any hit test.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    QWindow *top = QGuiApplication::topLevelAt(global);
    if (!top || !top->flags().testFlag(Qt::WindowTransparentForInput))
        return top;
    // A window that lets input through is not there for a click, as for the X server.
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // The list is walked from its last entry back; the first visible window that takes input and
    // contains the point is chosen.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        QWindow *w = *it;
        if (w->isVisible() && !w->flags().testFlag(Qt::WindowTransparentForInput) && w->geometry().contains(global))
            return w;
    }
    return nullptr;
}

void postMouse(QWindow *window, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    const QPointF local = window->mapFromGlobal(QPointF(global));
    QCoreApplication::postEvent(window,
                                new QMouseEvent(type, local, QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier));
}

} // namespace

QPoint QtEventInjector::pointerPosition() const
{
    // Before the first movePointer the real cursor position is used; afterwards the position last
    // set, whatever QCursor::pos reports.
    return moved_ ? pointer_ : QCursor::pos();
}

void QtEventInjector::movePointer(QPoint global)
{
    pointer_ = global;
    moved_ = true;
    QCursor::setPos(global);
}

void QtEventInjector::click()
{
    const QPoint at = pointerPosition();
    QWindow *window = windowUnder(at);
    if (!window)
        return;
    postMouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
    // The press has the left button held and the release none; both name the left button as the
    // one that changed.
    postMouse(window, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

std::unique_ptr<InputInjector> createInputInjector()
{
    if (auto xtest = createXTestInjector())
        return xtest;
    return std::make_unique<QtEventInjector>();
}

void typeCharacter(QWidget *target, QChar ch)
{
    if (!target)
        return;
    // Backspace goes as Qt::Key_Backspace with no text; any other character as Key_unknown with
    // the character as its text.
    const bool backspace = ch == QChar(8);
    const int key = backspace ? Qt::Key_Backspace : Qt::Key_unknown;
    const QString text = backspace ? QString() : QString(ch);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent delivers synchronously, so the text has changed before this returns, unlike the
    // posted clicks.
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace tamblor
