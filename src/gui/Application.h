#pragma once

namespace tamblor {

// Creates the application and its windows and runs the message loop.
int runApplication(int argc, char **argv);

} // namespace tamblor
