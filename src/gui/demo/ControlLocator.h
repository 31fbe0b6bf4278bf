#pragma once
// Screen positions of named controls, for recordings written from a script
// against the real window (shown where playback puts it, at the top-left corner).

#include <QPoint>
#include <QString>
#include <optional>

class QWidget;

namespace tamblor {

// "Name": the centre of the widget of that object name (on a notebook page not
// shown: where it will be once its page shows); "Name:N": the centre of
// tab N of the notebook (QTabWidget or QTabBar) of that name; the name of a menu
// in the menu bar: its title there; the name of an action in such a menu: its
// item in the opened menu. Nothing when the target is unknown or not shown.
std::optional<QPoint> locateControl(QWidget *window, const QString &target);

// Compiles the script with locateControl and writes the recording to path
// (through a temporary file). Throws TamblorError.
void writeScriptedRecording(QWidget *window, const QString &script, const QString &path);

// For a command-line option of the program: shows window at the top-left corner
// as playback will, writes the recording of the script file scriptPath to
// outPath, and returns an exit code (0, or 1 after printing the error).
int writeRecordingOfScriptFile(QWidget *window, const QString &scriptPath, const QString &outPath);

} // namespace tamblor
