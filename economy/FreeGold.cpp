/*
 * Hands out gold and cash for the free button, watched videos and multi-video offers, and collects
 * offer wall credits. Claim times and offer progress live in the shared AppData record, while
 * balances go through Currency. Each claim credits the reward, updates the record and then
 * commits, so the reward and the mark that it was taken are stored together. Cooldowns are derived
 * from the stored claim time whenever they are asked for.
 */
#include "economy/FreeGold.h"

#include <ctime>
#include <cstdio>

#include "economy/Currency.h"
#include "online/EventContrl.h"
#include "platform/Device.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "state/AppData.h"

namespace corvana {

namespace {

TolvinStudio::AppData& Record() { return TolvinStudio::AppData::Instance(); }

// Stores the record with everything written this frame, in one commit.
void Commit() { Record().SaveData(); }

constexpr const char* kOfferWallKey = "GOLD_OFFERWALL_REWARDS";

}  // namespace

std::string FreeGold::LocalTimeText(int64_t utc) {
    const std::time_t t = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

// Reverses LocalTimeText in the device's local zone, so the round trip holds while that zone stays
// the same.
std::optional<int64_t> FreeGold::ParseLocalTimeText(const std::string& text) {
    std::tm local{};
    char tail = 0;
    // Exactly six conversions are wanted: fewer means a short or malformed text, and a seventh
    // means something follows the seconds.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &tail) != 6)
        return std::nullopt;
    // The tm fields count years from 1900 and months from 0.
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // Lets mktime work out whether daylight saving applied at that time.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<int64_t>(t);
}

std::string FreeGold::ClaimTime(int id) {
    if (id == kFreeButton) return Record().nowrefreshTime_0;
    if (id == kVideoButton) return Record().nowrefreshTime_1;
    return kNeverClaimed;
}

void FreeGold::SetClaimTime(int id, int64_t utc) {
    (id == kFreeButton ? Record().nowrefreshTime_0 : Record().nowrefreshTime_1) = LocalTimeText(utc);
}

std::optional<int64_t> FreeGold::SecondsRemaining(int id) {
    const std::string stored = ClaimTime(id);
    // No value means never claimed, which CanClaim treats as ready, just like zero or a negative
    // remainder.
    if (stored == kNeverClaimed) return std::nullopt;
    const auto claimed = ParseLocalTimeText(stored);
    // An unreadable time is treated as long past, so the claim is offered.
    if (!claimed) return 0;
    return *claimed + kCooldownSeconds - Device::UtcNow();
}

bool FreeGold::CanClaim(int id) {
    const auto left = SecondsRemaining(id);
    return !left || *left <= 0;
}

std::string FreeGold::CountdownText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[16];
    // 3661 seconds read 01:01:01. Hours wrap at 24, so 90000 seconds also read 01:00:00.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>((seconds / 3600) % 24),
                  static_cast<int>((seconds / 60) % 60), static_cast<int>(seconds % 60));
    return buf;
}

bool FreeGold::ClaimFree() {
    if (!CanClaim(kFreeButton)) return false;
    Currency::AddGold(kFreeGold, "iap");
    SetClaimTime(kFreeButton, Device::UtcNow());
    Commit();
    EventContrl::Event("self_video", {{"one", "免费"}});
    return true;
}

// Does not test the cooldown, so callers ask CanClaim(kVideoButton) first. The result is the total
// credited, with the bonus included.
int FreeGold::VideoWatched(bool playAgain) {
    int gold = 0;
    if (playAgain) {
        Currency::AddGold(kVideoBonusGold, "video");
        gold += kVideoBonusGold;
    }
    Currency::AddGold(kVideoGold, "video");
    gold += kVideoGold;
    SetClaimTime(kVideoButton, Device::UtcNow());
    Commit();
    EventContrl::Event("self_video", {{"one", "视频"}});
    return gold;
}

// The new player offer closes for good once its award flag is set; other offers stay open.
bool FreeGold::OfferOpen(const Offer& offer) { return !offer.isNewPlayer || !Record().isNewPlayerAward; }

int FreeGold::OfferProgress(const Offer& offer) {
    auto& progress = Record().videoNum;
    return offer.offer_ID >= 0 && offer.offer_ID < static_cast<int>(progress.size()) ? progress[offer.offer_ID] : 0;
}

bool FreeGold::OfferVideoWatched(const Offer& offer, bool playAgain) {
    // This list holds videos watched so far by offer_ID, whereas offer.videoNum is the number an
    // offer requires.
    auto& progress = Record().videoNum;
    if (offer.offer_ID < 0 || offer.offer_ID >= static_cast<int>(progress.size())) return false;
    const char* tag = offer.isNewPlayer ? "newplayer" : "SpecilOffer";
    if (playAgain) {
        Currency::AddCash(offer.isNewPlayer ? 500 : 0, tag);
        Currency::AddGold(5, tag);
    }
    // A reference into the record, so counting and resetting change what Commit stores.
    int& done = progress[offer.offer_ID];
    done = CheckedAdd(done, 1);
    const bool completed = done == offer.videoNum;
    if (completed) {
        // Starts the next round of a repeatable offer. The event below is sent after this reset,
        // so an offer of 3 videos reports 1, 2, 0.
        done = 0;
        if (offer.isNewPlayer) Record().isNewPlayerAward = true;
        Currency::AddGold(offer.awakeGoldNum, tag);
        Currency::AddCash(offer.awakeManneyNum, tag);
    }
    Commit();
    if (completed && offer.isNewPlayer) EventContrl::Event("self_video", {{"one", "新人"}});
    if (!offer.isNewPlayer) {
        const char* key = offer.videoNum == 2    ? "two"
                          : offer.videoNum == 3  ? "three"
                          : offer.videoNum == 5  ? "five"
                          : offer.videoNum == 10 ? "ten"
                                                 : nullptr;
        if (key) EventContrl::Event("self_video", {{key, std::to_string(done)}});
    }
    return completed;
}

// Empties the stored list and returns its sum without crediting it, so the caller must add the
// gold. Stored credits 100, 0, 50 give 150 and the text "100+50".
int FreeGold::TakeOfferWallCredits(std::string* text) {
    const std::vector<int> credits = PlayerPrefs::GetIntArray(kOfferWallKey);
    int sum = 0;
    std::string shown;
    for (size_t i = 0; i < credits.size(); ++i) {
        if (credits[i] <= 0) continue;  // skipped, and no "+" left dangling for it
        if (!shown.empty()) shown += "+";
        shown += FormatN0(credits[i]);
        sum = CheckedAdd(sum, credits[i]);
    }
    if (sum > 0) PlayerPrefs::SetIntArray(kOfferWallKey, {});
    // A null text is allowed; otherwise it is overwritten even when there was nothing to take.
    if (text) *text = shown;
    return sum;
}

}  // namespace corvana
