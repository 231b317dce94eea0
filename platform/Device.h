#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace corvana {

/// Device services the game asks for: vibration, a stable id, model and
/// platform names, the UTC clock, opening links and the store review prompt.
class Device {
public:
    /// A short buzz through the first haptic device; a log line when none
    /// and, without touching the device, in a headless engine.
    static void Vibrate();

    /// 32 lower-case hex digits (128 random bits) made on first use and kept
    /// in "device_id" in the data directory, so it stays the same across runs.
    /// Without a data directory the id lasts for the process.
    static std::string UniqueId();
    /// The same, kept in the given directory.
    static std::string UniqueIdIn(const std::string& dataDir);

    /// The machine's product name, or "PC" when it does not say.
    static std::string Model();
    /// Replaces the model name; empty restores the machine's.
    static void SetModelForTests(const std::string& model);
    /// The platform's name ("Linux", "Windows", "Mac OS X", ...).
    static std::string Platform();

    /// The device clock: Unix seconds, UTC.
    static int64_t UtcNow();
    /// Replaces the device clock; an empty function restores the real one.
    static void SetClockForTests(std::function<int64_t()> clock);

    /// Opens an http, https or mailto link in the system's handler; anything
    /// else is logged and refused. Headless engines log instead of opening.
    /// True when the link was handed on.
    static bool OpenURL(const std::string& url);
    /// Receives the links OpenURL would open; an empty function restores the
    /// system handler.
    static void SetUrlOpenerForTests(std::function<bool(const std::string&)> opener);

    /// Asks for the store review prompt; there is none on the desktop, so it logs.
    static void RequestReview();
};

}  // namespace corvana
