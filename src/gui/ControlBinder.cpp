/*
 * Ties widgets found under a root to document fields in both directions. The constructor records
 * one binding per named control: its name, its widget and a function that returns a typed pointer
 * (ControlRef) into the document each time it is called, so no field pointer is kept between
 * calls. Once all bindings exist, each widget's change signal is connected to write, which copies
 * the new value into the field and emits changed. show goes the other way, setting a widget from
 * its field with the widget's signals blocked, so a refresh never writes back. bindings_ keeps
 * binding order and index_ maps a name to its position there.
 */
#include "gui/ControlBinder.h"

#include "core/document/SealDocument.h"
#include "gui/ControlNames.h"
#include "gui/widgets/UpDown.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace tamblor {

namespace {

// An exclusive group refuses to release its down button; the document may
// still say that no button of the group is down.
void setButtonState(QAbstractButton *button, bool down)
{
    // When the button already shows the wanted state, the group's exclusivity is left untouched.
    if (button->isChecked() == down)
        return;
    QButtonGroup *group = button->group();
    const bool exclusive = group && group->exclusive();
    // Exclusivity is lifted only to uncheck; checking a button in an exclusive group unchecks the
    // others by itself.
    if (exclusive && !down)
        group->setExclusive(false);
    button->setChecked(down);
    if (exclusive && !down)
        group->setExclusive(true);
}

} // namespace

ControlBinder::ControlBinder(SealDocument &doc, QWidget *root, QObject *parent) : QObject(parent), doc_(doc)
{
    for (const ControlSlot &slot : controlTable())
        bind(root, slot.name, [slot](SealDocument &d) { return controlField(d, slot); });
    // The font lists are not numbered slots of the parameter file; they edit the
    // row and centre line slots directly.
    for (std::size_t line = 0; line < 2; ++line)
        for (std::size_t slot = 0; slot < 3; ++slot)
            bind(root, control::kRingLines[line][slot].font,
                 [line, slot](SealDocument &d) -> ControlRef { return &d.editor.rowSlots.at(slot).font[line]; });
    for (std::size_t k = 0; k < 3; ++k)
        bind(root, control::kCentreLines[k].font,
             [k](SealDocument &d) -> ControlRef { return &d.editor.centreSlots.at(k).font; });
    // A name bound twice keeps both widgets connected, but index_ keeps only the later position,
    // so write and refresh by name reach only the later binding.
    for (const Binding &binding : bindings_)
        connectWidget(binding);
}

void ControlBinder::bind(QWidget *root, const QString &name, std::function<ControlRef(SealDocument &)> field)
{
    QWidget *w = root->findChild<QWidget *>(name);
    // An absent control gets neither an index entry nor a connection, so refresh(name) ignores it
    // later.
    if (!w)
        return;
    index_.insert(name, bindings_.size());
    bindings_.push_back({name, std::move(field), w});
}

void ControlBinder::connectWidget(const Binding &binding)
{
    const QString name = binding.name;
    QWidget *w = binding.widget;
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        connect(edit, &QLineEdit::textChanged, this, [this, name](const QString &text) {
            // ControlRef holds a non-const QString pointer, so the signal's const text is copied
            // first.
            QString copy = text;
            write(name, &copy);
        });
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        connect(button, &QAbstractButton::toggled, this, [this, name](bool on) { write(name, &on); });
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, name](int v) { write(name, &v); });
    } else if (auto *slider = qobject_cast<QSlider *>(w)) {
        connect(slider, &QSlider::valueChanged, this, [this, name](int v) { write(name, &v); });
    } else if (auto *upDown = qobject_cast<UpDown *>(w)) {
        connect(upDown, &UpDown::valueChanged, this, [this, name](int v) { write(name, &v); });
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        connect(combo, &QComboBox::currentTextChanged, this, [this, name](const QString &text) {
            QString copy = text;
            write(name, &copy);
        });
    } else {
        // Such a widget stays bound but is never written from, and show changes nothing on it.
        qWarning("control %s has no known widget type", qPrintable(name));
    }
}

// value holds a pointer to the new value, of the same kind as the field.
void ControlBinder::write(const QString &name, ControlRef value)
{
    // The name always comes from a connected binding, so the lookup finds it.
    const Binding &binding = bindings_.at(index_.value(name));
    ControlRef field = binding.field(doc_);
    // The stored pointer kind must match the field's: a spin box bound to an int field copies its
    // int; an int sent to a QString field only warns and leaves the field unchanged.
    std::visit(
        [&value](auto *target) {
            using T = std::remove_pointer_t<decltype(target)>;
            if (auto *source = std::get_if<T *>(&value))
                *target = **source;
            else
                qWarning("control value of the wrong kind");
        },
        field);
    emit changed(name);
}

void ControlBinder::show(const Binding &binding)
{
    QWidget *w = binding.widget;
    // Blocking the widget's signals keeps setText and setValue from reaching write and emitting
    // changed.
    const QSignalBlocker blocker(w);
    const ControlRef field = binding.field(doc_);
    if (auto *text = std::get_if<QString *>(&field)) {
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            if (edit->text() != **text) {
                // Keep the caret where it was when only characters were replaced.
                const int caret = edit->cursorPosition();
                // Example: "abcd" with the caret at 3 shown as "abxd" keeps the caret at 3; a
                // longer or shorter text leaves the caret where setText puts it.
                const bool sameLength = edit->text().size() == (*text)->size();
                edit->setText(**text);
                if (sameLength)
                    edit->setCursorPosition(caret);
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (combo->currentText() != **text)
                combo->setCurrentText(**text);
        }
    } else if (auto *flag = std::get_if<bool *>(&field)) {
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            setButtonState(button, **flag);
    } else if (auto *number = std::get_if<int *>(&field)) {
        // QSpinBox and QSlider clamp setValue to their range, so the widget can show a value other
        // than the field, which stays unchanged because signals are blocked.
        if (auto *spin = qobject_cast<QSpinBox *>(w))
            spin->setValue(**number);
        else if (auto *slider = qobject_cast<QSlider *>(w))
            slider->setValue(**number);
        else if (auto *upDown = qobject_cast<UpDown *>(w))
            upDown->setValue(**number);
    }
}

void ControlBinder::refreshAll()
{
    for (const Binding &binding : bindings_)
        show(binding);
}

void ControlBinder::refresh(const QString &name)
{
    if (index_.contains(name))
        show(bindings_.at(index_.value(name)));
}

void ControlBinder::refresh(const QStringList &names)
{
    for (const QString &name : names)
        refresh(name);
}

void ControlBinder::refresh(Aspects aspects)
{
    // aspects is a bit mask; a control is shown when any of its own aspects overlaps it.
    for (const Binding &binding : bindings_)
        if (aspectsOfControl(binding.name) & aspects)
            show(binding);
}

} // namespace tamblor
