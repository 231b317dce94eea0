#include "team/TeamDetails.h"

#include "platform/PrefStore.h"

namespace corvana {

std::string TeamDetails::GetTeamName() {
    std::string name = PlayerPrefs::GetString(TEAM_NAME_KEY);
    // Only ASCII letters change case; the bytes of other UTF-8 text stay as they are.
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

}  // namespace corvana
