/*
 * Table-driven checks of how JxUtils stores typed text as an int or a string preference, and how
 * it classifies screen sizes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "state/JxUtils.h"

namespace corvana {
namespace {

TEST(JxUtilsTest, SaveToPrefIntOrString) {
    Engine engine({.headless = true});
    struct Case {
        const char* text;
        std::optional<int> asInt;  // nothing: stored as the text itself
    };
    // Blanks around a number and a leading plus are accepted, but "0" stays text. 2147483648 is
    // one past the int range, so it stays text too. The lowest int is written as a subtraction
    // because 2147483648 is no int literal.
    const Case cases[] = {{"25", 25},      {"-3", -3},         {" +7 ", 7},       {"0", std::nullopt},
                          {"", std::nullopt}, {"abc", std::nullopt}, {"12x", std::nullopt},
                          {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"-2147483648", -2147483647 - 1},
                          {"- 5", std::nullopt}, {"1.5", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefs::DeleteAll();
        JxUtils::SaveToPrefIntOrString("K", c.text);
        if (c.asInt) {
            EXPECT_EQ(PlayerPrefs::GetInt("K"), *c.asInt);
            EXPECT_EQ(PlayerPrefs::GetString("K", "none"), "none");
        } else {
            // For "" this tells a stored empty string from a missing key, which would give "none".
            EXPECT_EQ(PlayerPrefs::GetString("K", "none"), c.text);
            EXPECT_EQ(PlayerPrefs::GetInt("K"), 0);
        }
        EXPECT_EQ(JxUtils::IsAnIntLargerThanZero(c.text), c.asInt && *c.asInt > 0);
    }
}

TEST(JxUtilsTest, ScreenShapes) {
    // Ratios: 1920/1280 is 1.5, 2280/1200 is 1.9, 1024/768 about 1.33. A zero height must yield
    // false.
    EXPECT_TRUE(JxUtils::IsWideScreenDevice(1920, 1280));
    EXPECT_FALSE(JxUtils::IsSuperWideScreenDevice(1920, 1280));
    EXPECT_TRUE(JxUtils::IsWideScreenDevice(2280, 1200));
    EXPECT_TRUE(JxUtils::IsSuperWideScreenDevice(2280, 1200));
    EXPECT_FALSE(JxUtils::IsWideScreenDevice(1024, 768));
    EXPECT_FALSE(JxUtils::IsWideScreenDevice(100, 0));
    EXPECT_FALSE(JxUtils::IsIosDeviceWithiPhoneXStyleScreen());
}

}  // namespace
}  // namespace corvana
