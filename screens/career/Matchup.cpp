/*
 * Runs the screen before a match, from the header texts to the loading of the game scene. Start
 * looks up the current tournament, shares it through the session, names the match for event
 * reports and fills in both teams. The "ShowComparison" message weighs the rosters against the
 * opponent and animates the bars, and FixedUpdate takes the highlight off again. The "StartMatch"
 * message spends the chosen powerups, reports them and leaves the scene.
 */
#include "screens/career/Matchup.h"

#include <cmath>

#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "economy/Supplies.h"
#include "mechanics/GameComputer.h"
#include "online/EventContrl.h"
#include "online/PlayFabManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Tween.h"
#include "sound/GameSounds.h"
#include "sound/Music.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "team/Player.h"
#include "team/Players.h"
#include "team/TeamDetails.h"

namespace corvana {

namespace {

void SetActive(const Ref<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

void SetText(const Ref<Text>& field, const std::string& text) {
    if (Text* t = field.Get()) t->SetText(text);
}

/// A float as plain text, whole numbers without decimals ("12", "12.5").
std::string PlainFloat(float v) {
    if (v == std::floor(v)) return std::to_string(static_cast<long>(v));
    std::string s = std::to_string(v);
    // std::to_string writes six decimals, so 12.5 arrives as "12.500000" and is cut back to
    // "12.5".
    s.erase(s.find_last_not_of('0') + 1);
    return s;
}

}  // namespace

Matchup::Matchup() {
    OnMessage("ShowComparison", [this] { ShowComparison(); });
    OnMessage("StartMatch", [this] { StartMatch(); });
}

// Without a table the tournament stays as it was, possibly null, so callers test it afterwards.
void Matchup::LookUpTournament() {
    if (Tournaments* table = tournaments.Get()) tournament = table->GetTournament(Tournaments::GetCurrentTournamentNum());
}

void Matchup::Start() {
    if (!music)
        if (GameObject* m = Engine::Current().Find("Music")) music = m->GetComponent<Music>();
    LookUpTournament();
    if (!tournament) {
        Log::Write("Matchup.Start: no tournament table");
        return;
    }
    isLiveEvent = tournament->type == tournamentTypeEnum::LiveEvent;
    if (SessionVars* session = SessionVars::Instance()) session->currentTournament = tournament;
    auto& ctx = EventContrl::context();
    // Set by the tournament panel; a match started without it names its own tournament.
    if (ctx.eventmatch_id000.empty()) ctx.eventmatch_id000 = tournament->name;
    // Joins the event and round names with an underscore. A live event keeps the id already in the
    // context.
    if (ctx.eventmatch_id000 != EventContrl::kLiveEventName)
        ctx.eventmatch_id = ctx.eventmatch_id000 + "_" + tournament->GetCurrentRoundName();
    SetText(tournamentNameTxt, ctx.eventmatch_id000 + "：" + tournament->GetCurrentRoundName());
    SetActive(tWomenIcon, tournament->isFemale);
    SetActive(tLiveEventIcon, isLiveEvent);
    for (const auto& heading : {headingBoxImage1, headingBoxImage2})
        if (Image* h = heading.Get()) h->color = isLiveEvent ? redColor : lightBlueColor;
    SetText(player1Name, TeamDetails::GetTeamName());
    // Live events show no win-loss record for either side.
    SetText(player1Record,
            isLiveEvent ? std::string() : std::to_string(Stats::GetNumWins()) + "-" + std::to_string(Stats::GetNumLosses()));
    SetText(player2Name, tournament->GetCurrentOpponentName());
    SetText(player2Record, isLiveEvent ? std::string() : tournament->GetCurrentOpponentRecord());
    if (PlayFabManager* manager = PlayFabManager::Instance(); manager && !manager->IsClientLoggedIn())
        manager->LoginAsGuest(true);
    Player::playerNamesMayHaveChanged = false;
    // The game is counted when this screen starts, before the match itself, and the same number
    // goes to the preferences and the online user data.
    const int games = PlayerPrefs::GetInt("GAMES_SINCE_WATCHING_AD") + 1;
    PlayerPrefs::SetInt("GAMES_SINCE_WATCHING_AD", games);
    if (PlayFabManager* manager = PlayFabManager::Instance()) manager->SetUserDataForKey("GAMES_SINCE_WATCHING_AD", games);
}

void Matchup::ShowComparison() {
    // The message may come before Start has found a tournament, so the lookup is tried here too.
    if (!tournament) LookUpTournament();
    Players* roster = players.Get();
    if (!tournament || !roster) return;
    const bool dev = PlayerPrefs::GetInt("DEVMODE") == 1;
    const bool female = tournament->isFemale;
    auto starter = roster->GetStarter(female, Players::GetActiveStarterNum(female));
    auto backup = roster->GetBackup(female, Players::GetActiveBackupNum(female));
    std::array<bool, 3> powerups{};
    if (SessionVars* session = SessionVars::Instance()) powerups = session->usingPowerups;

    std::array<float, NUM_BARS> mine{}, doubledOpp{};
    // Starts at 1 because bar 0 is the overall one: its inputs stay 0 and only its result is read
    // from the comparison.
    for (int n = 1; n < NUM_BARS; ++n) {
        mine[n] = (starter ? starter->GetStatByNum(n) : 0) + (backup ? backup->GetStatByNum(n) : 0);
        // The player's side adds up two players, so the opponent's single value is doubled to
        // match: a starter with 30 and a backup with 20 make 50, against 2 x 22 = 44.
        doubledOpp[n] = 2 * GameComputer::GetStatByNum(n, 1, tournament->num, tournament->currentRound);
    }
    comparison_ = MatchupComparison::Compute(mine, doubledOpp, powerups[0], powerups[1], powerups[2]);

    for (int n = 0; n < NUM_BARS; ++n) {
        Image* bar = player2StatBars[n].Get();
        if (!bar) continue;
        // The bar's present width, taken before the new tween, stands for the old share. A row at
        // 0.60 moving to 0.65 does not flash, one moving to 0.75 does, and a bar at 0.95 or wider
        // never does.
        const float x = bar->transform().localScale().x;
        const float share = comparison_.oppShare[n];
        // The overall bar flashes on any change; a row only on a visible one.
        const bool changed = n == 0 ? x < 0.95f : (x < 0.95f && std::fabs(x - share) > 0.1f);
        // The flash goes to the player's own bar, although it is the opponent's bar that changes
        // width.
        if (changed)
            if (Image* mineBar = player1StatBars[n].Get()) HighlightChangingStatBar(*mineBar);
        Tween::Scale(bar->gameObject(), {share, 1}, 0.65f, Ease::OutExpo);
        if (dev) {
            SetText(player1StatVal[n], PlainFloat(comparison_.mineValue[n]));
            SetText(player2StatVal[n], PlainFloat(comparison_.oppValue[n]));
        }
    }
    if (!dev) SetText(player1StatVal[0], "");
}

void Matchup::HighlightChangingStatBar(Image& bar) {
    bar.color = kHighlightColor;
    // Matches the length of the width tween, so the colour returns as the bar comes to rest. All
    // bars share this one timer, and a new flash restarts it for those already lit.
    barHighlightedTime = 0.65f;
}

void Matchup::FixedUpdate() {
    if (barHighlightedTime < 0) return;
    barHighlightedTime -= Engine::Current().deltaTime();
    if (barHighlightedTime >= 0) return;
    for (auto& bar : player1StatBars)
        if (Image* b = bar.Get()) b->color = kBarColor;
    // Parks the timer. Floats near 1e9 are 64 apart, so taking off a frame's time leaves the value
    // unchanged and the colours are not reset again until the next flash.
    barHighlightedTime = 1e9f;
}

void Matchup::StartMatch() {
    SessionVars* session = SessionVars::Instance();
    if (session) {
        // Only selected powerups are charged, since the flag is tested before UseItem. One that
        // cannot be paid for is switched off, and the match is played without it.
        for (int i = 0; i < 3; ++i)
            if (session->usingPowerups[i] && !Supplies::UseItem(Supplies::GetSupplyByPowerupNum(i), 1))
                session->usingPowerups[i] = false;
        // The match reports the powerups it was really played with.
        auto& ctx = EventContrl::context();
        ctx.sprays_id = session->usingPowerups[0] ? "1" : "0";
        ctx.chalks_id = session->usingPowerups[1] ? "1" : "0";
        ctx.bars_id = session->usingPowerups[2] ? "1" : "0";
    }
    if (GameSounds* s = GameSounds::GetInstance()) {
        s->Play_ascend_chime_low();
        s->Play_one_dribble();
    }
    if (Music* m = music.Get()) m->FadeOutMusic();
    // Static, so the choice of the Tour tab outlasts the change of scene.
    TabChanger::currentTabNum = TabChanger::tabEnum::Tour;
    SetActive(tipBox, true);
    SetText(tipText, isLiveEvent ? "进入活动现场!" : "先得11分获胜");
    Engine::Current().LoadScene("GamePlay");
}

// Passes the request on to the panel as a message; with no panel set, nothing happens. Closing
// works the same way.
void Matchup::onOpenNativie() {
    if (GameObject* panel = ysMsg_matchup.Get()) panel->SendMessage("OpenNativePanel", 0.2f);
}

void Matchup::onCloseNativie() {
    if (GameObject* panel = ysMsg_matchup.Get()) panel->SendMessage("CloseYsNativePanel");
}

}  // namespace corvana
