/*
 * Checks the scene where a team gets its name, from the first suggestion to the stored preference
 * and the move to the menu. The set-up stores no TEAM_NAME, so an empty preference shows that
 * nothing was confirmed yet.
 */
#include <gtest/gtest.h>

#include "support/ShellFixture.h"
#include "support/UiDriver.h"
#include "team/TeamName.h"

namespace corvana::testing {
namespace {

class NameTeam : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        CreateRunLongObjects(*engine);
        engine->LoadScene("NameTeam");
        Frames(2);
    }
    UiDriver& ui() {
        if (!driver) driver.emplace(*engine);
        return *driver;
    }
    // Returns a reference to the live text, so a caller that wants to compare before and after
    // must copy it.
    const std::string& Shown() { return engine->Find("ShownName")->GetComponent<Text>()->text; }
    std::optional<UiDriver> driver;
};

TEST_F(NameTeam, OpensOnASuggestionThatOnlyTheConfirmStores) {
    const std::string first = Shown();
    EXPECT_NE(std::find(TeamName::TeamNames.begin(), TeamName::TeamNames.end(), first), TeamName::TeamNames.end());
    // A random pick may repeat the name on screen, so up to five clicks are allowed and the loop
    // stops at the first different one.
    for (int i = 0; i < 5 && Shown() == first; ++i) ASSERT_TRUE(ui().Click("随机")) << ui().lastError();
    EXPECT_NE(Shown(), first);
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), "");
    const std::string offered = Shown();
    ASSERT_TRUE(ui().Click("确定")) << ui().lastError();
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), offered);
    EXPECT_TRUE(Sent("self_level"));
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), "MainUI");
}

// Typed text is cleaned, capped, shown in capitals, stored as typed through
// the store's bound parameters, and an empty name stores nothing.
TEST_F(NameTeam, TypedNamesAreCleanedAndStoredSafely) {
    ASSERT_TRUE(ui().Click("NameInput")) << ui().lastError();
    for (int i = 0; i < 16; ++i) ui().PressKey(Key::Backspace);
    EXPECT_FALSE(ui().CanClick("确定")) << "nothing to store yet";
    // The expected name is the first 15 characters: four up to the semicolon, then DROP and TABLE
    // with a space before each. The rest, with its invalid byte, is dropped, and the quote must
    // survive storage unchanged.
    ui().Type("x'); DROP TABLE prefs;--\xff more text");
    EXPECT_EQ(Shown(), "X'); DROP TABLE");
    ASSERT_TRUE(ui().Click("确定")) << ui().lastError();
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), "x'); DROP TABLE");
    // A restarted engine has to read the name back from the store.
    StartEngine();
    EXPECT_EQ(PlayerPrefs::GetString("TEAM_NAME"), "x'); DROP TABLE");
}

}  // namespace
}  // namespace corvana::testing
