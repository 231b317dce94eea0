#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/BuildConfig.h"

namespace corvana {

/// What the command line asks of a run of the game.
struct GameOptions {
    bool headless = false;
    bool autoplay = false;           ///< the computer plays both sides
    float seconds = 0;               ///< headless: game seconds to run (0: until the match ends or 600 s)
    float frameTime = 1.f / 60.f;    ///< headless: the fixed frame time
    uint64_t seed = 0;               ///< 0: from the clock
    std::string dataDir;             ///< empty: the XDG data directory
    std::string scene;               ///< start at this scene instead of the start-up scene
    std::string screenshot;          ///< render offscreen and save this PNG, then exit
    int screenshotFrames = 90;       ///< frames to run before the screenshot
    int width = 0, height = 0;       ///< window or screenshot size in pixels; 0: from settings.json
    std::string channel;             ///< developer builds: the sales channel to act as ("" the build's)
    std::string mode;                ///< match mode of an autoplay run or a directly started match
    int tournament = -1;             ///< tournament number of that match
    bool showHelp = false;
    std::string error;               ///< a usage error, when parsing failed
};

/// The match modes --mode accepts.
inline constexpr const char* kMatchModes[] = {"tournament", "live", "practice", "scrimmage", "twoplayer"};
/// The bounds of the numbers the command line accepts.
inline constexpr float kMaxRunSeconds = 1e6f;
inline constexpr int kMaxScreenshotFrames = 1'000'000;
inline constexpr int kMinSize = 64, kMaxSize = 8192;

/// Parses argv (without the program name). Every value out of its range,
/// not a finite number, or of an unknown mode is refused with a message in
/// error; --channel only in a developer build.
GameOptions ParseGameOptions(const std::vector<std::string>& args, bool developerBuild = kDeveloperBuild);
std::string GameUsage(bool developerBuild = kDeveloperBuild);

}  // namespace corvana
