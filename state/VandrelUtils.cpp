/*
 * Stateless helpers that format countdown text, read an int from text and round seconds up to a
 * fixed step.
 */
#include "state/VandrelUtils.h"

#include <cstdio>

#include "platform/Log.h"
#include "state/JxUtils.h"

namespace corvana {

std::string VandrelUtils::GetTimeFromSeconds(int totalSec) {
    // A timer past its end must not show "-1:-5" while the label catches up.
    if (totalSec < 0) totalSec = 0;
    // The remainder drops whole days: 90000 seconds are 25 hours, which leaves 1 and prints
    // "1:00:00".
    const int hours = (totalSec / 3600) % 24;
    const int minutes = (totalSec / 60) % 60;
    const int seconds = totalSec % 60;
    char buf[32];
    if (hours > 0)
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", hours, minutes, seconds);
    else
        std::snprintf(buf, sizeof buf, "%d:%02d", minutes, seconds);
    return buf;
}

int VandrelUtils::ConvertStringToInt(const std::string& str) {
    if (str.empty()) return 0;
    if (auto value = JxUtils::ParseInt32(str)) return *value;
    Log::Write("VandrelUtils.ConvertStringToInt: not a number: ", str);
    return 0;
}

int VandrelUtils::GetRoundedSeconds(int seconds) {
    static constexpr int kSteps[] = {10, 20, 30, 40, 50, 60, 70, 80, 100, 120, 140, 160, 180, 200, 250, 300, 400, 500};
    // The table must stay ascending, since the first step that fits wins: 85 gives 100, and 501
    // runs off the end to 600.
    for (int step : kSteps)
        if (step >= seconds) return step;
    return 600;
}

}  // namespace corvana
