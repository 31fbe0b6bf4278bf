#pragma once
// Error and information messages of the window go through one replaceable
// function: a message box by default; tests put their own in its place.

#include <QString>
#include <functional>

class QWidget;

namespace tamblor {

using MessageReporter = std::function<void(QWidget *parent, const QString &text)>;

// Shows text to the user (a modal message box unless replaced).
void reportMessage(QWidget *parent, const QString &text);
// The same for a warning (something done, but not quite as asked): a warning
// box by default; a replaced reporter receives warnings too.
void reportWarning(QWidget *parent, const QString &text);
// Runs a command of the window; an error it raises (the core's TamblorError or
// any other exception) is reported with reportMessage, as one line (an error of
// reading a file names the file, the field and where), and the window goes on.
// Returns whether the command succeeded.
bool runReported(QWidget *parent, const std::function<void()> &command);
// Replaces the reporter; returns the previous one. An empty reporter restores the message box.
MessageReporter setMessageReporter(MessageReporter reporter);

} // namespace tamblor
