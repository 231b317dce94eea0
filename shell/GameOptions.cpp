#include "shell/GameOptions.h"

#include <charconv>

namespace corvana {
namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(s, &used));
            return used == s.size();
        } catch (...) {
            return false;
        }
    } else {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    }
}
}  // namespace

GameOptions ParseGameOptions(const std::vector<std::string>& args) {
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                o.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto number = [&](auto& out) {
            std::string v;
            if (!value(v)) return;
            if (!ParseNumber(v, out)) o.error = a + ": not a number: " + v;
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--seconds") number(o.seconds);
        else if (a == "--frame-time") number(o.frameTime);
        else if (a == "--seed") number(o.seed);
        else if (a == "--data-dir") value(o.dataDir);
        else if (a == "--scene") value(o.scene);
        else if (a == "--screenshot") value(o.screenshot);
        else if (a == "--frames") number(o.screenshotFrames);
        else if (a == "--width") number(o.width);
        else if (a == "--height") number(o.height);
        else if (a == "--channel") value(o.channel);
        else if (a == "--mode") value(o.mode);
        else if (a == "--tournament") number(o.tournament);
        else if (a == "--help" || a == "-h") o.showHelp = true;
        else o.error = "unknown option " + a;
        if (!o.error.empty()) break;
    }
    if (o.error.empty() && (o.frameTime <= 0 || o.frameTime > 1)) o.error = "--frame-time must be in (0, 1]";
    if (o.error.empty() && (o.width < 64 || o.height < 64)) o.error = "--width and --height must be at least 64";
    return o;
}

std::string GameUsage() {
    return "usage: corvana [options]\n"
           "  --headless           no window and no audio device; runs as fast as it can\n"
           "  --autoplay           the computer plays both sides of a match\n"
           "  --seconds N          headless: game seconds to run\n"
           "  --frame-time S       headless: frame time in seconds (default 1/60)\n"
           "  --seed N             random seed, so a run repeats exactly\n"
           "  --data-dir DIR       where saves and logs live (default: XDG data home)\n"
           "  --scene NAME         start at a named scene\n"
           "  --screenshot FILE    render offscreen, save a PNG after --frames frames, exit\n"
           "  --frames N           frames before the screenshot (default 90)\n"
           "  --width W --height H window or screenshot size\n"
           "  --channel NAME       publisher sales channel of this build\n"
           "  --mode NAME          match mode: tournament, live, practice, scrimmage, twoplayer\n"
           "                       (with --autoplay, or with --scene GamePlay in a window)\n"
           "  --tournament N       tournament number of the match\n";
}

}  // namespace corvana
