/*
 * Directs a match from the choice of tournament to the change of scene. Start picks a mode and its
 * set-up, NewPlay prepares a ball and LaunchPlay throws it, BallInBasket scores it, and
 * BallInBasketComplete chooses the next play, half time or the end. Most of these are routines
 * that wait, so two serial numbers, one for the match and one for the play, let an older routine
 * notice after a wait that it was replaced. The players, the ball and the tutorial call back into
 * this class for possession, hints, sounds and vibration.
 */
#include "match/GameController.h"

#include <cmath>
#include <sstream>

#include "career/ArenaChooser.h"
#include "career/ArenaSkinController.h"
#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "match/GameHintMsg.h"
#include "sound/GameNoise.h"
#include "match/GameRoster.h"
#include "match/GameScore.h"
#include "sound/GameSounds.h"
#include "sound/GameVibrations.h"
#include "match/GifRecorder.h"
#include "sound/Music.h"
#include "state/Stats.h"
#include "match/TimeoutButton.h"
#include "match/TimeoutScreen.h"
#include "match/Tutorial.h"
#include "sound/VoiceOvers.h"
#include "mechanics/Ball.h"
#include "mechanics/BallVisual.h"
#include "mechanics/Hoop.h"
#include "mechanics/ComputerAI.h"
#include "mechanics/GameComputer.h"
#include "mechanics/PlayerController.h"
#include "mechanics/Shooter.h"
#include "mechanics/SprintBar.h"
#include "online/EventContrl.h"
#include "online/PlayFabLeaderboard.h"
#include "online/PlayFabManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Physics.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/Ui.h"
#include "state/AppData.h"
#include "state/JxUtils.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "team/Player.h"
#include "team/Players.h"
#include "team/TeamDetails.h"

namespace corvana {

namespace {

void SetActive(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

// UTF-8 code points of s, in order (a broken sequence reads byte by byte).
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits give the length: a byte starting 0 stands alone, 110 opens two bytes,
        // 1110 three and 11110 four. 0xE4 shifted right by 4 is 14, so it opens three. Anything
        // else gives 0 and is taken as a single byte, as is a sequence the text ends too early
        // for.
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + static_cast<size_t>(n) > s.size()) {
            out.push_back(c);
            ++i;
            continue;
        }
        // The mask drops the length bits of the first byte, and each later byte adds six bits. For
        // C3 A9 the mask is 0x1F, C3 leaves 3, and 3 shifted by 6 with 0x29 added gives 0xE9.
        char32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

// The reverse of CodePoints: the size of the code point decides the number of bytes. 0xC9 needs
// two, 0xC0 | 3 = C3 and 0x80 | 9 = 89.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Upper case for the letters a team name may use: Latin (with accents),
// Greek, Cyrillic and full-width Latin; Chinese has no case and stays.
char32_t UpperLetter(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // 0xF7 is the division sign, which sits among the accented letters but has no capital;
    // subtracting 0x20 would turn it into the multiplication sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    // The capital of this letter lies outside the Latin-1 block, so the fixed distance does not
    // work for it.
    if (c == 0xFF) return 0x178;
    // The four code points left out have no capital right beside them, so they pass through
    // unchanged.
    if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
        // Latin Extended-A pairs its capitals and small letters; the run up to
        // U+0137 and from U+014A pairs even with odd, the run between odd with even.
        bool small = (c <= 0x137 || c >= 0x14A) ? (c % 2 == 1) : (c % 2 == 0);
        // The pairing flips again here: U+0179 is a capital and U+017A its small letter, so from
        // this point the even ones are small.
        if (c >= 0x179) small = c % 2 == 0;
        return small ? c - 1 : c;
    }
    // 0x3C2 is the final sigma; 0x20 below it no letter is assigned, so it stays as it is.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c >= 0xFF41 && c <= 0xFF5A) return c - 0x20;
    return c;
}

}  // namespace

std::string GameController::UpperCaseName(const std::string& s) {
    std::string out;
    for (char32_t c : CodePoints(s)) AppendUtf8(out, UpperLetter(c));
    return out;
}

// Counts code points, not bytes: a Chinese character of three bytes counts once.
// TurnOnRecordingObjects relies on this when it judges how long a caption is.
size_t GameController::CharacterCount(const std::string& s) { return CodePoints(s).size(); }

namespace {

std::string BoolText(bool b) { return b ? "True" : "False"; }

std::string NumText(float v) {
    std::ostringstream out;
    // The stream leaves out trailing zeros, so 1.5 reads "1.5" where std::to_string would give
    // "1.500000".
    out << v;
    return out.str();
}

void SetUserData(const std::string& key, int value) {
    // Without a manager the value is simply not sent; callers that also want it kept on the device
    // write the preference themselves.
    if (PlayFabManager* pf = PlayFabManager::Instance()) pf->SetUserDataForKey(key, value);
}

}  // namespace

// ---------------------------------------------------------------- creation

float GameController::TimeScaleForSetting(int setting) {
    // The numbers are not in order of speed: 1 to 4 grow faster, 5 is normal speed and 6 is the
    // one slower setting. Any other value plays at normal speed.
    switch (setting) {
        case 1: return 1.05f;
        case 2: return 1.1f;
        case 3: return 1.2f;
        case 4: return 1.3f;
        case 5: return 1.0f;
        case 6: return 0.75f;
        default: return 1;
    }
}

void GameController::Awake() {
    // The match scene logs nothing; the previous state comes back when it goes.
    logWasEnabled_ = Log::Enabled();
    Log::SetEnabled(false);
    gamePlayTimeScale = TimeScaleForSetting(PlayerPrefs::GetInt("GAMEPLAY_TIMESCALE_INCREASED"));
}

void GameController::OnDestroy() { Log::SetEnabled(logWasEnabled_); }

GameController::Mode GameController::CurrentMode() const {
    // The order is the precedence, since several flags can hold at once. Practice is asked before
    // the live event, and a tournament round is what remains when nothing else applies.
    if (twoPlayerMode) return Mode::TwoPlayer;
    if (inTutorial) return Mode::Tutorial;
    if (inScrimmage) return Mode::Scrimmage;
    if (sessionVars && sessionVars->goToPractice) return Mode::Practice;
    if (isLiveEvent) return Mode::LiveEvent;
    return Mode::TournamentRound;
}

int GameController::TargetFor(Mode mode, bool devMode) {
    // NewGame and NewScrimmageGame put these same figures into playToScore themselves, so a new
    // target has to be entered in both places.
    switch (mode) {
        case Mode::LiveEvent: return 600;
        case Mode::Scrimmage: return 7;
        case Mode::Tutorial: return 0;
        default: return devMode ? 6 : 11;
    }
}

void GameController::Start() {
    Engine& engine = Engine::Current();
    // The session is read first because its flags decide nearly everything below: two players,
    // practice, tutorial and the power-up icons. Without a session the scene plays as a one-player
    // match.
    sessionVars = SessionVars::Instance();
    gameSounds = GameSounds::GetInstance();
    if (GameObject* m = engine.Find("Music")) music = m->GetComponent<Music>();
    twoPlayerMode = sessionVars && sessionVars->twoPlayerMode;
    if (!tournaments) tournaments = engine.FindObjectOfType<Tournaments>();

    Tournaments* table = tournaments.Get();
    // This preference swaps the saved tournament for a random one and the starter for a random
    // player. It needs the table; without one the fallback below applies.
    if (PlayerPrefs::GetInt("RAN_TOURNAMENT") == 1 && table) {
        tournament = table->GetTournament(Random::Range(0, 5));
        if (gameRoster) gameRoster->SetStarterPlayerNum(Random::Range(0, 8));
    } else if (table) {
        tournament = table->GetTournament(Tournaments::GetCurrentTournamentNum());
    }
    // The code below and NewGame read the tournament's type, arena and round without a test, so an
    // empty one stands in when the table gave none.
    if (!tournament) {
        Log::Line("GameController: no tournament table in the scene; playing tournament 0");
        tournament = std::make_shared<Tournament>();
    }
    if (gameComputer) gameComputer->SetTournament(tournament);

    bool practice = sessionVars && sessionVars->goToPractice;
    bool tutorial = sessionVars && sessionVars->goToTutorial;
    int arena;
    if (twoPlayerMode) {
        ShowObjects(singlePlayerOnlyObjects, false);
        // Destroyed and not just hidden, since a two-player game never records:
        // TurnOnRecordingObjects returns at once in that mode.
        for (auto& o : replayObjects)
            if (GameObject* g = o.Get()) engine.Destroy(*g);
        if (scoreBoard && JxUtils::IsSuperWideScreenDevice(static_cast<float>(Input::screenWidth()),
                                                           static_cast<float>(Input::screenHeight()))) {
            if (auto* rt = scoreBoard->GetComponent<RectTransform>())
                rt->SetAnchoredPosition(rt->anchoredPosition() + Vec2{0, 205});
        }
        arena = 69;
    } else {
        // The saved tournament may be a live event while the session asks for the tutorial or
        // practice; those detours must not be played by live-event rules or cost an entry.
        isLiveEvent = tournament->type == tournamentTypeEnum::LiveEvent && !tutorial && !inScrimmage && !practice;
        ShowObjects(twoPlayerOnlyObjects, false);
        arena = tournament->arena;
    }
    arenaNum = arena;
    for (auto& m : twoPlayerWinnerMsgs) SetActive(m, false);
    for (auto* o : {&earlyR, &lateR, &earlyRP1, &earlyRP2, &lateRP1, &lateRP2}) SetActive(*o, false);
    if (timeoutScreen) timeoutScreen->gameObject().SetActive(false);
    SetActive(halfTime, false);
    for (int i = 0; i < 3; ++i) SetActive(powerupIcons[i], sessionVars && sessionVars->usingPowerups[i]);
    // A restart in the running scene is for games that count nothing.
    SetActive(pauseRestartButton, practice || twoPlayerMode);
    if (debugText) debugText->gameObject().SetActive(false);

    // Practice wins over the tutorial when both are asked for. The arena number is settled before
    // the set-up starts, because the set-up dresses the players with it.
    if (practice) {
        arenaNum = 27;
        StartRoutine(NewPracticeGame());
    } else if (tutorial) {
        arenaNum = ArenaChooser::GetTutorialArena();
        NewTutorialGame();
    } else {
        StartRoutine(NewGame());
    }
    if (lineup) lineup->DressBall();
    showedEnduranceHint = PlayerPrefs::GetInt("SHOWED_ENDURANCE") != 0;
    // This comes after the branches above because practice and the tutorial replace the
    // tournament's arena.
    if (ArenaSkinController::Instance) ArenaSkinController::Instance->UpdateArenaSkin(arenaNum);
}

