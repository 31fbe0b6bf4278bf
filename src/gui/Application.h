#pragma once

#include "core/demo/StartOptions.h"

#include <QStringList>

namespace tamblor {

class MainWindow;
class LanguageChooser;

// Creates the application and its windows and runs the message loop; returns
// the process's exit code (1 after "Выход", 0 after closing the main window).
// Besides the start options (StartOptions.h) it takes
// "--write-demo SCRIPT OUT": writes the recording of a demonstration script
// against the window and ends with 0, or 1 after printing the error.
int runApplication(int argc, char **argv);

// The same with an application object that already exists: the main window
// with the demonstration mode and language of options. The language chooser
// is shown first when options leave the choice open and a person can answer it.
int runMainWindow(const StartOptions &options);

// The chooser's buttons set the language (or check "Play") and show window,
// whose first showing then translates the interface or starts the playback;
// closing the chooser without a choice ends the program with 0.
void connectLanguageChooser(LanguageChooser &chooser, MainWindow &window);

// Whether the language chooser is shown at start: nothing on the command line
// decided the language or the demonstration, and the platform shows windows to
// a person (not the offscreen or minimal platforms of tests and scripts).
bool chooserOffered(const StartOptions &options);

} // namespace tamblor
