#pragma once
// The registration numbers a Russian seal carries, checked before they are cut
// into rubber: ИНН (10 digits for an organisation, 12 for a person), ОГРН (13),
// ОГРНИП (15) with their check digits, and the form of a КПП (9 characters).
// A wrong number never stops a seal from being made: the check only warns.

#include <QString>

#include <optional>

namespace tamblor {

enum class RequisiteKind {
    Inn,    // ИНН, 10 or 12 digits
    Ogrn,   // ОГРН, 13 digits
    Ogrnip, // ОГРНИП, 15 digits
    Kpp,    // КПП, 4 digits, 2 digits or capital Latin letters, 3 digits
};

// What is wrong with a number of kind, in the installed language ("Контрольная
// цифра ИНН не сходится"); nothing when it is right. Spaces around the value are
// ignored; an empty value is not checked (the field was left out).
std::optional<QString> requisiteProblem(RequisiteKind kind, const QString &value);

// The check digit each kind's last digit must equal, for the digits before it;
// exposed for the tests and for building sample numbers.
int innCheckDigit(const QString &digits, int count); // the (count + 1)-th digit of an ИНН
int ogrnCheckDigit(const QString &firstDigits);      // 12 digits (ОГРН) or 14 (ОГРНИП)

} // namespace tamblor
