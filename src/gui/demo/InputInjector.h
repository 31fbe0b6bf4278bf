#pragma once
// Pointer moves and clicks for playback. On X11 with the XTest extension they go
// through the windowing system, so they act on whatever is on the screen; on
// other platforms (offscreen, tests) they become Qt mouse events delivered to
// the window under the pointer.

#include <QChar>
#include <QPoint>
#include <QString>
#include <memory>

class QWidget;

namespace tamblor {

class InputInjector {
public:
    virtual ~InputInjector() = default;
    virtual QString name() const = 0;
    // The pointer in screen coordinates.
    virtual QPoint pointerPosition() const = 0;
    virtual void movePointer(QPoint global) = 0;
    // Press and release of the left button where the pointer is.
    virtual void click() = 0;
    // Escape held down, where the platform lets a program poll the keyboard.
    virtual bool escapeDown() const { return false; }
};

// Qt events: the pointer is moved with QCursor::setPos; a click is a press and
// a release posted to the top-level window under the pointer (or the open popup),
// which routes them to the widget there as real input would be routed. Posting
// keeps the click outside the timer tick, as a real click would be.
class QtEventInjector : public InputInjector {
public:
    QString name() const override { return QStringLiteral("qt-events"); }
    QPoint pointerPosition() const override;
    void movePointer(QPoint global) override;
    void click() override;

private:
    QPoint pointer_;
    bool moved_ = false;
};

// XTest when the application runs on X11 and the server has the extension, else
// Qt events.
std::unique_ptr<InputInjector> createInputInjector();

// Types ch into target as a key press would (inserted at the caret, change
// signals emitted), without giving it the focus. Character 8 is a backspace.
void typeCharacter(QWidget *target, QChar ch);

} // namespace tamblor
