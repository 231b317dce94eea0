/*
 * Counts taps on a button and, at the fifth, writes invented figures and ends the match through
 * the match director. Where the button is not allowed the first frame hides it, and each tap asks
 * again. The scores go to the score board as well as to the statistics, because the end sequence
 * copies its result from the board.
 */
#include "match/AutomaticWinButton.h"

#include "match/GameController.h"
#include "match/GameScore.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "state/AppData.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "state/Stats.h"

namespace corvana {

bool AutomaticWinButton::Allowed() const {
    const GameController* gc = gameController.Get();
    return PlayerPrefs::GetInt("AUTO_WIN_ENABLED") != 0 || (gc && gc->inTutorial);
}

void AutomaticWinButton::Update() {
    if (checked_) return;
    checked_ = true;
    CheckIfActive();
}

void AutomaticWinButton::CheckIfActive() {
    if (!Allowed()) gameObject().SetActive(false);
}

void AutomaticWinButton::OnClick() {
    GameController* gc = gameController.Get();
    // Taps after the fifth, during the end of the match, change nothing.
    if (!gc || !Allowed() || numClicks >= CLICKS_TO_WIN) return;
    if (++numClicks < CLICKS_TO_WIN) return;
    if (gc->inTutorial) {
        // Both the tutorial and its scrimmage count as done.
        PlayerPrefsHelper::SetInt("STARTED_SCRIM", 1);
        PlayerPrefsHelper::SetInt("COMPLETED_SCRIM", 1);
        TolvinStudio::AppData& app = TolvinStudio::AppData::Instance();
        app.IsTutorial = false;
        app.IsTutorial2 = false;
        // The match scene reads these flags when it starts, so they are cleared to keep the next
        // match from opening as a tutorial again.
        if (SessionVars* s = gc->sessionVars) {
            s->goToTutorial = false;
            s->goToScrimmage = false;
        }
    }
    gc->AddGameSeconds(Random::Range(1.f, 4.f) * 3 + 25);
    Stats::numMakes = Random::Range(4, 6);
    Stats::numShots = Random::Range(8, 11);
    Stats::num3PtMakes = Random::Range(0, 0);
    Stats::num3PtShots = Random::Range(1, 3);
    Stats::numRebounds = Random::Range(0, 5);
    Stats::numSteals = Random::Range(0, 2);
    Stats::numBlocks = Random::Range(0, 4);
    // Player 1 gets at least 11 and player 2 at most 10, so player 1 is ahead on any roll.
    Stats::numPoints = Random::Range(11, 13);
    Stats::p1Score = Stats::numPoints;
    Stats::p2Score = Random::Range(0, 10);
    if (GameScore* score = gc->score.Get()) {
        score->player1Score = Stats::p1Score;
        score->player2Score = Stats::p2Score;
        score->UpdateScoreBoard(Stats::p1Score, Stats::p2Score);
    }
    gc->EndGame(false);
}

}  // namespace corvana
