#include <gtest/gtest.h>

#include <string>

#include "MatchFixture.h"
#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "match/GameController.h"
#include "match/GameRoster.h"
#include "match/GameScore.h"
#include "match/TimeoutButton.h"
#include "match/TimeoutScreen.h"
#include "mechanics/PlayerController.h"
#include "platform/Audio.h"
#include "platform/Ui.h"
#include "state/AppData.h"
#include "team/Player.h"
#include "team/Players.h"

using namespace corvana;
using namespace corvana::testing_match;

namespace {

// The first women's tournament of the table.
int FirstWomensTournament(Engine& engine) {
    Tournaments& t = engine.CreateObject("Table").AddComponent<Tournaments>();
    for (int n = 0; n < 126; ++n)
        if (auto tt = t.GetTournament(n); tt && tt->isFemale && tt->type == tournamentTypeEnum::ThreeRound) return n;
    return -1;
}

}  // namespace

using MatchSetUp = DirectorFixture;

// The roster picks its gender from the session's tournament, which the scene
// sets before the roster chooses, even when the session still holds another.
TEST_F(MatchSetUp, TheRosterFieldsTheTournamentsGender) {
    const int womens = FirstWomensTournament(engine);
    ASSERT_GE(womens, 0);
    Tournaments::SetCurrentTournamentNum(womens);
    parts = BuildMatchDirector(engine);
    engine.Frame(kDt);
    EXPECT_TRUE(parts.roster->female);
    ASSERT_TRUE(parts.roster->starterPlayer);
    EXPECT_TRUE(parts.roster->starterPlayer->isFemale);
    EXPECT_EQ(session->currentTournament->num, womens);
}

TEST_F(MatchSetUp, RosterRecordsReadTheGameClockSoFinishedUpgradesCount) {
    session->currentTimestamp = 1'800'000'000;
    Build();
    std::shared_ptr<Player> p = parts.roster->starterPlayer;
    ASSERT_TRUE(p);
    ASSERT_NE(p->sessionVars, nullptr);
    const float before = p->GetStatByNum(Players::SHOOTING);
    p->BuyStatUpgradeByNum(2, false, false);
    session->currentTimestamp += 60 * 60;  // well past any upgrade's wait
    EXPECT_GT(p->GetStatByNum(Players::SHOOTING), before);
}

// The developer switch keeps the board hidden after the director's reset;
// the scoring component under it goes on.
TEST(MatchScoreboardSwitch, ScoreboardOffStaysOffAfterTheReset) {
    Engine engine{EngineConfig{true, "", 7}};
    engine.CreateObject("SessionVars").AddComponent<SessionVars>();
    PlayerPrefs::SetInt("SCOREBOARD_OFF", 1);
    Tournaments::SetCurrentTournamentNum(0);
    GamePlayParts parts = BuildMatchDirector(engine);
    for (int i = 0; i < 60; ++i) engine.Frame(kDt);
    EXPECT_FALSE(parts.director->scoreBoard->activeSelf());
    EXPECT_TRUE(parts.score->gameObject().activeInHierarchy());
}

// Used timeout lights show their off look; they do not vanish.
TEST_F(MatchSetUp, UsedTimeoutLightsShowUnlit) {
    Build();
    ScoreboardTimeouts& lights = *parts.timeoutLights;
    lights.SetNumTimeouts(1);
    ASSERT_EQ(lights.lights.size(), 3u);
    EXPECT_EQ(lights.lights[0]->color, lights.onColor);
    for (int i : {1, 2}) {
        EXPECT_TRUE(lights.lights[i]->gameObject().activeSelf());
        EXPECT_EQ(lights.lights[i]->color, lights.offColor);
    }
}

TEST(MatchCaption, CountsCharactersAndUpperCasesEveryScript) {
    struct Case { const char* in; const char* upper; size_t chars; };
    const Case cases[] = {
        {"hawks", "HAWKS", 5},
        {"飞龙队", "飞龙队", 3},
        {"équipe ÿ", "ÉQUIPE Ÿ", 8},
        {"ωμέγα", "ΩΜέΓΑ", 5},
        {"зубры", "ЗУБРЫ", 5},
        {"ａｂｃ", "ＡＢＣ", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameController::UpperCaseName(c.in), c.upper) << c.in;
        EXPECT_EQ(GameController::CharacterCount(c.in), c.chars) << c.in;
    }
    // A 12-character Chinese caption is 36 bytes: it is not a long one.
    EXPECT_LE(GameController::CharacterCount("飞龙队篮球俱乐部: 赢得比赛"), 24u);
}

TEST_F(MatchSetUp, TheReleaseMessageSlidesOnTheCanvasAndComesBack) {
    Build();
    GameObject& msg = *gc().earlyR;
    const Vec2 rest = msg.transform().localPosition();
    gc().StartRoutine(gc().ShowReleaseMsg(false, false));
    ui.Seconds(0.45f);
    EXPECT_TRUE(msg.activeSelf());
    EXPECT_NEAR(msg.transform().localPosition().y - rest.y, GameController::RELEASE_MSG_SLIDE, 1.f);
    ui.Seconds(2);
    EXPECT_FALSE(msg.activeSelf());
    EXPECT_EQ(msg.transform().localPosition(), rest);
}

// With the bars' drawing switched off the drained warning still rises once
// per drain: one gulp, however often the bars are redrawn.
TEST(MatchHydrationWarning, SprintBarsOffGulpsOnce) {
    Engine engine{EngineConfig{true, "", 7}};
    auto audio = CreateRecordingAudioDevice();
    RecordingAudioDevice* device = audio.get();
    engine.SetAudio(std::move(audio));
    engine.CreateObject("SessionVars").AddComponent<SessionVars>();
    PlayerPrefs::SetInt("SPRINTBARS_OFF", 1);
    Tournaments::SetCurrentTournamentNum(0);
    GamePlayParts parts = BuildMatchDirector(engine);
    engine.Frame(kDt);
    GameRoster& roster = *parts.roster;
    roster.UsePlayerHydration(1);
    for (int i = 0; i < 5; ++i) {
        for (int f = 0; f < 90; ++f) engine.Frame(kDt);
        roster.SprintBarInRed(true);
    }
    for (int f = 0; f < 90; ++f) engine.Frame(kDt);
    EXPECT_EQ(device->CountOf("gulp"), 1);
    EXPECT_FALSE(roster.hydrationWarning->activeSelf()) << "not drawn";
    EXPECT_TRUE(parts.director->timeoutButton->isDehydrated);
}
