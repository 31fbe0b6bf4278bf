/*
 * Adds the file, and the recorded position of the error's field, to errors raised after reading.
 */
#include "core/io/InputOrigin.h"

#include "core/util/Error.h"

namespace tamblor {

void InputOrigin::locate(TamblorError &error) const
{
    if (file_.isEmpty())
        return;
    error.inFile(file_);
    if (!error.field().isEmpty() && positions_.contains(error.field()))
        error.atPosition(positions_.value(error.field()));
}

} // namespace tamblor
