// The sine and cosine tables in thousandths, a quarter degree a step.
#include "core/geometry/Trig.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace tamblor;

TEST(TrigTables, KeyValues)
{
    EXPECT_EQ(sinTable(0), 0);
    EXPECT_EQ(sinTable(360), 1000);
    EXPECT_EQ(cosTable(0), 1000);
    EXPECT_EQ(cosTable(720), -1000);
    EXPECT_EQ(cosTable(1440), 1000);
    EXPECT_EQ(sinTable(1440), 0);
    EXPECT_EQ(sinTable(2880), 0);
    EXPECT_EQ(sinTable(120), 500); // sin 30 degrees exactly half: no rounding trouble
    EXPECT_EQ(cosTable(180), 707);
}

// The tables are computed in double precision; rounded to thousandths, every
// entry must be what extended precision gives.
TEST(TrigTables, EveryEntryIsTheExtendedPrecisionValue)
{
    const long double pi = 3.14159265358979323846264338327950288L;
    for (int i = 0; i <= 2880; ++i) {
        const long double angle = static_cast<long double>(i) / 720.0L * pi;
        ASSERT_EQ(sinTable(i), static_cast<int>(std::nearbyintl(std::sin(angle) * 1000.0L))) << i;
        ASSERT_EQ(cosTable(i), static_cast<int>(std::nearbyintl(std::cos(angle) * 1000.0L))) << i;
    }
}
