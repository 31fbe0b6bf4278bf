// Code page 1251 of the parameter file: every byte round-trips, Cyrillic maps as
// Windows maps it, and a character outside the page is named, not dropped.
#include "ErrorTestSupport.h"

#include "core/io/Cp1251.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace tamblor;

using tamblor::errortest::messageOf;

// Fills the array with all 256 byte values in order, so the round trip covers every code of the
// page, including those that are not letters.
TEST(Cp1251, EveryByteSurvivesARoundTripAndCyrillicMapsAsWindowsDoes)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    QByteArray back;
    // toCp1251 writes into the buffer passed by reference and returns -1 only when every character
    // had a code in the page.
    EXPECT_EQ(toCp1251(fromCp1251(all), back), -1);
    EXPECT_EQ(back, all);

    EXPECT_EQ(fromCp1251(QByteArray("\xC0\xFF\xA8\xB8\xB9\xAB\xBB\x88\x96")), QStringLiteral("АяЁё№«»€–"));
    QByteArray bytes;
    EXPECT_EQ(toCp1251(QStringLiteral("Ёжик №5"), bytes), -1);
    EXPECT_EQ(bytes, QByteArray("\xA8\xE6\xE8\xEA \xB9"
                                "5"));
}

TEST(Cp1251, CharacterOutsideTheCodePageIsNamedNotDropped)
{
    QByteArray bytes;
    // The 2 is where the star stands in the input, so a caller can point at the first character
    // the page lacks rather than lose it silently.
    EXPECT_EQ(toCp1251(QStringLiteral("ab★c"), bytes), 2);
    const QString message =
        messageOf([] { toCp1251OrThrow(QStringLiteral("x😀"), QStringLiteral("row 2, upper text")); });
    // The thrown message must carry the character itself, its U+ code point and the caller's label
    // for the field.
    EXPECT_TRUE(message.contains(QStringLiteral("😀"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("U+1F600"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("row 2, upper text"))) << message.toStdString();
}
