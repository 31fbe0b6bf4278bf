#pragma once
// The one place that ties the window's numbered controls to document fields.
// Each control is found by its object name (the names of the control table plus
// the font lists); a user change writes its field and reports the control's
// name; refreshing sets controls from their fields without any feedback.

#include "core/editor/ControlTable.h"
#include "gui/DocumentChanges.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace tamblor {

struct SealDocument;

class ControlBinder : public QObject {
    Q_OBJECT
public:
    // Binds every named control found under root. Controls that root lacks are skipped.
    ControlBinder(SealDocument &doc, QWidget *root, QObject *parent = nullptr);

    void refreshAll();
    void refresh(const QString &name);
    void refresh(const QStringList &names);
    // Every control showing one of aspects (aspectsOfControl); a control that
    // already shows its field is left alone (the caret of a box stays).
    void refresh(Aspects aspects);

signals:
    // A control was changed by the user (or by code outside a refresh) and its field written.
    void changed(const QString &name);

private:
    struct Binding {
        QString name;
        std::function<ControlRef(SealDocument &)> field;
        QWidget *widget = nullptr;
    };

    void bind(QWidget *root, const QString &name, std::function<ControlRef(SealDocument &)> field);
    void connectWidget(const Binding &binding);
    void write(const QString &name, ControlRef value);
    void show(const Binding &binding);

    SealDocument &doc_;
    std::vector<Binding> bindings_;
    QHash<QString, std::size_t> index_;
};

} // namespace tamblor
