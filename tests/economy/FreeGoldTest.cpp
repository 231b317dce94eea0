/*
 * Checks the gold given for free claims, watched videos, video offers and offer wall credits, and
 * the cooldowns between claims. Claim times are kept as local time text in the AppData record, one
 * field for each of the two buttons, and the countdown is worked out from that text and the device
 * clock, which fixture tests move through deviceNow. The last test uses a real directory to check
 * that a claim is on disk at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "economy/Currency.h"
#include "economy/EconomyFixture.h"
#include "economy/FreeGold.h"
#include "state/AppData.h"

namespace corvana {
namespace {

using testing::EconomyTest;

class FreeGoldTest : public EconomyTest {
protected:
    static TolvinStudio::AppData& Record() { return TolvinStudio::AppData::Instance(); }
    std::vector<EventAttributes> VideoEvents() const {
        std::vector<EventAttributes> out;
        for (const auto& e : AnalyticsSink::Events())
            if (e.name == "self_video") out.push_back(e.attrs);
        return out;
    }
};

TEST_F(FreeGoldTest, FreeClaimGivesOneGoldThenCoolsDownForFourHours) {
    EXPECT_FALSE(FreeGold::SecondsRemaining(FreeGold::kFreeButton)) << "never claimed: no countdown";
    ASSERT_TRUE(FreeGold::ClaimFree());
    EXPECT_EQ(Currency::GetCurrentGold(), 1);
    EXPECT_EQ(Pref("GOLD_REV_iap"), 1);
    EXPECT_EQ(Record().nowrefreshTime_0, FreeGold::LocalTimeText(kNow));
    EXPECT_EQ(VideoEvents(), (std::vector<EventAttributes>{{{"one", "免费"}}}));

    // The cooldown is 4 * 3600 = 14400 seconds: at 14399 the text shows 00:00:01 and claiming is
    // refused, at 14400 it is zero and allowed. After 30 hours it still shows zero, so the
    // countdown does not go negative.
    const struct {
        int after;
        const char* shown;
        bool claimable;
    } steps[] = {{0, "04:00:00", false}, {1, "03:59:59", false}, {3600 * 4 - 1, "00:00:01", false},
                 {3600 * 4, "00:00:00", true}, {3600 * 30, "00:00:00", true}};
    for (auto s : steps) {
        deviceNow = kNow + s.after;
        auto left = FreeGold::SecondsRemaining(FreeGold::kFreeButton);
        ASSERT_TRUE(left);
        EXPECT_EQ(FreeGold::CountdownText(*left), s.shown) << s.after;
        EXPECT_EQ(FreeGold::CanClaim(FreeGold::kFreeButton), s.claimable) << s.after;
    }
    // The loop left the clock 30 hours on, where a claim is allowed, so it is set back to one
    // minute after the claim.
    deviceNow = kNow + 60;
    EXPECT_FALSE(FreeGold::ClaimFree()) << "no second claim while cooling down";
    EXPECT_EQ(Currency::GetCurrentGold(), 1);
}

TEST_F(FreeGoldTest, VideoGoldIsFiveAndThirteenWithTheReplayBonus) {
    EXPECT_EQ(FreeGold::VideoWatched(false), 5);
    EXPECT_EQ(Currency::GetCurrentGold(), 5);
    EXPECT_EQ(FreeGold::VideoWatched(true), 13);
    EXPECT_EQ(Currency::GetCurrentGold(), 18);
    EXPECT_EQ(Pref("GOLD_REV_video"), 18);
    EXPECT_EQ(Record().nowrefreshTime_1, FreeGold::LocalTimeText(kNow));
    EXPECT_FALSE(FreeGold::CanClaim(FreeGold::kVideoButton));
    EXPECT_TRUE(FreeGold::CanClaim(FreeGold::kFreeButton)) << "the two cooldowns are apart";
}

TEST_F(FreeGoldTest, ShopOfferCountsItsVideosAndRepeats) {
    const FreeGold::Offer offer{.offer_ID = 2, .isNewPlayer = false, .videoNum = 3, .awakeGoldNum = 20,
                                .awakeManneyNum = 3000};
    // The call returns true only for the video that completes the offer. The first two bring the
    // progress to 1 and 2; the third resets it to 0 and pays 20 gold, which makes 25 with the 5
    // from the replay bonus.
    EXPECT_FALSE(FreeGold::OfferVideoWatched(offer, false));
    EXPECT_EQ(FreeGold::OfferProgress(offer), 1);
    EXPECT_FALSE(FreeGold::OfferVideoWatched(offer, true));  // the replay bonus: 5 gold, no cash in a shop offer
    EXPECT_EQ(FreeGold::OfferProgress(offer), 2);
    EXPECT_EQ(Currency::GetCurrentGold(), 5);
    EXPECT_TRUE(FreeGold::OfferVideoWatched(offer, false));
    EXPECT_EQ(FreeGold::OfferProgress(offer), 0);
    EXPECT_EQ(Currency::GetCurrentGold(), 25);
    EXPECT_EQ(Currency::GetCurrentCash(), 3000);
    EXPECT_EQ(Pref("GOLD_REV_SpecilOffer"), 25);
    // Each event carries the progress after its video, so the completing one reports 0.
    EXPECT_EQ(VideoEvents(),
              (std::vector<EventAttributes>{{{"three", "1"}}, {{"three", "2"}}, {{"three", "0"}}}));
    EXPECT_TRUE(FreeGold::OfferOpen(offer)) << "shop offers repeat";
}

TEST_F(FreeGoldTest, NewPlayerOfferPaysOnceAndThenGoesForGood) {
    const FreeGold::Offer offer{.offer_ID = 0, .isNewPlayer = true, .videoNum = 2, .awakeGoldNum = 30,
                                .awakeManneyNum = 2000};
    // In a new player offer the replay bonus is 500 cash on top of the 5 gold, so the totals end
    // at 5 + 30 = 35 gold and 500 + 2000 = 2500 cash.
    EXPECT_FALSE(FreeGold::OfferVideoWatched(offer, true));
    EXPECT_EQ(Currency::GetCurrentCash(), 500);
    EXPECT_TRUE(FreeGold::OfferVideoWatched(offer, false));
    EXPECT_EQ(Currency::GetCurrentGold(), 35);
    EXPECT_EQ(Currency::GetCurrentCash(), 2500);
    EXPECT_EQ(Pref("CASH_REV_newplayer"), 2500);
    EXPECT_FALSE(FreeGold::OfferOpen(offer));
    EXPECT_EQ(VideoEvents(), (std::vector<EventAttributes>{{{"one", "新人"}}}));
}

TEST_F(FreeGoldTest, OfferWallCreditsAreSummedShownAndEmptied) {
    // Amounts of zero or less are left out of both the sum and the text: 1500, -2 and 250 give
    // 1750 and "1,500+250". When no amount is positive the list is not cleared, so -5 and 0 stay
    // stored; the last case is empty from the start.
    const struct {
        std::vector<int> credits;
        int sum;
        const char* text;
        bool emptied;
    } cases[] = {{{30, 70}, 100, "30+70", true},
                 {{0, 30}, 30, "30", true},
                 {{1500, -2, 250}, 1750, "1,500+250", true},
                 {{-5, 0}, 0, "", false},
                 {{}, 0, "", true}};
    for (const auto& c : cases) {
        PlayerPrefs::SetIntArray("GOLD_OFFERWALL_REWARDS", c.credits);
        std::string text;
        EXPECT_EQ(FreeGold::TakeOfferWallCredits(&text), c.sum);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(PlayerPrefs::GetIntArray("GOLD_OFFERWALL_REWARDS").empty(), c.emptied);
    }
}

TEST_F(FreeGoldTest, StoredClaimTimeReadsBackAndBadTextCountsAsLongPast) {
    for (int64_t t : {int64_t{kNow}, int64_t{kNow} + 12345, int64_t{1500000000}})
        EXPECT_EQ(FreeGold::ParseLocalTimeText(FreeGold::LocalTimeText(t)), t);
    // The whole text has to fit the format, so a trailing x or a month of 13 is rejected rather
    // than partly read.
    for (const char* bad : {"", "00", "yesterday", "2023-13-45 99:99", "2023-11-14 10:00:00x"})
        EXPECT_FALSE(FreeGold::ParseLocalTimeText(bad)) << bad;
    Record().nowrefreshTime_1 = "not a time";
    EXPECT_TRUE(FreeGold::CanClaim(FreeGold::kVideoButton));
}

// A claim's gold and its claim time reach the file together, before the frame
// ends: a game killed right after cannot claim again.
TEST(FreeGoldDurability, ClaimAndItsTimeAreOnDiskTogetherAtOnce) {
    // The process id keeps test programs running side by side out of each other's directory, and
    // remove_all clears what an earlier run with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("corvana-freegold-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Device::SetClockForTests([] { return int64_t{1700000000}; });
    {
        Engine engine({.headless = true, .dataDir = dir.string()});
        engine.Frame(0);
        // No frame runs between the claim and the read below, so the data cannot have been written
        // by end-of-frame work.
        ASSERT_TRUE(FreeGold::ClaimFree());
        // Read the file through a second store, as a restarted game would.
        PrefStore disk((dir / "prefs.sqlite3").string());
        EXPECT_EQ(disk.GetInt("GOLD"), 1);
        const auto stored = TolvinStudio::AppData::FromJson(disk.GetString("AppData"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->nowrefreshTime_0, FreeGold::LocalTimeText(1700000000));
    }
    Device::SetClockForTests({});
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace corvana
