/*
 * Maps game events to numbered achievements and passes them to SocialPlatform as unlocks or
 * progress steps. CompletedGame without counters fetches them from the installed source and hands
 * them to the full overload, so a source must be set before that call reports anything. Bag and
 * ombrel events also raise a stored local count.
 */
#include "online/AchievementsManager.h"

#include "online/SocialPlatform.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace corvana {

namespace {
std::function<MatchCounters()>& CountersSource() {
    // Built on first use, so a source can be installed even during static initialization.
    static std::function<MatchCounters()> source;
    return source;
}
}  // namespace

AchievementsManager& AchievementsManager::Instance() {
    static AchievementsManager instance;
    return instance;
}

void AchievementsManager::SetCountersSource(std::function<MatchCounters()> source) {
    CountersSource() = std::move(source);
}

const std::string& AchievementsManager::AchievementId(int number) {
    static const std::array<std::string, 30> ids = [] {
        std::array<std::string, 30> out;
        for (size_t i = 0; i < out.size(); ++i) out[i] = kAchievementIds[i];
        return out;
    }();
    static const std::string none;
    // Numbers start at 1, so 30 reads ids[29]; other values return a static string, which keeps
    // the reference valid.
    return number >= 1 && number <= 30 ? ids[number - 1] : none;
}

void AchievementsManager::Unlock(int number) { SocialPlatform::Instance().UnlockAchievement(AchievementId(number)); }

void AchievementsManager::Advance(int number, int amount) {
    SocialPlatform::Instance().IncrementAchievement(AchievementId(number), amount);
}

int AchievementsManager::GetNumDoubleDigitScoringCategories(const MatchCounters& c) {
    // Each comparison adds 0 or 1: 10 steals and 12 points with nothing else in double digits give
    // 2.
    return (c.numSteals >= 10) + (c.numBlocks >= 10) + (c.p1Score >= 10) + (c.numRebounds >= 10);
}

void AchievementsManager::CompletedGame(bool won, int round) {
    // Calling an empty std::function would throw.
    if (!CountersSource()) {
        Log::Write("AchievementsManager.CompletedGame(): no match counters to read; nothing reported");
        return;
    }
    CompletedGame(won, round, CountersSource()());
}

void AchievementsManager::CompletedGame(bool won, int round, const MatchCounters& c) {
    // The tiers nest: 7 steals unlock both 8 and 15.
    if (c.numSteals >= 5) {
        Unlock(8);
        if (c.numSteals >= 7) Unlock(15);
    }
    if (c.numRebounds >= 5) {
        Unlock(9);
        if (c.numRebounds >= 7) Unlock(16);
    }
    if (c.numBlocks >= 5) {
        Unlock(10);
        if (c.numBlocks >= 7) Unlock(17);
    }
    if (c.p1Score >= 13) Unlock(11);
    const int doubleDigits = GetNumDoubleDigitScoringCategories(c);
    if (doubleDigits == 2) Unlock(12);
    if (doubleDigits >= 3) Unlock(13);
    if (won) {
        if (round == 3) Unlock(5);
        if (round == 2) Unlock(4);
        if (round == 1) Unlock(3);
        if (c.p2Score == 0) Unlock(1);
        if (c.numMakes == c.num3PtMakes) Unlock(6);
        if (c.numMakes >= c.numShots) Unlock(7);
        // Read, not updated, here: this win counts toward the streak only if it was stored before
        // the call.
        const int streak = PlayerPrefs::GetInt("WIN_STREAK");
        if (streak >= 10) {
            Unlock(18);
            if (streak >= 20) Unlock(20);
        }
        if (c.numSeconds < 40) Unlock(29);
        Advance(14, 1);
        Advance(21, 1);
        Advance(22, 1);
    }
    // Points count after a loss as well.
    Advance(19, c.p1Score);
    Advance(23, c.p1Score);
    Advance(24, c.p1Score);
}

void AchievementsManager::OpenedBag() {
    PlayerPrefs::SetInt("NUM_BAGS_OPENED", PlayerPrefs::GetInt("NUM_BAGS_OPENED") + 1);
    Advance(25, 1);
    Advance(26, 1);
}

void AchievementsManager::DroppedOmbrel() {
    PlayerPrefs::SetInt("NUM_OMBRELS_DROPPED", PlayerPrefs::GetInt("NUM_OMBRELS_DROPPED") + 1);
    Advance(27, 1);
    Advance(28, 1);
}

void AchievementsManager::FullyUpgradedPlayer() { Unlock(30); }

}  // namespace corvana
