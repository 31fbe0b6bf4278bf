#pragma once
#include <QString>
#include <stdexcept>

namespace tamblor {

// The one error type of the core: carries the message the user sees and, when
// the failure is in reading an input, where it happened: the file, the field (by
// its document or control name) and the place in the file (a byte offset or a
// JSON path).
class TamblorError : public std::runtime_error {
public:
    explicit TamblorError(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}

    // The text alone, as the window shows it for a box of its own.
    const QString &message() const { return message_; }
    const QString &file() const { return file_; }
    const QString &field() const { return field_; }
    const QString &position() const { return position_; }
    const QString &detail() const { return detail_; }

    // Each of these keeps what an inner reader already set: the innermost knows best.
    TamblorError &inFile(const QString &file);
    TamblorError &inField(const QString &field);
    TamblorError &atPosition(const QString &position); // "byte 1234", "lines[3].size"
    TamblorError &atByte(qint64 offset);
    TamblorError &withDetail(const QString &detail); // why, in a few words

    // One line for the user: "FILE: field F at P: MESSAGE (DETAIL)". Field,
    // place and detail describe a place in an input, so they are given only
    // together with the file; without one the line is the message alone.
    // Control characters are escaped, so the line never breaks.
    QString oneLine() const;

private:
    QString message_;
    QString file_;
    QString field_;
    QString position_;
    QString detail_;
};

// text with its control characters written as escapes (\n, \t, \x01, \u{2028}).
QString escapeControls(const QString &text);
// text escaped and put between single quotes, as messages quote a bad text.
QString quotedText(const QString &text);
// text escaped and, beyond maxChars characters, cut with "..." and its length
// added, so that a huge value never makes a huge line.
QString shortText(const QString &text, qsizetype maxChars = 80);

} // namespace tamblor