// ---------------------------------------------------------------- per frame

void GameController::Update() {
    float dt = Time::deltaTime();
    // Three clocks with different uses: seconds runs in the scrimmage and is sent with its guide
    // event, totalSeconds always runs, and gameSeconds runs only while a play is live and becomes
    // the match length in the statistics.
    if (inScrimmage) seconds += dt;
    totalSeconds += dt;
    if (playingGame) gameSeconds += dt;
    if (isShowingHint) {
        secShowingHint += dt;
        if (secShowingHint >= HINT_SECONDS) CloseHint();
    }
    // NewPlay raises this flag and LaunchPlay lowers it. If the launch never comes, the watchdog
    // starts another NewPlay, whose higher serial makes the stalled one give up should it wake
    // later.
    if (settingUpNewPlay) {
        settingUpNewPlayTime += dt;
        if (settingUpNewPlayTime > SETUP_WATCHDOG_SECONDS) {
            // Once per stall: the clock starts over, so a set-up that stalls
            // again gets another 6 s before the next restart.
            settingUpNewPlayTime = 0;
            StartRoutine(NewPlay(false));
        }
    } else {
        settingUpNewPlayTime = 0;
    }
}

void GameController::LateUpdate() {
    // Without its mover the drawn ball sits on the live ball or the hand that holds it.
    GameObject* target = drawnBallTarget_.Get();
    if (!ikBallMover && ikBall && target) ikBall->transform().SetPosition(target->transform().position());
}

void GameController::SetBallShadowOffset(float offset) {
    ballShadowStartingYOffset = offset;
    if (Shadow* s = ballShadow.Get()) s->startingYOffset = offset;
}

// ---------------------------------------------------------------- helpers

void GameController::SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }

void GameController::SetHalfLabel(const char* text) {
    if (currentHalfLabel) currentHalfLabel->SetText(text);
}

void GameController::ShowObjects(const std::vector<Ref<GameObject>>& objects, bool show) {
    for (auto& o : objects) SetActive(o, show);
}

void GameController::ShowOneOrSplitCameras(bool split) {
    SetActive(cameraSinglePlayer, !split);
    SetActive(cameraPlayer1, split);
    SetActive(cameraPlayer2, split);
    // A camera that changed its size also changes how large the controls appear, so the shared
    // camera is told to rescale them whenever it is put to use.
    if (!split && cameraSinglePlayer) cameraSinglePlayer->SendMessage("AdjustGameControls");
}

bool GameController::PlayerTwoActive() const {
    PlayerController* p2 = enemyPlayerController.Get();
    // Practice and the tutorial hide the second player through its object, which is what this asks
    // about. PlayerTwoEnabled asks about the component's own switch instead, so the two answers
    // can differ.
    return p2 && p2->gameObject().activeInHierarchy();
}

bool GameController::PlayerTwoEnabled() const {
    PlayerController* p2 = enemyPlayerController.Get();
    return p2 && p2->enabled();
}

bool GameController::UserHasBall() const {
    PlayerController* p1 = playerController.Get();
    return p1 && p1->hasBall;
}

void GameController::AttachBall(GameObject& b, bool tipoff) {
    if (Ball* c = b.GetComponent<Ball>()) {
        c->gameSounds = gameSounds;
        // The hooks pointer is how a ball reports back here, so every ball has to pass through
        // this method. The tip-off mark is only ever set: passing false leaves an existing mark
        // alone.
        c->hooks = this;
        if (tipoff) c->isTipoff = true;
    }
}

bool GameController::IsFemaleTournament() const {
    return sessionVars && sessionVars->currentTournament && sessionVars->currentTournament->isFemale;
}

void GameController::BallSetToCanScore(GameObject& b) {
    if (Ball* c = b.GetComponent<Ball>()) c->SetToCanScore();
}

void GameController::BallMarkDunked(GameObject& b) {
    if (Ball* c = b.GetComponent<Ball>()) c->wasDunked = true;
}

void GameController::BallMarkLayedUp(GameObject& b) {
    if (Ball* c = b.GetComponent<Ball>()) c->beingLayedUp = true;
}

GameObject* GameController::MakeBall() {
    GameObject* b = ballPrefab ? ballPrefab() : nullptr;
    if (!b) {
        Log::Line("GameController: no ball template in the scene");
        return nullptr;
    }
    // NewPlay looks the ball up by this name when a set-up is restarted, so a ball without it
    // would not be found and a second one would be made.
    b->SetName(BALL_OBJECT_NAME);
    AttachBall(*b, false);
    return b;
}

void GameController::ShowDrawnBall(bool show) {
    SetActive(ikBall, show);
    if (Shadow* s = ballShadow.Get()) s->gameObject().SetActive(show);
}

void GameController::DressBall(GameObject& b) {
    ShowDrawnBall(true);
    // PlayerGotBall moves the shadow for a held ball, so a loose ball has to put the offset back
    // to zero.
    SetBallShadowOffset(0);
    DrawnBallFix(b);
    DrawnBallSortingLayer("Player");
}

void GameController::ResetPerMatchState() {
    // A restart in the running scene is a new match: nothing of the old one
    // may reach the first play (its tip-off reads the score and the half).
    gameSeconds = 0;
    numPlaysInSecondHalf = 0;
    numConsecutiveEarlyReleases = 0;
    p1ScoredLastPoint = p2ScoredLastPoint = false;
    shooting3PT = shootingLayup = dunkTriggered = p1ShotBall = false;
    playingGame = false;
    justStartedRecording = false;
    // The scores are zeroed directly because NewPlay reads them at once to recognise a first play,
    // while the board's own Reset comes half a second later in NewGame and NewPracticeGame.
    if (GameScore* s = score.Get()) {
        s->player1Score = 0;
        s->player2Score = 0;
    }
    // Both players start fresh, the starter on the court, from the first half.
    if (GameRoster* r = gameRoster.Get()) r->ResetForNewMatch();
    if (TimeoutScreen* t = timeoutScreen.Get()) t->ResetForNewMatch();
}

int GameController::Player1Score() const { return score ? score->player1Score : 0; }
int GameController::Player2Score() const { return score ? score->player2Score : 0; }

// ---------------------------------------------------------------- set-up

Routine GameController::NewGame() {
    if (endGameStarted_) {
        // The scene is already on its way out; a finished match is not replayed here.
        co_return;
    }
    // Each wait below compares this number with the member. A restart raises the member, so the
    // older routine stops before it can reset the new match's score or speak over it.
    const uint64_t match = ++matchSerial_;
    ResetPerMatchState();
    if (gameNoise) StartRoutine(gameNoise->PlayBackgroundCrowd());
    if (voiceOvers) voiceOvers->Play_HereIsTheTipoff01();
    inTutorial = false;
    timeouts = 3;
    currentHalf = 1;
    SetHalfLabel(isLiveEvent ? "X" : "1");
    if (isLiveEvent) {
        playToScore = 600;
        // The entry is spent when the event starts, so leaving it half way does not give the entry
        // back.
        PlayerPrefsHelper::SetInt("ENTRIES_REMAINING", PlayerPrefs::GetInt("ENTRIES_REMAINING") - 1);
    } else {
        playToScore = PlayerPrefs::GetInt("DEVMODE") == 1 ? 6 : 11;
    }

    PlayerController* p1 = playerController.Get();
    PlayerController* p2 = enemyPlayerController.Get();
    if (twoPlayerMode) {
        if (p2) {
            p2->isComputer = false;
            if (auto* brain = p2->GetComponent<ComputerAI>()) brain->SetEnabled(false);
        }
        ShowOneOrSplitCameras(true);
        // Both people get the same fixed abilities, so neither saved progress nor the tournament
        // favours one side. They stay in force because SetPlayerStats returns at once in a
        // two-player game.
        for (PlayerController* p : {p1, p2}) {
            if (!p) continue;
            p->SetSize(1);
            p->SetJumpForce(480);
            p->SetEnergyRegenerationSpeed(1.5f);
            if (p->shooter) p->shooter->SetPlayerShootingArch(80);
            p->SetDefendedMultiplier(0.45f);
        }
        SetPlayerSprites();
        if (score1Timeouts) score1Timeouts->SetNumTimeouts(0);
    } else {
        if (p2) p2->isComputer = true;
        if (score1Timeouts) score1Timeouts->SetNumTimeouts(timeouts);
        ShowOneOrSplitCameras(false);
        SetPlayerSprites();
        SetPlayerStats();
    }
    Stats::NewGame();
    if (p1) p1->NewGame();
    if (PlayerTwoEnabled()) p2->NewGame();
    // The play's set-up and the waits below run side by side. A first play waits 1.5 seconds
    // before its throw, so the score reset after 0.5 seconds still comes before the ball is in
    // play.
    StartRoutine(NewPlay(false));
    if (PlayerPrefs::GetInt("SCOREBOARD_OFF") == 1) SetActive(scoreBoard, false);

    co_await WaitForSeconds(0.5f);
    if (match != matchSerial_) co_return;
    if (score) score->Reset();
    co_await WaitForSeconds(2.f);
    if (match != matchSerial_) co_return;
    if (!twoPlayerMode && voiceOvers) voiceOvers->PlayCurrentRound(tournament->currentRound);
}

