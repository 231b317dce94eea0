/*
 * Turns a wound-up jump into a pump fake or a launched ball. Update judges the release of the jump
 * button and DunkTriggered handles a dunk contact; both start the Shoot routine, and releasing_
 * keeps a second one from starting while the first waits. Shoot spawns the ball, then takes its
 * velocity from fixed lay-up and dunk values or from a ballistic arc altered by release timing and
 * a random roll.
 */
#include "mechanics/Shooter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "mechanics/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "sound/VoiceOvers.h"

namespace corvana {

// The shot phrases measure distances against the same lines.
static_assert(Shooter::LAYUP_DISTANCE == VoiceOvers::LAYUP_DISTANCE);
static_assert(Shooter::THREEPOINT_DISTANCE == VoiceOvers::THREEPOINT_DISTANCE);

void Shooter::Start() {
    Engine& engine = gameObject().engine();
    if (!gameSounds) gameSounds = engine.FindWithTag("GameSounds");
    if (!gameSounds) gameSounds = engine.Find("GameSounds");
}

// A release that never reached its own reset would leave the flag set, and Update and
// DunkTriggered would then refuse later shots.
void Shooter::OnDisable() { releasing_ = false; }

void Shooter::PlaySound(const char* method) const {
    if (GameObject* s = gameSounds.Get()) s->SendMessage(method);
}

float Shooter::GetDistanceToHoop(Vec2 position) const {
    if (!hoop) return 0;
    Vec2 h = hoop->transform().position();
    return Vec2::Distance({position.x, h.y}, h);
}

// ---------------------------------------------------------------- release check

void Shooter::Update() {
    PlayerController* pc = playerController;
    if (!pc || !pc->hasBall || !Match().PlayingGame()) return;
    const bool released = (!pc->isComputer && Input::GetKeyUp(Key::Space)) || pc->jumpButtonUp ||
                          (pc->jumpShotWindupTimer >= 0.75f && pc->isJumpShooting && pc->grounded);
    // One release per shot: a second tap while the first waits out its delay
    // would otherwise launch a second ball.
    if (!released || !pc->jumpShotWindingup || releasing_) return;

    // A lay-up counts as a shot however short the tap; a jump shot needs the windup to have passed
    // its full length, or it becomes a pump fake.
    if (pc->jumpShotWindupTimer > pc->jumpShotWindupTimeLength || isLayup) {
        pc->jumpButtonDown = false;
        pc->SetJumpButtonUp(false);
        // These times count from the start of the windup, so the next line takes off what has
        // already passed: a lay-up let go at 0.05 s waits 0.12 s more. A negative remainder means
        // no wait in Shoot.
        float delay = pc->dunkWindingup ? 0.24f : isLayup ? 0.17f : pc->jumpShotWindupTimeLength + 0.12f;
        delay = pc->jumpShotWindupTimer > 0 ? delay - pc->jumpShotWindupTimer : 0;
        StartRoutine(Shoot(delay, false));
        return;
    }

    // Pump fake: back to holding the ball.
    numPumpFakes += 1;
    if (PlayerController* opp = opponentPlayerController; opp && opp->computerAI && opp->computerAI->BrainEnabled())
        opp->computerAI->OpponentPumpFaked(numPumpFakes);
    pc->jumpShotWindupTimer = 0;
    pc->jumpShotWindingup = false;
    if (!pc->isPeformingStepBack) Match().PlayPumpFakes();
    pc->isDribbling = false;
}

void Shooter::DunkTriggered() {
    PlayerController* pc = playerController;
    if (!pc || !pc->dunkWindingup || releasing_) return;
    pc->jumpButtonDown = false;
    pc->SetJumpButtonUp(false);
    StartRoutine(Shoot(0, true));
}

// ---------------------------------------------------------------- the release

Routine Shooter::Shoot(float delay, bool dunkTriggered) {
    PlayerController* pc = playerController;
    if (!pc) co_return;
    releasing_ = true;
    numPumpFakes = 0;
    if (delay > 0) co_await WaitForSeconds(delay);
    if (!pc->hasBall) {
        // Stolen, or a new play began, while the release waited: no ball leaves the hands.
        releasing_ = false;
        co_return;
    }

    pc->jumpShotWindupTimer = 0;
    pc->jumpShotWindingup = false;
    pc->StartRoutine(pc->ShotBall(isLayup, dunkTriggered));
    if (!isLayup) co_await WaitForSeconds(0.02f);
    // Cleared before the ball is made, so the early return below cannot leave the shooter locked.
    releasing_ = false;

    const Vec2 release = shooterObject ? shooterObject->transform().position() : transform().position();
    const float d = GetDistanceToHoop(release);
    const float toe = GetDistanceToHoop(frontToe ? frontToe->transform().position() : release);
    // The foot, not the hand, decides a three: a toe at 9.5 with the release point at 9.0 still
    // counts as one.
    is3PT = toe >= THREEPOINT_DISTANCE_FOR_TOE;

    GameObject* ball = Match().SpawnBall(release);
    auto* body = ball ? ball->GetComponent<Rigidbody2D>() : nullptr;
    if (!body) {
        Log::Write("Shooter.Shoot: no ball made from the template");
        co_return;
    }

    const bool spoiled = pc->isComputer && Match().NoWayPhysicallyPossibleToWin() && d < 9.25f &&
                         Match().ComputerCloseToWinning();
    const bool isUser = !pc->isComputer;

    if (isLayup) {
        bool fixedLong = false;
        body->SetVelocity(LayupOrDunkVelocity(*ball, dunkTriggered, spoiled, fixedLong));
        Match().BallMarkLayedUp(*ball);
        if (!fixedLong) Match().PlayShotLayup(isUser, d, dunkTriggered);
    } else {
        const float vy = pc->rig2D ? pc->rig2D->velocity().y : 0.f;
        // Vertical speed stands for timing: falling fast or already landed is late, still rising
        // is early. The computer's early limit is lower, so in the air at speed 0 it is early
        // while a user is on time.
        const bool late = vy <= -4.5f || pc->grounded;
        const bool early = isUser ? vy >= 2.25f : vy >= -0.5f;
        if (isUser) {
            if (late || early) StartRoutine(Match().ShowReleaseMsg(pc->isPlayer2, late));
            Match().SetNumConsecutiveEarlyReleases(early ? Match().NumConsecutiveEarlyReleases() + 1 : 0);
        }

        Vec2 v = JumpShotVelocity(d);
        const Vec2 f = ReleaseFactors(pc->isComputer, late, early, Random::Range(0, 100));
        v = {v.x * f.x, v.y * f.y};
        if (spoiled) {
            if (Random::Range(0, 100) < 50) {
                v = v * 1.45f;
                Log::Write("NWPPTW: Shoot long shot");
            } else {
                v = {v.x * 0.45f, v.y * 1.25f};
                Log::Write("NWPPTW: Shoot high and short shot");
            }
        } else if (v.y / std::fabs(v.x) < 0.65f) {
            // A flat shot never drops in cleanly: lift it.
            v = Random::Range(0, 100) < 50 ? Vec2{v.x * 0.85f, v.y * 1.35f} : Vec2{v.x * 0.45f, v.y * 1.75f};
        }
        body->SetVelocity(v);
        body->SetAngularVelocity(v.x <= 0 ? -550.f : 550.f);

        const bool p1 = !pc->isPlayer2;
        // The score does not yet include this shot, so its points are added to see whether it
        // could win: at 8 of 11 a three could, a two could not.
        const int p1Score = Match().Player1Score(), playTo = Match().GetPlayToScore();
        if (is3PT)
            StartRoutine(Match().PlayShotThree(isUser, p1 && p1Score + 3 >= playTo));
        else
            StartRoutine(Match().PlayShotTwo(isUser, d, p1 && p1Score + 2 >= playTo));
    }

    PlaySound("Play_tap");
    Match().ShotBall(*ball, !isEnemy, is3PT, isLayup, dunkTriggered);
}

Vec2 Shooter::JumpShotVelocity(float d) {
    float angle = playerShootingArch - 3 * d;
    Log::Write("shootAngle: ", angle);
    // The cap comes before the close-range boost, so a near shot may reach 72.6 degrees. With arch
    // 60, d = 5 gives 45 degrees, and d = 2 gives 54, raised to 59.4.
    angle = std::min(angle, 66.f);
    if (d <= 4) angle *= 1.1f;
    const Vec2 start = shooterObject ? shooterObject->transform().position() : transform().position();
    const Vec2 target = shootTarget ? shootTarget->transform().position() : start;
    Vec2 v = BallisticVel(start, target, angle);
    if (d <= 4) {
        v = v * 1.0075f;
        if (d < LAYUP_DISTANCE) v.y += 3;
        if (d < 0.75f) v.y += 1;
    }
    return v;
}

Vec2 Shooter::ReleaseFactors(bool computer, bool late, bool early, int roll) {
    // Rolls from 76 give band 0, 51 to 75 band 1, 26 to 50 band 2 and lower ones band 3, where a
    // user's velocity stays as solved. For the computer the roll matters only when the release is
    // neither late nor early.
    const int band = roll >= 76 ? 0 : roll >= 51 ? 1 : roll >= 26 ? 2 : 3;
    if (computer) {
        if (late) return {0.89f, 1.05f};
        if (early) return {0.965f, 1.0f};
        static constexpr Vec2 neither[4] = {{1.006f, 1.008f}, {0.993f, 0.994f}, {1.055f, 0.95f}, {1.10f, 0.91f}};
        return neither[band];
    }
    static constexpr Vec2 lateF[4] = {{0.85f, 1.14f}, {0.90f, 1.14f}, {0.99f, 0.99f}, {1, 1}};
    static constexpr Vec2 earlyF[4] = {{0.92f, 0.98f}, {0.94f, 1.10f}, {0.92f, 0.99f}, {1, 1}};
    static constexpr Vec2 neitherF[4] = {{1.005f, 1.005f}, {0.995f, 0.995f}, {1.05f, 0.95f}, {1, 1}};
    return late ? lateF[band] : early ? earlyF[band] : neitherF[band];
}

Vec2 Shooter::LayupVelocity(float offset, float bodyVx, bool& fixedLong) {
    fixedLong = false;
    // Past the hoop the ball is thrown back toward it, harder the farther past. The tests run from
    // the largest offset down, so 0.3 fails the first two and gets -0.5.
    if (offset > 0.95f) return {-1.7f, 12};
    if (offset > 0.5f) return {-1.1f, 12};
    if (offset > 0.2f) return {-0.5f, 12};
    if (offset > -0.1f) return {0.5f, 12};
    if (offset < -1.5f && bodyVx < 0.1f) {
        fixedLong = true;
        return {2.5f, 12.6f};
    }
    // Short of the hoop, the body's speed carries over: 4 gives 3, while 1 gives the floor of
    // 1.25.
    return {std::max(0.75f * std::fabs(bodyVx), 1.25f), 12};
}

Vec2 Shooter::LayupOrDunkVelocity(GameObject& ball, bool dunkTriggered, bool spoiled, bool& fixedLong) {
    PlayerController* pc = playerController;
    const Vec2 release = shooterObject ? shooterObject->transform().position() : transform().position();
    const Vec2 h = hoop ? hoop->transform().position() : release;
    fixedLong = false;
    Vec2 v;
    if (dunkTriggered) {
        Match().BallSetToCanScore(ball);
        Match().BallMarkDunked(ball);
        PlaySound("Play_dunk");
        v = {3.5f, -5};
    } else {
        // Both players are worked out as if attacking right, and x is flipped at the end. Player 2
        // at -8.3 with the hoop at -8 has offset 0.3, gets -0.5 and leaves at 0.5, back toward the
        // hoop.
        const float offset = pc->isPlayer2 ? h.x - release.x : release.x - h.x;
        // Player 2 tests its own toward-hoop speed, the mirror of player 1's raw velocity.
        const float bodyVx = pc->rig2D ? pc->rig2D->velocity().x : 0.f;
        v = LayupVelocity(offset, pc->isPlayer2 ? -bodyVx : bodyVx, fixedLong);
        // A higher hand needs less lift: 12 becomes 8.4 from more than 0.4 above the hoop and 10.2
        // within 0.4 of it.
        if (release.y > h.y + 0.4f) {
            Match().BallSetToCanScore(ball);
            v.y *= 0.7f;
        } else if (release.y > h.y - 0.4f) {
            v.y *= 0.85f;
        }
    }
    if (pc->isPlayer2) v.x = -v.x;

    if (pc->isComputer && (Match().Player2Score() > 3 || Match().ComputerCloseToWinning()) &&
        (Random::Range(0.f, 1.f) >= static_cast<float>(Match().ComputerOffenseLevel()) || Match().InScrimmage() ||
         spoiled)) {
        v.x *= 2.5f;
        // Runs after the flip, on signed x: -1.25 becomes -3.125 and then -6.125, while -0.5 ends
        // at -1.25.
        if (v.x > -5 && v.x < -2) v.x -= 3;
        v.y = 15;
        Log::Write("SHOOT BAD LAYUP... layupVelX: ", v.x, " layupVelY: ", 15);
    }
    return v;
}

// ---------------------------------------------------------------- ballistics

Vec2 Shooter::BallisticVel(Vec2 start, Vec2 target, float angle) const {
    Vec2 dir = target - start;
    const float h = dir.y;
    dir.y = 0;
    float dist = dir.Length();
    const float a = angle * std::numbers::pi_v<float> / 180.f;
    dir.y = dist * std::tan(a);
    const float horizontal = dist;
    dist += h / std::tan(a);
    const float g = gameObject().engine().physics().gravity().Length();
    // Level-ground range formula, with the distance adjusted by h / tan(a): at 45 degrees, 5
    // across, 1 up and gravity 10, the square is 60.
    float square = dist * g / std::sin(2 * a);
    if (!(square > 0) || !std::isfinite(square)) {
        // The aim point lies below the arc (a release high over a near hoop):
        // no speed reaches it at this angle. Throw as if on level ground rather
        // than hand the physics a NaN.
        Log::Write("BallisticVel: no arc at ", angle, " degrees reaches the target; level throw instead");
        // The unadjusted distance is used: 2 across and 3 down at 45 degrees gave -1 above, but
        // gives 2 here.
        square = std::max(horizontal, 0.01f) * g / std::sin(2 * a);
        if (!(square > 0) || !std::isfinite(square)) return {};
    }
    return dir.Normalized() * std::sqrt(square);
}

}  // namespace corvana
