#pragma once
// Pointer moves and clicks through the X server's XTest extension.

#include "gui/demo/InputInjector.h"

#include <memory>

namespace tamblor {

// Nothing unless the application runs on X11 (platform "xcb"), the program was
// built with XTest, and the server offers the extension.
std::unique_ptr<InputInjector> createXTestInjector();

} // namespace tamblor
