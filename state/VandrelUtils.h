#pragma once
#include <string>

namespace corvana {

/// Small stateless helpers shared by the timer labels and screens.
class VandrelUtils {
public:
    /// Countdown text: "m:ss" under an hour, "h:mm:ss" from one hour; whole
    /// days are dropped (86400 reads "0:00"). A negative count reads "0:00".
    static std::string GetTimeFromSeconds(int totalSec);
    /// 0 for an empty text; a text that is no decimal int is logged and reads 0.
    static int ConvertStringToInt(const std::string& str);
    /// The smallest of the fixed steps 10 .. 500 that is at least seconds, else 600.
    static int GetRoundedSeconds(int seconds);
    static int GetiOSVersion() { return 0; }
};

}  // namespace corvana
