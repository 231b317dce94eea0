/*
 * Checks the rules that run a match, first as tables over the director's static functions and then
 * on a built scene in which plays are set up, launched, scored and ended. The scene tests move
 * game time forward in chosen steps and score directly through Basket or BallInBasket, so no
 * character has to play. A basket counts just while a play is live, which is why many tests call
 * PlayUntilLive or advance past the set-up first. The last tests cover the scoreboard, whose shown
 * figures follow the real score with a delay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "match/GameController.h"
#include "match/GameRoster.h"
#include "match/GameScore.h"
#include "match/GifRecorder.h"
#include "match/TimeoutScreen.h"
#include "state/Stats.h"
#include "sound/VoiceOvers.h"
#include "MatchFixture.h"
#include "platform/Physics.h"
#include "platform/Ui.h"

using namespace corvana;
using namespace corvana::testing_match;
using Mode = GameController::Mode;

namespace {

// A destroyed ball can still be listed while it waits for removal, so marked ones are skipped;
// otherwise a replaced ball would be counted together with its successor.
int CountBalls(Engine& engine) {
    int n = 0;
    for (GameObject* o : engine.AllObjects())
        if (o->name() == GameController::BALL_OBJECT_NAME && !o->IsMarkedForDestroy()) ++n;
    return n;
}

// Gives zero when there is no ball, so a test that expects speed fails on its check instead of on
// a null pointer.
Vec2 BallVelocity(GameController& gc) {
    GameObject* b = gc.ball.Get();
    return b ? b->GetComponent<Rigidbody2D>()->velocity() : Vec2{};
}

}  // namespace

// ---------------------------------------------------------------- tables

struct TipOffCase {
    const char* name;
    Mode mode;
    int secondHalfPlays;
    bool firstPlay, fromTimeout, p2Scored, hard;
    // The scripted random numbers in drawing order; their count is also the number of draws
    // expected.
    std::deque<int> rolls;
    float x, y;
    // Which side the throw is meant for; both are false for the centre throw.
    bool toP1, toP2, high;
};

// The rows also fix which rule wins. The first play of the second half is a centre throw even when
// a timeout and a basket by player 2 are flagged too, while a scrimmage skips that rule and goes
// by the last scorer. The centre throw draws no random number, an ordinary throw one and a
// practice throw two.
TEST(MatchTipOff, TableOfThrows) {
    // The limits differ by side: towards player 1 a roll of 49 is the last with height 16 and 50
    // already gives 11, while towards player 2 a roll of 50 still gives 13 and 51 turns into the
    // high ball at 17. In practice the second roll picks the side: 49 keeps x at 1.3, 50 turns it
    // to -1.3.
    const TipOffCase cases[] = {
        {"first play goes straight up", Mode::TournamentRound, 0, true, false, false, false, {}, 0, 18, false, false, false},
        {"first play of the second half", Mode::TournamentRound, 1, false, true, true, false, {}, 0, 18, false, false, false},
        {"scrimmage has no centre throw at halftime", Mode::Scrimmage, 1, false, false, true, false, {10}, -0.95f, 16, true, false, false},
        {"scrimmage first play goes to player 2", Mode::Scrimmage, 0, true, false, false, false, {20}, 1.3f, 13, false, true, false},
        {"after a timeout, low roll", Mode::TournamentRound, 0, false, true, false, false, {49}, -0.95f, 16, true, false, false},
        {"after a timeout at 0-0 too, high roll", Mode::TournamentRound, 0, false, true, false, false, {50}, -0.95f, 11, true, false, false},
        {"player 2 scored last", Mode::LiveEvent, 0, false, false, true, false, {0}, -0.95f, 16, true, false, false},
        {"player 1 scored, roll 50", Mode::TournamentRound, 0, false, false, false, false, {50}, 1.3f, 13, false, true, false},
        {"player 1 scored, roll 51 is the high ball", Mode::TournamentRound, 0, false, false, false, false, {51}, 1.3f, 17, false, true, true},
        {"hard, low", Mode::TournamentRound, 0, false, false, false, true, {10}, 1.9f, 10, false, true, false},
        {"hard, high", Mode::TournamentRound, 0, false, false, false, true, {99}, 1.7f, 12, false, true, true},
        {"practice flips the side on 50+", Mode::Practice, 0, false, false, false, false, {10, 50}, -1.3f, 13, false, true, false},
        {"practice keeps it below 50", Mode::Practice, 0, false, false, false, false, {10, 49}, 1.3f, 13, false, true, false},
    };
    for (const auto& c : cases) {
        std::deque<int> rolls = c.rolls;
        int used = 0;
        // Hands out 0 once the script is empty, so a surplus draw does not crash; it shows in the
        // count compared at the end of the loop.
        auto roll = [&] {
            ++used;
            int r = rolls.empty() ? 0 : rolls.front();
            if (!rolls.empty()) rolls.pop_front();
            return r;
        };
        auto t = GameController::TipOffFor(c.mode, c.secondHalfPlays, c.firstPlay, c.fromTimeout, c.p2Scored, c.hard, roll);
        EXPECT_FLOAT_EQ(t.xDir, c.x) << c.name;
        EXPECT_FLOAT_EQ(t.yDir, c.y) << c.name;
        EXPECT_EQ(t.ballToP, c.toP1) << c.name;
        EXPECT_EQ(t.ballToP2, c.toP2) << c.name;
        EXPECT_EQ(t.extraHighBall, c.high) << c.name;
        EXPECT_EQ(used, static_cast<int>(c.rolls.size())) << c.name << ": rolls drawn";
    }
}

TEST(MatchModes, TargetsAndHalves) {
    EXPECT_EQ(GameController::TargetFor(Mode::TournamentRound, false), 11);
    // The second argument shortens the match, here from 11 to 6.
    EXPECT_EQ(GameController::TargetFor(Mode::TournamentRound, true), 6);
    EXPECT_EQ(GameController::TargetFor(Mode::Practice, false), 11);
    EXPECT_EQ(GameController::TargetFor(Mode::TwoPlayer, true), 6);
    EXPECT_EQ(GameController::TargetFor(Mode::Scrimmage, false), 7);
    EXPECT_EQ(GameController::TargetFor(Mode::LiveEvent, false), 600);
    // Halftime at the first basket that takes either side to half the target.
    struct { int target, p1, p2; bool half; } rows[] = {
        {11, 5, 5, false}, {11, 6, 0, true}, {11, 0, 6, true}, {7, 3, 3, false}, {7, 4, 0, true},
        {6, 2, 2, false}, {6, 3, 0, true}, {600, 9, 0, false}, {600, 10, 0, true},
    };
    // Half the target is rounded up: 11 needs 6, 7 needs 4 and 6 needs 3, so 5-5 in a match to 11
    // is not yet halftime. The live event's 600 does not follow this rule; its half turns at 10
    // points.
    for (auto& r : rows) EXPECT_EQ(GameController::IsHalfWayThroughGame(1, r.p1, r.p2, r.target), r.half) << r.target << " " << r.p1 << "-" << r.p2;
    // The first argument is the current half: in the second, 10-10 no longer counts as halftime.
    EXPECT_FALSE(GameController::IsHalfWayThroughGame(2, 10, 10, 11));
}

TEST(MatchModes, TimeScaleSetting) {
    // The speed does not simply rise with the setting: 4 is the fastest at 1.3, 5 is normal speed,
    // 6 slows the game to 0.75 and 7 is normal again.
    const std::pair<int, float> rows[] = {{0, 1}, {1, 1.05f}, {2, 1.1f}, {3, 1.2f}, {4, 1.3f}, {5, 1.0f}, {6, 0.75f}, {7, 1}};
    for (auto [setting, scale] : rows) EXPECT_FLOAT_EQ(GameController::TimeScaleForSetting(setting), scale) << setting;
}

TEST(MatchCommentary, SituationalPhrases) {
    // From 8 points a three reaches the target of 11, and from 9 or 10 any basket does, so the two
    // phrases meet without a gap.
    EXPECT_STREQ(GameController::CommentaryFor(8, 5, 11, true, false), "Play_AThreeHereWinsTheGame01");
    EXPECT_STREQ(GameController::CommentaryFor(9, 5, 11, true, false), "Play_CanWinWithABucketHere01");
    EXPECT_STREQ(GameController::CommentaryFor(10, 5, 11, true, false), "Play_CanWinWithABucketHere01");
    // At 9-9 both the tie and the game point apply, and the game point wins; 4-4 is just a tie.
    EXPECT_STREQ(GameController::CommentaryFor(9, 9, 11, false, true), "PlayGamePoint");
    EXPECT_STREQ(GameController::CommentaryFor(4, 4, 11, false, true), "PlayTied");
    EXPECT_STREQ(GameController::CommentaryFor(8, 6, 11, false, true), "PlayOnePosGame");
    EXPECT_STREQ(GameController::CommentaryFor(2, 0, 11, false, true), "");
}

// ---------------------------------------------------------------- plays

using MatchDirector = DirectorFixture;

TEST_F(MatchDirector, FirstPlayHangsThenGoesStraightUpAfterOneAndAHalfSeconds) {
    Build();
    EXPECT_EQ(gc().playToScore, 11);
    EXPECT_TRUE(gc().settingUpNewPlay);
    ASSERT_TRUE(gc().ball);
    // A static body is not moved by gravity, which keeps the ball hanging until the launch makes
    // it dynamic.
    EXPECT_EQ(gc().ball->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Static);
    // Together with the next step this brackets the launch: not yet at 1.4 s, done by 1.6 s.
    Advance(1.4f);
    EXPECT_FALSE(gc().playingGame);
    Advance(0.2f);
    EXPECT_TRUE(gc().playingGame);
    EXPECT_FALSE(gc().settingUpNewPlay);
    EXPECT_EQ(gc().ball->GetComponent<Rigidbody2D>()->bodyType(), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(gc().lastTipOff.xDir, 0);
    EXPECT_FLOAT_EQ(gc().lastTipOff.yDir, 18);
    Vec2 v = BallVelocity(gc());
    EXPECT_NEAR(v.x, 0, 1e-4);
    EXPECT_GT(v.y, 15);  // thrown up, gravity acting since
    EXPECT_EQ(gc().numPlaysLaunched, 1);
}

TEST_F(MatchDirector, WatchdogRestartsAStalledSetUpOnceAndMakesAMissingBall) {
    Build();
    // Stall the set-up: its routine is gone and so is its ball.
    gc().StopAllRoutines();
    // With the ball gone too, a restart that only waited and launched would have nothing to throw.
    engine.Destroy(*gc().ball);
    // Just short of the watchdog's six seconds; the step of 0.2 s below crosses them.
    Advance(5.9f);
    EXPECT_EQ(gc().numPlaysLaunched, 0);
    EXPECT_EQ(CountBalls(engine), 0);
    Advance(0.2f);  // the watchdog fires once
    EXPECT_EQ(CountBalls(engine), 1);
    Advance(1.6f);  // the restarted set-up launches its (new) ball
    EXPECT_EQ(gc().numPlaysLaunched, 1);
    EXPECT_TRUE(gc().playingGame);
    // Still one ball: the restarted set-up launches the one made by the watchdog and does not add
    // another.
    EXPECT_EQ(CountBalls(engine), 1);
}

TEST_F(MatchDirector, WatchdogWaitsAnotherSixSecondsBeforeTheNextRestart) {
    Build();
    gc().StopAllRoutines();
    Advance(6.1f);
    // The restarted set-up stalls as well.
    gc().StopAllRoutines();
    Advance(3.f);
    EXPECT_EQ(gc().numPlaysLaunched, 0);
    EXPECT_TRUE(gc().settingUpNewPlay);
    // The timer starts again when the watchdog fires. About 3 s have passed since then, so a value
    // of 6 or more would mean it had kept running from the first stall.
    EXPECT_LT(gc().settingUpNewPlayTime, 6.f);
    // Takes the time to 13.1 s, past the second firing at about 12 s. The set-up started there
    // still needs its 1.5 s, which the next step completes.
    Advance(4.f);
    Advance(1.6f);
    EXPECT_EQ(gc().numPlaysLaunched, 1);
    EXPECT_EQ(CountBalls(engine), 1);
}

TEST_F(MatchDirector, OnlyTheNewestSetUpLaunches) {
    Build();
    Advance(0.5f);
    // A restart during the first play's set-up starts a second set-up.
    gc().StartRoutine(gc().NewGame());
    // Long enough for both set-ups to finish their 1.5 s wait, so a launch by the older one would
    // show as a second play.
    Advance(3.f);
    EXPECT_EQ(gc().numPlaysLaunched, 1);
    EXPECT_EQ(CountBalls(engine), 1);
}

TEST_F(MatchDirector, RestartClearsTheOldMatchBeforeItsFirstPlay) {
    Build();
    ASSERT_EQ(Basket(false, false), 2);
    ASSERT_EQ(Basket(true, true), 3);
    ASSERT_TRUE(PlayUntilLive());
    // Puts the match into its second half by hand, so that the restart has these fields to clear
    // as well.
    gc().currentHalf = 2;
    gc().numPlaysInSecondHalf = 4;
    Advance(2.f);
    ASSERT_GT(gc().gameSeconds, 1.f);
    gc().StartRoutine(gc().NewGame());
    // No time is advanced between the start of the routine and these checks, so the clearing has
    // to happen before the routine's first wait. Moved behind that wait, the old score and clock
    // would still be visible here.
    EXPECT_EQ(score().player1Score, 0);
    EXPECT_EQ(score().player2Score, 0);
    EXPECT_EQ(gc().gameSeconds, 0);
    EXPECT_EQ(gc().numPlaysInSecondHalf, 0);
    EXPECT_EQ(gc().currentHalf, 1);
    // Player 2 made the last basket above, so the flag was set; left standing, it would influence
    // later throws.
    EXPECT_FALSE(gc().p2ScoredLastPoint);
    // The first play of the new match is the centre throw after 1.5 s.
    Advance(1.6f);
    EXPECT_TRUE(gc().playingGame);
    EXPECT_FLOAT_EQ(gc().lastTipOff.xDir, 0);
    EXPECT_FLOAT_EQ(gc().lastTipOff.yDir, 18);
}

// ---------------------------------------------------------------- baskets

TEST_F(MatchDirector, BasketsCountTwoOrThreeAndNothingBetweenPlays) {
    Build();
    // BallInBasket returns the points it counted, and 0 means that the basket was ignored.
    EXPECT_EQ(gc().BallInBasket(false, 0, false), 0);  // during the set-up
    EXPECT_EQ(score().player1Score, 0);
    ASSERT_TRUE(PlayUntilLive());
    // A three-point attempt by player 2 that player 1 tips in counts 2.
    gc().ShotBall(*MakeMatchBall(engine), false, true, false, false);
    EXPECT_EQ(gc().BallInBasket(false, 1, false), 2);
    EXPECT_EQ(score().player1Score, 2);  // raised at once
    EXPECT_EQ(gc().BallInBasket(false, 0, false), 0);  // the play is over
    Advance(1.7f);
    EXPECT_EQ(Basket(false, true), 3);
    EXPECT_EQ(Basket(true, false), 2);
    EXPECT_EQ(score().player1Score, 5);
    EXPECT_EQ(score().player2Score, 2);
    // The statistics follow player 1 alone: 2 + 3 = 5 points from two makes, one of them a three.
    // Player 2's basket appears just in the score.
    EXPECT_EQ(Stats::numPoints, 5);
    EXPECT_EQ(Stats::numMakes, 2);
    EXPECT_EQ(Stats::num3PtMakes, 1);
}

TEST_F(MatchDirector, EveryScoreChangeIsTwoOrThreeThroughAWholeMatch) {
    Build();
    int last1 = 0, last2 = 0, baskets = 0;
    // The limit on baskets ends the loop if the match fails to finish. With a target of 11 and at
    // least 2 points a basket, no match needs more than 11 of them.
    while (!gc().gameIsOver && baskets < 40) {
        bool enemy = Random::Range(0, 100) < 45;
        bool three = Random::Range(0, 100) < 30;
        int pts = Basket(enemy, three);
        ASSERT_TRUE(pts == 2 || pts == 3) << pts;
        int d1 = score().player1Score - last1, d2 = score().player2Score - last2;
        // Exactly one side may gain, and by the very number that was returned; this also catches
        // points given to both sides or to the wrong total.
        EXPECT_TRUE((d1 == pts && d2 == 0) || (d2 == pts && d1 == 0));
        last1 = score().player1Score;
        last2 = score().player2Score;
        ++baskets;
    }
    Advance(1.5f);
    EXPECT_TRUE(gc().gameIsOver);
    EXPECT_TRUE(last1 >= 11 || last2 >= 11);
    EXPECT_EQ(Stats::p1Score, last1);
    EXPECT_EQ(Stats::p2Score, last2);
}

TEST_F(MatchDirector, HalftimeComesAtTheFirstBasketToHalfTheTarget) {
    Build();
    ASSERT_EQ(Basket(false, false), 2);
    ASSERT_EQ(Basket(true, false), 2);
    ASSERT_EQ(Basket(false, false), 2);  // 4-2
    // 4 is below 6, the rounded-up half of 11, so the first half goes on; the next basket makes it
    // 6.
    EXPECT_EQ(gc().currentHalf, 1);
    EXPECT_FALSE(gc().showingMsg);
    ASSERT_TRUE(PlayUntilLive());
    gc().BallInBasket(false, 0, false);  // 6-2
    Advance(1.7f);
    EXPECT_EQ(gc().currentHalf, 2);
    EXPECT_TRUE(gc().showingMsg);
    EXPECT_TRUE(gc().halfTime->activeSelf());
    // The halftime stop does not use up one of the timeouts.
    EXPECT_EQ(gc().timeouts, 3);
    // The halftime overlay leads to the timeout screen (through the ad notice
    // while "game_in" is ready), whose resume starts the second half's centre throw.
    ASSERT_TRUE(ui.StepUntil([&] { return ui.CanClick("OutCountineButton"); })) << ui.lastError();
    ASSERT_TRUE(ui.Click("OutCountineButton"));
    EXPECT_EQ(parts.timeoutScreen->leftHeading->text, "中场休息");
    ASSERT_TRUE(ui.Click("ResumeButton"));
    Advance(1.6f);
    EXPECT_TRUE(gc().playingGame);
    // This count of 1 is what makes the throw a centre throw, in spite of the timeout screen that
    // came before it.
    EXPECT_EQ(gc().numPlaysInSecondHalf, 1);
    EXPECT_FLOAT_EQ(gc().lastTipOff.xDir, 0);
    EXPECT_FLOAT_EQ(gc().lastTipOff.yDir, 18);
}

TEST_F(MatchDirector, GameOverRunsOnceEvenWhenForfeitedDuringTheEndSequence) {
    Build();
    // Six baskets of at least 2 points make 12, so the loop is long enough to reach 11 whatever
    // each one counts.
    for (int i = 0; i < 6 && !gc().IsEndOfGame(); ++i) ASSERT_GE(Basket(false, false), 2);
    ASSERT_TRUE(gc().IsEndOfGame());
    // Stops inside the end sequence, so the two further ways of ending the match arrive while the
    // first is still running.
    Advance(0.3f);
    Forfeit();
    gc().EndGame(false);  // the automatic-win control's end
    Advance(2.f);
    EXPECT_EQ(gc().numGameOvers, 1);
    EXPECT_EQ(Stats::GetNumWins(), 1);
    EXPECT_EQ(Stats::GetNumLosses(), 0);
    // The match was already won when the forfeit came, so the forfeit must not mark it or take the
    // win away.
    EXPECT_FALSE(Stats::forfeited);
    int inGame = 0;
    for (auto& e : AnalyticsSink::Events()) inGame += e.name == "self_inGame";
    EXPECT_EQ(inGame, 1);
}

TEST_F(MatchDirector, ForfeitIsNeitherWinNorLoss) {
    Build();
    ASSERT_EQ(Basket(false, false), 2);
    ASSERT_TRUE(PlayUntilLive());
    Forfeit();
    Advance(2.f);
    EXPECT_TRUE(gc().gameIsOver);
    EXPECT_TRUE(Stats::forfeited);
    // Both counts start at zero and neither falls below it, so a sum of 0 means neither a win nor
    // a loss was recorded.
    EXPECT_EQ(Stats::GetNumWins() + Stats::GetNumLosses(), 0);
    EXPECT_FALSE(gc().playingGame);
    for (auto& e : AnalyticsSink::Events()) EXPECT_NE(e.name, "self_inGame");
}

TEST_F(MatchDirector, GameSecondsAreScaledByOneAndAQuarter) {
    Build();
    ASSERT_TRUE(PlayUntilLive());
    // 80 times 1.25 is exactly 100, and the few hundredths that the clock may gain before the
    // forfeit do not reach the next whole second.
    gc().gameSeconds = 80;
    Forfeit();
    Advance(0.1f);
    EXPECT_EQ(Stats::numSeconds, 100);
}

TEST_F(MatchDirector, LiveEventEndsAtTheOpponentsFirstBasket) {
    PlayerPrefs::SetInt("ENTRIES_REMAINING", 3);
    Build(Tournament::LIVE_EVENT_NUM);
    EXPECT_TRUE(gc().isLiveEvent);
    EXPECT_EQ(gc().playToScore, 600);
    // The entry is used when the match is built, before any play, so leaving early does not give
    // it back.
    EXPECT_EQ(PlayerPrefs::GetInt("ENTRIES_REMAINING"), 2);
    // True even at 0-0, because a single basket by the opponent ends a live event.
    EXPECT_TRUE(gc().ComputerCloseToWinning());
    for (int i = 0; i < 5; ++i) ASSERT_EQ(Basket(false, false), 2);
    EXPECT_EQ(gc().currentHalf, 2);  // from 10 points on, without a halftime screen
    EXPECT_FALSE(gc().showingMsg);
    // The player's own points do not end the event here: 10 is far from the target of 600.
    EXPECT_FALSE(gc().IsEndOfGame());
    ASSERT_EQ(Basket(true, false), 2);
    Advance(1.f);
    EXPECT_TRUE(gc().gameIsOver);
    EXPECT_EQ(PlayerPrefs::GetInt(Stats::NUM_LIVE_EVENTS_KEY), 1);
}

TEST_F(MatchDirector, PracticeWithALiveEventSelectedPlaysPractice) {
    // The practice flag outranks the selected live event, both for the mode and for the target
    // score.
    session->goToPractice = true;
    Build(Tournament::LIVE_EVENT_NUM);
    EXPECT_FALSE(gc().isLiveEvent);
    EXPECT_EQ(gc().playToScore, 11);
    EXPECT_EQ(gc().arenaNum, 27);
}

TEST_F(MatchDirector, ScrimmageAfterTheTutorialPlaysToSeven) {
    session->goToTutorial = true;
    Build();
    EXPECT_TRUE(gc().inTutorial);
    // Moves the running scene from the tutorial to the scrimmage without building it again, so the
    // flags and the target have to change together.
    gc().NewScrimmageGame();
    EXPECT_TRUE(gc().inScrimmage);
    EXPECT_FALSE(gc().inTutorial);
    EXPECT_EQ(gc().playToScore, 7);
    ASSERT_EQ(Basket(false, false), 2);
    ASSERT_EQ(Basket(false, false), 2);  // 4: the half turns without a screen
    EXPECT_EQ(gc().currentHalf, 2);
    EXPECT_FALSE(gc().showingMsg);
    ASSERT_EQ(Basket(false, false), 2);
    // Four baskets make 8, which passes the target of 7: reaching or passing it ends the match.
    ASSERT_EQ(Basket(false, false), 2);
    Advance(1.5f);
    EXPECT_TRUE(gc().gameIsOver);
    EXPECT_EQ(PlayerPrefs::GetInt("COMPLETED_SCRIM"), 1);
}

TEST_F(MatchDirector, TimeoutNeedsTheBallAndPausesUntilResumed) {
    Build();
    ASSERT_TRUE(PlayUntilLive());
    gc().TakeTimeout();  // no character holds the ball here
    EXPECT_FALSE(gc().showingMsg);
    EXPECT_TRUE(gc().isShowingHint);
    // A refused request does not cost a timeout.
    EXPECT_EQ(gc().timeouts, 3);
    // The hint closes itself after 6.5 s of game time.
    Advance(6.6f);
    EXPECT_FALSE(gc().isShowingHint);
}

// The developer's figures are hidden until the tenth press; shown, they are
// those of the moment and are written again at every play.
TEST_F(MatchDirector, DebugFiguresShowAtTheTenthPressAndFollowEachPlay) {
    Build(3);
    ASSERT_TRUE(gc().debugText);
    Text& debug = *gc().debugText;
    for (int i = 0; i < 9; ++i) gc().DebugButtonPressed();
    EXPECT_FALSE(debug.gameObject().activeSelf());
    gc().DebugButtonPressed();
    ASSERT_TRUE(debug.gameObject().activeSelf());
    EXPECT_NE(debug.text.find("tNum: 3 rNum: 0"), std::string::npos) << debug.text;
    EXPECT_NE(debug.text.find("USER STATS:"), std::string::npos) << debug.text;
    // The emptied text serves as a marker: the eleventh press leaves it empty, so the figures
    // found after the next basket must have been written by the new play and not by a press.
    debug.SetText("");
    gc().DebugButtonPressed();
    EXPECT_EQ(debug.text, "");
    EXPECT_EQ(Basket(false, false), 2);
    ASSERT_TRUE(PlayUntilLive());
    EXPECT_NE(debug.text.find("tNum: 3"), std::string::npos) << debug.text;
}

// ---------------------------------------------------------------- scoreboard

TEST_F(MatchDirector, ThreePointerCountsUpPointByPoint) {
    Build();
    Advance(0.6f);  // the board's reset
    // Score and board are both put at 8 so that the count-up has a known start; changing the score
    // alone would leave the board behind.
    score().player1Score = 8;
    score().UpdateScoreBoard(8, 0);
    score().StartRoutine(score().AddShot(false, 3));
    // The real score jumps to 11 at once while the board still shows 8, so rules that read the
    // score do not wait for the animation.
    EXPECT_EQ(score().player1Score, 11);
    EXPECT_EQ(score().shownScore1(), 8);
    // The board moves one point at a time: 9 is visible after 0.16 s, 10 by 0.36 s and 11 by 0.56
    // s.
    Advance(0.16f);
    EXPECT_EQ(score().shownScore1(), 9);
    Advance(0.2f);
    EXPECT_EQ(score().shownScore1(), 10);
    Advance(0.2f);
    EXPECT_EQ(score().shownScore1(), 11);
    EXPECT_EQ(score().score1A->text, "1");
    EXPECT_EQ(score().score1B->text, "1");
    score().UpdateScoreBoard(123, 7);
    // The first field takes everything above the last digit, so 123 splits into 12 and 3, and a
    // score of 7 puts 0 in front.
    EXPECT_EQ(score().score1A->text, "12");
    EXPECT_EQ(score().score1B->text, "3");
    EXPECT_EQ(score().score2A->text, "0");
}

TEST(MatchScoreboard, NamesByMode) {
    // The short markers show which argument ends up where: the tournament round passes "R" and "O"
    // through, while the tutorial puts its own text in place of the round name.
    auto t = GameScore::NamesFor(ScoreboardMode::Tutorial, "TEAM", "R", "O");
    EXPECT_EQ(t.round, "先达7分获胜");
    EXPECT_TRUE(t.hideBoard);
    EXPECT_EQ(GameScore::NamesFor(ScoreboardMode::TwoPlayer, "TEAM", "R", "O").side2, "粉队");
    EXPECT_EQ(GameScore::NamesFor(ScoreboardMode::Practice, "TEAM", "R", "O").side1, "TEAM");
    EXPECT_EQ(GameScore::NamesFor(ScoreboardMode::LiveEvent, "TEAM", "R", "O").side2, "最佳得分");
    auto r = GameScore::NamesFor(ScoreboardMode::TournamentRound, "TEAM", "R", "O");
    EXPECT_EQ(r.round, "R");
    EXPECT_EQ(r.side2, "O");
}
