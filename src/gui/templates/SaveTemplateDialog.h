#pragma once
// "Сохранить как образец...": a title, and for every row line and centre line
// with text a tick and a field key; a number the line holds (an ИНН, ОГРН...)
// is offered as the field, the rest of the line kept around it.

#include "core/templates/SealTemplate.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;

namespace tamblor {

struct SealDesign;

class SaveTemplateDialog : public QDialog {
    Q_OBJECT
public:
    SaveTemplateDialog(const SealDesign &design, QWidget *parent = nullptr);

    QString title() const;
    // The lines ticked, with their keys.
    QList<ChosenField> chosenFields() const;
    // For tests: ticks the line at place with key.
    void choose(const FieldPlace &place, const QString &key);

private:
    struct Line {
        FieldPlace place;
        QString text;
    };
    QList<Line> lines_;
    QLineEdit *title_;
    QTableWidget *table_;
};

// The field a line of text suggests: a number of a known form in it becomes the
// field (its pattern the text around it), otherwise the whole line is the field.
ChosenField suggestedField(const FieldPlace &place, const QString &text, int serial);

} // namespace tamblor
