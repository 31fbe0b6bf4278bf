#pragma once
// The nine line text boxes of "Строки" and "Центр печти" hold at most
// kMaxLineText characters, and refuse a typed or pasted character that the
// parameter file's code page (Windows-1251) cannot store.

class QLineEdit;

namespace tamblor {

void makeLineTextBox(QLineEdit *box);

} // namespace tamblor
