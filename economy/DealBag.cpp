#include "economy/DealBag.h"

#include "economy/RevenueTracker.h"
#include "online/PlayFabManager.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "state/Stats.h"

namespace corvana {

namespace {

int Now() {
    SessionVars* session = SessionVars::Instance();
    return session ? session->currentTimestamp : 0;
}

bool TakeOne(const char* key) {
    const int count = PlayerPrefs::GetInt(key);
    if (count <= 0) return false;
    PlayerPrefsHelper::SetInt(key, count - 1, true);
    return true;
}

}  // namespace

int DealBag::GetNumStandardBags() { return PlayerPrefs::GetInt(NUM_STANDARD_BAGS_KEY); }
int DealBag::GetNumPremiumBags() { return PlayerPrefs::GetInt(NUM_PREMIUM_BAGS_KEY); }

int DealBag::SecondsUntilDailyBagAvailable() {
    return CheckedSub(PlayerPrefs::GetInt(NEXT_DAILY_BAG_TS_KEY), Now());
}

int DealBag::GetNumDailyBags() {
    return Stats::GetNumWins() >= kDailyBagMinWins && SecondsUntilDailyBagAvailable() < kDailyBagSlack ? 1 : 0;
}

void DealBag::AddStandardBags(int amount, const std::string& tag) {
    PlayerPrefsHelper::SetInt(NUM_STANDARD_BAGS_KEY, CheckedAdd(GetNumStandardBags(), amount), true);
    RevenueTracker::AddedStandardBags(amount, tag);
}

bool DealBag::UseStandardBag() { return TakeOne(NUM_STANDARD_BAGS_KEY); }

bool DealBag::UsePremiumBag() {
    if (!TakeOne(NUM_PREMIUM_BAGS_KEY)) return false;
    RevenueTracker::OpenedPremiumBag();
    return true;
}

bool DealBag::UseDailyBag() {
    if (GetNumDailyBags() <= 0) return false;
    const int next = CheckedAdd(Now(), kDailyBagInterval);
    PlayerPrefsHelper::SetInt(NEXT_DAILY_BAG_TS_KEY, next, true);
    if (auto* backend = PlayFabManager::Instance()) backend->SetUserDataForKey(NEXT_DAILY_BAG_TS_KEY, next);
    RevenueTracker::OpenedDailyBag();
    return true;
}

}  // namespace corvana
