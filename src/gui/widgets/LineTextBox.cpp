#include "gui/widgets/LineTextBox.h"

#include "document/EditorPages.h"
#include "io/Cp1251.h"

#include <QLineEdit>
#include <QValidator>

namespace tamblor {

namespace {

// Refuses a text holding a character that Windows-1251 cannot store. The line
// edit undoes a refused edit only when the text before it was accepted, so a
// text set from code with such a character can still be edited.
class Cp1251Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        QByteArray scratch;
        return toCp1251(input, scratch) < 0 ? Acceptable : Invalid;
    }
};

} // namespace

void makeLineTextBox(QLineEdit *box)
{
    box->setMaxLength(kMaxLineText);
    box->setValidator(new Cp1251Validator(box));
}

} // namespace tamblor
