#pragma once
// tamblor-render options that edit the built seal as the window's buttons do.

#include <QString>
#include <QStringList>

namespace tamblor {

struct RenderOptions;

// When args[i] is one of the editing options, takes it (and its value, moving i
// on) into options and returns true. Throws TamblorError on a bad value.
bool parseEditingOption(const QStringList &args, int &i, RenderOptions &options);

QString editingUsage();

// The whole number text gives for option, within min..max; throws TamblorError
// naming the option and the range otherwise.
int intInRange(const QString &option, const QString &text, int min, int max);

} // namespace tamblor
