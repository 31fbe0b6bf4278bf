/*
 * Provides the XTest injector when TAMBLOR_HAVE_XTEST is defined, and otherwise a factory that
 * returns null. The injector owns its own Display connection, opened by createXTestInjector and
 * closed in the destructor; moves and clicks are faked on the server and flushed at once, and
 * escapeDown polls the server's keymap.
 */
#include "gui/demo/XTestInjector.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#ifdef TAMBLOR_HAVE_XTEST
// X11 headers last: they define macros (None, Status, KeyPress...) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#endif

namespace tamblor {

#ifdef TAMBLOR_HAVE_XTEST

namespace {

class XTestInjector : public InputInjector {
public:
    explicit XTestInjector(Display *display) : display_(display) {}
    // Copying is deleted so the Display is closed exactly once.
    ~XTestInjector() override { XCloseDisplay(display_); }
    XTestInjector(const XTestInjector &) = delete;
    XTestInjector &operator=(const XTestInjector &) = delete;

    QString name() const override { return QStringLiteral("xtest"); }

    QPoint pointerPosition() const override { return QCursor::pos(); }

    void movePointer(QPoint global) override
    {
        const QPoint native = toNative(global);
        // Screen -1 makes XTest use the screen the pointer is on.
        XTestFakeMotionEvent(display_, -1, native.x(), native.y(), CurrentTime);
        // XFlush sends the request now rather than with the next buffered Xlib call.
        XFlush(display_);
    }

    void click() override
    {
        // Button 1 is the left button; press and release go with no delay between them.
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
    }

    bool escapeDown() const override
    {
        const KeyCode code = XKeysymToKeycode(display_, XK_Escape);
        if (code == 0)
            return false;
        char keys[32];
        XQueryKeymap(display_, keys);
        // The keymap holds one bit per keycode 0 to 255; keycode 9, for example, is bit 9 % 8 = 1
        // of byte 9 / 8 = 1.
        return (keys[code / 8] & (1 << (code % 8))) != 0;
    }

private:
    // Qt's screen coordinates are device-independent; the server counts pixels.
    static QPoint toNative(QPoint global)
    {
        const QScreen *screen = QGuiApplication::screenAt(global);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        // With ratio 2, the Qt point (100, 50) becomes server pixel (200, 100); with no screen at
        // all the ratio stays 1.
        const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
        return (QPointF(global) * ratio).toPoint();
    }

    Display *display_;
};

} // namespace

std::unique_ptr<InputInjector> createXTestInjector()
{
    // Only on the xcb platform is the X display the one holding Qt's windows.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    // The display is closed before returning null, so a server without the extension keeps no open
    // connection.
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::make_unique<XTestInjector>(display);
}

#else

std::unique_ptr<InputInjector> createXTestInjector()
{
    return nullptr;
}

#endif

} // namespace tamblor
