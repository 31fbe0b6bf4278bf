// The check of the numbers a seal carries: real-form numbers pass, the same
// numbers with one digit changed are caught, and the form is checked.
#include "core/requisites/Requisites.h"

#include <gtest/gtest.h>

namespace tamblor {
namespace {

struct NumberCase {
    RequisiteKind kind;
    const char *number;
    bool right;
};

// Valid numbers, then each with a digit near the front, one in the middle and the
// check digit itself changed (each variant verified wrong by hand).
const NumberCase kNumbers[] = {
    {RequisiteKind::Inn, "7707083893", true},
    {RequisiteKind::Inn, "7717083893", false},
    {RequisiteKind::Inn, "7707093893", false},
    {RequisiteKind::Inn, "7707083894", false},
    {RequisiteKind::Inn, "7701234560", true},
    {RequisiteKind::Inn, "7701234567", false}, // the example round-company once carried this one
    {RequisiteKind::Inn, "7736050003", true},
    {RequisiteKind::Inn, "7746050003", false},
    {RequisiteKind::Inn, "500100732259", true},
    {RequisiteKind::Inn, "501100732259", false},
    {RequisiteKind::Inn, "500101732259", false},
    {RequisiteKind::Inn, "500100732250", false}, // the 12th digit
    {RequisiteKind::Inn, "500100732269", false}, // the 11th digit
    {RequisiteKind::Inn, "773370857141", true},
    {RequisiteKind::Inn, "773371857141", false},
    {RequisiteKind::Ogrn, "1027700132195", true},
    {RequisiteKind::Ogrn, "1037700132195", false},
    {RequisiteKind::Ogrn, "1027710132195", false},
    {RequisiteKind::Ogrn, "1027700132196", false},
    {RequisiteKind::Ogrn, "1027739609391", true},
    {RequisiteKind::Ogrn, "1027749609391", false},
    {RequisiteKind::Ogrnip, "304500116000157", true},
    {RequisiteKind::Ogrnip, "305500116000157", false},
    {RequisiteKind::Ogrnip, "304501116000157", false},
    {RequisiteKind::Ogrnip, "304500116000158", false},
    {RequisiteKind::Ogrnip, "316861700133226", true},
    {RequisiteKind::Ogrnip, "316862700133226", false},
};

TEST(RequisitesTest, CheckDigitsOfRealFormNumbers)
{
    for (const NumberCase &c : kNumbers) {
        const auto problem = requisiteProblem(c.kind, QString::fromLatin1(c.number));
        EXPECT_EQ(!problem.has_value(), c.right) << c.number << ": " << problem.value_or(QString()).toStdString();
    }
}

TEST(RequisitesTest, WrongCheckDigitIsNamedByTheNumbersKind)
{
    EXPECT_EQ(requisiteProblem(RequisiteKind::Inn, QStringLiteral("7701234567")),
              QStringLiteral("Контрольная цифра ИНН не сходится"));
    EXPECT_EQ(requisiteProblem(RequisiteKind::Ogrn, QStringLiteral("1027700132196")),
              QStringLiteral("Контрольная цифра ОГРН не сходится"));
    EXPECT_EQ(requisiteProblem(RequisiteKind::Ogrnip, QStringLiteral("304500116000158")),
              QStringLiteral("Контрольная цифра ОГРНИП не сходится"));
}

TEST(RequisitesTest, FormOfEachKind)
{
    const NumberCase cases[] = {
        {RequisiteKind::Inn, "770708389", false},        // 9 digits
        {RequisiteKind::Inn, "77070838931", false},      // 11 digits
        {RequisiteKind::Inn, "77070838 93", false},      // a space inside
        {RequisiteKind::Inn, "770708389З", false},       // a Cyrillic letter for a digit
        {RequisiteKind::Inn, " 7707083893 ", true},      // spaces around are not the number's
        {RequisiteKind::Inn, "", true},                  // left out: nothing to check
        {RequisiteKind::Ogrn, "102770013219", false},    // 12 digits
        {RequisiteKind::Ogrnip, "1027700132195", false}, // an ОГРН is not an ОГРНИП
        {RequisiteKind::Kpp, "770101001", true},
        {RequisiteKind::Kpp, "7701AB001", true}, // the reason may hold capital Latin letters
        {RequisiteKind::Kpp, "7701ab001", false},
        {RequisiteKind::Kpp, "77010100", false},
        {RequisiteKind::Kpp, "A70101001", false}, // the tax office is digits
        {RequisiteKind::Kpp, "77010100X", false},
    };
    for (const NumberCase &c : cases)
        EXPECT_EQ(!requisiteProblem(c.kind, QString::fromUtf8(c.number)).has_value(), c.right) << c.number;
}

} // namespace
} // namespace tamblor
