#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvana {

/// The settings a player may change by hand, in "settings.json" of the data
/// directory: the window's size and whether it fills the screen. The command
/// line wins over them. Nothing else is read from that file: the sales
/// channel is a kind of build, not a setting.
struct GameSettings {
    static constexpr const char* kFileName = "settings.json";
    /// A settings file larger than this is not read (logged; defaults used).
    static constexpr size_t kMaxFileBytes = 64 * 1024;

    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    bool operator==(const GameSettings&) const = default;

    /// Reads the file's text over the defaults. A text that is no JSON
    /// object gives the defaults; a member of the wrong type or out of range
    /// keeps its default. Each such problem is added to problems.
    static GameSettings Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
    /// The settings as the JSON text Parse reads back unchanged.
    std::string ToJson() const;
    /// settings.json of the data directory ("" or no file: the defaults);
    /// every problem is logged.
    static GameSettings Load(const std::string& dataDir);
};

}  // namespace corvana