Routine GameController::NewPracticeGame() {
    const uint64_t match = ++matchSerial_;
    ResetPerMatchState();
    inTutorial = false;
    if (gameNoise) StartRoutine(gameNoise->PlayBackgroundCrowd());
    if (voiceOvers) voiceOvers->Mute();
    if (PlayerController* p2 = enemyPlayerController.Get()) {
        Vec2 pos = p2->transform().position();
        // The second player is moved aside as well as hidden. Being inactive, it gets neither the
        // reset nor the tip-off call of a play.
        p2->transform().SetPosition({9.08f, pos.y});
        p2->gameObject().SetActive(false);
    }
    SetPlayerStats();
    if (playerController) playerController->Reset();
    currentHalf = 1;
    timeouts = 3;
    SetHalfLabel(isLiveEvent ? "X" : "1");
    // Practice has the target of a tournament round and also its half time, but at the end it
    // saves no result.
    playToScore = PlayerPrefs::GetInt("DEVMODE") == 1 ? 6 : 11;
    if (score1Timeouts) score1Timeouts->SetNumTimeouts(timeouts);
    ShowOneOrSplitCameras(false);
    SetPlayerSprites();
    SetPlayerStats();
    if (playerController) playerController->NewGame();
    if (PlayerTwoEnabled()) enemyPlayerController->NewGame();
    Stats::NewGame();
    StartRoutine(NewPlay(false));
    co_await WaitForSeconds(0.5f);
    if (match != matchSerial_) co_return;
    if (score) score->Reset();
}

void GameController::NewTutorialGame() {
    SetTimeScale(gamePlayTimeScale);
    inTutorial = true;
    if (voiceOvers) voiceOvers->Mute();
    if (tutorialGUI) tutorialGUI->gameObject().SetActive(true);
    ShowObjects(singlePlayerOnlyObjects, false);
    ShowObjects(twoPlayerOnlyObjects, false);
    PlayerController* p2 = enemyPlayerController.Get();
    if (p2) {
        Vec2 pos = p2->transform().position();
        p2->transform().SetPosition({9.08f, pos.y});
    }
    SetActive(pauseButton, true);
    SetActive(pauseSkipButton, TolvinStudio::AppData::Instance().IsTutorial);
    SetActive(pauseQuitButton, false);
    if (p2) p2->gameObject().SetActive(false);
    SetActive(startMsg, false);
    // No ball hangs over the court until the lesson throws the first one.
    ShowDrawnBall(false);
    PlayerPrefsHelper::SetInt("STARTED_TUTORIAL", 1);
    SetUserData("STARTED_TUTORIAL", 1);
    SetPlayerStats();
    if (playerController) playerController->Reset();
    ballTrailOn = false;
    // The tutorial starts no NewPlay and so never passes LaunchPlay, which normally sets this
    // flag. Without it BallInBasket would ignore the lesson's baskets.
    playingGame = true;
    // When the session asks for the scrimmage directly, the lessons are passed over and the
    // tutorial is told it is complete straight away.
    if (sessionVars && sessionVars->goToScrimmage) {
        SetActive(gameControls, false);
        if (tutorialGUI) tutorialGUI->StartRoutine(tutorialGUI->TutorialCompleted(true));
    }
}

void GameController::NewScrimmageGame() {
    arenaNum = ArenaChooser::GetScrimmageArena();
    if (ArenaSkinController::Instance) ArenaSkinController::Instance->UpdateArenaSkin(arenaNum);
    if (gameSounds) gameSounds->Play_select();
    if (voiceOvers) voiceOvers->UnMute();
    if (music) music->FadeOutMusic();
    if (gameNoise) StartRoutine(gameNoise->PlayBackgroundCrowd());
    if (voiceOvers) voiceOvers->Play_HereIsTheTipoff01();
    if (tutorialGUI) tutorialGUI->gameObject().SetActive(false);
    SetActive(gameControls, true);
    // The scrimmage counts as a match of its own, so a routine still waiting under the older
    // number ends at its next check.
    ++matchSerial_;
    playToScore = 7;
    // Both flags have to be right before NewPlay runs: CurrentMode picks the kind of tip-off from
    // them, and SetPlayerStats picks the player and abilities.
    inTutorial = false;
    inScrimmage = true;
    ShowObjects(singlePlayerOnlyObjects, false);
    ShowObjects(twoPlayerOnlyObjects, false);
    SetActive(pauseButton, true);
    SetActive(pauseQuitButton, false);
    SetActive(pauseSkipButton, false);
    gameSeconds = 0;
    currentHalf = 1;
    numPlaysInSecondHalf = 0;
    SetHalfLabel("1");
    PlayerController* p2 = enemyPlayerController.Get();
    if (p2) p2->isComputer = true;
    ShowOneOrSplitCameras(false);
    PlayerPrefsHelper::SetInt("STARTED_SCRIM", 1);
    SetUserData("STARTED_SCRIM", 1);
    Stats::NewGame();
    // The tutorial hid the second player, so it is shown again before its NewGame and before
    // NewPlay, which skips an inactive opponent.
    if (p2) p2->gameObject().SetActive(true);
    SetActive(scoreBoard, PlayerPrefs::GetInt("SCOREBOARD_OFF") != 1);
    // Reset here without a delay, unlike NewGame, because no other step of this set-up clears the
    // score before NewPlay reads it.
    if (score) score->Reset();
    // The tutorial's last ball may still be in the air; the scrimmage starts clean.
    playingGame = false;
    if (playerController) playerController->NewGame();
    if (PlayerTwoEnabled()) p2->NewGame();
    StartRoutine(NewPlay(false));
    SetUserData("BUILD_NUMBER_AT_FIRST_LAUNCH", PlayerPrefs::GetInt("BUILD_NUMBER_AT_FIRST_LAUNCH"));
    EventContrl::Event("self_number", {{"game_in", "引导2"}});
}

void GameController::SkipTutorial() {
    // Skipping is offered only while the app still counts as being in its first tutorial, the same
    // flag that shows the skip button.
    if (!TolvinStudio::AppData::Instance().IsTutorial) return;
    SetActive(gameControls, false);
    if (tutorialGUI) tutorialGUI->StartRoutine(tutorialGUI->TutorialCompleted(false));
    int t = tutorialGUI ? static_cast<int>(tutorialGUI->seconds) : 0;
    EventContrl::Event("self_guide", {{"guide_id", "1"}, {"time", std::to_string(t)}, {"skip", "1"}});
    // A skip made from the pause dialog also has to close it and set the time scale back to the
    // match's own.
    if (pauseDialog && pauseDialog->activeInHierarchy()) {
        SetTimeScale(GetGamePlayTimeScale());
        pauseDialog->SetActive(false);
        if (gameSounds) gameSounds->Play_select();
        SetActive(gameControls, true);
    }
}

// ---------------------------------------------------------------- plays

