/*
 * Tests the AppData record: its defaults, its JSON text and how it gets through restarts, sudden
 * ends and damaged input. Changes are made on the single instance, and StartEngine plays the part
 * of a restart that loads the stored text again. Durability is judged from the store file on disk
 * rather than from memory. Damaged records must never stop start-up; they fall back to defaults,
 * member by member where the JSON can be read.
 */
#include "online/SDKUseUI.h"
#include "state/AppData.h"
#include "state/GameUtils.h"
#include "support/ShellFixture.h"

namespace corvana::testing {
namespace {

using TolvinStudio::AppData;
using TolvinStudio::AppDataFields;

class AppDataTest : public ShellTest {
protected:
    /// What a killed process leaves: the store file as it is on disk now.
    std::string StoredOnDisk() {
        // Opens a second store on the same path, so values that the running engine has not flushed
        // yet do not show up.
        PrefStore disk(engine->prefs().path());
        return disk.GetString(AppData::PREF_KEY);
    }
};

// Reading the record must not write it, so three idle frames leave no key behind. The SDKUseUI
// object is added before the focus loss because the test relies on it to store the record then.
TEST_F(AppDataTest, AFreshInstallHasTheDefaultsAndStoresThemAtFocusLoss) {
    AppData& d = AppData::Instance();
    EXPECT_TRUE(d.IsTutorial);
    EXPECT_TRUE(d.IsTutorial2);
    EXPECT_EQ(d.nowrefreshTime_0, "00");
    EXPECT_EQ(d.stoneNum, 999);
    EXPECT_EQ(d.id, Device::UniqueId());
    Frames(3);
    EXPECT_FALSE(PlayerPrefs::HasKey(AppData::PREF_KEY)) << "nothing changed, nothing written";

    engine->CreateObject("SDKUseUI").AddComponent<SDKUseUI>();
    engine->SendApplicationFocus(false);
    auto stored = AppData::FromJson(StoredOnDisk());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->str_stoneNum, "999");
    EXPECT_TRUE(stored->IsTutorial);
}

TEST_F(AppDataTest, EveryFieldSurvivesARestart) {
    AppData& d = AppData::Instance();
    d.nickName = "小明";
    // Larger than 32 bits can hold, so a narrower type or a detour through float would change it.
    d.stoneNum = 123456789012LL;
    d.volume = 0.25f;
    d.isShakeOn = false;
    d.IsTutorial = false;
    d.isQuestionH5Sucess = true;
    d.nowrefreshTime_1 = "1700000123";
    d.videoNum = {1, 2, 3, 4, 5, 6, 7};
    d.videoNum_shop = {0, 9, 0};
    d.Video_isAwark = {false, true, true};
    d.liveEventVideoNum = 3;
    d.RankingNowList = {"A", "队伍"};
    d.ListTeamName = "KINGS";
    d.SaveData();
    // Copies just the data fields, before the restart replaces the instance's contents.
    const AppDataFields saved = d;

    StartEngine();
    const AppDataFields& loaded = AppData::Instance();
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(loaded.str_stoneNum, "123456789012");
}

TEST_F(AppDataTest, TheStoredTextListsTheFieldsInDeclarationOrder) {
    const std::string text = AppData::Instance().ToJson();
    const char* order[] = {"\"id\"", "\"str_stoneNum\"", "\"IsTutorial\"", "\"IsTutorial2\"", "\"videoNum\"",
                           "\"RankingNowList\"", "\"ListTeamName\""};
    // Each name must be found further on than the one before. Starting from 0 works for the first
    // too, since the opening brace comes ahead of it.
    size_t last = 0;
    for (const char* member : order) {
        size_t at = text.find(member);
        ASSERT_NE(at, std::string::npos) << member;
        EXPECT_GT(at, last) << member;
        last = at;
    }
    // The save callback lives on the same object but must stay out of the stored text.
    EXPECT_EQ(text.find("SaveGameDataHandler"), std::string::npos);
}

TEST_F(AppDataTest, AChangeIsDurableByTheEndOfItsFrame) {
    // A crash before the next focus loss must not bring the tutorial back
    // or forget a claim time.
    AppData& d = AppData::Instance();
    d.IsTutorial = false;
    d.nowrefreshTime_0 = "1700000500";
    // A single frame and no SaveData call: the change itself must lead to the write.
    engine->Frame(1 / 60.f);
    auto onDisk = AppData::FromJson(StoredOnDisk());
    ASSERT_TRUE(onDisk);
    EXPECT_FALSE(onDisk->IsTutorial);
    EXPECT_EQ(onDisk->nowrefreshTime_0, "1700000500");
}

TEST_F(AppDataTest, SaveDataCallsItsHandlerAndFlushes) {
    AppData& d = AppData::Instance();
    int calls = 0;
    d.SaveGameDataHandler = [&] { ++calls; };
    // An unrelated preference makes the store dirty, so the check below shows that SaveData
    // flushes the whole store and not just its own record.
    PlayerPrefs::SetInt("GOLD", 42);
    d.SaveData();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine->prefs().Dirty());
}

