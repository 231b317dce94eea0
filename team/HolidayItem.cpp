/*
 * Hides a seasonal object at its start unless the stored holiday number equals its own type.
 */
#include "team/HolidayItem.h"

#include "platform/GameObject.h"
#include "platform/PrefStore.h"

namespace corvana {

int HolidayItem::GetCurrentHoliday() { return PlayerPrefs::GetInt(CURRENT_HOLIDAY_KEY); }

void HolidayItem::Start() {
    if (GetCurrentHoliday() != type) gameObject().SetActive(false);
}

}  // namespace corvana