GameController::TipOff GameController::TipOffFor(Mode mode, int numPlaysInSecondHalf, bool firstPlay,
                                                 bool comingFromTimeout, bool p2ScoredLastPoint, bool hard,
                                                 const std::function<int()>& roll) {
    // Decides the throw without touching the scene. The dice come in as a function, so the same
    // rolls give the same throw. The cases are tried in order: a neutral throw, then one to player
    // 1, then one to player 2.
    TipOff t;
    bool roundOrPractice = mode == Mode::TournamentRound || mode == Mode::Practice;
    // The second half of a round or practice opens with a neutral throw. This is tested before
    // comingFromTimeout because half time ends through ExitTimeout, which always passes true.
    if (numPlaysInSecondHalf == 1 && roundOrPractice) {
        t.yDir = 18;
    } else if (firstPlay && mode != Mode::Scrimmage) {
        t.yDir = 18;
    } else if (comingFromTimeout || p2ScoredLastPoint) {
        t.xDir = -0.95f;
        t.yDir = roll() < 50 ? 16.f : 11.f;
        t.ballToP = true;
    } else {
        // With the hard setting a roll of 40 gives (1.9, 10) and a roll of 70 gives (1.7, 12)
        // marked as extra high. Hard throws move faster sideways and rise less than the normal
        // ones, which leaves the user less time to reach them.
        int r = roll();
        if (r <= 50) {
            t.xDir = hard ? 1.9f : 1.3f;
            t.yDir = hard ? 10.f : 13.f;
        } else {
            t.xDir = hard ? 1.7f : 1.3f;
            t.yDir = hard ? 12.f : 17.f;
            t.extraHighBall = true;
        }
        t.ballToP2 = true;
    }
    // Practice mirrors about half of its throws. The extra roll is made only in practice, so the
    // other modes use fewer rolls.
    if (mode == Mode::Practice && roll() >= 50) t.xDir = -t.xDir;
    return t;
}

const char* GameController::CommentaryFor(int p1, int p2, int t, bool ballToP, bool ballToP2) {
    // The first match wins, so the most urgent phrase comes first. To 11 points, 9-9 is game
    // point; 9-4 with the ball to player 1 can be won by a basket; 8-4 with that ball needs a
    // three; 6-6 is tied; and 8-6 with the ball to player 2 is a one-possession game. An empty
    // text means no comment.
    if (p1 + 2 >= t && p2 + 2 >= t) return "PlayGamePoint";
    if ((ballToP && p1 + 2 >= t) || (ballToP2 && p2 + 2 >= t)) return "Play_CanWinWithABucketHere01";
    if (ballToP && p1 + 3 >= t) return "Play_AThreeHereWinsTheGame01";
    if (p1 == p2 && p1 >= 2) return "PlayTied";
    if (std::abs(p1 - p2) <= 3 && (p1 >= 8 || p2 >= 8)) return "PlayOnePosGame";
    return "";
}

void GameController::PrepareBallForPlay(GameObject& b) {
    AttachBall(b, true);
    DressBall(b);
    if (auto* rb = b.GetComponent<Rigidbody2D>()) {
        // A static body keeps the ball where it is through the waits of the set-up; LaunchPlay
        // makes it dynamic when the throw is due.
        rb->SetBodyType(BodyType::Static);
        rb->SetAngularVelocity(150);
    }
}

Routine GameController::NewPlay(bool comingFromTimeout) {
    // The newest set-up holds the highest number. Every earlier NewPlay finds after its wait that
    // its own number is out of date and leaves without throwing.
    const uint64_t serial = ++playSerial_;
    if (PlayerPrefs::GetInt("RAN_TOURNAMENT_EACH_NEWPLAY") == 1 && tournaments) {
        tournament = tournaments->GetTournament(Random::Range(0, 5));
        if (gameRoster) gameRoster->SetStarterPlayerNum(Random::Range(0, 8));
        if (gameComputer) gameComputer->SetTournament(tournament);
        SetPlayerSprites();
        SetPlayerStats();
    }
    const int p1Score = Player1Score(), p2Score = Player2Score();
    const int total = p1Score + p2Score;
    // A timeout taken at 0-0 is not a first play: the ball goes to player 1 afterwards instead of
    // being thrown up neutrally.
    const bool firstPlay = total == 0 && !comingFromTimeout;
    if (!twoPlayerMode && gameComputer)
        gameComputer->SetComputerAttributes(p1Score, isLiveEvent ? 0 : p2Score, playToScore, inScrimmage,
                                            currentHalf);
    SetDebugText();
    if (timeoutButton) timeoutButton->SetHasBall(false);
    SetPlayerSprites();
    SetPlayerStats();
    // Counted before the tip-off is chosen, so the opening play of the second half is the one that
    // sees 1. In the first half the count stays 0.
    if (currentHalf == 2) ++numPlaysInSecondHalf;

    GameObject* b = nullptr;
    // The flag still being up means the last set-up never reached its launch; otherwise the ball
    // of the finished play is removed and a new one made.
    if (settingUpNewPlay) {
        // A set-up is under way (a watchdog restart, or a new game started
        // during one): keep its ball, or make one when it is gone.
        b = Engine::Current().Find(BALL_OBJECT_NAME);
        if (!b) b = MakeBall();
    } else {
        settingUpNewPlay = true;
        if (GameObject* old = ball.Get()) Engine::Current().Destroy(*old);
        b = MakeBall();
    }
    ball = b;
    if (b) PrepareBallForPlay(*b);

    const bool hardForUserToGet = tournament && tournament->num > 5;
    const Mode mode = CurrentMode();
    // The throw is fixed before any wait because the hints and the commentary below depend on who
    // will get the ball.
    TipOff tip = TipOffFor(mode, numPlaysInSecondHalf, firstPlay, comingFromTimeout, p2ScoredLastPoint,
                           hardForUserToGet, [] { return Random::Range(0, 100); });

    if (playerController) playerController->Reset();
    // The opponent must be both visible and switched on; in practice it is hidden and is left out.
    if (PlayerTwoActive() && PlayerTwoEnabled()) enemyPlayerController->Reset();
    TurnOnRecordingObjects();
    CheckPerformance();

    // At most one hint is given per play, and none over a hint still showing. Each is remembered
    // in a preference: the three-pointer and pump-fake hints appear once, the stealing hint twice
    // with a different text the second time.
    if (!isShowingHint && !twoPlayerMode) {
        if (total >= 2 && tip.ballToP && PlayerPrefs::GetInt("SHOWED_THREES") == 0) {
            ShowHint(true);
            if (hintMessageTopOfScreen) hintMessageTopOfScreen->Threes();
            PlayerPrefsHelper::SetInt("SHOWED_THREES", 1);
            SetUserData("SHOWED_THREES", 1);
        } else if (p1Score >= 4 && tip.ballToP2 && PlayerPrefs::GetInt("SHOWED_STEAL") < 2) {
            int shown = PlayerPrefs::GetInt("SHOWED_STEAL");
            ShowHint(false);
            if (hintMessage) {
                if (shown == 0)
                    hintMessage->Stealing();
                else
                    hintMessage->Stealing2();
            }
            PlayerPrefsHelper::SetInt("SHOWED_STEAL", shown + 1);
            SetUserData("SHOWED_STEAL", shown + 1);
        } else if (total >= 2 && tip.ballToP && !inScrimmage && PlayerPrefs::GetInt("SHOWED_PUMPFAKE") == 0) {
            ShowHint(true);
            if (hintMessageTopOfScreen) hintMessageTopOfScreen->PumpFake();
            PlayerPrefsHelper::SetInt("SHOWED_PUMPFAKE", 1);
        }
    }

    // The pause before the throw is 1.5 seconds for a first play and 1 + 0.5 for the second half.
    // Any other play waits 0.25 seconds, or 2 in all when recording has just begun, as the extra
    // 1.75 is added.
    if (firstPlay) {
        co_await WaitForSeconds(1.5f);
    } else if (numPlaysInSecondHalf == 1) {
        co_await WaitForSeconds(1.f);
        // A replaced set-up must not announce the second half, so the serial is checked here as
        // well as before the launch.
        if (serial != playSerial_) co_return;
        bool roundOrPractice = mode == Mode::TournamentRound || mode == Mode::Practice;
        if (roundOrPractice && voiceOvers && tournament) voiceOvers->PlayStartOfSecHalf(tournament->currentRound);
        co_await WaitForSeconds(0.5f);
    } else {
        if (voiceOvers) {
            std::string phrase = CommentaryFor(p1Score, p2Score, playToScore, tip.ballToP, tip.ballToP2);
            if (phrase == "PlayGamePoint") StartRoutine(voiceOvers->PlayGamePoint());
            else if (phrase == "Play_CanWinWithABucketHere01") voiceOvers->Play_CanWinWithABucketHere01();
            else if (phrase == "Play_AThreeHereWinsTheGame01") voiceOvers->Play_AThreeHereWinsTheGame01();
            else if (phrase == "PlayTied") StartRoutine(voiceOvers->PlayTied());
            else if (phrase == "PlayOnePosGame") StartRoutine(voiceOvers->PlayOnePosGame());
        }
        co_await WaitForSeconds(0.25f);
        if (justStartedRecording && !comingFromTimeout) {
            justStartedRecording = false;
            co_await WaitForSeconds(1.75f);
        }
    }
    // Only the newest set-up launches; an older one (restarted by the
    // watchdog or replaced by a new game) must not throw a second ball.
    if (serial != playSerial_ || endGameStarted_) co_return;
    LaunchPlay(tip, hardForUserToGet);
}

