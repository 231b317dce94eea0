/*
 * Plays a whole match without a window and reports its outcome as a struct or as JSON.
 * RunHeadlessMatch builds an engine, a session and the game scene, then steps frames until the
 * game is over, a quit is requested or the time cap is reached. When a screen halts play,
 * ControlToLeave names the control to use and ControlPresser clicks it through the engine's mouse
 * input over the following frames.
 */
#include "match/HeadlessMatch.h"

#include <nlohmann/json.hpp>

#include "career/Tournaments.h"
#include "match/GameController.h"
#include "match/GamePlayScene.h"
#include "match/GameScore.h"
#include "match/TimeoutScreen.h"
#include "state/Stats.h"
#include "mechanics/ComputerAI.h"
#include "mechanics/PlayerController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "state/SessionVars.h"

namespace corvana {

ControlPresser::ControlPresser(Engine& engine) : engine_(engine) {}

// Only records the click; BeforeFrame carries it out. Returns false, with nothing changed, when
// the object is absent, inactive or has no RectTransform.
bool ControlPresser::Press(const std::string& name) {
    GameObject* o = engine_.Find(name);
    RectTransform* rt = o && o->activeInHierarchy() ? o->GetComponent<RectTransform>() : nullptr;
    if (!rt) return false;
    at_ = rt->screenRect().center();
    phase_ = 1;
    return true;
}

// Must run ahead of each engine frame. The button goes down before one frame and up before the
// next, so a frame sees it held, and both happen at the point measured in Press.
void ControlPresser::BeforeFrame() {
    if (phase_ == 1) {
        engine_.input().SetMouse(at_, true);
        phase_ = 2;
    } else if (phase_ == 2) {
        engine_.input().SetMouse(at_, false);
        phase_ = 0;
    }
}

// The result is an object name for Press to look up, or null when there is nothing to press yet.
const char* ControlToLeave(const GamePlayParts& parts) {
    TimeoutScreen* screen = parts.timeoutScreen;
    if (!screen || !screen->gameObject().activeInHierarchy()) {
        // The halftime overlay's own continue control (when an ad kept it up).
        HalfTime* half = parts.halfTime;
        if (half && half->continueButton && half->continueButton->activeInHierarchy()) return "HalfTimeContinueButton";
        return nullptr;
    }
    // While this box is open only its own button counts. Null until that button is active makes
    // the caller ask again on the next frame, instead of pressing the resume control.
    if (screen->outcpBox && screen->outcpBox->activeSelf())
        return screen->OutCountineButton && screen->OutCountineButton->activeSelf() ? "OutCountineButton" : nullptr;
    return "ResumeButton";
}

// Sets flags but clears none, so it expects a fresh session. The tournament and live modes need no
// flag, and an unknown mode returns false with the session untouched.
bool SetUpMatchSession(SessionVars& s, const std::string& mode) {
    if (mode == "tournament" || mode == "live") return true;
    if (mode == "practice") {
        s.goToPractice = true;
        return true;
    }
    if (mode == "scrimmage") {
        s.goToTutorial = true;
        s.goToScrimmage = true;
        return true;
    }
    if (mode == "twoplayer") {
        s.twoPlayerMode = true;
        return true;
    }
    return false;
}

MatchResult RunHeadlessMatch(const MatchRunOptions& options) {
    MatchResult result;
    result.mode = options.mode;
    EngineConfig config;
    config.headless = true;
    config.dataDir = options.dataDir;
    config.seed = options.seed;
    config.readOnlyData = options.readOnlyData;
    // The brain plays the user's side: nothing it wins may reach the back-end.
    config.autoplay = true;
    Engine engine(config);
    Random::Seed(options.seed);
    // These counters are static and would otherwise carry over from an earlier match in the same
    // process.
    Stats::ResetMatchCounters();

    SessionVars& session = engine.CreateObject("SessionVars").AddComponent<SessionVars>();
    // An unknown mode ends the run before any scene is built, with the reason in error.
    if (!SetUpMatchSession(session, options.mode)) {
        result.error = "unknown mode: " + options.mode;
        return result;
    }
    // A negative number keeps whichever tournament is already current; live mode overrides the
    // option.
    int num = options.tournament;
    if (options.mode == "live") num = Tournament::LIVE_EVENT_NUM;
    if (num >= 0) Tournaments::SetCurrentTournamentNum(num);
    // A live event needs an entry to play; the run brings its own.
    if (options.mode == "live" && PlayerPrefs::GetInt("ENTRIES_REMAINING") <= 0)
        PlayerPrefs::SetInt("ENTRIES_REMAINING", 1);

    GamePlayParts parts = BuildGamePlay(engine, true);
    // The tournament comes from the scene's own list, so it can be set only after BuildGamePlay,
    // and it is in place before the first frame runs.
    session.currentTournament = parts.tournaments->GetTournament(Tournaments::GetCurrentTournamentNum());
    GameController& gc = *parts.director;

    const float dt = options.frameTime > 0 ? options.frameTime : 1.f / 60.f;
    // Counts simulated time, not real time: a cap of 10 s at 0.5 s per frame allows 21 frames.
    const long maxFrames = static_cast<long>(options.timeCapSeconds / dt) + 1;
    float screenSeconds = 0;
    bool brainsChecked = false;
    ControlPresser presser(engine);
    for (long f = 0; f < maxFrames && !engine.QuitRequested(); ++f) {
        presser.BeforeFrame();
        engine.Frame(dt);
        ++result.frames;
        if (options.onFrame) options.onFrame(f, parts);
        // Done once, after the first frame in which player 2 exists, so that it follows the game's
        // own setup.
        if (!brainsChecked && parts.player2) {
            // A two-player game switches the second brain off; headless, it plays that side.
            if (auto* brain = parts.player2->GetComponent<ComputerAI>()) brain->SetEnabled(true);
            brainsChecked = true;
        }
        // Checked after onFrame, so the callback also sees the frame that ended the match.
        if (gc.gameIsOver) break;
        // Timeout and halftime screens wait for a press: a person reads them
        // for a second, then presses what the screen offers.
        if (!gc.showingMsg) {
            screenSeconds = 0;
            continue;
        }
        screenSeconds += dt;
        // A click takes two frames, and Busy keeps a second one from starting in the middle of it.
        if (screenSeconds < 1 || presser.Busy()) continue;
        // The timer restarts only when a press was accepted. Otherwise it stays past one second
        // and the next frame tries again.
        if (const char* control = ControlToLeave(parts); control && presser.Press(control)) screenSeconds = 0;
    }
    // False when the cap or a quit ended the loop; the scores and counters then describe an
    // unfinished match. Everything is copied out here because the engine ends with this function.
    result.gameOver = gc.gameIsOver;
    result.forfeited = Stats::forfeited;
    result.p1Score = gc.Player1Score();
    result.p2Score = gc.Player2Score();
    result.gameSeconds = gc.gameSeconds;
    result.playsLaunched = gc.numPlaysLaunched;
    result.numShots = Stats::numShots;
    result.numMakes = Stats::numMakes;
    result.num3PtShots = Stats::num3PtShots;
    result.num3PtMakes = Stats::num3PtMakes;
    result.numPoints = Stats::numPoints;
    result.numRebounds = Stats::numRebounds;
    result.numBlocks = Stats::numBlocks;
    result.numSteals = Stats::numSteals;
    result.numSeconds = Stats::numSeconds;
    return result;
}

std::string MatchResultToJson(const MatchResult& r) {
    // The ordered type writes keys in the order they are added, so the layout stays the same from
    // run to run. The error key appears only when there is an error.
    nlohmann::ordered_json j;
    j["mode"] = r.mode;
    if (!r.error.empty()) j["error"] = r.error;
    j["gameOver"] = r.gameOver;
    j["forfeited"] = r.forfeited;
    j["p1Score"] = r.p1Score;
    j["p2Score"] = r.p2Score;
    j["gameSeconds"] = r.gameSeconds;
    j["plays"] = r.playsLaunched;
    j["frames"] = r.frames;
    j["stats"] = {{"numShots", r.numShots},       {"numMakes", r.numMakes},     {"num3PtShots", r.num3PtShots},
                  {"num3PtMakes", r.num3PtMakes}, {"numPoints", r.numPoints},   {"numRebounds", r.numRebounds},
                  {"numBlocks", r.numBlocks},     {"numSteals", r.numSteals},   {"numSeconds", r.numSeconds}};
    return j.dump();
}

}  // namespace corvana
