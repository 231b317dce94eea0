/*
 * Table-driven checks of VandrelUtils' time text, rounding of seconds and string-to-int
 * conversion.
 */
#include <gtest/gtest.h>

#include "state/VandrelUtils.h"

namespace corvana {
namespace {

TEST(VandrelUtilsTest, TimeFromSeconds) {
    // Hours appear from 3600 on, and whole days are dropped: 90000 - 86400 = 3600 gives "1:00:00".
    // Negative input reads as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "0:00"},        {5, "0:05"},        {59, "0:59"},         {60, "1:00"},
        {600, "10:00"},     {3599, "59:59"},    {3600, "1:00:00"},    {3725, "1:02:05"},
        {86399, "23:59:59"}, {86400, "0:00"},   {90000, "1:00:00"},   {-5, "0:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(VandrelUtils::GetTimeFromSeconds(seconds), text) << seconds;
}

TEST(VandrelUtilsTest, RoundedSecondsAndIntConversion) {
    // Rounds up to the next step, with 10 as the least result; a value already on a step stays.
    const std::pair<int, int> rounded[] = {{0, 10}, {10, 10}, {11, 20}, {81, 100}, {201, 250}, {500, 500}, {501, 600}};
    for (auto [in, out] : rounded) EXPECT_EQ(VandrelUtils::GetRoundedSeconds(in), out) << in;
    EXPECT_EQ(VandrelUtils::ConvertStringToInt(""), 0);
    EXPECT_EQ(VandrelUtils::ConvertStringToInt("-42"), -42);
    EXPECT_EQ(VandrelUtils::ConvertStringToInt("4x"), 0);
}

}  // namespace
}  // namespace corvana
