/*
 * Filters every event of the application without consuming it, collecting left-button press
 * positions and Escape state for DemoController to take once per tick. escapePressed_ catches a
 * press released between two takes; escapeHeld_ stays true until a release that is not an
 * auto-repeat.
 */
#include "gui/demo/DemoInputWatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tamblor {

DemoInputWatcher::DemoInputWatcher(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

DemoInputWatcher::~DemoInputWatcher()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

std::vector<QPoint> DemoInputWatcher::takeClicks()
{
    return std::exchange(clicks_, {});
}

bool DemoInputWatcher::takeEscape()
{
    // Only the press flag is reset: a key still held keeps reporting true at each take.
    const bool down = escapePressed_ || escapeHeld_;
    escapePressed_ = false;
    return down;
}

bool DemoInputWatcher::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A click reaches its top-level window first and then the widget under
        // it; counting it at the window counts it once.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched->isWindowType() && mouse->button() == Qt::LeftButton)
            clicks_.push_back(mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            escapePressed_ = true;
            escapeHeld_ = true;
        }
        break;
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Auto-repeat releases are ignored so a held key does not look released between repeats.
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
            escapeHeld_ = false;
        break;
    }
    default: break;
    }
    // Returning false lets every event go on to its target.
    return false;
}

} // namespace tamblor
