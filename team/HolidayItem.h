#pragma once
#include "platform/Component.h"

namespace corvana {

/// A seasonal decoration: shown only while the remote configuration's current
/// holiday is its own. Kept with the looks because the heads read the holiday too.
class HolidayItem : public Component {
public:
    enum HolidayType { None = 0, Halloween = 1, Easter = 2, Christmas = 3 };
    static constexpr const char* CURRENT_HOLIDAY_KEY = "CURRENT_HOLIDAY";

    HolidayType type = None;

    /// Decides once, when it starts, whether it is shown.
    void Start() override;
    /// "CURRENT_HOLIDAY" as stored; None when missing.
    static int GetCurrentHoliday();
};

}  // namespace corvana
