/*
 * Routes the window's messages through one replaceable reporter, which a function-local static
 * holds. A second static flag records whether a caller has put something other than the default
 * critical box in its place. reportMessage always calls the current reporter. reportWarning uses
 * that reporter only when it has been replaced and otherwise shows its own warning box.
 * runReported wraps a command and turns any exception it throws into a reported message.
 */
#include "gui/MessageReport.h"

#include "core/util/Error.h"

#include <exception>

#include <QMessageBox>

namespace tamblor {

namespace {

void showMessageBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tamblor"), text, QMessageBox::Ok, parent);
    box.exec();
}

void showWarningBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tamblor"), text, QMessageBox::Ok, parent);
    box.exec();
}

MessageReporter &currentReporter()
{
    static MessageReporter reporter = showMessageBox;
    return reporter;
}

bool &reporterReplaced()
{
    static bool replaced = false;
    return replaced;
}

} // namespace

void reportMessage(QWidget *parent, const QString &text)
{
    currentReporter()(parent, text);
}

void reportWarning(QWidget *parent, const QString &text)
{
    if (reporterReplaced())
        currentReporter()(parent, text);
    else
        showWarningBox(parent, text);
}

MessageReporter setMessageReporter(MessageReporter reporter)
{
    MessageReporter previous = currentReporter();
    using Plain = void (*)(QWidget *, const QString &);
    const Plain *plain = reporter.target<Plain>();
    // The flag stays false when the default function itself is passed back in, as happens when a
    // saved previous reporter is restored, so warnings keep their own box; target<Plain> is null
    // for a lambda, so any lambda counts as a replacement.
    reporterReplaced() = reporter && !(plain && *plain == &showMessageBox);
    currentReporter() = reporter ? std::move(reporter) : MessageReporter(showMessageBox);
    return previous;
}

bool runReported(QWidget *parent, const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const TamblorError &e) {
        reportMessage(parent, e.oneLine());
    } catch (const std::exception &e) {
        // Anything else (out of memory, say) is reported too: the window stays usable.
        reportMessage(parent, escapeControls(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

} // namespace tamblor
