// The command line: any arguments are either refused with a message or give
// options inside every bound the game relies on (finite times, known modes,
// a real tournament, a sane size).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "shell/GameOptions.h"

using namespace corvana;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // First byte: developer build or not; then arguments split at newlines.
    const bool developer = data[0] & 1;
    std::vector<std::string> args(1);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n')
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    const GameOptions o = ParseGameOptions(args, developer);
    fuzz::Require(ParseGameOptions(args, developer).error == o.error, "the same arguments, the same answer");
    if (!o.error.empty()) return 0;
    fuzz::Require(std::isfinite(o.seconds) && o.seconds >= 0 && o.seconds <= kMaxRunSeconds, "seconds in range");
    fuzz::Require(std::isfinite(o.frameTime) && o.frameTime > 0 && o.frameTime <= 1, "frame time in range");
    fuzz::Require(o.screenshotFrames >= 1 && o.screenshotFrames <= kMaxScreenshotFrames, "frames in range");
    fuzz::Require(o.width == 0 || (o.width >= kMinSize && o.width <= kMaxSize), "width in range");
    fuzz::Require(o.height == 0 || (o.height >= kMinSize && o.height <= kMaxSize), "height in range");
    fuzz::Require(o.tournament >= -1 && o.tournament <= 125, "a real tournament");
    bool knownMode = o.mode.empty();
    for (const char* m : kMatchModes) knownMode = knownMode || o.mode == m;
    fuzz::Require(knownMode, "a known mode", o.mode);
    fuzz::Require(developer || o.channel.empty(), "--channel only in a developer build");
    return 0;
}
