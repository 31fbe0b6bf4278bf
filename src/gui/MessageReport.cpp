#include "gui/MessageReport.h"

#include <QMessageBox>

namespace tamblor {

namespace {

void showMessageBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tamblor"), text, QMessageBox::Ok, parent);
    box.exec();
}

MessageReporter &currentReporter()
{
    static MessageReporter reporter = showMessageBox;
    return reporter;
}

} // namespace

void reportMessage(QWidget *parent, const QString &text)
{
    currentReporter()(parent, text);
}

MessageReporter setMessageReporter(MessageReporter reporter)
{
    MessageReporter previous = currentReporter();
    currentReporter() = reporter ? std::move(reporter) : MessageReporter(showMessageBox);
    return previous;
}

} // namespace tamblor
