/*
 * Turns the command line into a GameOptions and writes the help text. Arguments are walked once,
 * left to right: an option that takes a value pulls in the next argument, converts it to the
 * field's own type and then checks its range. The first problem puts a message in error and ends
 * the walk, so a caller must look at error before the other fields, which may by then hold a
 * refused value. Whether options make sense together is not checked here.
 */
#include "shell/GameOptions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "career/Tournaments.h"

namespace corvana {
namespace {

// Accepts a string only when the whole of it is one number. strtod would skip leading white space
// and read an empty string as 0 with nothing left over, so both are refused first; "1.5s" fails
// because end stops at the s. out is written on success only.
bool ParseFloat(const std::string& s, float& out) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // Finite and representable: "nan", "inf" and 1e30 are no number of seconds.
    if (end != s.c_str() + s.size() || !std::isfinite(v) || std::fabs(v) > 3e38) return false;
    // The 3e38 bound lies just under the largest float, about 3.4e38, so this narrowing cannot
    // overflow.
    out = static_cast<float>(v);
    return true;
}

// from_chars takes no leading white space or plus sign, and a minus only for signed types, so "-1"
// is refused for the uint64_t seed but read for an int. A number too large for T fails through ec.
// On "12x" out already holds 12 when false is returned.
template <class T>
bool ParseInt(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool KnownMode(const std::string& mode) {
    for (const char* m : kMatchModes)
        if (mode == m) return true;
    return false;
}

// Built from the same array KnownMode searches, so the message names just the modes that are
// accepted.
std::string ModeList() {
    std::string out;
    for (const char* m : kMatchModes) out += (out.empty() ? "" : ", ") + std::string(m);
    return out;
}

}  // namespace

GameOptions ParseGameOptions(const std::vector<std::string>& args, bool developerBuild) {
    GameOptions o;
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                o.error = a + " needs a value";
                return false;
            }
            // Takes the next argument whatever it looks like: "--seed --headless" fails as not a
            // number. Moving i keeps the loop from reading the value as an option, while a stays
            // bound to the option's name for the messages.
            out = args[++i];
            return true;
        };
        auto number = [&](auto& out) {
            std::string v;
            if (!value(v)) return false;
            bool ok;
            // out is a reference, and float& does not count as a floating-point type, so the
            // reference is stripped before the parser is chosen.
            if constexpr (std::is_floating_point_v<std::remove_reference_t<decltype(out)>>)
                ok = ParseFloat(v, out);
            else
                ok = ParseInt(v, out);
            if (!ok) o.error = a + ": not a number: " + v;
            return ok;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--seconds") {
            // The range is tested only after a successful read, so "--seconds abc" keeps its "not
            // a number" message. The default 0 cannot be typed.
            if (number(o.seconds) && !(o.seconds > 0 && o.seconds <= kMaxRunSeconds))
                o.error = "--seconds must be above 0 and at most " + std::to_string(static_cast<long>(kMaxRunSeconds));
        } else if (a == "--frame-time") {
            if (number(o.frameTime) && !(o.frameTime > 0 && o.frameTime <= 1)) o.error = "--frame-time must be in (0, 1]";
        } else if (a == "--seed") {
            number(o.seed);
        } else if (a == "--data-dir") {
            if (value(o.dataDir) && o.dataDir.empty()) o.error = "--data-dir needs a directory";
        } else if (a == "--scene") {
            if (value(o.scene) && o.scene.empty()) o.error = "--scene needs a scene name";
        } else if (a == "--screenshot") {
            if (value(o.screenshot) && o.screenshot.empty()) o.error = "--screenshot needs a file name";
        } else if (a == "--frames") {
            if (number(o.screenshotFrames) && (o.screenshotFrames < 1 || o.screenshotFrames > kMaxScreenshotFrames))
                o.error = "--frames must be 1 to " + std::to_string(kMaxScreenshotFrames);
        } else if (a == "--width" || a == "--height") {
            // A typed 0 is below kMinSize and refused; only leaving the option out hands the size
            // to settings.json.
            int& size = a == "--width" ? o.width : o.height;
            if (number(size) && (size < kMinSize || size > kMaxSize))
                o.error = a + " must be " + std::to_string(kMinSize) + " to " + std::to_string(kMaxSize);
        } else if (a == "--channel" && developerBuild) {
            if (value(o.channel) && o.channel.empty()) o.error = "--channel needs a channel name";
        } else if (a == "--channel") {
            o.error = "--channel exists only in a developer build (cmake -DCORVANA_DEVELOPER=ON); "
                      "a release's channel is set when it is built (CORVANA_CHANNEL)";
        } else if (a == "--mode") {
            if (value(o.mode) && !KnownMode(o.mode)) o.error = "--mode " + o.mode + " is not a mode: " + ModeList();
        } else if (a == "--tournament") {
            if (number(o.tournament) && (o.tournament < 0 || o.tournament >= Tournaments::NUM_TOURNAMENTS))
                o.error = "--tournament must be 0 to " + std::to_string(Tournaments::NUM_TOURNAMENTS - 1) +
                          " (" + std::to_string(Tournaments::NUM_TOURNAMENTS - 1) + " is the live event)";
        } else if (a == "--help" || a == "-h") {
            // Does not end the loop, so a bad option after --help still sets error.
            o.showHelp = true;
        } else {
            o.error = "unknown option " + a;
        }
    }
    return o;
}

// The limits and mode names in this text are literals, so a change to kMatchModes or the bounds
// must be repeated here by hand.
std::string GameUsage(bool developerBuild) {
    std::string usage =
        "usage: corvana [options]\n"
        "  --headless           no window and no audio device; runs as fast as it can\n"
        "  --autoplay           with --headless: the computer plays both sides of a match and the\n"
        "                       result is printed as JSON; with --data-dir the match is played on\n"
        "                       that save and the computer's results are written into it (without\n"
        "                       --data-dir it starts from a fresh save kept in memory). Nothing an\n"
        "                       autoplay run wins is ever uploaded to the back-end\n"
        "  --seconds N          headless: game seconds to run (above 0, at most 1000000)\n"
        "  --frame-time S       headless: frame time in seconds, in (0, 1] (default 1/60)\n"
        "  --seed N             random seed, so a run repeats exactly\n"
        "  --data-dir DIR       where saves and logs live (default: XDG data home); one run of the\n"
        "                       game writes it at a time, a second one runs without saving\n"
        "  --scene NAME         start at a named scene\n"
        "  --screenshot FILE    render offscreen, save a PNG after --frames frames, exit\n"
        "  --frames N           frames before the screenshot, 1 to 1000000 (default 90)\n"
        "  --width W --height H window or screenshot size, 64 to 8192 (default: settings.json, else 1280x720)\n"
        "  --mode NAME          match mode: tournament, live, practice, scrimmage, twoplayer\n"
        "                       (with --autoplay, or with --scene GamePlay in a window)\n"
        "  --tournament N       tournament number of the match, 0 to 125 (125: the live event)\n";
    if (developerBuild) usage += "  --channel NAME       act as a publisher sales channel build (developer builds only)\n";
    usage += "Values out of range are refused with exit status 2.\n";
    return usage;
}

}  // namespace corvana
