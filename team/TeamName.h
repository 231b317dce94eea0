#pragma once
#include <array>
#include <string>
#include <string_view>

namespace corvana {

/// The team-name tables and the rules a typed name must meet before it is
/// stored or sent anywhere.
class TeamName {
public:
    /// Names the naming screen suggests at random.
    static const std::array<std::string_view, 21> TeamNames;
    /// Names that fill the leaderboard screens' ranking list (some repeat on purpose).
    static const std::array<std::string_view, 504> RankingList;

    /// Most characters (not bytes) a team name keeps.
    static constexpr size_t kMaxCharacters = 16;

    /// A name fit to store and show: invalid UTF-8 and control characters
    /// dropped, runs of spaces made one, spaces at either end trimmed, and
    /// cut to kMaxCharacters. Empty when nothing is left.
    static std::string Clean(std::string_view typed);
    /// Characters (code points) of valid UTF-8 text.
    static size_t CharacterCount(std::string_view utf8);
    /// Stores the cleaned name as "TEAM_NAME"; false (nothing stored) when it cleans to empty.
    static bool Store(std::string_view typed);
};

}  // namespace corvana
