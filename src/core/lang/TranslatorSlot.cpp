/*
 * Swaps the slot's translator: the previous one is uninstalled and deleted before the next is
 * stored and installed.
 */
#include "core/lang/TranslatorSlot.h"

#include <QCoreApplication>

namespace tamblor {

void TranslatorSlot::replace(QTranslator *next)
{
    if (QTranslator *previous = translator_) {
        QCoreApplication::removeTranslator(previous);
        delete previous;
    }
    translator_ = next;
    if (next)
        QCoreApplication::installTranslator(next);
}

} // namespace tamblor