void GameController::LaunchPlay(const TipOff& tip, bool hardForUserToGet) {
    GameObject* b = ball.Get();
    // The ball is held by a reference that can go empty during the waits. A replacement gets the
    // same preparation, or it would lack its hooks and its tip-off mark.
    if (!b) {
        // The play's ball went during the set-up; the next set-up makes one.
        b = MakeBall();
        ball = b;
        if (b) PrepareBallForPlay(*b);
    }
    ballTrailOn = true;
    playingGame = true;
    SetTimeScale(gamePlayTimeScale);
    if (b) {
        if (auto* rb = b->GetComponent<Rigidbody2D>()) {
            rb->SetBodyType(BodyType::Dynamic);
            rb->SetVelocity({tip.xDir, tip.yDir});
            // The spin follows the sideways speed: -0.95 gives -475, and a throw without sideways
            // speed does not spin.
            rb->SetAngularVelocity(tip.xDir * 500);
        }
    }
    if (gameNoise) StartRoutine(gameNoise->PlayBgSqueaks());
    if (playerController) playerController->OnTipOff(tip.ballToP, tip.ballToP2, tip.extraHighBall, hardForUserToGet);
    if (PlayerTwoActive())
        enemyPlayerController->OnTipOff(tip.ballToP, tip.ballToP2, tip.extraHighBall, hardForUserToGet);
    // This stops the watchdog in Update. It has to wait until the ball is thrown, since a flag
    // lowered earlier would leave a stalled set-up without a restart.
    settingUpNewPlay = false;
    lastTipOff = tip;
    ++numPlaysLaunched;
}

void GameController::TurnOnRecordingObjects() {
    // Recording begins once player 1 can win with a single three: with a target of 11 that is from
    // 8 points on.
    if (twoPlayerMode || Player1Score() + 3 < playToScore) return;
    float a = fps ? fps->GetFpsTotAverage() : std::nanf("");
    // The negated comparison also holds for NaN, so a missing frame counter is treated like a rate
    // below 10 and replays are dropped. The objects are destroyed, so they do not come back later
    // in this match.
    if (!(a >= 10) || PlayerPrefs::GetInt("DISABLE_REPLAYS") == 1) {
        for (auto& o : replayObjects)
            if (GameObject* g = o.Get()) Engine::Current().Destroy(*g);
        return;
    }
    if (GifRecorder* r = recorder.Get(); r && r->isActiveAndEnabled()) {
        r->FlushMemory();
        r->Record();
    }
    ShowObjects(replayObjects, true);
    std::string team = UpperCaseName(PlayerPrefs::GetString("TEAM_NAME"));
    if (sessionVars && sessionVars->goToPractice) {
        if (replayTopText) replayTopText->SetText(team);
        if (tournamentName) tournamentName->gameObject().SetActive(false);
    } else if (inScrimmage) {
        if (replayTopText) replayTopText->SetText("比赛胜利");
        if (tournamentName) tournamentName->gameObject().SetActive(false);
    } else {
        std::string caption = team + ": 赢得比赛";
        if (replayTopText) {
            replayTopText->SetText(caption);
            // The added words take six characters, so the smaller font applies to team names of 19
            // characters or more on screens that are not wide.
            if (CharacterCount(caption) > 24 && !JxUtils::IsWideScreenDevice(static_cast<float>(Input::screenWidth()),
                                                                    static_cast<float>(Input::screenHeight())))
                replayTopText->fontSize = 70;
        }
        if (tournamentName && tournament) tournamentName->SetText(tournament->GetCurrentRoundName());
    }
    // NewPlay sees this and holds the throw back for another 1.75 seconds, unless the play follows
    // a timeout.
    justStartedRecording = true;
}

Routine GameController::NewTutorialPlay() {
    const int b = ++numTutorialBalls;
    // The first five calls throw a ball and the sixth ends the tutorial. Multiples of three are
    // tested first, so balls 1 and 5 take the odd throw, 2 and 4 the even one, and 3 the high fast
    // one.
    if (b < 6) {
        if (GameObject* old = ball.Get()) Engine::Current().Destroy(*old);
        playingGame = true;
        GameObject* nb = MakeBall();
        if (nb) {
            nb->transform().SetPosition({9, -1.5f});
            if (auto* rb = nb->GetComponent<Rigidbody2D>()) {
                if (b % 3 == 0) {
                    rb->SetVelocity({-6.5f, 30});
                    rb->SetAngularVelocity(1850);
                } else if (b % 2 != 0) {
                    rb->SetVelocity({-3, 24});
                    rb->SetAngularVelocity(100);
                } else {
                    rb->SetVelocity({-6, 12.5f});
                    rb->SetAngularVelocity(150);
                }
            }
            ball = nb;
            AttachBall(*nb, false);
            DressBall(*nb);
        }
        co_await WaitForSeconds(0.15f);
        ballTrailOn = true;
        co_return;
    }
    playingGame = false;
    SetActive(gameControls, false);
    if (tutorialGUI) tutorialGUI->StartRoutine(tutorialGUI->TutorialCompleted(false));
    int t = tutorialGUI ? static_cast<int>(tutorialGUI->seconds) : 0;
    // A skip of "0" marks a tutorial played to its end; SkipTutorial sends the same event with
    // "1".
    EventContrl::Event("self_guide", {{"guide_id", "1"}, {"time", std::to_string(t)}, {"skip", "0"}});
}

// ---------------------------------------------------------------- baskets

void GameController::ShotBall(GameObject& newBall, bool p1Shot, bool is3PT, bool isLayup, bool dunk) {
    // The shot brings its own ball, so the one before it goes, but the same object can be passed
    // again and must then survive.
    if (GameObject* old = ball.Get(); old && old != &newBall) Engine::Current().Destroy(*old);
    ball = &newBall;
    AttachBall(newBall, false);
    shooting3PT = is3PT;
    p1ShotBall = p1Shot;
    shootingLayup = isLayup;
    dunkTriggered = dunk;
    DressBall(newBall);
    if (timeoutButton) timeoutButton->SetHasBall(false);
    // What follows is the user's record, so a shot by the second player stops here. The shot flags
    // above are kept for both sides because BallInBasket needs them to value the basket.
    if (!p1Shot) return;
    if (numConsecutiveEarlyReleases >= 8) {
        ShowHint(false);
        if (hintMessage) hintMessage->HoldDownShootLonger();
    }
    // SaveGif reads this mark as the number of frames back to the moment worth showing. Each shot
    // by player 1 sets it anew, so the latest shot decides where the replay begins.
    if (GifRecorder* r = recorder.Get()) r->framesSinceGoodLookingEvent = dunk ? 1 : (isLayup ? 0 : -1);
    Stats::numShots += 1;
    // A three counts in both totals, as an attempt and as a three-point attempt.
    if (is3PT) Stats::num3PtShots += 1;
    PlayerController* p1 = playerController.Get();
    bool tired = p1 && p1->sprintBar && p1->sprintBar->isTired;
    bool low = gameRoster && gameRoster->IsLowOnHydration();
    if (tired && !low && !showedEnduranceHint && numTutorialBalls + (is3PT ? 3 : 2) <= 6 && !isShowingHint) {
        ShowHint(false);
        if (hintMessage) hintMessage->EnergyRecovery();
        PlayerPrefsHelper::SetInt("SHOWED_ENDURANCE", 1);
        // The flag mirrors the saved preference, so the hint stays away for the rest of this match
        // without reading the store at every shot.
        showedEnduranceHint = true;
    }
}

int GameController::BallInBasket(bool isEnemyBasket, int numRimHits, bool wasBlocked) {
    if (!playingGame) return 0;
    // Clearing the flag makes a basket count once: a second report for the same play returns 0
    // above. The tutorial keeps it set, since its lessons go on without a LaunchPlay.
    if (!inTutorial) playingGame = false;
    if (gameSounds) gameSounds->Play_swoosh();
    if (gameNoise) gameNoise->PauseBgSqueaks();
    GameVibrations* vib = GameVibrations::Instance();
    // Three points need the scorer to have taken the last shot. If player 1 shoots a three and the
    // ball drops in for player 2, this is false and the basket counts two.
    bool scorerShot = isEnemyBasket ? !p1ShotBall : p1ShotBall;
    if (shooting3PT && scorerShot) {
        if (voiceOvers) StartRoutine(voiceOvers->PlayMadeThree(numRimHits));
        if (vib) vib->PlayMadeThree();
        StartRoutine(BallInBasketComplete(isEnemyBasket, 3));
        return 3;
    }
    if (dunkTriggered) {
        if (voiceOvers) voiceOvers->PlayMadeDunk();
        if (vib) vib->PlayMadeDunk();
    } else if (shootingLayup) {
        if (voiceOvers) voiceOvers->PlayMadeLayup();
        if (vib) vib->PlayMadeLayup();
    } else {
        if (voiceOvers) StartRoutine(voiceOvers->PlayMadeTwo(numRimHits, wasBlocked));
        if (vib) vib->PlayMadeTwo();
    }
    StartRoutine(BallInBasketComplete(isEnemyBasket, 2));
    return 2;
}

bool GameController::IsHalfWayThroughGame(int half, int p1, int p2, int target) {
    // Only the first half can end this way, so half time comes once. With a target of 11 the mark
    // is 5.5, reached at 6 points; with a target of 100 or more, player 1 reaching 10 is enough.
    if (half != 1) return false;
    float halfTarget = static_cast<float>(target) / 2.f;
    return static_cast<float>(p1) >= halfTarget || static_cast<float>(p2) >= halfTarget ||
           (p1 >= 10 && target >= 100);
}

