#pragma once

namespace tamblor {

// Creates the application and its windows and runs the message loop; returns
// the process's exit code (1 after "Выход", 0 after closing the main window).
int runApplication(int argc, char **argv);

// The same with an application object that already exists.
int runMainWindow();

} // namespace tamblor
