#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "match/GamePlayScene.h"
#include "platform/Vec2.h"

namespace corvana {

/// What a headless autoplay match is asked to play.
struct MatchRunOptions {
    /// "tournament", "live", "practice", "scrimmage" or "twoplayer".
    std::string mode = "tournament";
    /// Tournament number (the live event is 125); below 0 keeps the stored choice.
    int tournament = 0;
    uint64_t seed = 1;
    /// Scaled seconds of the scene after which the run stops, match over or not.
    float timeCapSeconds = 600;
    float frameTime = 1.f / 60.f;
    /// Where the preference store lives; empty keeps it in memory.
    std::string dataDir;
    /// Reads that store without writing it (another run holds the directory).
    bool readOnlyData = false;
    /// Called after every frame with the frame's number (from 0) and the
    /// scene's parts, for watching a match from outside.
    std::function<void(long frame, const GamePlayParts& parts)> onFrame;
};

/// How the match went.
struct MatchResult {
    std::string mode;
    bool gameOver = false;
    bool forfeited = false;
    /// Set when the options could not be played (unknown mode); the rest is empty.
    std::string error;
    int p1Score = 0;
    int p2Score = 0;
    float gameSeconds = 0;
    int playsLaunched = 0;
    long frames = 0;
    // The per-match counters of player 1.
    int numShots = 0, numMakes = 0, num3PtShots = 0, num3PtMakes = 0, numPoints = 0;
    int numRebounds = 0, numBlocks = 0, numSteals = 0, numSeconds = 0;
};

class Engine;
class SessionVars;

/// Presses a named control of the interface as a person does: the mouse
/// goes down over its middle in one frame and up in the next, through the
/// engine's input. Call BeforeFrame before every frame.
class ControlPresser {
public:
    explicit ControlPresser(Engine& engine);
    /// False when no active control of that name is on screen.
    bool Press(const std::string& name);
    void BeforeFrame();
    bool Busy() const { return phase_ != 0; }

private:
    Engine& engine_;
    Vec2 at_{};
    int phase_ = 0;
};

/// The control that leaves the stop screen on show now (resume, or the ad
/// panel's continue), or none while the screen offers nothing to press.
const char* ControlToLeave(const GamePlayParts& parts);

/// Sets the session's match flags for a mode ("tournament", "live",
/// "practice", "scrimmage", "twoplayer"); false for an unknown mode.
bool SetUpMatchSession(SessionVars& session, const std::string& mode);

/// Builds the gameplay scene in a headless engine, lets the computer's brain
/// drive both sides (timeout and halftime screens are left a second later
/// through their own controls), and runs until the match is over or the time
/// cap is reached.
MatchResult RunHeadlessMatch(const MatchRunOptions& options);

/// The result as one JSON object on one line.
std::string MatchResultToJson(const MatchResult& result);

}  // namespace corvana
