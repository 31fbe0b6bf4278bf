/*
 * Stores each text's SourceText on its holder as a dynamic property named per role and shows the
 * source text at once; translateWindow later reads every kept property in the window and shows the
 * translation through the same path. Page titles are kept on the page widget rather than the tab
 * widget, and reach the tab again through the page's QTabWidget ancestor.
 */
#include "gui/lang/WindowTexts.h"

#include <QMetaProperty>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <array>

namespace tamblor {

namespace {

// The dynamic property that keeps each role's source text.
const char *keptProperty(TextRole role)
{
    switch (role) {
    case TextRole::Caption: return "sourceCaption";
    case TextRole::Hint: return "sourceHint";
    case TextRole::DialogFilter: return "sourceDialogFilter";
    case TextRole::PageTitle: return "sourcePageTitle";
    }
    // Reached only for a role value outside the four listed.
    return "";
}

// The roles keptTexts looks for on each object; a new role needs an entry here and in
// keptProperty.
constexpr std::array kRoles{TextRole::Caption, TextRole::Hint, TextRole::DialogFilter, TextRole::PageTitle};

bool setWritable(QObject *object, const char *property, const QString &value)
{
    const int index = object->metaObject()->indexOfProperty(property);
    // The short-circuit keeps setProperty from creating a dynamic property on an object without a
    // writable one.
    return index >= 0 && object->metaObject()->property(index).isWritable() && object->setProperty(property, value);
}

// The page whose title is kept: tabs holds it at some index.
void showPageTitle(QObject *page, const QString &title)
{
    auto *widget = qobject_cast<QWidget *>(page);
    // Every ancestor is tried, not just the parent, because a QTabWidget holds its pages inside an
    // inner stacked widget; a page held by no tab widget gets no title.
    for (QObject *up = page->parent(); widget && up; up = up->parent())
        if (auto *tabs = qobject_cast<QTabWidget *>(up); tabs && tabs->indexOf(widget) >= 0) {
            tabs->setTabText(tabs->indexOf(widget), title);
            return;
        }
}

// Labels, buttons and actions have "text"; menus and group boxes have "title".
void show(QObject *holder, TextRole role, const QString &text)
{
    switch (role) {
    case TextRole::Caption:
        if (!setWritable(holder, "text", text))
            setWritable(holder, "title", text);
        return;
    case TextRole::Hint:
        if (auto *widget = qobject_cast<QWidget *>(holder))
            widget->setToolTip(text);
        return;
    // Set even as a dynamic property on an object that has no "filter" property.
    case TextRole::DialogFilter: holder->setProperty("filter", text); return;
    case TextRole::PageTitle: showPageTitle(holder, text); return;
    }
}

// A text without a context is the same in every language: shown, not kept.
void keep(QObject *holder, TextRole role, SourceText text)
{
    // With no context nothing is stored, so translateWindow never revisits this text.
    if (text.context)
        holder->setProperty(keptProperty(role), QVariant::fromValue(text));
    show(holder, role, text.source());
}

} // namespace

void setCaption(QObject *control, SourceText caption)
{
    keep(control, TextRole::Caption, caption);
}

void setHint(QWidget *control, SourceText hint)
{
    keep(control, TextRole::Hint, hint);
}

void setDialogFilter(QObject *dialog, SourceText filter)
{
    keep(dialog, TextRole::DialogFilter, filter);
}

void setPageTitle(QTabWidget *tabs, int index, SourceText title)
{
    // Stored on the page itself, so the title stays with the page whatever its index later.
    keep(tabs->widget(index), TextRole::PageTitle, title);
}

QList<KeptText> keptTexts(QObject *window)
{
    QList<QObject *> objects = window->findChildren<QObject *>();
    // The window is added by hand because findChildren returns only descendants.
    objects.prepend(window);
    QList<KeptText> texts;
    for (QObject *object : objects)
        for (TextRole role : kRoles)
            if (const QVariant kept = object->property(keptProperty(role)); kept.isValid())
                texts.append({object, role, kept.value<SourceText>()});
    return texts;
}

void translateWindow(QObject *window)
{
    for (const KeptText &kept : keptTexts(window))
        show(kept.holder, kept.role, kept.text.translated());
}

} // namespace tamblor
