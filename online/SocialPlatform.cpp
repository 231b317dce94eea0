/*
 * Forwards sign-in, achievement and score calls to GamesService through one wrapper, made by the
 * first Instance call and dropped by Reset. The signed-in state is asked of the service on each
 * call; the wrapper itself holds just the pending flag. Asking for a screen while signed out
 * starts a sign-in instead, and the screen does not open by itself afterwards.
 */
#include "online/SocialPlatform.h"

#include <memory>

#include "platform/GamesService.h"
#include "platform/PrefStore.h"

namespace corvana {

namespace {
std::unique_ptr<SocialPlatform>& Holder() {
    static std::unique_ptr<SocialPlatform> instance;
    return instance;
}
}  // namespace

SocialPlatform& SocialPlatform::Instance() {
    if (!Holder()) Holder() = std::make_unique<SocialPlatform>();
    return *Holder();
}

void SocialPlatform::Reset() { Holder().reset(); }

bool SocialPlatform::IsLoggedIn() const { return GamesService::Instance().IsAuthenticated(); }

void SocialPlatform::LogIn() {
    // The pending flag keeps a second tap from sending another request before the first is
    // answered.
    if (IsLoggedIn() || standby) return;
    standby = true;
    SocialPlatform* self = this;
    GamesService::Instance().Authenticate([self](bool success) {
        // The address is compared before self is used, since Reset may have freed the wrapper by
        // the time the reply comes.
        if (Holder().get() != self) return;  // the wrapper was reset meanwhile
        self->standby = false;
        // Success clears both stored flags; a failure leaves the logged-out flag as it was.
        if (success) {
            PlayerPrefs::SetInt("LAST_SOCIALPLATFORM_LOGIN_FAILED", 0);
            PlayerPrefs::SetInt("USER_LOGGED_OUT_OF_SOCIALPLATFORM", 0);
        } else {
            PlayerPrefs::SetInt("LAST_SOCIALPLATFORM_LOGIN_FAILED", 1);
        }
    });
}

void SocialPlatform::ShowAchievements() {
    if (IsLoggedIn())
        GamesService::Instance().ShowAchievementsUI();
    else
        LogIn();
}

void SocialPlatform::UnlockAchievement(const std::string& achievementID) {
    if (IsLoggedIn()) GamesService::Instance().ReportProgress(achievementID, 100.0);
}

void SocialPlatform::IncrementAchievement(const std::string&, int) {
    // The games service's targets for incremental achievements are not set up,
    // so an advance sends nothing.
    (void)IsLoggedIn();
}

void SocialPlatform::ShowLeaderboards() {
    if (IsLoggedIn())
        GamesService::Instance().ShowLeaderboardUI();
    else
        LogIn();
}

void SocialPlatform::ShowLeaderboard(const std::string&) {
    if (!IsLoggedIn()) LogIn();
}

void SocialPlatform::ReportHighScore(int64_t highScore, const std::string& leaderboardID) {
    if (IsLoggedIn()) GamesService::Instance().ReportScore(highScore, leaderboardID);
}

}  // namespace corvana
