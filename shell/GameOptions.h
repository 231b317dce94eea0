#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    int width = 1280, height = 720;  ///< window or screenshot size in pixels
    std::string channel;             ///< publisher sales channel of this build ("" plain)
    std::string mode;                ///< headless match mode
    int tournament = -1;             ///< headless match tournament number
    bool showHelp = false;
    std::string error;               ///< a usage error, when parsing failed
};

/// Parses argv (without the program name).
GameOptions ParseGameOptions(const std::vector<std::string>& args);
std::string GameUsage();

}  // namespace corvana
