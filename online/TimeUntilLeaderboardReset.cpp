/*
 * Turns the board's next reset time and the server's clock into countdown texts. Refresh does the
 * work, run when the component is enabled and then about every updateTime seconds from
 * FixedUpdate. It also switches the over object by whether the season has ended.
 */
#include "online/TimeUntilLeaderboardReset.h"

#include <cmath>

#include "online/PlayFabLeaderboard.h"

namespace corvana {

namespace {

void SetIf(const Ref<Text>& field, const std::string& text) {
    if (Text* t = field.Get()) t->SetText(text);
}

std::string TwoDigits(int n) { return (n <= 9 ? "0" : "") + std::to_string(n); }

}  // namespace

// Whole seconds are cut into parts, fractions dropped: 93784.9 gives 1 day, 2 hours, 3 minutes and
// 4 seconds.
TimeUntilLeaderboardReset::Parts TimeUntilLeaderboardReset::Split(double secondsLeft) {
    // After the end the parts would read negative; the season is simply over.
    const long total = secondsLeft > 0 ? static_cast<long>(std::floor(secondsLeft)) : 0;
    Parts p;
    p.days = static_cast<int>(total / 86400);
    p.hours = static_cast<int>(total / 3600 % 24);
    p.minutes = static_cast<int>(total / 60 % 60);
    p.seconds = static_cast<int>(total % 60);
    return p;
}

std::string TimeUntilLeaderboardReset::HrMinSec(const Parts& p) {
    return TwoDigits(p.hours) + ":" + TwoDigits(p.minutes) + ":" + TwoDigits(p.seconds);
}

void TimeUntilLeaderboardReset::OnEnable() { Refresh(); }

void TimeUntilLeaderboardReset::FixedUpdate() {
    updateTimer += Engine::Current().deltaTime();
    if (updateTimer < updateTime) return;
    updateTimer = 0;
    Refresh();
}

// On return from a pause the old numbers are stale, so they are blanked until the next refresh;
// the label stays.
void TimeUntilLeaderboardReset::OnApplicationPause(bool paused) {
    if (!paused) BlankTimeFields();
}

void TimeUntilLeaderboardReset::BlankTimeFields() {
    SetIf(days, "");
    SetIf(hours, "");
    SetIf(minutes, "");
    SetIf(hrMinSec, "");
}

void TimeUntilLeaderboardReset::Refresh() {
    // A reset time of 0 counts as not known: all texts go blank and the over object stays as it
    // is.
    if (PlayFabLeaderboard::leaderboardNextReset == 0) {
        BlankTimeFields();
        SetIf(label, "");
        return;
    }
    const double end = PlayFabLeaderboard::leaderboardNextReset - kEndsBeforeReset;
    const double span = end - PlayFabLeaderboard::ServerNow();
    // With a reset at 10000 the season ends at 9700, so a server time of 9701 gives -1 and counts
    // as over.
    if (span < 0) {
        if (GameObject* over = objectToShowWhenLeaderboardIsOver.Get()) over->SetActive(true);
        if (GameObject* button = playButton.Get(); button && button->activeInHierarchy())
            button->SendMessage("DisableButton");
    } else if (GameObject* over = objectToShowWhenLeaderboardIsOver.Get()) {
        over->SetActive(false);
    }
    const Parts p = Split(span);
    SetIf(days, hideDaysIfZero && p.days == 0 ? std::string() : std::to_string(p.days) + daysSuffix);
    SetIf(hours, std::to_string(p.hours));
    SetIf(minutes, std::to_string(p.minutes));
    SetIf(hrMinSec, HrMinSec(p));
    SetIf(label, p.days < 1 ? labelForZeroDaysText : labelText);
}

}  // namespace corvana
