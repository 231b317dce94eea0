/*
 * Answers the game's device requests with SDL, the file system and the kernel's random source. The
 * test overrides, the haptic handle and the in-memory id share one DeviceState, reached through
 * State(). UniqueId picks between a file in the current engine's data directory and that in-memory
 * id, and new ids for both come from NewDeviceId. Vibrate and OpenURL ask the current engine
 * whether it is headless before they turn to SDL.
 */
#include "platform/Device.h"

#include <sys/random.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/DeviceLibraries.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace corvana {
namespace {

// An empty clock, opener or model means no override, and a null haptic means there is nothing to
// play.
struct DeviceState {
    std::function<int64_t()> clock;
    std::function<bool(const std::string&)> opener;
    std::string model;
    std::string processId;
    SDL_Haptic* haptic = nullptr;
    bool hapticTried = false;
};
DeviceState& State() {
    static DeviceState s;
    return s;
}

// Accepts just the form NewDeviceId makes, so a first line with upper-case digits or a trailing
// space counts as no id.
bool IsDeviceId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string NewDeviceId() {
    unsigned char bytes[16];
    // The kernel's generator: an id needs nothing more (nor the cost of loading a crypto library).
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        Log::Line("Device: getrandom failed; using std::random_device");
        std::random_device rd;
        // Fills all 16 bytes afresh, whatever a short read left in them.
        for (auto& b : bytes) b = static_cast<unsigned char>(rd());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 15]);
    }
    return out;
}

std::string Lower(std::string s) {
    for (auto& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

void Device::Vibrate() {
    // Nobody holds a headless run: no haptic subsystem (nor SDL) for it.
    if (Engine::HasCurrent() && Engine::Current().headless()) {
        Log::Line("Device: vibrate (headless)");
        return;
    }
    auto& s = State();
    if (!s.hapticTried) {
        // Set before the attempt, so a failed open is not tried again at each call.
        s.hapticTried = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
            Log::Write("Device: SDL_InitSubSystem(SDL_INIT_HAPTIC) failed: ", SDL_GetError());
        } else if (SDL_NumHaptics() > 0) {
            s.haptic = SDL_HapticOpen(0);
            if (!s.haptic) Log::Write("Device: SDL_HapticOpen(0) failed: ", SDL_GetError());
            else if (SDL_HapticRumbleInit(s.haptic) != 0) {
                Log::Write("Device: SDL_HapticRumbleInit failed: ", SDL_GetError());
                // A device that cannot rumble is given back, so a non-null handle below means one
                // that is ready to play.
                SDL_HapticClose(s.haptic);
                s.haptic = nullptr;
            }
        }
    }
    if (!s.haptic) {
        Log::Line("Device: vibrate (no haptic device)");
        return;
    }
    if (SDL_HapticRumblePlay(s.haptic, 0.75f, 400) != 0) Log::Write("Device: SDL_HapticRumblePlay failed: ", SDL_GetError());
}

// Returns an id even when the directory cannot be written; nothing is then stored, so the next
// call makes another one.
std::string Device::UniqueIdIn(const std::string& dataDir) {
    namespace fs = std::filesystem;
    const std::string path = dataDir + "/device_id";
    {
        std::ifstream in(path);
        std::string text;
        if (in && std::getline(in, text) && IsDeviceId(text)) return text;
        // Logs when a line was read but was no id; a missing or empty file has failed the stream
        // and is replaced without a log line.
        if (in) Log::Write("Device: ", path, " holds no device id; making a new one");
    }
    std::string id = NewDeviceId();
    // Written beside and renamed over, so a crash never leaves half an id.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << id << '\n';
        // Pushes the buffered text out before the test, which could otherwise pass with nothing
        // written yet.
        out.flush();
        if (!out) {
            Log::Write("Device: cannot write ", tmp);
            return id;
        }
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) Log::Write("Device: cannot rename ", tmp, " to ", path, ": ", ec.message());
    return id;
}

std::string Device::UniqueId() {
    if (Engine::HasCurrent() && !Engine::Current().config().dataDir.empty())
        return UniqueIdIn(Engine::Current().config().dataDir);
    auto& s = State();
    if (s.processId.empty()) s.processId = NewDeviceId();
    return s.processId;
}

std::string Device::Model() {
    if (!State().model.empty()) return State().model;
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string name;
    if (in && std::getline(in, name)) {
        while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
        if (!name.empty()) return name;
    }
    return "PC";
}

std::string Device::Platform() { return SDL_GetPlatform(); }

int64_t Device::UtcNow() {
    auto& s = State();
    if (s.clock) return s.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Device::SetClockForTests(std::function<int64_t()> clock) { State().clock = std::move(clock); }

bool Device::OpenURL(const std::string& url) {
    const std::string lower = Lower(url);
    // A search with rfind from position 0 can match only at the start, so these are prefix tests:
    // "MAILTO:a" passes once lowered, "x mailto:a" does not.
    bool allowed = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0 || lower.rfind("mailto:", 0) == 0;
    // Control characters and spaces have no place in a link handed to a shell helper.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) allowed = false;
    if (!allowed) {
        Log::Write("Device: OpenURL refused: ", url);
        return false;
    }
    auto& s = State();
    // Comes after the scheme test and before the headless one, so a test sees just the accepted
    // links and sees them in a headless engine too.
    if (s.opener) return s.opener(url);
    if (Engine::HasCurrent() && Engine::Current().headless()) {
        Log::Write("Device: OpenURL ", url, " (headless; not opened)");
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Write("Device: SDL_OpenURL(", url, ") failed: ", SDL_GetError());
        return false;
    }
    return true;
}

void Device::SetModelForTests(const std::string& model) { State().model = model; }

void Device::SetUrlOpenerForTests(std::function<bool(const std::string&)> opener) {
    State().opener = std::move(opener);
}

void Device::RequestReview() { Log::Line("Device: review requested (no review prompt on this platform)"); }

}  // namespace corvana
