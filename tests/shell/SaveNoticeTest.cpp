#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "shell/SaveNotice.h"
#include "support/ShellFixture.h"

namespace corvana::testing {
namespace {

class SaveNoticeTest : public ShellTest {
protected:
    const Text* Notice() {
        GameObject* obj = engine->Find(SaveNotice::kObjectName);
        if (!obj) return nullptr;
        for (GameObject* panel : obj->children())
            for (GameObject* label : panel->children())
                if (auto* t = label->GetComponent<Text>()) return t;
        return nullptr;
    }
};

// A save that cannot be read once left the game running from memory without
// the player ever learning it: the window says so over the first scenes.
TEST_F(SaveNoticeTest, AnUnreadableSaveIsToldInTheWindowAcrossTheFirstSceneLoad) {
    engine.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "prefs.sqlite3");  // nothing SQLite can read
    StartEngine();
    ASSERT_EQ(engine->prefs().saving(), PrefStore::Saving::MemoryOnly);
    SaveNotice::ShowFor(*engine, {});
    ASSERT_TRUE(Notice());
    EXPECT_EQ(Notice()->text, SaveNoticeText({.saving = PrefStore::Saving::MemoryOnly}));
    EXPECT_NE(Notice()->text.find("原存档保持不变"), std::string::npos);
    EXPECT_NE(RunStartup(), kStartupScene);
    EXPECT_TRUE(Notice()) << "kept across the load";
    Frames(static_cast<int>(SaveNotice::kSeconds * 60) + 5);
    EXPECT_FALSE(Notice());
}

TEST_F(SaveNoticeTest, NothingIsShownWhileTheSaveIsWritten) {
    SaveNotice::ShowFor(*engine, {});
    EXPECT_FALSE(Notice());
    EXPECT_FALSE(SaveNoticeText({.heldElsewhere = true}).empty());
    EXPECT_FALSE(SaveNoticeText({.noDirectory = true}).empty());
    EXPECT_FALSE(SaveNoticeText({.saving = PrefStore::Saving::Held}).empty());
}

}  // namespace
}  // namespace corvana::testing
