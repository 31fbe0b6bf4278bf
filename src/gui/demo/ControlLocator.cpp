/*
 * Finds the screen point of a named control of the window, for turning a demonstration script into
 * a recording. locateControl reads "name:index" as a tab of a tab bar. Any other target is tried
 * as a menu title, then a widget, then a menu action, in that order. Each case measures the
 * visible centre in global coordinates or gives nothing. writeRecordingOfScriptFile reads the
 * script, shows the window at the top left and waits for it to be exposed. It then compiles the
 * script with locateControl as the locator and writes the encoded records to a file.
 */
#include "gui/demo/ControlLocator.h"

#include "core/demo/DemoScript.h"
#include "core/io/BmpFile.h"
#include "core/util/Error.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <cstdio>

namespace tamblor {

namespace {

std::optional<QPoint> centreOf(const QWidget *widget, QRect rect)
{
    // An empty rectangle or a hidden widget gives no point.
    if (rect.isEmpty() || !widget->isVisible())
        return std::nullopt;
    return widget->mapToGlobal(rect.center());
}

// A tab that does not fit is partly hidden by the bar's edge and its scroll
// buttons: aim at the part that shows.
QRect visiblePartOfTab(const QTabBar *bar, int index)
{
    QRect visible = bar->tabRect(index) & bar->rect();
    for (const QToolButton *arrow : bar->findChildren<QToolButton *>()) {
        if (!arrow->isVisible() || !arrow->geometry().intersects(visible))
            continue;
        const QRect g = arrow->geometry();
        // An arrow to the right of the tab's middle cuts its right edge, and one to the left cuts
        // its left edge: with the tab at x 100..199 and an arrow at 180..199, the visible part
        // becomes 100..179.
        if (g.center().x() > visible.center().x())
            visible.setRight(g.left() - 1);
        else
            visible.setLeft(g.right() + 1);
    }
    return visible;
}

std::optional<QPoint> tabOf(QWidget *window, const QString &name, int index)
{
    QTabBar *bar = window->findChild<QTabBar *>(name);
    // A tab widget of that name takes precedence over a bare tab bar, and its own tab bar is used.
    if (auto *tabs = window->findChild<QTabWidget *>(name))
        bar = tabs->tabBar();
    if (!bar || index < 0 || index >= bar->count())
        return std::nullopt;
    return centreOf(bar, visiblePartOfTab(bar, index));
}

QMenuBar *barHolding(QWidget *window, QAction *action)
{
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        if (bar->actions().contains(action))
            return bar;
    return nullptr;
}

std::optional<QPoint> menuTitleOf(QWidget *window, QMenu *menu)
{
    QMenuBar *bar = barHolding(window, menu->menuAction());
    if (!bar)
        return std::nullopt;
    return centreOf(bar, bar->actionGeometry(menu->menuAction()));
}

// An action of the menu bar itself, or the item as it shows when its menu drops
// down from the menu bar.
std::optional<QPoint> menuItemOf(QWidget *window, QAction *action)
{
    if (QMenuBar *bar = barHolding(window, action))
        return centreOf(bar, bar->actionGeometry(action));
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        if (!menu->actions().contains(action))
            continue;
        QMenuBar *bar = barHolding(window, menu->menuAction());
        if (!bar || !bar->isVisible())
            return std::nullopt;
        const QRect title = bar->actionGeometry(menu->menuAction());
        const QRect item = menu->actionGeometry(action);
        if (item.isEmpty())
            return std::nullopt;
        // The dropped-down menu is taken to open one pixel below the bottom-left corner of its
        // title, so the item's point is that corner in global coordinates plus the item's centre
        // within the menu.
        return bar->mapToGlobal(title.bottomLeft() + QPoint(0, 1)) + item.center();
    }
    return std::nullopt;
}

// A widget on a notebook page that is not shown has no place yet: bring its
// pages forward in their stacks (not through the notebooks, so no page-change
// handler runs), measure, and put the stacks back.
std::optional<QPoint> centreOnItsPage(QWidget *widget)
{
    std::vector<std::pair<QStackedWidget *, int>> restore;
    for (QWidget *child = widget; child && child->parentWidget(); child = child->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(child->parentWidget());
            stack && stack->currentWidget() != child) {
            restore.emplace_back(stack, stack->currentIndex());
            stack->setCurrentWidget(child);
        }
    }
    if (!restore.empty())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const std::optional<QPoint> centre = centreOf(widget, widget->rect());
    // Stacks are put back in reverse order, undoing the changes in the opposite order from the one
    // in which they were made.
    for (auto it = restore.rbegin(); it != restore.rend(); ++it)
        it->first->setCurrentIndex(it->second);
    return centre;
}

} // namespace

std::optional<QPoint> locateControl(QWidget *window, const QString &target)
{
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    // colon > 0 requires a name before the colon: "Tabs:2" means tab 2 of Tabs, "Tabs:x" gives
    // nothing, and ":2" is looked up as a control name.
    if (colon > 0) {
        bool ok = false;
        const int index = target.mid(colon + 1).toInt(&ok);
        return ok ? tabOf(window, target.left(colon), index) : std::nullopt;
    }
    if (auto *menu = window->findChild<QMenu *>(target))
        return menuTitleOf(window, menu);
    if (auto *widget = window->findChild<QWidget *>(target))
        return centreOnItsPage(widget);
    if (auto *action = window->findChild<QAction *>(target))
        return menuItemOf(window, action);
    return std::nullopt;
}

void writeScriptedRecording(QWidget *window, const QString &script, const QString &path)
{
    const auto locate = [window](const QString &target) { return locateControl(window, target); };
    QByteArray bytes;
    for (const DemoRecord &record : compileDemoScript(script, locate))
        bytes += encodeDemoRecord(record);
    writeFileAtomically(path, bytes);
}

int writeRecordingOfScriptFile(QWidget *window, const QString &scriptPath, const QString &outPath)
{
    try {
        QFile file(scriptPath);
        if (!file.open(QIODevice::ReadOnly))
            throw TamblorError(QStringLiteral("Cannot open file %1").arg(scriptPath));
        const QString script = QString::fromUtf8(file.readAll());
        window->show();
        window->move(0, 0);
        // Let the window system place and expose the window before measuring.
        QElapsedTimer waited;
        waited.start();
        // Waits up to one second, handling events in slices of up to 50 ms, until the window is
        // exposed and at 0,0; after that it measures anyway.
        while (waited.elapsed() < 1000 &&
               !(window->windowHandle() && window->windowHandle()->isExposed() && window->pos() == QPoint(0, 0)))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();
        writeScriptedRecording(window, script, outPath);
        return 0;
    } catch (const TamblorError &e) {
        std::fprintf(stderr, "tamblor: %s\n", e.message().toUtf8().constData());
        // Only TamblorError is caught here; the exit code is 0 on success and 1 on a reported
        // error.
        return 1;
    }
}

} // namespace tamblor
