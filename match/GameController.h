#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/MatchLineup.h"
#include "mechanics/CourtHooks.h"
#include "mechanics/MatchHooks.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

class BallVisual;
class Fps;
class GameComputer;
class GameHintMsg;
class GameNoise;
class GameRoster;
class GameScore;
class GameSounds;
class GifRecorder;
class HoopVisualAnchor;
class IkBall;
class Music;
class PlayerController;
class ScoreboardTimeouts;
class SessionVars;
class Shadow;
class Text;
class TimeoutButton;
class TimeoutScreen;
class Tournament;
class Tournaments;
class Tutorial;
class VoiceOvers;

/// The match director of the gameplay scene: it picks the mode and target,
/// sets both players up, runs the plays from set-up to tip-off, counts
/// baskets, switches halves, runs timeouts and ends the match. The
/// characters and their shot release reach it through MatchHooks, the ball
/// and the basket triggers through CourtHooks.
class GameController : public Component, public MatchHooks, public CourtHooks {
public:
    /// Seconds a play's set-up may take before the watchdog starts it again.
    static constexpr float SETUP_WATCHDOG_SECONDS = 6;
    static constexpr float HINT_SECONDS = 6.5f;
    static constexpr const char* BALL_OBJECT_NAME = "Ball(Clone)";
    /// Canvas units the release message slides.
    static constexpr float RELEASE_MSG_SLIDE = 40;

    // ---- scene references and state (names as the rest of the game reads them) ----
    float seconds = 0;
    std::vector<Ref<GameObject>> replayObjects;
    Ref<GifRecorder> recorder;
    Ref<Text> replayTopText;
    Ref<Text> tournamentName;
    Ref<Fps> fps;
    Ref<Tournaments> tournaments;
    std::shared_ptr<Tournament> tournament;
    Ref<GameScore> score;
    Ref<GameObject> scoreBoard;
    Ref<ScoreboardTimeouts> score1Timeouts;
    Ref<GameObject> startMsg;
    Ref<GameObject> youWonMsg;
    Ref<Text> currentHalfLabel;
    Ref<Text> debugText;
    int debugPresses = 0;
    std::vector<Ref<GameObject>> singlePlayerOnlyObjects;
    std::vector<Ref<GameObject>> twoPlayerOnlyObjects;
    std::array<Ref<GameObject>, 2> twoPlayerWinnerMsgs;
    Ref<GameObject> halfTime;
    Ref<TimeoutScreen> timeoutScreen;
    Ref<GameHintMsg> hintMessage;
    Ref<GameHintMsg> hintMessageTopOfScreen;
    bool isShowingHint = false;
    float secShowingHint = 0;
    bool showedEnduranceHint = false;
    std::vector<Ref<GameObject>> hintArrows;
    Ref<GameObject> gameControls;
    Ref<GameObject> earlyR, lateR, earlyRP1, earlyRP2, lateRP1, lateRP2;
    Ref<Tutorial> tutorialGUI;
    Ref<GameObject> pauseButton, pauseSkipButton, pauseQuitButton, pauseRestartButton;
    Ref<GameObject> pauseDialog;
    Ref<TimeoutButton> timeoutButton;
    std::array<Ref<GameObject>, 3> powerupIcons;
    bool playingGame = false;
    Ref<PlayerController> playerController;
    Ref<PlayerController> enemyPlayerController;
    Ref<GameRoster> gameRoster;
    Ref<GameComputer> gameComputer;
    /// The ball's trail; its drawing is switched with ballTrailOn.
    Ref<GameObject> ballTail;
    bool ballTrailOn = false;
    /// The ball shadow's vertical offset from the ball's ground point.
    float ballShadowStartingYOffset = 0;
    /// Makes a copy of the ball template at the template's place.
    std::function<GameObject*()> ballPrefab;
    /// The live physics ball: the play's ball, then the latest shot's.
    Ref<GameObject> ball;
    /// The drawn ball; it sits on whatever it is fixed to or follows.
    Ref<GameObject> ikBall;
    Ref<IkBall> ikBallMover;
    Ref<BallVisual> ballVisual;
    Ref<Shadow> ballShadow;
    std::string ikBallSortingLayer;
    /// The drawn hoops' pivots: the one player 1 attacks, then player 2's.
    std::array<Ref<HoopVisualAnchor>, 2> hoopAnchors;
    int playToScore = 0;
    int numConsecutiveEarlyReleases = 0;
    bool shooting3PT = false, shootingLayup = false, dunkTriggered = false, p1ShotBall = false;
    bool p1ScoredLastPoint = false, p2ScoredLastPoint = false;
    bool twoPlayerMode = false;
    Ref<GameObject> cameraSinglePlayer, cameraPlayer1, cameraPlayer2;
    bool inTutorial = false;
    bool inScrimmage = false;
    bool showingMsg = false;
    bool gameIsOver = false;
    int numTutorialBalls = 0;
    Ref<VoiceOvers> voiceOvers;
    Ref<GameNoise> gameNoise;
    GameSounds* gameSounds = nullptr;
    SessionVars* sessionVars = nullptr;
    Ref<Music> music;
    bool isLiveEvent = false;
    int currentHalf = 1;
    int numPlaysInSecondHalf = 0;
    int timeouts = 0;
    float totalSeconds = 0;
    float gameSeconds = 0;
    float gamePlayTimeScale = 1;
    bool justStartedRecording = false;
    bool settingUpNewPlay = false;
    float settingUpNewPlayTime = 0;
    int arenaNum = 0;
    /// The opponent's look from the last dressing.
    OpponentLook opponentLook;
    /// Dresses both players from the look numbers.
    Ref<MatchLineup> lineup;
    /// Sizes of the catalogue's jersey and shoe lists and of the opponent
    /// head tables, which the look numbers index (scene data).
    int numJerseys = 0, numShoes = 0, numP2Heads = 0, numP2FemaleHeads = 0;
    // ---- engine hooks ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // ---- set-up ----
    virtual Routine NewPracticeGame();
    virtual void NewTutorialGame();
    virtual Routine NewTutorialPlay();
    virtual void NewScrimmageGame();
    virtual Routine NewGame();
    virtual Routine NewPlay(bool comingFromTimeout);
    virtual void TurnOnRecordingObjects();
    virtual void SkipTutorial();

