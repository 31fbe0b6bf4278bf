#include "gui/demo/ControlLocator.h"

#include "demo/DemoScript.h"
#include "io/BmpFile.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace tamblor {

namespace {

std::optional<QPoint> centreOf(const QWidget *widget, QRect rect)
{
    if (rect.isEmpty() || !widget->isVisible())
        return std::nullopt;
    return widget->mapToGlobal(rect.center());
}

std::optional<QPoint> tabOf(QWidget *window, const QString &name, int index)
{
    QTabBar *bar = window->findChild<QTabBar *>(name);
    if (auto *tabs = window->findChild<QTabWidget *>(name))
        bar = tabs->tabBar();
    if (!bar || index < 0 || index >= bar->count())
        return std::nullopt;
    return centreOf(bar, bar->tabRect(index));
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

// The item as it shows when its menu drops down from the menu bar.
std::optional<QPoint> menuItemOf(QWidget *window, QAction *action)
{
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
        return bar->mapToGlobal(title.bottomLeft() + QPoint(0, 1)) + item.center();
    }
    return std::nullopt;
}

} // namespace

std::optional<QPoint> locateControl(QWidget *window, const QString &target)
{
    const int colon = target.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        bool ok = false;
        const int index = target.mid(colon + 1).toInt(&ok);
        return ok ? tabOf(window, target.left(colon), index) : std::nullopt;
    }
    if (auto *menu = window->findChild<QMenu *>(target))
        return menuTitleOf(window, menu);
    if (auto *widget = window->findChild<QWidget *>(target))
        return centreOf(widget, widget->rect());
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

} // namespace tamblor