Routine GameController::BallInBasketComplete(bool isEnemyBasket, int points) {
    const uint64_t match = matchSerial_;
    const int T = playToScore;
    if (!isEnemyBasket) {
        Stats::numMakes += 1;
        if (points == 3) Stats::num3PtMakes += 1;
        Stats::numPoints += points;
    }
    // Tutorial baskets skip everything about halves, hydration and the end of the match, and
    // simply bring the next ball.
    if (inTutorial) {
        if (tutorialGUI) tutorialGUI->StartRoutine(tutorialGUI->MadeShot(shootingLayup));
        if (score) score->StartRoutine(score->AddShot(isEnemyBasket, points));
        co_await WaitForSeconds(0.25f);
        ballTrailOn = false;
        co_await WaitForSeconds(0.5f);
        StartRoutine(NewTutorialPlay());
        co_return;
    }
    // The lines below read the scores right after this, so AddShot has to add the points before
    // its first wait. If it waited first, half time and the end would be noticed one basket late.
    if (score) score->StartRoutine(score->AddShot(isEnemyBasket, points));
    p1ScoredLastPoint = !isEnemyBasket;
    p2ScoredLastPoint = isEnemyBasket;
    if (isLiveEvent) {
        // The league number is drawn once, while it is still 0, and kept, so later scores go to
        // the same event statistic.
        if (PlayerPrefs::GetInt("LEAGUE_NUM") == 0) PlayerPrefsHelper::SetInt("LEAGUE_NUM", Random::Range(1, 6));
        if (PlayFabManager* pf = PlayFabManager::Instance())
            pf->UpdateStat("EVENT_SCORE_" + std::to_string(PlayerPrefs::GetInt("LEAGUE_NUM")), Player1Score());
    }
    if (!twoPlayerMode && !inScrimmage && gameRoster) {
        int r = Random::Range(0, 100);
        // A three by player 1 costs 0.75 or 0.6 of hydration, a three conceded 0.45 or 0.15, with
        // even odds. Two-player games and the scrimmage cost none.
        float per = isEnemyBasket ? (r < 50 ? 0.15f : 0.05f) : (r < 50 ? 0.25f : 0.2f);
        gameRoster->UsePlayerHydration(static_cast<float>(points) * per);
    }
    // The outcome is settled before the 1.55 seconds of waiting, so nothing that happens meanwhile
    // changes what this basket leads to.
    const bool halfWay = IsHalfWayThroughGame(currentHalf, Player1Score(), Player2Score(), T);
    const bool endOfGame = IsEndOfGame();
    const bool userWon = Player1Score() >= T;
    if (endOfGame && voiceOvers) voiceOvers->PlayEndOfGame(userWon);
    const Mode mode = CurrentMode();
    const bool roundOrPractice = mode == Mode::TournamentRound || mode == Mode::Practice;

    co_await WaitForSeconds(0.95f);
    if (match != matchSerial_) co_return;
    if (halfWay && roundOrPractice && gameSounds) gameSounds->Play_kelvo_buzzer();
    co_await WaitForSeconds(0.1f);
    if (match != matchSerial_) co_return;
    ballTrailOn = false;
    co_await WaitForSeconds(0.5f);
    // A restart or the end of the match (a forfeit meanwhile) takes over.
    if (match != matchSerial_ || endGameStarted_) co_return;
    if (endOfGame && userWon && mode != Mode::TwoPlayer && mode != Mode::Practice && mode != Mode::LiveEvent) {
        SetActive(youWonMsg, true);
        if (gameSounds) gameSounds->Play_ascend_chime_bright_2();
    }
    // One basket cannot reach both half time and the target: below the mark of 5.5 a side has at
    // most 5 points, and a three makes 8, not 11. Testing half time first therefore hides no win.
    if (halfWay) {
        currentHalf = 2;
        SetHalfLabel(isLiveEvent ? "X" : "2");
        // A live event has no break: both sprint bars are filled and play goes on at once. Only
        // rounds and practice stop at the half-time screen.
        if (mode == Mode::LiveEvent) {
            for (auto* p : {playerController.Get(), enemyPlayerController.Get()})
                if (p && p->sprintBar) p->sprintBar->Reset();
            StartRoutine(NewPlay(false));
        } else if (roundOrPractice) {
            StartRoutine(EnterHalfTime());
        } else {
            StartRoutine(NewPlay(false));
        }
    } else if (endOfGame) {
        EndGame(false);
        if (userWon && playerController) playerController->StartRoutine(playerController->CelebrateWin());
    } else {
        StartRoutine(NewPlay(false));
    }
}

bool GameController::IsEndOfGame() const {
    int p1 = Player1Score(), p2 = Player2Score();
    // A live event ends with the first point of the opponent, whatever player 1 has scored.
    return p1 >= playToScore || p2 >= playToScore || (isLiveEvent && p2 > 0);
}

// ---------------------------------------------------------------- halves and timeouts

Routine GameController::EnterHalfTime() {
    const uint64_t match = matchSerial_;
    SetTimeScale(1);
    if (hintMessage && hintMessage->gameObject().activeSelf()) hintMessage->gameObject().SetActive(false);
    if (gameNoise) gameNoise->PauseBgSqueaks();
    // The timeouts are filled up again for the second half. No play is started here; leaving the
    // screen through ExitTimeout does that.
    timeouts = 3;
    showingMsg = true;
    if (score1Timeouts) score1Timeouts->SetNumTimeouts(3);
    SetActive(halfTime, true);
    SetActive(gameControls, false);
    co_await WaitForSeconds(1.25f);
    if (match != matchSerial_) co_return;
    if (voiceOvers) voiceOvers->PlayEndOfHalf();
}

void GameController::TakeTimeout() {
    if (gameNoise) gameNoise->PauseBgSqueaks();
    if (gameSounds) gameSounds->Play_light_click();
    bool hasBall = UserHasBall();
    // A refused timeout leaves the button coloured as the play has it.
    if (timeoutButton) timeoutButton->SetHasBall(hasBall && timeouts <= 0);
    // A timeout needs both the ball and one left. Having the ball but none left, or not having the
    // ball, each brings its own hint instead, and the play goes on.
    if (hasBall && timeouts > 0) {
        if (gameSounds) gameSounds->Play_whistle_02();
        showingMsg = true;
        timeouts -= 1;
        StartRoutine(ShowTimeoutScreen());
    } else if (hasBall) {
        ShowHint(true);
        if (hintMessageTopOfScreen) hintMessageTopOfScreen->NoTimeoutsLeft();
    } else {
        ShowHint(true);
        if (hintMessageTopOfScreen) hintMessageTopOfScreen->NeedBallForTimeout();
    }
}

Routine GameController::ShowTimeoutScreen() {
    if (score1Timeouts) score1Timeouts->SetNumTimeouts(timeouts);
    SetActive(pauseDialog, false);
    SetActive(gameControls, false);
    if (playerController) playerController->Reset();
    if (timeoutScreen) {
        timeoutScreen->gameObject().SetActive(true);
        timeoutScreen->RefreshPaushGame(timeouts);
    }
    // Time may stand still when the timeout comes from the pause dialog. It has to run for the
    // short wait to end; after that it stops until ExitTimeout.
    if (Time::timeScale() == 0) SetTimeScale(1);
    co_await WaitForSeconds(0.05f);
    SetTimeScale(0);
}

void GameController::ExitTimeout() {
    if (gameSounds) gameSounds->Play_select();
    HideHintArrows();
    showingMsg = false;
    SetTimeScale(gamePlayTimeScale);
    if (timeoutScreen) timeoutScreen->gameObject().SetActive(false);
    SetActive(halfTime, false);
    SetActive(gameControls, true);
    // This closes a timeout and half time alike, and both pass true. After half time the
    // second-half rule is tested first, so that play still opens with a neutral throw.
    StartRoutine(NewPlay(true));
}

// ---------------------------------------------------------------- the end

void GameController::ForfeitGame() {
    // A forfeit can come from a paused match, and the end sequence waits, so time has to run
    // again.
    SetTimeScale(1);
    EndGame(true);
}

void GameController::EndGame(bool forfeit) {
    // Once per match: a forfeit or an automatic win asked for during the end
    // sequence must not save the match or load the next scene a second time.
    if (endGameStarted_) return;
    endGameStarted_ = true;
    if (gameSounds) gameSounds->Play_kelvo_buzzer();
    if (GameVibrations* vib = GameVibrations::Instance()) vib->PlayEndGame();
    playingGame = false;
    if (GifRecorder* r = recorder.Get()) r->Pause();
    StartRoutine(ShowGameOver(forfeit));
}

