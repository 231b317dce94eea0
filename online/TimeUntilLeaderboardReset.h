#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

/// The countdown to the end of the live event's season. It ends 300 s before
/// the board's reset; from then on it shows its over object and locks the
/// live event's Play button. Every text field is optional.
class TimeUntilLeaderboardReset : public Component {
public:
    static constexpr double kEndsBeforeReset = 300;

    Ref<GameObject> objectToShowWhenLeaderboardIsOver;
    Ref<GameObject> playButton;
    Ref<Text> label;
    std::string labelText;
    std::string labelForZeroDaysText;
    bool hideDaysIfZero = false;
    /// Follows the number of days when they show ("3天").
    std::string daysSuffix;
    Ref<Text> days;
    Ref<Text> hours;
    Ref<Text> minutes;
    Ref<Text> hrMinSec;
    /// Seconds of fixed steps between refreshes.
    float updateTime = 1;
    float updateTimer = 0;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;

    void Refresh();

    /// The time left split into days, hours, minutes and seconds; never
    /// negative, so a season that has ended reads all zeros.
    struct Parts {
        int days = 0, hours = 0, minutes = 0, seconds = 0;
    };
    static Parts Split(double secondsLeft);
    /// "05:03:09": each part in two digits at least.
    static std::string HrMinSec(const Parts& parts);

private:
    void BlankTimeFields();
};

}  // namespace corvana
