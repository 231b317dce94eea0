/*
 * Checks the translation table and the JSON helpers under it: lookup with fallback to the term
 * itself, placeholder editing through a callback, and parsing or dumping of malformed text without
 * exceptions.
 */
#include <gtest/gtest.h>

#include "platform/Json.h"
#include "platform/Localization.h"

using namespace corvana;

namespace {
struct LocalizationFixture : testing::Test {
    // The table is static and outlives a test, so it is emptied on both sides.
    void SetUp() override { Localization::Clear(); }
    void TearDown() override { Localization::Clear(); }
};
}  // namespace

TEST_F(LocalizationFixture, TermsTranslateThroughTheTableOrShowAsThemselves) {
    Localization::SetTable({{"NEW", "新"}});
    EXPECT_EQ(Localization::Localize("NEW"), "新");
    EXPECT_EQ(Localization::Localize("REWARD RECEIVED"), "REWARD RECEIVED");
    EXPECT_TRUE(Localization::LoadJson(R"({"REWARD RECEIVED": "Reward received", "LOCKED": "Reach level {LVL}"})"));
    EXPECT_EQ(Localization::Localize("REWARD RECEIVED"), "Reward received");
    // Loading adds to the table; terms the JSON does not mention keep their translation.
    EXPECT_EQ(Localization::Localize("NEW"), "新");
    // A bad table changes nothing.
    EXPECT_FALSE(Localization::LoadJson(R"({"NEW": 3, "X": "y"})"));
    EXPECT_FALSE(Localization::LoadJson("not json"));
    EXPECT_EQ(Localization::Localize("NEW"), "新");
    // "X" was a valid entry beside a bad one, so nothing may be stored before the whole table has
    // been checked.
    EXPECT_FALSE(Localization::HasTerm("X"));
}

TEST_F(LocalizationFixture, EditCallbackFillsPlaceholdersInTheTranslation) {
    Localization::SetTerm("LOCKED", "Reach level {LVL} ({LVL})");
    const std::string shown = Localization::Apply("LOCKED", [] {
        auto& text = Localization::MainTranslation();
        if (!text.empty()) text = Localization::ReplaceAll(text, "{LVL}", "12");
    });
    EXPECT_EQ(shown, "Reach level 12 (12)");
    EXPECT_EQ(Localization::Apply("UPGRADE {PLAYER}"), "UPGRADE {PLAYER}");
    // Inserted text is not searched again; otherwise this replacement, which contains its own
    // placeholder, would never end.
    EXPECT_EQ(Localization::ReplaceAll("{PLAYER}{PLAYER}", "{PLAYER}", "{PLAYER} Lee"), "{PLAYER} Lee{PLAYER} Lee");
}

TEST(Json, ParseJsonNeverThrows) {
    EXPECT_EQ(ParseJson(R"({"a": [1, 2]})")->at("a").size(), 2u);
    for (const char* bad : {"", "{", "[1,]", "{\"a\":}", "\xff\xfe", "nul", "{\"s\": \"\xc3\"}"})
        EXPECT_FALSE(ParseJson(bad).has_value()) << bad;
    auto ordered = ParseJson<ordered_json>(R"({"z": 1, "a": 2})");
    ASSERT_TRUE(ordered.has_value());
    EXPECT_EQ(DumpJson(*ordered), R"({"z":1,"a":2})");
    // The stray byte is written as U+FFFD, EF BF BD in UTF-8.
    EXPECT_EQ(DumpJson(json("a\xff")), "\"a\xEF\xBF\xBD\"");
}