TEST_F(AppDataTest, AnUnreadableRecordFallsBackToDefaults) {
    // A stored text and the values expected after loading it.
    struct Case {
        const char* text;
        bool tutorial;
        int64_t stoneNum;
        std::array<int, 7> videoNum;
    };
    // A list that is too short is filled up with zeros and one that is too long is cut to seven.
    // The number text "12x" is rejected as a whole and leaves 999, while "-40" is accepted. A bad
    // member does not discard its neighbours.
    const Case cases[] = {
        {"{not json", true, 999, {}},
        {"[1, 2]", true, 999, {}},
        {"\"AppData\"", true, 999, {}},
        // Readable members are kept; wrong types and shapes keep the defaults.
        {R"({"IsTutorial": "no", "videoNum": [4, 5]})", true, 999, {4, 5, 0, 0, 0, 0, 0}},
        {R"({"IsTutorial": false, "videoNum": [1,2,3,4,5,6,7,8,9], "str_stoneNum": "12x"})", false, 999,
         {1, 2, 3, 4, 5, 6, 7}},
        {R"({"str_stoneNum": "-40", "videoNum": "seven"})", true, -40, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PlayerPrefs::SetString(AppData::PREF_KEY, c.text);
        // The record is read at start, so each text needs a restart to take effect.
        StartEngine();
        const AppData& d = AppData::Instance();
        EXPECT_EQ(d.IsTutorial, c.tutorial);
        EXPECT_TRUE(d.IsTutorial2);
        EXPECT_EQ(d.stoneNum, c.stoneNum);
        EXPECT_EQ(d.videoNum, c.videoNum);
        EXPECT_EQ(d.id, Device::UniqueId());
    }
}

TEST_F(AppDataTest, AnOversizedRecordIsNotParsed) {
    // Readable JSON, but far beyond any record: the padding would be parsed
    // into memory many times its size.
    PlayerPrefs::SetString(AppData::PREF_KEY, R"({"IsTutorial": false, "pad": ")" +
                                                  std::string(AppData::kMaxTextBytes, ' ') + "\"}");
    // The padding alone reaches the limit and the JSON around it goes over. The stored false for
    // IsTutorial must not appear, which shows that the text was dropped before parsing.
    StartEngine();
    EXPECT_TRUE(AppData::Instance().IsTutorial);
    EXPECT_TRUE(Logged("bytes, more than 262144; using defaults"));
}

// The text breaks off inside a value, like a write cut short. The other preferences are intact,
// and start-up must still arrive at a scene.
TEST_F(AppDataTest, StartUpWithACorruptRecordStillChoosesAScene) {
    PlayerPrefs::SetInt("NUM_SESSIONS", 5);
    PlayerPrefs::SetString("TEAM_NAME", "KINGS");
    PlayerPrefs::SetString(AppData::PREF_KEY, "{\"IsTutorial\": fals");
    StartEngine();
    EXPECT_EQ(RunStartup(), "FirstLaunchIntro");
    EXPECT_TRUE(Logged("not a readable record"));
}

// Bytes below 16 keep their leading zero, such as the second byte, 01, in the digest of "abc".
TEST(GameUtilsTest, Md5IsUpperCaseHex) {
    using TolvinStudio::Utils::GameUtils;
    EXPECT_EQ(GameUtils::GetMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(GameUtils::GetMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace
}  // namespace corvana::testing
