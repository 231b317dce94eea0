/*
 * Runs the score tally and two kinds of flying currency icon on a headless engine, and checks what
 * they show, where they are and which sounds they ask for. The fixture sets up a canvas and a
 * listener in place of the sound player, so clips sent by message can be counted. Time moves only
 * when a test calls Frame, directly or through Seconds, so the checks follow simulated time and
 * not the clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/Ui.h"
#include "theme/CurrencyAnim.h"
#include "theme/CurrencyCollectionAnim.h"
#include "theme/NumTallyUpper.h"

namespace corvana {
namespace {

// Stands in for the sound player: notes every clip it is asked to play.
class HeardClips : public Component {
public:
    std::vector<std::string> heard;
    void Awake() override {
        // Each handler captures its own clip pointer by value, and string literals outlive Awake,
        // so the pointers stay valid. A clip that is not in this list is not noted, and its count
        // stays 0.
        for (const char* clip : {"Play_light_click_2", "Play_chime_2_beeps_2", "Play_coin_glow_2",
                                 "Play_ascend_chime_bright_2"})
            OnMessage(clip, [this, clip] { heard.emplace_back(clip); });
    }
    int Count(const std::string& clip) const { return int(std::count(heard.begin(), heard.end(), clip)); }
};

class CurrencyDisplays : public ::testing::Test {
protected:
    void SetUp() override {
        // The coin effects find their sound player by name, so this object must carry the name
        // they search for, or nothing would be counted.
        sounds = &engine.CreateObject("GameSounds").AddComponent<HeardClips>();
        root = &CreateCanvas(engine, "Canvas").gameObject();
    }
    GameObject& Icon(const char* name, Vec2 at) {
        GameObject& o = CreateUiObject(engine, name, root);
        o.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, {80, 80});
        return o;
    }
    void Seconds(float s, float dt = 1 / 60.f) {
        // The small slack keeps rounding in the summed time from adding a frame: 0.1 s at 60
        // frames a second gives 6 frames, not 7.
        for (float t = 0; t < s - 1e-4f; t += dt) engine.Frame(dt);
    }
    Engine engine{EngineConfig{.headless = true}};
    HeardClips* sounds = nullptr;
    GameObject* root = nullptr;
};

TEST_F(CurrencyDisplays, TallyCountsBySpeedClicksEachStepAndEndsOnTheFinish) {
    GameObject& label = CreateUiObject(engine, "Score", root);
    Text& text = label.AddComponent<Text>();
    NumTallyUpper& tally = label.AddComponent<NumTallyUpper>();
    tally.UpdateNum(0, 250, 50, true);
    std::vector<std::string> shown{text.text};
    float biggest = 1;
    for (int i = 0; i < 80; ++i) {
        engine.Frame(NumTallyUpper::kStepSeconds);
        // Only changes are noted, so frames after the finish add nothing to the list.
        if (shown.back() != text.text) shown.push_back(text.text);
        biggest = std::max(biggest, label.transform().localScale().x);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "50", "100", "150", "200", "250"}));
    EXPECT_EQ(sounds->Count("Play_light_click_2"), 7) << "one per step and one at the end";
    EXPECT_NEAR(biggest, 1.15f, 0.02f) << "pulses at the hundreds";
    EXPECT_NEAR(label.transform().localScale().x, 1, 1e-3f) << "settles back after the count";

    // A speed of 0 (an unchanged score) or a finish below the start shows the finish at once.
    for (auto [from, to, speed] : {std::tuple{40, 1200, 0}, std::tuple{900, 300, 25}}) {
        tally.UpdateNum(from, to, speed, false);
        engine.Frame(1 / 60.f);
        EXPECT_EQ(text.text, FormatN0(to)) << from << " -> " << to << " at " << speed;
    }
}

TEST_F(CurrencyDisplays, TallyRestartedMidCountEndsOnTheNewerFinish) {
    GameObject& label = CreateUiObject(engine, "Score", root);
    Text& text = label.AddComponent<Text>();
    NumTallyUpper& tally = label.AddComponent<NumTallyUpper>();
    // This count needs 500 steps, so it is still under way when the second one starts. If both
    // kept writing, the text would not stay at 30.
    tally.UpdateNum(0, 5000, 10, false);
    Seconds(0.2f);
    tally.UpdateNum(0, 30, 10, false);
    Seconds(2);
    EXPECT_EQ(text.text, "30");
}

TEST_F(CurrencyDisplays, CollectedIconWaitsASecondThenFliesAndIsGoneAfterTwoAndAQuarter) {
    GameObject& counter = Icon("GoldCounter", {600, 0});
    GameObject& coin = Icon("Coin", {-600, 0});
    auto& anim = coin.AddComponent<CurrencyCollectionAnim>();
    anim.destination = &counter;
    const float startX = coin.GetComponent<RectTransform>()->screenRect().center().x;
    Seconds(0.95f);
    EXPECT_FLOAT_EQ(coin.GetComponent<RectTransform>()->screenRect().center().x, startX) << "still for a second";
    Seconds(0.25f);
    const float moved = coin.GetComponent<RectTransform>()->screenRect().center().x - startX;
    // About 0.2 s of flight has passed by now, which is some 200 px; the bounds leave room for a
    // few frames either way.
    EXPECT_GT(moved, 100);
    EXPECT_LT(moved, 300) << "at most 10 units (1000 px) a second";
    EXPECT_EQ(sounds->Count("Play_ascend_chime_bright_2"), 2);
    Seconds(1.1f);
    EXPECT_EQ(engine.Find("Coin"), nullptr) << "gone 2.25 s after it started, short of the counter";
    // The three chimes come at 0.75, 1 and 1.25 s, the two rising ones at 0 and 0.75 s.
    EXPECT_EQ(sounds->Count("Play_chime_2_beeps_2"), 3);
}

TEST_F(CurrencyDisplays, ResultsCoinWaitsForItsBlockerAndItsTurnThenFliesAndHides) {
    GameObject& blocker = CreateUiObject(engine, "ReplayBox", root);
    GameObject& coin = Icon("CashCoin", {0, 0});
    // Switched off while it is being set up, so that switching it on runs OnEnable with img
    // already set.
    coin.SetActive(false);
    Image& img = coin.AddComponent<Image>();
    auto& anim = coin.AddComponent<CurrencyAnim>();
    anim.img = &img;
    anim.num = 3;
    anim.delayTime = 0.5f;
    anim.destX = 400;
    anim.destY = 300;
    anim.playExtraChime = true;
    anim.dontShowUntilThisObjectIsDeactivated = &blocker;
    coin.SetActive(true);
    // Well past the 0.5 s delay, so the blocker alone is holding the coin back.
    Seconds(2);
    EXPECT_FALSE(anim.startedMove) << "not while the blocking object shows";
    EXPECT_FALSE(img.enabled());

    blocker.SetActive(false);
    Seconds(0.1f);
    EXPECT_TRUE(anim.startedMove);
    // The wait is 3 x 0.25 = 0.75 s from the start of the move: about 0.7 s have passed after this
    // call, and 0.8 s after the next.
    Seconds(0.6f);
    EXPECT_FALSE(img.enabled()) << "its turn comes 3 x 0.25 s after the start";
    Seconds(0.1f);
    EXPECT_TRUE(img.enabled());
    EXPECT_EQ(sounds->Count("Play_chime_2_beeps_2"), 1);
    EXPECT_EQ(sounds->Count("Play_coin_glow_2"), 1);
    Seconds(0.55f);
    EXPECT_FALSE(coin.activeSelf()) << "hidden once it has flown";
    // The coin is deactivated, not destroyed, so its position can still be read.
    EXPECT_NEAR(coin.transform().localPosition().x, 400, 1);
    EXPECT_NEAR(coin.transform().localPosition().y, 300, 1);
}

}  // namespace
}  // namespace corvana
