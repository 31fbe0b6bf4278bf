#include "gui/widgets/LineTextBox.h"

#include "core/editor/EditorPages.h"
#include "core/io/Cp1251.h"
#include "core/text/FontFallback.h"

#include <QLineEdit>
#include <QValidator>

namespace tamblor {

namespace {

// A character the seal can show: one the parameter file's code page holds (as
// the boxes always took), or one some installed face draws. The layout lays one
// UTF-16 unit per glyph, so characters beyond the Basic Multilingual Plane are
// refused.
bool drawable(QChar c)
{
    if (c.isSurrogate())
        return false;
    QByteArray scratch;
    return toCp1251(QString(c), scratch) < 0 || someFaceDraws(c.unicode());
}

// Refuses a text holding a character no installed face can draw. The line edit
// undoes a refused edit only when the text before it was accepted, so a text
// set from code with such a character can still be edited.
class DrawableTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &) const override
    {
        for (const QChar c : input) {
            if (!drawable(c))
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

void makeLineTextBox(QLineEdit *box)
{
    box->setMaxLength(kMaxLineText);
    box->setValidator(new DrawableTextValidator(box));
}

} // namespace tamblor
