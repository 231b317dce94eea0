/*
 * Sends each log line to up to three places: stderr, an open file and a memory buffer. One shared
 * state holds the switches, and the enabled flag gates all three, so nothing is captured while
 * logging is off.
 */
#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace corvana {
namespace {
struct LogState {
    bool enabled = true;
    bool echo = true;
    bool capture = false;
    std::string captured;
    std::ofstream file;
};
LogState& State() {
    static LogState s;
    return s;
}
}  // namespace

void Log::Line(std::string_view text) {
    auto& s = State();
    if (!s.enabled) return;
    if (s.echo) std::cerr << text << '\n';
    // Flushed line by line, so lines already logged reach the file even if the process then dies.
    if (s.file.is_open()) s.file << text << '\n' << std::flush;
    // Past 1,048,576 bytes the buffer keeps its last 524,288; the cut counts bytes, so the oldest
    // kept line may be partial.
    if (s.capture) {
        s.captured.append(text);
        s.captured.push_back('\n');
        // Bounded so a long test run does not grow without limit.
        if (s.captured.size() > (1u << 20)) s.captured.erase(0, s.captured.size() - (1u << 19));
    }
}

void Log::SetEnabled(bool on) { State().enabled = on; }
bool Log::Enabled() { return State().enabled; }
void Log::SetEcho(bool on) { State().echo = on; }
void Log::SetCapture(bool on) { State().capture = on; }
const std::string& Log::Captured() { return State().captured; }
void Log::ClearCaptured() { State().captured.clear(); }

void Log::OpenFile(const std::string& path) {
    auto& s = State();
    // Opening a stream that is already open fails, so the old file is closed first.
    if (s.file.is_open()) s.file.close();
    s.file.open(path, std::ios::app);
}
void Log::CloseFile() {
    if (State().file.is_open()) State().file.close();
}

}  // namespace corvana
