#pragma once
#include <sstream>
#include <string>
#include <string_view>

namespace corvana {

/// The engine's debug log: plain lines to stderr and, once a data directory is
/// known, to "corvana.log" in it. The match scene switches it off.
class Log {
public:
    static void Line(std::string_view text);
    template <class... Args>
    static void Write(const Args&... args) {
        if (!Enabled()) return;
        std::ostringstream out;
        (out << ... << args);
        Line(out.str());
    }
    static void SetEnabled(bool on);
    static bool Enabled();
    static void OpenFile(const std::string& path);
    static void CloseFile();
    /// Mirrors every line to stderr (on by default; tests may turn it off).
    static void SetEcho(bool on);
    /// Keeps the last lines in memory so tests can look for a logged failure.
    static void SetCapture(bool on);
    static const std::string& Captured();
    static void ClearCaptured();
};

}  // namespace corvana