Routine GameController::ShowGameOver(bool forfeit) {
    SetTimeScale(1);
    // The scores and the mode are copied before any wait, so the whole sequence works with one
    // result.
    const int p1 = Player1Score(), p2 = Player2Score();
    // The reported length is the time in live play and a quarter more: 100 seconds are recorded as
    // 125.
    Stats::numSeconds = static_cast<int>(gameSeconds * 1.25f);
    Stats::forfeited = forfeit;
    Stats::p1Score = p1;
    Stats::p2Score = p2;
    // A forfeit is never a win, even when player 1 leads, and a level score is not one either.
    const bool won = p1 > p2 && !forfeit;
    const Mode mode = CurrentMode();
    TolvinStudio::AppData& app = TolvinStudio::AppData::Instance();
    if (inScrimmage && app.IsTutorial2) {
        EventContrl::Event("self_guide", {{"guide_id", "2"},
                                          {"time", std::to_string(static_cast<int>(seconds))},
                                          {"skip", "0"}});
        if (sessionVars) sessionVars->goToTutorial = false;
        app.IsTutorial2 = false;
    }
    auto& ctx = EventContrl::context();
    if (mode == Mode::LiveEvent) {
        Stats::PlayedLiveEvent();
    } else if (mode == Mode::Scrimmage) {
        PlayerPrefsHelper::SetInt("COMPLETED_SCRIM", 1);
        SetUserData("COMPLETED_SCRIM", 1);
        EventContrl::Event("self_number", {{"game_complete", "引导2"}});
    } else if (mode == Mode::TournamentRound && !forfeit) {
        Stats::SaveGame(won);
        EventContrl::Event("self_number", {{"game_complete", ctx.eventmatch_id}});
        EventContrl::Event("self_inGame", {{"match_id", ctx.eventmatch_id},
                                           {"complete", won ? "1" : "0"},
                                           {"time", std::to_string(Stats::numSeconds)},
                                           {"score", FormatN0(p1 - p2)},
                                           {"sprays", ctx.sprays_id},
                                           {"chalks", ctx.chalks_id},
                                           {"bars", ctx.bars_id},
                                           {"drinks", ctx.drinks_id}});
        // The flags are cleared only after the event above has sent them, and then count afresh
        // for the next match.
        EventContrl::ResetSupplyFlags();
    }
    if (!forfeit && mode != Mode::Practice && mode != Mode::LiveEvent) {
        EventAttributes complete{{"complete", "完成"}, {"time", std::to_string(Stats::numSeconds)}};
        int round = tournament ? tournament->currentRound : 1;
        if (mode == Mode::TwoPlayer) {
            bool p1Won = p1 > p2;
            for (int i = 0; i < 2; ++i) {
                GameObject* m = twoPlayerWinnerMsgs[i].Get();
                if (!m) continue;
                // The first message belongs to player 1. If player 1 won, i = 0 gives true and i =
                // 1 gives false; if not, both turn round.
                bool thisSideWon = (i == 0) == p1Won;
                if (Text* t = m->GetComponentInChildren<Text>(true)) t->SetText(thisSideWon ? "你赢了!" : "你输了");
                m->SetActive(true);
            }
            if (gameSounds) gameSounds->Play_crowd_long_cheer_01();
            EventContrl::Event("self_local", complete);
        } else if (won) {
            if (round >= 3) EventContrl::Event("self_restart", complete);
            if (gameSounds) gameSounds->Play_crowd_long_cheer_01();
        } else if (round >= 3) {
            EventContrl::Event("self_local", complete);
        }
    }
    gameIsOver = true;
    ++numGameOvers;
    if (mode != Mode::LiveEvent && voiceOvers) voiceOvers->PlayEndOfGame(won);
    SetActive(gameControls, false);
    co_await WaitForSeconds(0.1f);
    co_await WaitForSeconds(0.65f);
    co_await WaitForSeconds(0.5f);
    // Time stops 1.25 seconds after the result is shown, as the last step before the scene change;
    // a wait placed after this would have no running time to end in.
    SetTimeScale(0);
    const char* next = mode == Mode::TwoPlayer ? "MainUI" : "GameResults";
    Engine& engine = Engine::Current();
    if (engine.HasScene(next))
        engine.LoadScene(next);
    else
        Log::Line(std::string("GameController: no scene ") + next + " to go to after the match");
}

// ---------------------------------------------------------------- possession, swipes, releases

void GameController::PlayerGotBall() {
    SetBallShadowOffset(-0.15f);
    // The button follows the user's possession, so it also changes when the opponent takes the
    // ball.
    if (timeoutButton) timeoutButton->SetHasBall(UserHasBall());
    PlayerController* p1 = playerController.Get();
    PlayerController* p2 = enemyPlayerController.Get();
    bool bothTired = p1 && p2 && p1->sprintBar && p2->sprintBar && p1->sprintBar->isTired && p2->sprintBar->isTired;
    if (bothTired && gameRoster && gameRoster->IsLowOnHydration() && voiceOvers) voiceOvers->PlayBothTeamsTired();
}

void GameController::UserSwipedUp() {
    ShowHint(false);
    if (hintMessage) hintMessage->DontSwipe();
}

Routine GameController::ShowReleaseMsg(bool isP2, bool lateRelease) {
    co_await WaitForSeconds(0.05f);
    // The reference is kept across the waits and asked again at the end, because the message
    // object may be destroyed in between.
    Ref<GameObject> o;
    if (twoPlayerMode)
        o = isP2 ? (lateRelease ? lateRP2 : earlyRP2) : (lateRelease ? lateRP1 : earlyRP1);
    else
        o = lateRelease ? lateR : earlyR;
    GameObject* g = o.Get();
    if (!g) co_return;
    g->SetActive(true);
    // Canvas units: the text slides up (apart in a two-player game) and comes back for the next time.
    Vec2 origPos = g->transform().localPosition();
    Vec2 offset = twoPlayerMode ? Vec2{isP2 ? -RELEASE_MSG_SLIDE : RELEASE_MSG_SLIDE, 0} : Vec2{0, RELEASE_MSG_SLIDE};
    Tween::MoveLocal(*g, origPos + offset, 0.35f, Ease::OutSine);
    co_await WaitForSeconds(2.f);
    if (GameObject* still = o.Get()) {
        // The movement is stopped before the text is put back, so it cannot pull the text away
        // from its starting place again.
        Tween::Kill(*still);
        still->transform().SetLocalPosition(origPos);
        still->SetActive(false);
    }
}

bool GameController::ComputerCloseToWinning() const {
    if (tournament && tournament->type == tournamentTypeEnum::LiveEvent) return true;
    // Close means four points or fewer to go, so 7 of 11 counts. In a live event it always holds,
    // since one point by the opponent ends the match.
    return Player2Score() + 4 >= playToScore;
}

// ---------------------------------------------------------------- hints and small services

void GameController::ShowHint(bool topOfScreen) {
    // The clock starts over with each hint, so one that replaces another gets its full time before
    // Update closes it.
    secShowingHint = 0;
    GameHintMsg* box = topOfScreen ? hintMessageTopOfScreen.Get() : hintMessage.Get();
    if (box) box->gameObject().SetActive(true);
    isShowingHint = true;
}

void GameController::CloseHint() {
    isShowingHint = false;
    HideHintMessage();
}

void GameController::HideHintMessage() {
    if (hintMessage) hintMessage->gameObject().SetActive(false);
    if (hintMessageTopOfScreen) hintMessageTopOfScreen->gameObject().SetActive(false);
}

void GameController::ShowHintArrow(int num) {
    // All arrows go first, so at most one shows; a number outside the list leaves none.
    HideHintArrows();
    if (num >= 0 && num < static_cast<int>(hintArrows.size())) SetActive(hintArrows[num], true);
}

void GameController::HideHintArrows() { ShowObjects(hintArrows, false); }

void GameController::CheckPerformance() {
    float a = fps ? fps->GetFpsTotAverage() : std::nanf("");
    if (a > 1 && a < 999 && !std::isnan(a) && a < 10) ballTrailOn = false;
}

void GameController::DebugButtonPressed() {
    ++debugPresses;
    if (debugPresses > 9 && debugText && !debugText->gameObject().activeSelf()) {
        // The tenth press shows the text. It has to be active before SetDebugText is called,
        // because that returns at once while the text is hidden.
        debugText->gameObject().SetActive(true);
        SetDebugText();
    }
}

void GameController::SetDebugText() {
    // Hidden, nobody reads it: each play's figures are worked out once it shows.
    if (!debugText || !debugText->gameObject().activeSelf()) return;
    int num = Tournaments::GetCurrentTournamentNum();
    int round = Tournaments::GetCurrentRound(num);
    std::string s = "\ntNum: " + std::to_string(num) + " rNum: " + std::to_string(round);
    s += "\nCOMPUTER STATS:";
    if (GameComputer* gc = gameComputer.Get()) {
        s += "Offense: " + std::to_string(gc->GetOffenseLevel());
        s += "\nD: " + std::to_string(gc->GetDefenseLevel());
        s += "\nCan: " + BoolText(gc->CanWin());
        s += "\nShould: " + BoolText(gc->ShouldWin());
    }
    s += "\nShooting: " + NumText(GameComputer::GetStatByNum(Players::SHOOTING, 0, num, round));
    s += "\nUSER STATS:";
    if (GameRoster* r = gameRoster.Get()) {
        float oppJump = GameComputer::GetStatByNum(Players::JUMP, 0, num, round);
        float oppDef = GameComputer::GetStatByNum(Players::DEFENSE, 0, num, round);
        s += "\nsize: " + NumText(r->GetCurrentPlayerSize());
        s += "\njump: " + NumText(r->GetCurrentPlayerJumpForce());
        s += "\nenergy: " + NumText(r->GetEnergyRegenerationSpeed());
        s += "\nshooting: " + NumText(r->GetCurrentShootingArch(oppJump));
        s += "\ndef: " + NumText(r->GetCurrentDefendedMultiplier(oppDef));
    }
    debugText->SetText(s);
}

