#pragma once
#include <string>

namespace corvana {

/// The team name as the rest of the game reads it.
class TeamDetails {
public:
    static constexpr const char* TEAM_NAME_KEY = "TEAM_NAME";
    /// "TEAM_NAME" in upper case; empty when none is stored.
    static std::string GetTeamName();
};

}  // namespace corvana
