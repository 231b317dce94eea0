/*
 * Keeps both sides' scores and shows them on the board, and also drives the timeout lights and the
 * start-of-play message. The session's flags choose the board's names and whether side 2 shows a
 * live-event score. AddShot raises the real totals immediately, then walks local copies upward one
 * point at a time, starting a sound, a pulse and a digit update for each. Reset returns the totals
 * to zero and switches the crowd sounds on. The timed parts are routines, so they spread over
 * frames while the match runs on.
 */
#include "match/GameScore.h"

#include "career/Tournament.h"
#include "sound/GameSounds.h"
#include "online/PlayFabLeaderboard.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "state/SessionVars.h"
#include "team/TeamDetails.h"

namespace corvana {

GameScore::Names GameScore::NamesFor(ScoreboardMode mode, const std::string& teamName, const std::string& round,
                                     const std::string& opponentName) {
    // TournamentRound breaks out to the final return, the one case that uses the round and the
    // opponent as passed in. Practice leaves side 2 blank, and Tutorial is the one mode that asks
    // for a hidden board.
    switch (mode) {
        case ScoreboardMode::Tutorial: return {"先达7分获胜", "你", "对手", true};
        case ScoreboardMode::TwoPlayer: return {"先达11分获胜", "绿队", "粉队", false};
        case ScoreboardMode::Practice: return {"练习", teamName, "", false};
        case ScoreboardMode::LiveEvent: return {"连续得分挑战", "当前得分", "最佳得分", false};
        case ScoreboardMode::TournamentRound: break;
    }
    return {round, teamName, opponentName, false};
}

// The first match wins, so the order matters: a session with both goToTutorial and twoPlayerMode
// set gives Tutorial. A selected live event counts only when none of the three flags is set, and
// without a session the result is TournamentRound.
ScoreboardMode GameScore::ModeFromSession() {
    SessionVars* s = SessionVars::Instance();
    if (!s) return ScoreboardMode::TournamentRound;
    if (s->goToTutorial) return ScoreboardMode::Tutorial;
    if (s->twoPlayerMode) return ScoreboardMode::TwoPlayer;
    if (s->goToPractice) return ScoreboardMode::Practice;
    if (s->currentTournament && s->currentTournament->type == tournamentTypeEnum::LiveEvent)
        return ScoreboardMode::LiveEvent;
    return ScoreboardMode::TournamentRound;
}

// True in exactly the cases where ModeFromSession gives LiveEvent; a mode added ahead of LiveEvent
// there needs its exclusion here too.
bool GameScore::IsLiveBoard() {
    SessionVars* s = SessionVars::Instance();
    if (!s || !s->currentTournament) return false;
    return s->currentTournament->type == tournamentTypeEnum::LiveEvent && !s->goToPractice && !s->twoPlayerMode &&
           !s->goToTutorial;
}

void GameScore::Start() {
    gameSounds = GameSounds::GetInstance();
    ScoreboardMode mode = ModeFromSession();
    std::string round, opponent;
    if (SessionVars* s = SessionVars::Instance(); s && s->currentTournament) {
        round = s->currentTournament->GetCurrentRoundName();
        opponent = s->currentTournament->GetCurrentOpponentName();
    }
    std::string team = TeamDetails::GetTeamName();
    // A match started before the team was named still names the user's side.
    if (team.empty()) team = "我的球队";
    Names names = NamesFor(mode, team, round, opponent);
    if (roundName) roundName->SetText(names.round);
    if (score1Name) score1Name->SetText(names.side1);
    if (score2Name) score2Name->SetText(names.side2);
    // Hidden only until Reset, which makes the visual active again.
    if (names.hideBoard && visual) visual->SetActive(false);
}

int GameScore::SideTwoShown(int visualP2Score) const {
    return IsLiveBoard() ? PlayFabLeaderboard::currentEntry : visualP2Score;
}

void GameScore::Reset() {
    player1Score = 0;
    player2Score = 0;
    // Goes through SideTwoShown so that a live event keeps its leaderboard entry on side 2 instead
    // of dropping to 0.
    UpdateScoreBoard(0, SideTwoShown(0));
    if (visual) visual->SetActive(true);
    playCrowdReactionSounds = true;
}

Routine GameScore::AddShot(bool isEnemyBasket, int pointValue) {
    SessionVars* s = SessionVars::Instance();
    // In a two-player match both sides are people, so a basket by either one gets the cheer;
    // otherwise side 2's baskets are booed.
    bool cheer = !isEnemyBasket || (s && s->twoPlayerMode);
    // Copied before the totals change, so the count starts from the old score: at 9, a 3-point
    // basket makes the total 12 at once while the board steps through 10, 11 and 12.
    int visualP1Score = player1Score;
    int visualP2Score = player2Score;
    if (isEnemyBasket)
        player2Score += pointValue;
    else
        player1Score += pointValue;
    for (int point = 0; point < pointValue; ++point) {
        if (isEnemyBasket)
            ++visualP2Score;
        else
            ++visualP1Score;
        if (playCrowdReactionSounds) PlayCrowdReactionSounds(cheer);
        // Started without waiting for it, so the pulse runs beside the 0.15 s and 0.05 s waits
        // that pace the digits.
        StartRoutine(PlayScoreboardEffect(cheer));
        co_await WaitForSeconds(0.15f);
        UpdateScoreBoard(visualP1Score, SideTwoShown(visualP2Score));
        co_await WaitForSeconds(0.05f);
    }
}

void GameScore::UpdateScoreBoard(int score1, int score2) {
    if (!score1A) return;
    shown1_ = score1;
    shown2_ = score2;
    // Integer division splits the score: 7 gives an unlit "0" and a units digit of 7, while 23
    // gives a lit "2" and a 3. The outline is cleared along with the lighting, so an unlit digit
    // has no glow.
    auto tens = [this](Text& t, int score) {
        t.SetText(std::to_string(score / 10));
        const bool lit = score / 10 != 0;
        t.color = lit ? litDigitColor : unlitDigitColor;
        t.outline = lit ? litDigitColor.WithAlpha(0.9f) : Colors::Clear;
    };
    tens(*score1A, score1);
    if (score1B) score1B->SetText(std::to_string(score1 % 10));
    if (score2A) tens(*score2A, score2);
    if (score2B) score2B->SetText(std::to_string(score2 % 10));
}

void GameScore::PlayCrowdReactionSounds(bool cheer) {
    // Drawn before the null check, so the random sequence advances equally with or without sounds.
    // A cheer stays silent above 75, and a boo above 50.
    int r = Random::Range(0, 100);
    if (!gameSounds) return;
    if (cheer) {
        if (r <= 25)
            gameSounds->Play_crowd_long_cheer_01();
        else if (r <= 50)
            gameSounds->Play_quick_applause();
        else if (r <= 75)
            gameSounds->Play_applause();
    } else if (r <= 50) {
        gameSounds->Play_crowd_boo_01();
    }
}

Routine GameScore::PlayScoreboardEffect(bool cheer) {
    // The resting size, to which the last tween returns. That tween begins after 0.15 s and lasts
    // 0.05 s, matching the 0.2 s between points in AddShot, so that the next pulse starts from the
    // resting size as well.
    Vec2 cur = transform().localScale();
    float grow = cheer ? 1.03f : 1.01f;
    if (cheer && gameSounds) gameSounds->Play_chime_shimmer();
    co_await WaitForSeconds(0.05f);
    if (cheer && gameSounds) gameSounds->Play_coin_glow();
    Tween::Scale(gameObject(), {cur.x * grow, cur.y * grow}, 0.05f, Ease::OutQuad);
    co_await WaitForSeconds(0.1f);
    Tween::Scale(gameObject(), cur, 0.05f, Ease::OutQuad);
}

void ScoreboardTimeouts::SetNumTimeouts(int n) {
    numLit = n;
    // With three lights and n = 2, lights 0 and 1 are on and light 2 is off. An n of 0 or less
    // turns them all off, and unset references are skipped.
    for (size_t i = 0; i < lights.size(); ++i)
        if (Image* light = lights[i].Get()) light->color = static_cast<int>(i) < n ? onColor : offColor;
}

void StartMsg::Start() {
    if (!msg) return;
    // The text must be saved before it is blanked, because ShowIntro puts it back from originalTxt
    // on each showing.
    originalTxt = msg->text;
    msg->SetText("");
}

void StartMsg::OnEnable() { StartRoutine(ShowIntro()); }

Routine StartMsg::ShowIntro() {
    if (useTweenAnimation) Tween::Scale(gameObject(), {0.001f, 0.001f}, 0.15f, Ease::InOutExpo);
    // The text appears only after the shrink has finished. It then grows until 0.9 s, shrinks
    // again from 1 s together with the whistle, and is blanked at 2 s, when the 0.55 s shrink is
    // over.
    co_await WaitForSeconds(0.45f);
    if (msg) msg->SetText(originalTxt);
    if (useTweenAnimation) Tween::Scale(gameObject(), {1, 1}, 0.45f, Ease::OutExpo);
    co_await WaitForSeconds(0.55f);
    if (useTweenAnimation) Tween::Scale(gameObject(), {0.001f, 0.001f}, 0.55f, Ease::InExpo);
    if (GameObject* sounds = Engine::Current().Find("GameSounds")) sounds->SendMessage("Play_whistle_02");
    co_await WaitForSeconds(1.f);
    if (msg) msg->SetText("");
}

}  // namespace corvana