// ---------------------------------------------------------------- line-up

void GameController::SetPlayerSprites() {
    if (twoPlayerMode) {
        if (lineup) lineup->DressTwoPlayerGame(arenaNum);
        return;
    }
    int n = gameComputer ? gameComputer->GetComputerNum() : 0;
    bool female = tournament && tournament->isFemale;
    // The opponent's look is worked out afresh each time, as it depends on the half and on the
    // scrimmage; women's tournaments choose from their own number of heads.
    opponentLook = MatchLineup::ForComputer(n, inScrimmage, currentHalf == 2, numJerseys, numShoes,
                                           female ? numP2FemaleHeads : numP2Heads);
    if (lineup) {
        // The user's player may be missing when there is no roster, so the line-up receives a
        // pointer that can be null.
        std::shared_ptr<Player> user = gameRoster ? gameRoster->GetPlayerObjectInGame() : nullptr;
        lineup->DressOnePlayerGame(opponentLook, user.get(), female, arenaNum);
    }
}

void GameController::SetPlayerStats() {
    if (twoPlayerMode) return;
    if (inTutorial || inScrimmage) {
        if (gameRoster) {
            // The tutorial and the scrimmage always use the same player, whatever line-up the user
            // saved. The sprites are drawn again below because that player may have just changed.
            gameRoster->SetStarterPlayerNum(3);
            gameRoster->SetPlayerInGame(0);
        }
        SetPlayerSprites();
    }
    int num = tournament ? tournament->num : 0;
    int round = tournament ? tournament->currentRound : 1;
    // Abilities are relative: the opponent's jump and defence go into the user's shooting arch and
    // defended multiplier, and SetEnemyControllerStats does the same the other way round.
    float oppJump = GameComputer::GetStatByNum(Players::JUMP, 0, num, round);
    float oppDef = GameComputer::GetStatByNum(Players::DEFENSE, 0, num, round);
    if (GameRoster* r = gameRoster.Get(); r && playerController) {
        float sizeV = r->GetCurrentPlayerSize();
        float jump = r->GetCurrentPlayerJumpForce();
        // In the tutorial energy comes back at a fixed rate, independent of the roster.
        float regen = inTutorial ? 2.5f : r->GetEnergyRegenerationSpeed();
        float arch = r->GetCurrentShootingArch(oppJump);
        float def = r->GetCurrentDefendedMultiplier(oppDef);
        PlayerController* p1 = playerController.Get();
        p1->SetSize(sizeV);
        p1->SetJumpForce(jump);
        p1->SetEnergyRegenerationSpeed(regen);
        if (p1->shooter) p1->shooter->SetPlayerShootingArch(arch);
        p1->SetDefendedMultiplier(def);
    }
    if (PlayerTwoEnabled()) SetEnemyControllerStats();
}

void GameController::SetEnemyControllerStats() {
    PlayerController* p2 = enemyPlayerController.Get();
    GameComputer* gc = gameComputer.Get();
    if (!p2 || !gc || !tournament) return;
    // The scrimmage keeps the opponent at its first-half strength even after the half has changed.
    int half = inScrimmage ? 1 : currentHalf;
    float userJump = gameRoster ? gameRoster->GetStat(Players::JUMP) : 0.f;
    float userDef = gameRoster ? gameRoster->GetStat(Players::DEFENSE) : 0.f;
    float sizeV = gc->GetCurrentPlayerSize(tournament->type, tournament->num, tournament->currentRound, half);
    float jump = gc->GetCurrentPlayerJumpForce();
    float regen = gc->GetEnergyRegenerationSpeed();
    float arch = gc->GetCurrentShootingArch(userJump, half);
    float def = gc->GetCurrentDefendedMultiplier(userDef, half);
    p2->SetSize(sizeV);
    p2->SetJumpForce(jump);
    p2->SetEnergyRegenerationSpeed(regen);
    if (p2->shooter) p2->shooter->SetPlayerShootingArch(arch);
    p2->SetDefendedMultiplier(def);
}

// ---------------------------------------------------------------- MatchHooks

bool GameController::NoWayPhysicallyPossibleToWin() const {
    return gameComputer && gameComputer->NoWayPhysicallyPossibleToWin();
}

// Without a computer opponent the level reads 1, so callers still get a number to work with.
int GameController::ComputerOffenseLevel() const { return gameComputer ? gameComputer->GetOffenseLevel() : 1; }

int GameController::NumWins() const { return Stats::GetNumWins(); }

void GameController::ShowFatiguedHint() {
    ShowHint(false);
    if (hintMessage) hintMessage->Fatigued();
}

void GameController::ShowDoubleDribbleHint() {
    ShowHint(false);
    if (hintMessage) hintMessage->DoubleDribble();
}

GameObject* GameController::SpawnBall(Vec2 at) {
    GameObject* b = MakeBall();
    // The new ball is only placed and handed back. It becomes the match's current ball when
    // ShotBall receives it.
    if (b) b->transform().SetPosition(at);
    return b;
}

void GameController::DrawnBallFollow(GameObject& target) {
    // The target is remembered even without a mover, because LateUpdate then places the drawn ball
    // on it.
    drawnBallTarget_ = &target;
    if (IkBall* ik = ikBallMover.Get()) ik->FollowTarget(target);
}
void GameController::DrawnBallFix(GameObject& target) {
    drawnBallTarget_ = &target;
    if (IkBall* ik = ikBallMover.Get()) ik->FixToTarget(target);
}
void GameController::DrawnBallSortingLayer(const std::string& layer) {
    ikBallSortingLayer = layer;
    if (BallVisual* v = ballVisual.Get()) v->SetSortingLayerName(layer);
}
void GameController::DrawnBallFlickerRed() {
    if (BallVisual* v = ballVisual.Get()) v->FlickerRed();
}
void GameController::DrawnBallStopFlicker() {
    if (BallVisual* v = ballVisual.Get()) v->StopFlicker();
}

void GameController::PlayCrossesOver() {
    if (voiceOvers) voiceOvers->PlayCrossesOver();
}
void GameController::PlayPumpFakes() {
    if (voiceOvers) voiceOvers->PlayPumpFakes();
}
void GameController::PlayShotLayup(bool isUser, float distance, bool dunk) {
    if (voiceOvers) voiceOvers->PlayShotLayup(isUser, distance, dunk);
}
Routine GameController::PlayShotThree(bool isUser, bool forTheWin) {
    // Without an announcer an empty routine is returned, so the caller gets the same type in both
    // cases.
    return voiceOvers ? voiceOvers->PlayShotThree(isUser, forTheWin) : Routine();
}
Routine GameController::PlayShotTwo(bool isUser, float distance, bool forTheWin) {
    return voiceOvers ? voiceOvers->PlayShotTwo(isUser, distance, forTheWin) : Routine();
}
void GameController::VibrateGotBall() {
    if (GameVibrations* v = GameVibrations::Instance()) v->PlayGotBall();
}
void GameController::VibrateBounce(int bounceNum) {
    if (GameVibrations* v = GameVibrations::Instance()) v->PlayBounce(bounceNum);
}
void GameController::VibrateHitHoop() {
    if (GameVibrations* v = GameVibrations::Instance()) v->PlayHitHoop();
}
void GameController::VibrateHitBackBoard() {
    if (GameVibrations* v = GameVibrations::Instance()) v->PlayHitBackBoard();
}
void GameController::PullDownHoop(bool attackedByPlayer2) {
    // The second anchor belongs to the hoop that player 2 attacks, the first to the one player 1
    // attacks.
    if (HoopVisualAnchor* a = hoopAnchors[attackedByPlayer2 ? 1 : 0].Get()) a->PullDownHoop();
}

// The tutorial's reactions run on the tutorial, so they end with it.
Routine GameController::TutorialGotBall() {
    if (Tutorial* t = tutorialGUI.Get(); t && inTutorial) t->StartRoutine(t->GotBall());
    // The reaction already runs on the tutorial, so the caller gets an empty routine with nothing
    // left in it to run.
    return {};
}
Routine GameController::TutorialJumpBlocked() {
    if (Tutorial* t = tutorialGUI.Get(); t && inTutorial) t->StartRoutine(t->JumpBlocked());
    return {};
}
Routine GameController::TutorialShotBall() {
    if (Tutorial* t = tutorialGUI.Get(); t && inTutorial) t->StartRoutine(t->ShotBall());
    return {};
}
void GameController::TutorialEnteredUnderHoop() {
    if (Tutorial* t = tutorialGUI.Get(); t && inTutorial) t->StartRoutine(t->EnteredUnderHoop());
}

// No roster means no warning: a missing partner reads as enough hydration here and in the line
// below.
bool GameController::RosterLowOnHydration() const { return gameRoster && gameRoster->IsLowOnHydration(); }
bool GameController::ComputerLowOnHydration() const { return gameComputer && gameComputer->IsLowOnHydration(); }
void GameController::SprintBarInRed(bool isRed) {
    if (gameRoster) gameRoster->SprintBarInRed(isRed);
}
void GameController::HideHydrationWarning() {
    if (gameRoster) gameRoster->HideHydrationWarning();
}

}  // namespace corvana
