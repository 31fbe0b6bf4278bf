/*
 * Walks the English text table and applies each entry to every object in the window with the
 * entry's object name, choosing how by the entry's slot. Names that matched no object, or where
 * every apply failed, are returned once each.
 */
#include "gui/lang/EnglishInterface.h"

#include "core/lang/EnglishTexts.h"

#include <QFileDialog>
#include <QLabel>
#include <QMetaProperty>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace tamblor {

namespace {

bool setWritable(QObject *object, const char *property, const QString &value)
{
    const int index = object->metaObject()->indexOfProperty(property);
    // Existence and writability are checked first, so setProperty never adds a dynamic property to
    // an object lacking this one.
    if (index < 0 || !object->metaObject()->property(index).isWritable())
        return false;
    return object->setProperty(property, value);
}

// Labels, buttons and actions have "text"; menus and group boxes have "title";
// a panel is a frame that shows its caption in a label of its own.
bool setCaption(QObject *object, const QString &text)
{
    if (setWritable(object, "text", text) || setWritable(object, "title", text))
        return true;
    const QList<QLabel *> labels = object->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    // With zero or several direct child labels the target is ambiguous, so nothing is set.
    if (labels.size() != 1)
        return false;
    labels.front()->setText(text);
    return true;
}

bool setPageTitle(QObject *object, int page, const QString &text)
{
    // page is only checked against count; a page past the last reports failure.
    if (auto *tabs = qobject_cast<QTabWidget *>(object); tabs && page < tabs->count()) {
        tabs->setTabText(page, text);
        return true;
    }
    if (auto *bar = qobject_cast<QTabBar *>(object); bar && page < bar->count()) {
        bar->setTabText(page, text);
        return true;
    }
    return false;
}

bool setFilter(QObject *object, const QString &filter)
{
    if (auto *dialog = qobject_cast<QFileDialog *>(object)) {
        dialog->setNameFilter(toQtNameFilter(filter));
        return true;
    }
    // Any other object gets "filter", as a dynamic property if need be, and always counts as
    // applied.
    object->setProperty("filter", filter);
    return true;
}

bool apply(QObject *object, const EnglishText &entry)
{
    const QString text = QString::fromUtf8(entry.text);
    switch (entry.slot) {
    case TextSlot::Caption:
        return setCaption(object, text);
    case TextSlot::Hint:
        return setWritable(object, "toolTip", text);
    case TextSlot::PageTitle:
        return setPageTitle(object, entry.page, text);
    case TextSlot::DialogFilter:
        return setFilter(object, text);
    }
    // Reached only for a slot value outside the listed ones.
    return false;
}

} // namespace

QStringList applyEnglishTexts(QWidget *window)
{
    QStringList missed;
    for (const EnglishText &entry : englishTexts()) {
        const QString name = QString::fromLatin1(entry.objectName);
        const QList<QObject *> objects = window->findChildren<QObject *>(name);
        bool applied = false;
        for (QObject *object : objects)
            applied = apply(object, entry) || applied;
        if (!applied && !missed.contains(name))
            missed << name;
    }
    return missed;
}

} // namespace tamblor
