/*
 * Parses UTF-8 CSV bytes into a header and data records. The bytes are first decoded whole.
 * CsvReader then walks the text once with a position and a line counter, cutting records into
 * plain or quoted fields and dropping blank lines. parseCsv takes the first record as the trimmed
 * header and keeps the rest with their starting lines. Every syntax error throws TamblorError,
 * placed by line number.
 */
#include "core/io/CsvTable.h"

#include "core/util/Error.h"

#include <QStringDecoder>

namespace tamblor {

namespace {

QString decodeUtf8(const QByteArray &data)
{
    // Stateless decoding of the whole buffer: any invalid sequence sets hasError, and the table is
    // then refused as a whole.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(data);
    if (decoder.hasError())
        throw TamblorError(QStringLiteral("The table is not UTF-8 text"));
    // A leading byte order mark decodes to U+FEFF. Removing it keeps it out of the first header
    // name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

[[noreturn]] void refuseAt(int line, const QString &message)
{
    throw TamblorError(message).atPosition(QStringLiteral("line %1").arg(line));
}

// Reads the records one character at a time, keeping the line count.
class CsvReader {
public:
    explicit CsvReader(const QString &text) : text_(text) {}

    // Runs until the text is used up. A record that is one empty field (an empty line) is dropped,
    // so "a,b\n\n1,2" gives two records.
    std::vector<CsvRecord> records()
    {
        std::vector<CsvRecord> out;
        while (pos_ < text_.size()) {
            CsvRecord record = nextRecord();
            const bool blank = record.fields.size() == 1 && record.fields.first().isEmpty();
            if (!blank)
                out.push_back(std::move(record));
        }
        return out;
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    QChar peek() const { return text_.at(pos_); }

    // Takes a line break (CRLF, LF or a lone CR) when one comes next.
    bool takeLineBreak()
    {
        if (atEnd())
            return false;
        // CR followed by LF counts as one break, so the line counter advances once for CRLF.
        if (peek() == QLatin1Char('\r')) {
            ++pos_;
            if (!atEnd() && peek() == QLatin1Char('\n'))
                ++pos_;
        } else if (peek() == QLatin1Char('\n')) {
            ++pos_;
        } else {
            return false;
        }
        ++line_;
        return true;
    }

    // The line is taken before any field is read, so a record whose quoted field spans lines still
    // reports the line it starts on.
    CsvRecord nextRecord()
    {
        CsvRecord record;
        record.line = line_;
        for (;;) {
            record.fields << nextField();
            // nextField stops only at a comma, a break or the end, and quotedField refuses
            // anything else. The character skipped below is therefore always a comma. "a," gives
            // the fields "a" and "".
            if (atEnd() || takeLineBreak())
                return record;
            ++pos_; // the comma
        }
    }

    QString nextField()
    {
        if (!atEnd() && peek() == QLatin1Char('"'))
            return quotedField();
        QString field;
        // Unquoted fields keep their spaces. Only the header names are trimmed, in parseCsv.
        while (!atEnd() && peek() != QLatin1Char(',') && peek() != QLatin1Char('\r') && peek() != QLatin1Char('\n')) {
            if (peek() == QLatin1Char('"'))
                refuseAt(line_, QStringLiteral("A quote inside a field that does not start with one"));
            field += text_.at(pos_++);
        }
        return field;
    }

    // The opening line is kept so that an unclosed quote is reported where it began, not where the
    // text ran out.
    QString quotedField()
    {
        const int opened = line_;
        ++pos_;
        QString field;
        for (;;) {
            if (atEnd())
                refuseAt(opened, QStringLiteral("A quoted field is not closed"));
            // A quote followed by a second quote does not close the field. The second quote falls
            // through and is appended below, so "a""b" reads as a"b.
            if (peek() == QLatin1Char('"')) {
                ++pos_;
                if (atEnd() || peek() != QLatin1Char('"'))
                    break;
            } else if (peek() == QLatin1Char('\r') || peek() == QLatin1Char('\n')) {
                const qsizetype before = pos_;
                takeLineBreak();
                field += text_.mid(before, pos_ - before);
                continue;
            }
            field += text_.at(pos_++);
        }
        // After the closing quote only a separator or the end may follow. "ab"c is refused.
        if (!atEnd() && peek() != QLatin1Char(',') && peek() != QLatin1Char('\r') && peek() != QLatin1Char('\n'))
            refuseAt(line_, QStringLiteral("Text after a quoted field's closing quote"));
        return field;
    }

    // Held by reference: the reader must not outlive the text, which parseCsv keeps in a local for
    // the reader's whole use.
    const QString &text_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

} // namespace

CsvTable parseCsv(const QByteArray &data)
{
    const QString text = decodeUtf8(data);
    std::vector<CsvRecord> records = CsvReader(text).records();
    // An empty file, or one of blank lines only, has no records and so no header.
    if (records.empty())
        throw TamblorError(QStringLiteral("The table has no header"));
    CsvTable table;
    for (const QString &name : records.front().fields)
        table.header << name.trimmed();
    // The header record is removed, so records holds data only, each with its own line.
    records.erase(records.begin());
    table.records = std::move(records);
    return table;
}

} // namespace tamblor
