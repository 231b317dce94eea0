#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/SameBits.h"

using namespace corvana;

namespace {

// A skipped set or recomputation is only invisible when the values are the
// very same floats: == would take -0 for 0 and never match a NaN.
TEST(SameBits, TellsApartWhatEqualityMixesUp) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a, b;
        bool same;
    };
    const Case cases[] = {
        {1.5f, 1.5f, true},
        {0.f, -0.f, false},
        {nan, nan, true},
        {1.f, std::nextafter(1.f, 2.f), false},
    };
    for (const Case& c : cases) EXPECT_EQ(SameBits(c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_TRUE(SameBits(Vec2{0.25f, -3}, Vec2{0.25f, -3}));
    EXPECT_FALSE(SameBits(Vec2{0.25f, 0.f}, Vec2{0.25f, -0.f}));
}

}  // namespace
