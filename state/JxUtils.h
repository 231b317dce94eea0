#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace corvana {

/// Small stateless helpers: storing remote values and the screen-shape tests.
class JxUtils {
public:
    /// Stores a remote value: as an int when the text is a non-zero 32-bit
    /// decimal integer, else as the text itself ("0", "", "abc" stay text).
    static void SaveToPrefIntOrString(const std::string& key, const std::string& valStr);
    /// True when the text is a 32-bit decimal integer above 0.
    static bool IsAnIntLargerThanZero(const std::string& valStr);
    /// Parses a whole decimal 32-bit integer: optional sign, surrounding white
    /// space allowed; nothing for any other text or a number out of range.
    static std::optional<int> ParseInt32(std::string_view text);

    /// Width / height (as a float division) is at least 1.5.
    static bool IsWideScreenDevice(float width, float height);
    /// Width / height is at least 1.9.
    static bool IsSuperWideScreenDevice(float width, float height);
    /// Notch screens are never reported on this platform.
    static bool IsIosDeviceWithiPhoneXStyleScreen() { return false; }
};

}  // namespace corvana
