#pragma once
// The nine line text boxes of "Строки" and "Центр печти" hold at most
// kMaxLineText characters of any script, and refuse a typed or pasted character
// that no installed face can draw. A text outside the parameter file's code page
// (Windows-1251) is kept in a JSON document; saving it as .t73 is refused.

class QLineEdit;

namespace tamblor {

void makeLineTextBox(QLineEdit *box);

} // namespace tamblor
