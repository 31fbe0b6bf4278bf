#pragma once
// A table of values in CSV (RFC 4180): fields separated by commas, records by
// line breaks (CRLF or LF); a field in double quotes may hold commas, line breaks
// and doubled quotes. UTF-8, with or without a byte order mark. The first record
// names the columns.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace tamblor {

struct CsvRecord {
    int line = 0; // the line the record starts on, 1-based (the header is line 1)
    QStringList fields;
};

struct CsvTable {
    QStringList header;
    std::vector<CsvRecord> records; // blank lines left out
};

// Throws TamblorError for text that is not UTF-8, a quote left open (naming the
// line it opened on), a quote inside an unquoted field or a header without
// columns. A record whose count of fields differs from the header's is kept as
// it is: the caller reports it as that record's fault.
CsvTable parseCsv(const QByteArray &data);

} // namespace tamblor
