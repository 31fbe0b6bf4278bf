// Numbers as the boxes show them: parsed and formatted with the decimal
// separator in force, integers refused with the message the user sees, and
// rounding half to even.
#include "core/util/Error.h"
#include "core/util/Numbers.h"

#include <gtest/gtest.h>

using namespace tamblor;

TEST(Numbers, ParseAndFormat)
{
    setDecimalSeparator(QLatin1Char(','));
    EXPECT_DOUBLE_EQ(parseFloatText(QStringLiteral("0,2")), 0.2);
    EXPECT_DOUBLE_EQ(parseFloatText(QStringLiteral("0.2")), 0.2);
    EXPECT_EQ(formatFloat(19.1), QStringLiteral("19,1"));
    EXPECT_EQ(formatFloat(1), QStringLiteral("1"));
    EXPECT_EQ(formatFloat(-0.5), QStringLiteral("-0,5"));
    EXPECT_THROW(parseFloatText(QStringLiteral("abc")), TamblorError);
    EXPECT_THROW(parseFloatText(QStringLiteral("-")), TamblorError);
    EXPECT_EQ(parseIntText(QStringLiteral("-30")), -30);
    try {
        parseIntText(QStringLiteral("1,5"));
        FAIL();
    } catch (const TamblorError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'1,5' is not a valid integer value"));
    }
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
}
