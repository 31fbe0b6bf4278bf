#pragma once
#include <QChar>
#include <QString>
#include <cstdint>

namespace tamblor {

// Round to nearest, halves to the even neighbour; saturates beyond the 64-bit range.
std::int64_t roundHalfEven(double value);
// Same, kept within the 32-bit range.
inline int roundi(double value)
{
    const std::int64_t r = roundHalfEven(value);
    return r > INT32_MAX ? INT32_MAX : (r < INT32_MIN ? INT32_MIN : static_cast<int>(r));
}

// Decimal separator used to show numbers in edit boxes (',' under a Russian locale).
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);

// Text of a double as the platform's float conversion writes it: shortest form
// up to 15 significant digits, with the decimal separator above ("0,2", "19,1", "1").
QString formatFloat(double value);

// Reads a float from an edit box's text; takes ',' or '.' as the separator.
// Throws TamblorError("'<text>' is not a valid floating point value"), the text
// with its control characters escaped; the error names box (a control name such
// as "Edit34") as its field when one is given.
double parseFloatText(const QString &text, const QString &box = {});

// Reads an integer from an edit box's text.
// Throws TamblorError("'<text>' is not a valid integer value"), as above.
int parseIntText(const QString &text, const QString &box = {});

// Integer division and modulo: C++'s / and % already truncate toward zero and
// give the remainder the dividend's sign, as the layout arithmetic needs.

} // namespace tamblor
