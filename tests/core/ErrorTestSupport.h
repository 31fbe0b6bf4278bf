#pragma once
// The message of the error an action stops with, for tests that compare it.

#include "core/util/Error.h"

#include <QString>
#include <functional>

namespace tamblor::errortest {

// The error's message alone, without file or place; "<no error>" when the action succeeds.
inline QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const TamblorError &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace tamblor::errortest