    // ---- baskets, halves, timeouts and the end ----
    virtual void ForfeitGame();
    virtual void EndGame(bool forfeit);
    virtual Routine ShowGameOver(bool forfeit);
    int BallInBasket(bool isEnemyBasket, int numRimHits, bool wasBlocked) override;
    virtual Routine BallInBasketComplete(bool isEnemyBasket, int points);
    virtual bool IsEndOfGame() const;
    void PlayerGotBall() override;
    void UserSwipedUp() override;
    void ShotBall(GameObject& ball, bool p1ShotBall, bool is3PT, bool isLayup, bool dunkTriggered) override;
    virtual Routine EnterHalfTime();
    virtual void TakeTimeout();
    virtual Routine ShowTimeoutScreen();
    virtual void ExitTimeout();
    Routine ShowReleaseMsg(bool isP2, bool lateRelease) override;
    bool ComputerCloseToWinning() const override;

    // ---- hints and small services ----
    virtual void ShowHint(bool topOfScreen);
    virtual void CloseHint();
    virtual void HideHintMessage();
    virtual void ShowHintArrow(int num);
    virtual void HideHintArrows();
    virtual void CheckPerformance();
    virtual void DebugButtonPressed();
    virtual void SetDebugText();
    virtual void AddGameSeconds(float s) { gameSeconds += s; }
    virtual int GetCurrentHalf() const { return currentHalf; }
    virtual int GetTimeouts() const { return timeouts; }
    int GetPlayToScore() const override { return playToScore; }
    virtual bool IsShooting3PT() const { return shooting3PT; }
    bool IsDunkTriggered() const override { return dunkTriggered; }
    virtual float GetGamePlayTimeScale() const { return gamePlayTimeScale; }

    // ---- line-up ----
    virtual void SetPlayerSprites();
    virtual void SetPlayerStats();
    virtual void SetEnemyControllerStats();

    /// The user's character holds the ball.
    bool UserHasBall() const;
    /// The time scale for the "GAMEPLAY_TIMESCALE_INCREASED" setting.
    static float TimeScaleForSetting(int setting);
    /// How the first row of the tip-off table that holds throws the ball.
    struct TipOff {
        float xDir = 0, yDir = 0;
        bool ballToP = false, ballToP2 = false, extraHighBall = false;
    };
    enum class Mode { TournamentRound, LiveEvent, Practice, Tutorial, Scrimmage, TwoPlayer };
    Mode CurrentMode() const;
    /// The tip-off of a play: the first row of the table that holds. roll
    /// draws a uniform 0..99, only for the rows (and the practice side) that use one.
    static TipOff TipOffFor(Mode mode, int numPlaysInSecondHalf, bool firstPlay, bool comingFromTimeout,
                            bool p2ScoredLastPoint, bool hardForUserToGet, const std::function<int()>& roll);
    /// The target score of a mode (0 in the tutorial, which has none).
    static int TargetFor(Mode mode, bool devMode);
    /// The first half ends at the basket that brings either score to half the target.
    static bool IsHalfWayThroughGame(int currentHalf, int p1, int p2, int target);
    /// The replay caption's team name: upper case where the script has one.
    static std::string UpperCaseName(const std::string& name);
    /// Characters (not bytes) of a UTF-8 text.
    static size_t CharacterCount(const std::string& text);
    /// The situational commentary of a play's set-up ("" for none).
    static const char* CommentaryFor(int p1, int p2, int target, bool ballToP, bool ballToP2);

