/*
 * Builds the small court on which the character tests run: a real engine and physics world, two
 * linked characters, and recorders in place of the match, the sounds and the opponent's brain. The
 * characters call the recorders while the engine steps, and a test then reads the logs or changes
 * the recorders' plain fields to alter what the characters are told. Time moves only when a test
 * steps it, which Place, GiveBall and Settle also do. Setup therefore uses up game time, and
 * timers in both characters run on during it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/Character.h"
#include "mechanics/CourtLayout.h"
#include "mechanics/MatchHooks.h"
#include "mechanics/PlayerController.h"
#include "mechanics/Shooter.h"
#include "mechanics/SprintBar.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"

namespace corvana::test {

/// A match director stand-in that records what the characters tell it and
/// makes real ball bodies for released shots.
struct RecordingMatch : MatchHooks {
    bool playing = true, over = false, twoPlayer = false, tutorial = false, scrimmage = false, showingMsg = false;
    bool noWay = false, closeToWinning = false, lowRoster = false, lowComputer = false;
    int p1Score = 0, p2Score = 0, playTo = 11, wins = 20, offenseLevel = 50, earlyReleases = 0;
    // SpawnBall does not set this, so CurrentBall keeps returning null until a test points it at a
    // ball.
    GameObject* ball = nullptr;
    // Must be set before SpawnBall is called, since the ball is created in this engine. The
    // character fixture does it first thing; a test that spawns no ball can leave it null.
    Engine* engine = nullptr;

    // The flags keep the order of ShotBall's parameters, because that method fills the struct by
    // position.
    struct Shot {
        GameObject* ball;
        bool p1ShotBall, is3PT, isLayup, dunkTriggered;
    };
    std::vector<Shot> shots;
    std::vector<GameObject*> spawned;
    // Notices in order of arrival, as plain names. Count searches this list alone; shots and
    // release messages go to their own lists and never show up in it.
    std::vector<std::string> calls;
    std::vector<bool> releaseMsgs;  ///< the late flag of each release message

    bool PlayingGame() const override { return playing; }
    bool GameIsOver() const override { return over; }
    bool TwoPlayerMode() const override { return twoPlayer; }
    bool InTutorial() const override { return tutorial; }
    bool InScrimmage() const override { return scrimmage; }
    bool ShowingMsg() const override { return showingMsg; }
    GameObject* CurrentBall() const override { return ball; }
    int Player1Score() const override { return p1Score; }
    int Player2Score() const override { return p2Score; }
    int GetPlayToScore() const override { return playTo; }
    bool ComputerCloseToWinning() const override { return closeToWinning; }
    bool NoWayPhysicallyPossibleToWin() const override { return noWay; }
    int ComputerOffenseLevel() const override { return offenseLevel; }
    int NumConsecutiveEarlyReleases() const override { return earlyReleases; }
    void SetNumConsecutiveEarlyReleases(int n) override { earlyReleases = n; }
    int NumWins() const override { return wins; }
    bool RosterLowOnHydration() const override { return lowRoster; }
    bool ComputerLowOnHydration() const override { return lowComputer; }

    void PlayerGotBall() override { calls.push_back("PlayerGotBall"); }
    void ShowFatiguedHint() override { calls.push_back("Fatigued"); }
    void ShowDoubleDribbleHint() override { calls.push_back("DoubleDribble"); }
    // Notes the flag when called and hands back an empty routine, so there is no message display
    // for the caller to run.
    Routine ShowReleaseMsg(bool isP2, bool late) override {
        releaseMsgs.push_back(late);
        return {};
    }
    void ShotBall(GameObject& b, bool p1, bool three, bool layup, bool dunk) override {
        shots.push_back({&b, p1, three, layup, dunk});
    }
    void UserSwipedUp() override { calls.push_back("SwipedUp"); }
    void PlayPumpFakes() override { calls.push_back("PumpFakes"); }
    void DrawnBallFlickerRed() override { calls.push_back("FlickerRed"); }
    // Both directions are logged under different names, so a test can tell entering the red from
    // leaving it.
    void SprintBarInRed(bool red) override { calls.push_back(red ? "BarRed" : "BarNotRed"); }

    // The new ball is a full physics body, so a released shot can be followed through the air by
    // stepping. The engine owns the object; spawned only keeps a pointer to it.
    GameObject* SpawnBall(Vec2 at) override {
        GameObject& b = engine->CreateObject("Ball(Clone)");
        b.SetTag("Ball");
        b.transform().SetPosition(at);
        auto& rb = b.AddComponent<Rigidbody2D>();
        rb.SetMass(CourtLayout::kBallMass);
        b.AddComponent<CircleCollider2D>(CourtLayout::kBallRadius);
        spawned.push_back(&b);
        return &b;
    }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

/// Stands in for the run-long sound player: records the clips asked for by name.
struct SoundRecorder : Component {
    std::vector<std::string> played;
    SoundRecorder() {
        // Only the names in this list get a handler. A clip that is missing here is never recorded
        // and Count gives 0 for it, so add the name before testing for a new clip, above all when
        // the test expects no sound.
        for (const char* m : {"Play_select", "Play_whoose_low_2", "Play_whoose_sharp_whip_quiet", "Play_whoose_tennis_hit",
                              "Play_whoose_tennis_hit_2", "Play_whoose_tennis_racket", "Play_whoose_low", "Play_air_pump",
                              "Play_slap_deeper", "Play_thump_on_floor", "Play_quick_applause",
                              "Play_ascend_chime_bright_2_loud", "Play_tap", "Play_dunk"})
            OnMessage(m, [this, name = std::string(m)] { played.push_back(name); });
    }
    int Count(const std::string& m) const { return static_cast<int>(std::count(played.begin(), played.end(), m)); }
};

/// A brain stand-in that counts the notices it gets.
struct RecordingBrain : OpponentBrain {
    // These are counters except pumpFakes, which holds the number passed with the latest notice.
    int pumpFakes = 0, layups = 0, windups = 0, cancels = 0, gotBall = 0, tipOffs = 0;
    // The two increments sit on either side of a wait. A value of 1 shows that the routine was
    // started, and 2 that the engine also resumed it after 0.1 s.
    Routine OnTipOff(bool, bool, bool, bool) override {
        ++tipOffs;
        co_await WaitForSeconds(0.1f);
        ++tipOffs;
    }
    void GotBall() override { ++gotBall; }
    void OpponentStartedFirstDribbleWindup(int) override { ++windups; }
    void OpponentCancelledFirstDribbleWindup(int) override { ++cancels; }
    void OpponentStartedLayup() override { ++layups; }
    void OpponentPumpFaked(int n) override { pumpFakes = n; }
};

/// A floor, two hoops with aim points and two characters built as the court
/// scene builds them, stepping the real engine and Box2D.
struct CharacterFixture : testing::Test {
    static constexpr float kStep = Engine::kFixedStep;

    Engine engine;
    RecordingMatch match;
    GameObject* rightHoop = nullptr;
    GameObject* leftHoop = nullptr;
    CharacterParts p1, p2;
    SoundRecorder* sounds = nullptr;

    // Player 2 is the computer by default; a derived fixture can pass false to have a person on
    // both sides.
    explicit CharacterFixture(bool p2IsComputer = true) {
        // The queues belong to Random and not to this fixture, so values queued by an earlier test
        // would otherwise carry over.
        Random::ClearQueues();
        match.engine = &engine;
        PhysicsWorld& world = engine.physics();
        world.SetGravity({0, CourtLayout::kGravityY});
        world.SetLayerName(CourtLayers::kGroundIndex, CourtLayers::kGround);
        world.SetLayerName(CourtLayers::kPlayerIndex, CourtLayers::kPlayer);
        world.SetLayerName(CourtLayers::kPlayerZoneIndex, CourtLayers::kPlayerZone);
        // Characters pass through each other, which lets a test put one right beside or beyond the
        // other without the bodies pushing apart.
        world.SetLayersCollide(CourtLayers::kPlayerIndex, CourtLayers::kPlayerIndex, false);

        GameObject& soundsObj = engine.CreateObject("GameSounds");
        soundsObj.SetTag("GameSounds");
        sounds = &soundsObj.AddComponent<SoundRecorder>();

        GameObject& floor = engine.CreateObject("Floor");
        floor.SetTag("Ground");
        floor.SetLayer(CourtLayers::kGroundIndex);
        // The box is 1 high and centred half a unit below kFloorTopY, which brings its upper face
        // exactly to that height.
        floor.transform().SetPosition({0, CourtLayout::kFloorTopY - 0.5f});
        floor.AddComponent<Rigidbody2D>().SetBodyType(BodyType::Static);
        floor.AddComponent<BoxCollider2D>(Vec2{60, 1});

        rightHoop = &engine.CreateObject("HoopRight");
        rightHoop->transform().SetPosition(CourtLayout::kHoop);
        leftHoop = &engine.CreateObject("HoopLeft");
        leftHoop->transform().SetPosition({-CourtLayout::kHoop.x, CourtLayout::kHoop.y});
        GameObject& rightTarget = engine.CreateObject("ShootTargetRight");
        rightTarget.transform().SetPosition(CourtLayout::kHoop + CourtLayout::kShootTargetOffset);
        GameObject& leftTarget = engine.CreateObject("ShootTargetLeft");
        leftTarget.transform().SetPosition(
            {-CourtLayout::kHoop.x, CourtLayout::kHoop.y + CourtLayout::kShootTargetOffset.y});

        // Player 1 starts on the left and attacks the right hoop; player 2 below is the mirror
        // image. For player 1 positive x is toward the basket, for player 2 negative x is.
        CharacterSetup a;
        a.name = "Player1";
        a.startPosX = -3;
        a.hoop = rightHoop;
        a.shootTarget = &rightTarget;
        a.defendedHoop = leftHoop;
        a.match = &match;
        p1 = MakeCharacter(engine, a);

        CharacterSetup b;
        b.name = "Player2";
        b.isPlayer2 = true;
        b.isComputer = p2IsComputer;
        b.startPosX = 3;
        b.hoop = leftHoop;
        b.shootTarget = &leftTarget;
        b.defendedHoop = rightHoop;
        b.match = &match;
        p2 = MakeCharacter(engine, b);
        // Linking needs both characters to exist, and it comes before the first step so that
        // neither runs a frame without its opponent.
        LinkOpponents(p1, p2);
        Settle();
    }

    PlayerController& pc1() { return *p1.controller; }
    PlayerController& pc2() { return *p2.controller; }
    Rigidbody2D& body(CharacterParts& p) { return *p.root->GetComponent<Rigidbody2D>(); }
    // Each frame lasts one fixed step, so a count of frames is also a count of physics steps.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kStep);
    }
    // Rounds to the nearest whole step: at 0.02 s a step, 0.35 s becomes 18 steps.
    void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }
    /// Lets both characters drop onto the floor and stand still.
    void Settle() { Seconds(0.6f); }
    // Moves the character, stops it and runs 20 steps so that it stands on the floor again. The
    // other character lives through those steps too, and a direction still held keeps acting, so
    // tests set the move to 0 first when the exact spot matters.
    void Place(CharacterParts& p, float x) {
        body(p).MovePosition({x, CourtLayout::kStartPosY});
        body(p).SetVelocity({0, 0});
        Steps(20);
    }
    /// Hands the ball to the character and lets the catch settle on the ground.
    void GiveBall(CharacterParts& p, float settle = 0.4f) {
        // The catch goes straight to the controller, with no ball body involved. Tests of what
        // happens soon after a catch pass a shorter settle time, as the hold timers already run
        // during it.
        p.controller->GetBall();
        Seconds(settle);
    }
};

}  // namespace corvana::test
