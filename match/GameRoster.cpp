/*
 * Holds the user's starter and bench player for a match, turns the active one's stats into shot
 * and size values, and tracks how much hydration each has left. Enabling it picks both players, so
 * the player list must be wired before that. Changes to hydration or to the active player start
 * UpdateBars, which redraws the bar and, after a delay, may raise the dehydration warning. The
 * flag warningRaised_ ties these overlapping routines together, and HideWarning clears it.
 */
#include "match/GameRoster.h"

#include <algorithm>
#include <cmath>

#include "career/Tournament.h"
#include "match/GameController.h"
#include "sound/GameSounds.h"
#include "match/TimeoutButton.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "state/SessionVars.h"
#include "team/Player.h"
#include "team/Players.h"

namespace corvana {

void GameRoster::OnEnable() {
    gameSounds = GameSounds::GetInstance();
    ChoosePlayers();
}

void GameRoster::ChoosePlayers() {
    SessionVars* s = SessionVars::Instance();
    if (s) {
        practice = s->goToPractice;
        for (int i = 0; i < 3; ++i) usingPowerups[i] = s->usingPowerups[i];
        // Practice follows the gender last shown in the session, a match follows its tournament;
        // with no tournament set it is male.
        female = practice ? s->showingFemales : (s->currentTournament && s->currentTournament->isFemale);
    }
    Players* p = players.Get();
    if (!p) return;
    p->InstantiatePlayers();
    // No active player of a gender yet (a fresh install) falls back to entry 0.
    int starter = std::max(0, Players::GetActiveStarterNum(female));
    int backup = std::max(0, Players::GetActiveBackupNum(female));
    starterPlayer = p->GetStarter(female, starter);
    benchPlayer = p->GetBackup(female, backup);
}

void GameRoster::Start() {
    HideWarning();
    if (PlayerPrefs::GetInt("SPRINTBARS_OFF") == 1 && hydrationWarning) {
        // The warning's drawing is switched off for good; the rest of the logic runs.
        hydrationWarningDrawn_ = false;
    }
    StartRoutine(UpdateBars());
}

void GameRoster::Update() {
    GameController* gc = gameController.Get();
    if (!gc || !IsLowOnHydration() || gc->gameIsOver) return;
    // Re-evaluated each frame while the player is drained, because possession and the timeouts
    // left can change without any hydration change.
    if (ani_icon) ani_icon->SetActive(gc->UserHasBall() && gc->timeouts > 0);
}

std::shared_ptr<Player> GameRoster::GetPlayerObjectInGame() const {
    return playerInGame != 0 ? benchPlayer : starterPlayer;
}

float GameRoster::GetPlayerHydration(int playerNum) const {
    if (playerNum < 0 || playerNum >= static_cast<int>(playerHydration.size())) return 1;
    return playerHydration[playerNum];
}

float GameRoster::GetStat(int statNum) const {
    auto p = GetPlayerObjectInGame();
    return p ? p->GetStatByNum(statNum) : 0.f;
}

float GameRoster::GetScaleFromSizeStat(int sizeStat) {
    const float d = 1.05f - 0.95f;
    // Maps size 0..50 onto a scale of 0.95..1.05: 25 gives 1.0, and anything above 50 stays at
    // 1.05.
    return std::min(0.95f + static_cast<float>(sizeStat) * d / 50.f, 1.05f);
}

float GameRoster::Ratio(float s, float o) {
    float sum = s + o;
    // Written as a negation so that a NaN sum is caught along with zero and negative ones, before
    // the division.
    if (!(sum > 0)) return EVEN_RATIO;
    return s / sum;
}

float GameRoster::ShootingArchFor(float shooting, float opponent, bool bonus) {
    float r = Ratio(shooting, opponent);
    if (bonus) r += 0.25f;
    // An even 0.5 gives 75, or 82.5 with the bonus. Stats of 30 against 10 give 0.75, which the
    // bonus lifts to the cap of 1 and so to 90.
    return 60.f + 30.f * std::min(r, 1.f);
}

float GameRoster::DefendedMultiplierFor(float speed, float opponent, bool bonus) {
    float r = Ratio(speed, opponent);
    if (bonus) r += 0.25f;
    // An even 0.5 gives 0.575 and 0.7875 with the bonus; the cap keeps the result from passing 1.
    return 0.15f + 0.85f * std::min(r, 1.f);
}

float GameRoster::GetCurrentPlayerSize() { return GetScaleFromSizeStat(static_cast<int>(GetStat(Players::SIZE))); }

float GameRoster::GetCurrentShootingArch(float opponentStat) {
    // Practice grants the shooting bonus without the powerup; the speed bonus below has no such
    // exception.
    return ShootingArchFor(GetStat(Players::SHOOTING), opponentStat, usingPowerups[1] || practice);
}

float GameRoster::GetCurrentDefendedMultiplier(float opponentStat) {
    return DefendedMultiplierFor(GetStat(Players::SPEED), opponentStat, usingPowerups[0]);
}

float GameRoster::GetEnergyRegenerationSpeed() { return EnergyRegenerationFor(usingPowerups[2]); }

void GameRoster::SetPlayerInGame(int player) {
    playerInGame = player;
    // The warning belonged to the player going out; UpdateBars then judges the new one and waits
    // out the full delay again.
    HideWarning();
    StartRoutine(UpdateBars());
}

void GameRoster::SetStarterPlayerNum(int num) {
    if (Players* p = players.Get()) starterPlayer = p->GetStarter(female, num);
}

void GameRoster::UsePlayerHydration(float amountUsed) {
    float& h = playerHydration[playerInGame != 0 ? 1 : 0];
    // Clamping to the very constant that IsLowOnHydration compares with makes a fully drained
    // player test as low, with no rounding gap.
    h = std::max(h - amountUsed, DRAINED_THRESHOLD);
    StartRoutine(UpdateBars());
}

bool GameRoster::PlayerHydrationIsFull(int player) const { return GetPlayerHydration(player) >= FULL_HYDRATION; }

bool GameRoster::AddPlayerHydration(int player, float amount) {
    if (player < 0 || player > 1) return false;
    // Comes before the full check, so the warning goes away even when nothing is added and the
    // result is false.
    if (player == playerInGame) HideWarning();
    if (playerHydration[player] >= FULL_HYDRATION) return false;
    playerHydration[player] = std::min(playerHydration[player] + amount, FULL_HYDRATION);
    StartRoutine(UpdateBars());
    return true;
}

bool GameRoster::IsLowOnHydration() const { return GetPlayerHydration(playerInGame) <= DRAINED_THRESHOLD; }

void GameRoster::SprintBarInRed(bool isRed) { StartRoutine(UpdateBars()); }

bool GameRoster::warningShowing() const { return warningRaised_; }

void GameRoster::ResetForNewMatch() {
    // Refilled before SetPlayerInGame, whose UpdateBars reads these values.
    playerHydration = {FULL_HYDRATION, FULL_HYDRATION};
    SetPlayerInGame(0);
}

void GameRoster::HideWarning() {
    warningRaised_ = false;
    if (hydrationWarning) hydrationWarning->SetActive(false);
    if (ani_icon) ani_icon->SetActive(false);
    if (timeoutButton) timeoutButton->SetIsDehydrated(false);
}

Routine GameRoster::UpdateBars() {
    GameController* gc = gameController.Get();
    // Near the end of the game a drained player is treated as fine, which keeps the bar in its
    // normal colour and hides the warning.
    bool red = IsLowOnHydration() && !(gc && gc->IsEndOfGame());
    if (hydrationBarFill) {
        hydrationBarFill->color = red ? hydrationLowColor : hydrationFullColor;
        hydrationBarFill->transform().SetLocalScale({GetPlayerHydration(playerInGame), 1});
    }
    if (!red) {
        HideWarning();
        co_return;
    }
    if (warningShowing()) co_return;
    co_await WaitForSeconds(WARNING_DELAY);
    // The wait may have outlasted the controller or the drain, so both are looked up again instead
    // of relying on the values from before it.
    gc = gameController.Get();
    // Raised once per drain, however many redraws waited meanwhile.
    if (warningRaised_ || !IsLowOnHydration() || (gc && gc->gameIsOver)) co_return;
    // Set even when the drawing is switched off, so the timeout button and the sound still react,
    // once per drain.
    warningRaised_ = true;
    if (hydrationWarning && hydrationWarningDrawn_) hydrationWarning->SetActive(true);
    if (ani_icon) ani_icon->SetActive(false);
    if (timeoutButton) timeoutButton->SetIsDehydrated(true);
    if (gameSounds) gameSounds->Play_gulp();
}

}  // namespace corvana
