/*
 * Pins number formatting, rounding, saturating integer arithmetic and MD5 digests with tables of
 * inputs and exact results. The edge rows matter most: the limits of the integer types, exact
 * halves, NaN and results that round to zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/Log.h"
#include "platform/Md5.h"
#include "platform/NumberFormat.h"

using namespace corvana;

TEST(NumberFormat, N0GroupsThousands) {
    // LLONG_MIN has no positive counterpart in long long, so negating the value first would
    // overflow.
    const std::vector<std::pair<long long, const char*>> cases = {
        {0, "0"},          {7, "7"},          {999, "999"},   {1000, "1,000"},
        {1234567, "1,234,567"}, {-1234, "-1,234"}, {-999, "-999"}, {100000, "100,000"},
        {LLONG_MAX, "9,223,372,036,854,775,807"}, {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatN0(value), text) << value;
}

TEST(NumberFormat, N1RoundsToOneDecimalHalfAwayFromZero) {
    // 999.95 carries into a new group and gives "1,000.0", so grouping has to follow rounding.
    // -0.04 rounds to zero and must lose its sign.
    const std::vector<std::pair<double, const char*>> cases = {
        {0, "0.0"},           {1234.5, "1,234.5"}, {1234.56, "1,234.6"}, {0.25, "0.3"},
        {1.05, "1.1"},        {-0.25, "-0.3"},     {-0.04, "0.0"},       {0.04, "0.0"},
        {0.05, "0.1"},        {999.95, "1,000.0"}, {-1234567.89, "-1,234,567.9"},
        {12.0, "12.0"},       {1e15, "1,000,000,000,000,000.0"},          {std::nan(""), "NaN"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatN1(value), text) << value;
}

TEST(NumberFormat, RoundHalfEven) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values beyond long long clamp to
    // its limits, and NaN gives 0.
    const std::vector<std::pair<double, long long>> cases = {
        {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},      {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0}, {7.0, 7},   {1e300, LLONG_MAX}, {-1e300, LLONG_MIN},
        {std::nan(""), 0},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

TEST(NumberFormat, CheckedArithmeticSaturatesAndLogs) {
    Log::SetCapture(true);
    Log::ClearCaptured();
    EXPECT_EQ(CheckedAdd(2, 3), 5);
    EXPECT_EQ(CheckedAdd(INT_MAX, -1), INT_MAX - 1);
    // Must come before the overflowing calls: it shows that sums in range log nothing.
    EXPECT_EQ(Log::Captured(), "");
    EXPECT_EQ(CheckedAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(CheckedAdd(INT_MIN, -5), INT_MIN);
    EXPECT_EQ(CheckedSub(INT_MIN, 1), INT_MIN);
    // The true result is 2147483648, one more than INT_MAX.
    EXPECT_EQ(CheckedSub(0, INT_MIN), INT_MAX);
    EXPECT_NE(Log::Captured().find("CheckedAdd: 2147483647 + 1 overflows"), std::string::npos) << Log::Captured();
    Log::SetCapture(false);
}

TEST(Md5, UpperCaseHexDigest) {
    const std::vector<std::pair<std::string, const char*>> cases = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
        {"中文", "A7BAC2239FCDCB3A067903D8077C4A07"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Md5Hex(text), digest) << text;
}