    // ---- MatchHooks ----
    bool PlayingGame() const override { return playingGame; }
    bool GameIsOver() const override { return gameIsOver; }
    bool TwoPlayerMode() const override { return twoPlayerMode; }
    bool IsFemaleTournament() const override;
    bool InTutorial() const override { return inTutorial; }
    bool InScrimmage() const override { return inScrimmage; }
    bool ShowingMsg() const override { return showingMsg; }
    GameObject* CurrentBall() const override { return ball.Get(); }
    int Player1Score() const override;
    int Player2Score() const override;
    bool NoWayPhysicallyPossibleToWin() const override;
    int ComputerOffenseLevel() const override;
    int NumConsecutiveEarlyReleases() const override { return numConsecutiveEarlyReleases; }
    void SetNumConsecutiveEarlyReleases(int n) override { numConsecutiveEarlyReleases = n; }
    int NumWins() const override;
    bool HintShowing() const override { return isShowingHint; }
    void ShowFatiguedHint() override;
    void ShowDoubleDribbleHint() override;
    GameObject* SpawnBall(Vec2 at) override;
    void BallSetToCanScore(GameObject& ball) override;
    void BallMarkDunked(GameObject& ball) override;
    void BallMarkLayedUp(GameObject& ball) override;
    void DrawnBallFollow(GameObject& target) override;
    void DrawnBallFix(GameObject& target) override;
    void DrawnBallSortingLayer(const std::string& layer) override;
    void DrawnBallFlickerRed() override;
    void DrawnBallStopFlicker() override;
    void PlayCrossesOver() override;
    void PlayPumpFakes() override;
    Routine PlayShotThree(bool isUser, bool forTheWin) override;
    Routine PlayShotTwo(bool isUser, float distance, bool forTheWin) override;
    void PlayShotLayup(bool isUser, float distance, bool dunkTriggered) override;
    void VibrateGotBall() override;
    Routine TutorialGotBall() override;
    Routine TutorialJumpBlocked() override;
    Routine TutorialShotBall() override;
    void PullDownHoop(bool attackedByPlayer2) override;

    // ---- CourtHooks ----
    void TutorialEnteredUnderHoop() override;
    void VibrateBounce(int bounceNum) override;
    void VibrateHitHoop() override;
    void VibrateHitBackBoard() override;
    bool RosterLowOnHydration() const override;
    bool ComputerLowOnHydration() const override;
    void SprintBarInRed(bool isRed) override;
    void HideHydrationWarning() override;

    /// Counts of what a match did, for tests and the headless run.
    int numPlaysLaunched = 0;
    /// The throw of the last play launched.
    TipOff lastTipOff;
    int numGameOvers = 0;

private:
    GameObject* MakeBall();
    void SetHalfLabel(const char* text);
    void ShowObjects(const std::vector<Ref<GameObject>>& objects, bool show);
    void SetTimeScale(float s);
    void ShowOneOrSplitCameras(bool split);
    bool PlayerTwoActive() const;
    bool PlayerTwoEnabled() const;
    void ResetPerMatchState();
    void PrepareBallForPlay(GameObject& b);
    void DressBall(GameObject& b);
    /// Hands a ball the sound player and these hooks (and the tip-off mark).
    void AttachBall(GameObject& b, bool tipoff);
    void LaunchPlay(const TipOff& tip, bool hardForUserToGet);
    void SetBallShadowOffset(float offset);
    void ShowDrawnBall(bool show);

    /// Each set-up takes the next number; only the newest may launch.
    uint64_t playSerial_ = 0;
    /// Each (re)start of a match takes the next number; routines of an older
    /// match stop at their next step.
    uint64_t matchSerial_ = 0;
    bool endGameStarted_ = false;
    bool logWasEnabled_ = true;
    Ref<GameObject> drawnBallTarget_;
};

}  // namespace corvana
