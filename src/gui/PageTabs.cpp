/*
 * Keeps every page change of the notebook behind an optional guard. The event filter catches
 * clicks and arrow keys on the tab bar and sends them to requestPage. keyPressEvent does the same
 * for Ctrl+Tab and Ctrl+PageUp/PageDown. requestPage asks the guard before switching and sets
 * switching_ so that the currentChanged handler lets its own change through. Any other change
 * reaches pageChanged, which asks the guard afterwards and goes back to shown_ when refused.
 */
#include "gui/PageTabs.h"

#include "gui/ControlNames.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabBar>

namespace tamblor {

PageTabs::PageTabs(QWidget *parent) : QTabWidget(parent)
{
    setObjectName(control::kPageTabs);
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, &PageTabs::pageChanged);
}

bool PageTabs::requestPage(int index)
{
    if (index < 0 || index >= count())
        return false;
    if (index == currentIndex())
        return true;
    if (guard_ && !guard_(index))
        return false;
    // switching_ marks this change as already approved, so pageChanged does not ask the guard a
    // second time.
    switching_ = true;
    setCurrentIndex(index);
    switching_ = false;
    shown_ = index;
    return true;
}

// A change that did not come through requestPage (a keyboard shortcut of the
// tab bar, code calling setCurrentIndex) still asks the guard, and goes back
// to the old page when refused.
void PageTabs::pageChanged(int index)
{
    if (switching_ || index == shown_)
        return;
    if (guard_ && !guard_(index)) {
        // With signals blocked, going back to shown_ does not emit currentChanged and re-enter
        // this handler.
        const QSignalBlocker blocker(this);
        setCurrentIndex(shown_);
        return;
    }
    shown_ = index;
}

int PageTabs::neighbour(int step) const
{
    // Wraps around both ends: with 5 pages, step +1 from index 4 gives (4+1+5)%5 = 0, and step -1
    // from 0 gives (0-1+5)%5 = 4.
    return (currentIndex() + step + count()) % count();
}

bool PageTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != tabBar())
        return QTabWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const int index = tabBar()->tabAt(mouse->position().toPoint());
        if (index >= 0 && index != currentIndex()) {
            requestPage(index);
            // The press is consumed so the tab bar never switches on its own; when the guard
            // refuses, the old tab stays selected.
            return true;
        }
        return false;
    }
    case QEvent::Wheel: return true; // the wheel does not turn pages
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            const int target = currentIndex() + (key == Qt::Key_Left ? -1 : 1);
            if (target >= 0 && target < count())
                requestPage(target);
            return true;
        }
        return false;
    }
    default: return false;
    }
}

void PageTabs::keyPressEvent(QKeyEvent *event)
{
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_PageDown)) {
        requestPage(neighbour(+1));
        return;
    }
    if (control && (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp)) {
        requestPage(neighbour(-1));
        return;
    }
    QTabWidget::keyPressEvent(event);
}

} // namespace tamblor
