/*
 * Requests event boards and the player's own entry, and turns the replies into screen cells,
 * preferences and the shared season state. A board reply fills the cells and, when the player is
 * not among them, asks for the own entry separately. The own-entry reply for the current board
 * also detects a new season, and then asks for the previous version to settle the finished one.
 * Requests for a previous version count back from the version that reply stored, so a current
 * own-entry reply has to come first.
 */
#include "online/PlayFabLeaderboard.h"

#include "online/PlayFabManager.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Ref.h"

namespace corvana {

namespace {
constexpr double kDay = 24 * 3600.0;

// Null stands for both a missing manager and one that is not logged in, so callers need a single
// test.
PlayFabManager* LoggedInManager() {
    auto* manager = PlayFabManager::Instance();
    return manager && manager->IsClientLoggedIn() ? manager : nullptr;
}
}  // namespace

void PlayFabLeaderboard::Reset() {
    leaderBoardVersion = 0;
    leaderboardNextReset = 0;
    currentEntry = 0;
}

std::string PlayFabLeaderboard::CurrentEventStatName() {
    // With LEAGUE_NUM at 3 this gives "EVENT_SCORE_3", so a change of league moves all later
    // requests to another board.
    return "EVENT_SCORE_" + std::to_string(PlayerPrefs::GetInt("LEAGUE_NUM"));
}

ServerTime PlayFabLeaderboard::ServerNow() {
    auto* manager = PlayFabManager::Instance();
    return manager ? manager->GetCurrentTime() : 0;
}

// The 10 s are slack after the reset: for a reset at 1000, a server time of 1010 still gives false
// and 1011 gives true.
bool PlayFabLeaderboard::DidWeReachNextResetTimeSinceLogin() { return ServerNow() > leaderboardNextReset + 10; }

void PlayFabLeaderboard::GetEventLeaderboard(LeaderboardCells* lbEntries, bool prevVersion, bool useGameOn) {
    Log::Write("GetEventLeaderboard(prevVersion = ", prevVersion, ")");
    if (useGameOn) return;
    // Hidden before the request, so an own entry from an earlier board does not stay up while this
    // one loads or when the player is absent from it.
    if (lbEntries) lbEntries->HideOwnCell();
    GetLeaderboard(false, CurrentEventStatName(), 0, 100, prevVersion, lbEntries);
}

void PlayFabLeaderboard::GetPrevEventTopThree(LeaderboardCells* lbEntries, bool prevVersion, bool useGameOn) {
    Log::Write("GetPrevEventTopThree(prevVersion = ", prevVersion, ")");
    if (useGameOn) return;
    if (lbEntries) lbEntries->HideOwnCell();
    GetLeaderboard(false, CurrentEventStatName(), 0, 3, prevVersion, lbEntries);
}

void PlayFabLeaderboard::GetLeaderboard(bool friends, const std::string& statName, int startPos, int maxCount,
                                        bool prevVersion, LeaderboardCells* lbEntries) {
    auto* manager = LoggedInManager();
    if (!manager) {
        Log::Write("ERROR calling GetLeaderboard(): the back-end client is not logged in");
        return;
    }
    // Left empty, the version asks for the current board. With 12 as the last reported version, a
    // previous board is asked for as 11.
    std::optional<int> version;
    if (prevVersion) version = leaderBoardVersion - 1;
    const std::string versionText = version ? std::to_string(*version) : std::string();
    // The screen may be destroyed before the reply arrives. The reference then yields null, where
    // a raw pointer would dangle.
    Ref<LeaderboardCells> cells(lbEntries);
    manager->backend().GetLeaderboard(
        statName, startPos, maxCount, version,
        [friends, cells, prevVersion](const LeaderboardResult& r) {
            LeaderBoardResultHandler(r, friends, cells.Get(), prevVersion);
        },
        [versionText, maxCount, cells](const BackendError& e) {
            Log::Write("Error getting global leaderboard (Version = ", versionText, " + MaxResultsCount = ", maxCount,
                       "): ", e.message);
            // No reply is coming: stop the spinner rather than let it turn for ever.
            if (LeaderboardCells* c = cells.Get()) c->HideLoadingIcon();
        });
}

void PlayFabLeaderboard::LeaderBoardResultHandler(const LeaderboardResult& result, bool friends,
                                                  LeaderboardCells* lbEntries, bool prevVersion) {
    if (!lbEntries) return;
    // All cells are cleared first, so a reply shorter than the last one leaves no old rows behind.
    lbEntries->HideAllCells();
    lbEntries->HideLoadingIcon();
    const std::string ownId = PlayerPrefs::GetString("PLAYFAB_RESULT_ID");
    // Stands for "not found among the shown rows" and is large enough to pass the test at the end.
    int ownPosition = 999999;
    const int cellCount = lbEntries->CellCount();
    // Stops at the shorter of reply and screen. With 100 entries and 50 cells, an own entry in the
    // 60th row is not reached and counts as not found.
    for (int i = 0; i < static_cast<int>(result.entries.size()) && i < cellCount; ++i) {
        const LeaderboardEntry& entry = result.entries[i];
        lbEntries->ShowCell(i, entry, ownId, friends);
        if (entry.playerId == ownId) {
            ownPosition = entry.position;
            if (lbEntries->HasOwnCell()) {
                lbEntries->ShowOwnHolder();
                lbEntries->ShowOwnCell(entry, ownId, friends);
            }
        }
    }
    // A board asked for from position 0 with 100 entries holds positions up to 99, so there the
    // test passes when the loop did not meet the player.
    if (ownPosition >= 101) GetCurrentUserLeaderBoardRank(CurrentEventStatName(), prevVersion, lbEntries);
}

void PlayFabLeaderboard::GetCurrentUserLeaderBoardRank(const std::string& statName, bool prevVersion,
                                                       LeaderboardCells* lbEntries) {
    // Null cells are accepted here: the login and the season change pass none and want only the
    // stored state updated.
    auto* manager = LoggedInManager();
    if (!manager) return;
    std::optional<int> version;
    if (prevVersion) version = leaderBoardVersion - 1;
    Ref<LeaderboardCells> cells(lbEntries);
    // One entry around the player is requested, which is why the reply handler reads only the
    // front entry.
    manager->backend().GetLeaderboardAroundPlayer(
        statName, PlayerPrefs::GetString("PLAYFAB_RESULT_ID"), 1, version,
        [cells, prevVersion, statName](const LeaderboardResult& r) {
            CurrentUserLeaderBoardRankResultHandler(r, cells.Get(), prevVersion, statName);
        },
        [statName](const BackendError& e) {
            Log::Write("Got error getting current user leaderboard rank for ", statName, ":", e.message);
        });
}

void PlayFabLeaderboard::CurrentUserLeaderBoardRankResultHandler(const LeaderboardResult& result,
                                                                 LeaderboardCells* lbEntries, bool prevVersion,
                                                                 const std::string& statName) {
    if (prevVersion) {
        Log::Write("we are getting the previous version to show in the prev leaderboard or calculating users seasons results: ",
                   statName);
        // Without this flag a previous-season reply only feeds the display, so looking at an old
        // board does not rewrite the season result.
        if (PlayerPrefs::GetInt("NEED_TO_START_NEW_SEASON") == 1) {
            Log::Write("Need to start the new season...");
            // A score of at least 1 counts as having played. A score of 0 or an empty reply stores
            // no result to show.
            if (!result.entries.empty() && result.entries.front().value >= 1) {
                Log::Write("User played in the season");
                Log::Write("(Leaderboard Count: ", result.entries.size(), ")");
                PlayerPrefs::SetInt("SEASON_COMPLETED_POS", result.entries.front().position);
                PlayerPrefs::SetInt("SEASON_COMPLETED_SCORE", result.entries.front().value);
                PlayerPrefs::SetInt("SHOW_USER_SEASON_RESULTS", 1);
            } else {
                Log::Write("User didn't play in the season");
            }
            // Cleared in both cases, so a season is settled once. A failed request does not get
            // here and leaves the flag up for the next previous-version reply.
            PlayerPrefs::SetInt("NEED_TO_START_NEW_SEASON", 0);
        }
    } else {
        // Stored before the nested request below, which subtracts 1 from it: when version 8
        // arrives, the season to settle is 7.
        leaderBoardVersion = result.version;
        const int stored = PlayerPrefs::GetInt("LB_VERSION");
        Log::Write("result.Version: ", result.version, " (storedLeaderboardVersion: ", stored, "): ", statName);
        // The comparison is with a preference and not with the static field, so a season that
        // ended between two runs is noticed as well.
        if (result.version != stored) {
            Log::Write("WE HAVE A NEW LEADERBOARD VERSION! AT THIS POINT USERS EVENT_SCORE HAS PROBABLY BEEN RESET TO 0");
            PlayerPrefs::SetInt("LB_VERSION", result.version);
            PlayerPrefs::SetInt("ENTRIES_REMAINING", 2);
            if (PlayerPrefs::GetInt("SHOW_USER_SEASON_RESULTS") == 1) {
                // An unclaimed result holds a prize: it waits for its claim
                // rather than giving way to the season that just ended.
                Log::Write("An unclaimed season result is kept until it is claimed");
            } else {
                // Raised before the request because its reply handler acts only when it finds the
                // flag set. The request passes no cells, as only the preferences are to change.
                PlayerPrefs::SetInt("NEED_TO_START_NEW_SEASON", 1);
                GetCurrentUserLeaderBoardRank(CurrentEventStatName(), true, nullptr);
            }
            if (auto* manager = PlayFabManager::Instance()) manager->SetUserDataForKey("LB_VERSION", result.version);
        }
    }

    if (result.nextReset) {
        leaderboardNextReset = *result.nextReset;
        Log::Write("NextReset: ", Backend::FormatUtc(leaderboardNextReset));
        if (PlayerPrefs::GetInt("FIX_NEXTRESET") == 1) {
            // Moves the reset one day later, then takes off a week if that lies more than 7 days
            // ahead. A reset 2 days away becomes 3, while one 6.5 days away becomes 7.5 and then
            // 0.5.
            leaderboardNextReset += kDay;
            if (leaderboardNextReset - ServerNow() > 7.0 * kDay) leaderboardNextReset -= 7 * kDay;
            Log::Write("NextReset Fixed: ", Backend::FormatUtc(leaderboardNextReset), " : ", statName);
        }
    } else {
        Log::Write("NextReset has no value! : ", statName);
    }

    // An empty reply still went through the season and reset steps above; only the own cell and
    // the score are skipped.
    if (result.entries.empty()) return;
    const LeaderboardEntry& entry = result.entries.front();
    if (lbEntries && lbEntries->HasOwnCell()) {
        lbEntries->ShowOwnHolder();
        if (entry.value < 1) {
            lbEntries->HideOwnCell();
        } else {
            // A copy, because the reply is const and the position may change for display: 40 is
            // passed on as 105, while 250 stays 250.
            LeaderboardEntry shown = entry;
            // An own entry asked separately sits below the top 100 shown; a
            // position the list could have held is shown just under it.
            if (shown.position <= 99) shown.position = 105;
            lbEntries->ShowOwnCell(shown, PlayerPrefs::GetString("PLAYFAB_RESULT_ID"), false);
        }
    }
    // A previous season's score must not replace the one for the current board.
    if (!prevVersion) currentEntry = entry.value;
}

}  // namespace corvana
