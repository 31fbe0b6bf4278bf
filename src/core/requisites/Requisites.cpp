/*
 * Checks ИНН, ОГРН, ОГРНИП and КПП numbers, giving a translated message or nothing.
 * requisiteProblem trims the value, skips an empty one and picks the checker by kind; each checker
 * first tests length and characters, then compares the last digit or digits with innCheckDigit or
 * ogrnCheckDigit.
 */
#include "core/requisites/Requisites.h"

#include <QCoreApplication>

#include <array>

namespace tamblor {

namespace {

bool allDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // An empty string passes the loop but is not counted as all digits.
    return !text.isEmpty();
}

int digitAt(const QString &digits, qsizetype i)
{
    return digits.at(i).unicode() - '0';
}

QString message(const char *text)
{
    return QCoreApplication::translate("Requisites", text);
}

std::optional<QString> innProblem(const QString &inn)
{
    if (!allDigits(inn) || (inn.size() != 10 && inn.size() != 12))
        return message(QT_TRANSLATE_NOOP("Requisites", "ИНН должен состоять из 10 или 12 цифр"));
    const bool person = inn.size() == 12;
    // A 12-digit ИНН has two check digits: the 11th from the first 10 digits and the 12th from the
    // first 11, which include the 11th; a 10-digit one checks its 10th from the first 9.
    bool right = person ? innCheckDigit(inn, 10) == digitAt(inn, 10) && innCheckDigit(inn, 11) == digitAt(inn, 11)
                        : innCheckDigit(inn, 9) == digitAt(inn, 9);
    if (!right)
        return message(QT_TRANSLATE_NOOP("Requisites", "Контрольная цифра ИНН не сходится"));
    return std::nullopt;
}

std::optional<QString> ogrnProblem(const QString &number, qsizetype length)
{
    const bool sole = length == 15;
    if (!allDigits(number) || number.size() != length)
        return sole ? message(QT_TRANSLATE_NOOP("Requisites", "ОГРНИП должен состоять из 15 цифр"))
                    : message(QT_TRANSLATE_NOOP("Requisites", "ОГРН должен состоять из 13 цифр"));
    // left(length - 1) hands over 12 or 14 digits, which is what makes ogrnCheckDigit pick divisor
    // 11 or 13.
    if (ogrnCheckDigit(number.left(length - 1)) != digitAt(number, length - 1))
        return sole ? message(QT_TRANSLATE_NOOP("Requisites", "Контрольная цифра ОГРНИП не сходится"))
                    : message(QT_TRANSLATE_NOOP("Requisites", "Контрольная цифра ОГРН не сходится"));
    return std::nullopt;
}

bool reasonCharacter(QChar c)
{
    // Only ASCII capital Latin letters count; lower case and Cyrillic letters fail.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

std::optional<QString> kppProblem(const QString &kpp)
{
    // The && chain stops at the size test, so at(4), at(5) and mid(6) are reached only on a
    // 9-character value.
    const bool form = kpp.size() == 9 && allDigits(kpp.left(4)) && reasonCharacter(kpp.at(4)) &&
                      reasonCharacter(kpp.at(5)) && allDigits(kpp.mid(6));
    if (!form)
        return message(
            QT_TRANSLATE_NOOP("Requisites", "КПП: 9 знаков, 4 цифры, 2 цифры или заглавные латинские буквы, 3 цифры"));
    return std::nullopt;
}

} // namespace

int innCheckDigit(const QString &digits, int count)
{
    // Weights of the last `count` positions before the check digit; the longer
    // sums take the same sequence with more weights in front.
    static constexpr std::array<int, 11> kWeights{3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += digitAt(digits, i) * kWeights[static_cast<std::size_t>(11 - count + i)];
    // A remainder of 10 becomes check digit 0.
    return sum % 11 % 10;
}

int ogrnCheckDigit(const QString &firstDigits)
{
    // The number of the first digits modulo 11 (ОГРН) or 13 (ОГРНИП), taken
    // digit by digit so that no 14-digit number needs to be held.
    const int divisor = firstDigits.size() == 14 ? 13 : 11;
    int remainder = 0;
    for (qsizetype i = 0; i < firstDigits.size(); ++i)
        remainder = (remainder * 10 + digitAt(firstDigits, i)) % divisor;
    // A remainder of 10, 11 or 12 gives its last digit, e.g. 10 gives 0.
    return remainder % 10;
}

std::optional<QString> requisiteProblem(RequisiteKind kind, const QString &value)
{
    const QString number = value.trimmed();
    if (number.isEmpty())
        return std::nullopt;
    switch (kind) {
    case RequisiteKind::Inn: return innProblem(number);
    case RequisiteKind::Ogrn: return ogrnProblem(number, 13);
    case RequisiteKind::Ogrnip: return ogrnProblem(number, 15);
    case RequisiteKind::Kpp: return kppProblem(number);
    }
    // Reached only for a kind value outside the listed enumerators; such a value is reported as
    // having no problem.
    return std::nullopt;
}

} // namespace tamblor
