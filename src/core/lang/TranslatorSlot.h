#pragma once
// A place for one installed translator of the application: installing the next
// removes and deletes the one before, so a language change never leaves two
// translations answering at once.

#include <QPointer>
#include <QTranslator>

namespace tamblor {

class TranslatorSlot {
public:
    // The translator installed from this slot, or null.
    QTranslator *current() const { return translator_; }
    // Installs `next` (owned by the application) in place of the current one;
    // null only removes the current one.
    void replace(QTranslator *next);

private:
    QPointer<QTranslator> translator_;
};

} // namespace tamblor
