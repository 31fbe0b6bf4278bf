/*
 * Builds and formats error reports. Each TamblorError setter fills its field only while it is
 * still empty, so the first file, field, position or detail set is the one kept. oneLine joins
 * them into a single line, and oneLine, quotedText and shortText all pass text through
 * escapeControls.
 */
#include "core/util/Error.h"

namespace tamblor {

namespace {

void setOnce(QString &slot, const QString &value)
{
    if (slot.isEmpty())
        slot = value;
}

bool isControl(char16_t c)
{
    // C0 and C1 controls, DEL, and the Unicode line and paragraph separators.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

} // namespace

TamblorError &TamblorError::inFile(const QString &file)
{
    setOnce(file_, file);
    return *this;
}

TamblorError &TamblorError::inField(const QString &field)
{
    setOnce(field_, field);
    return *this;
}

TamblorError &TamblorError::atPosition(const QString &position)
{
    setOnce(position_, position);
    return *this;
}

TamblorError &TamblorError::atByte(qint64 offset)
{
    return atPosition(QStringLiteral("byte %1").arg(offset));
}

TamblorError &TamblorError::withDetail(const QString &detail)
{
    setOnce(detail_, detail);
    return *this;
}

QString TamblorError::oneLine() const
{
    QString line;
    // Field, position and detail appear only when a file is set: file a.txt, field speed, position
    // "byte 12", message "bad value" and detail x give "a.txt: field speed at byte 12: bad value
    // (x)".
    if (!file_.isEmpty()) {
        // "Cannot open file X" already names it.
        if (!message_.contains(file_))
            line = file_ + QStringLiteral(": ");
        QString place;
        if (!field_.isEmpty())
            place = QStringLiteral("field ") + field_;
        if (!position_.isEmpty())
            place += (place.isEmpty() ? QStringLiteral("at ") : QStringLiteral(" at ")) + position_;
        if (!place.isEmpty())
            line += place + QStringLiteral(": ");
    }
    line += message_;
    if (!file_.isEmpty() && !detail_.isEmpty())
        line += QStringLiteral(" (") + detail_ + QLatin1Char(')');
    return escapeControls(line);
}

QString escapeControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!isControl(c)) {
            out += ch;
        } else if (c == u'\n') {
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else if (c == u'\t') {
            out += QStringLiteral("\\t");
        } else if (c < 0x100) {
            // Hex digits come out lowercase, so 0x1B becomes \x1b.
            out += QStringLiteral("\\x%1").arg(int(c), 2, 16, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\u{%1}").arg(int(c), 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

QString quotedText(const QString &text)
{
    return QLatin1Char('\'') + escapeControls(text) + QLatin1Char('\'');
}

QString shortText(const QString &text, qsizetype maxChars)
{
    if (text.size() <= maxChars)
        return escapeControls(text);
    // Truncation comes before escaping, so maxChars and the reported count are raw characters, and
    // the escaped result can be longer than maxChars.
    return escapeControls(text.left(maxChars)) + QStringLiteral("... (%1 characters)").arg(text.size());
}

} // namespace tamblor
