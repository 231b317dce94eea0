/*
 * Reads decimal text strictly as a 32-bit integer and builds the storing and above-zero tests on
 * that result; the screen tests compare width over height with a fixed limit.
 */
#include "state/JxUtils.h"

#include <charconv>
#include <cstdint>

#include "platform/PrefStore.h"

namespace corvana {

namespace {
bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

std::optional<int> JxUtils::ParseInt32(std::string_view text) {
    while (!text.empty() && IsNumberWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberWhiteSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Demands a digit after the sign, since from_chars takes a minus itself and would let "--5"
    // through.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // 64 bits hold the magnitude 2147483648, so "-2147483648" is accepted while the same digits
    // without the minus are refused.
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

void JxUtils::SaveToPrefIntOrString(const std::string& key, const std::string& valStr) {
    // Unreadable text and zero both become 0 here and so stay text, while " 42 " is stored as the
    // int 42.
    const int parsed = ParseInt32(valStr).value_or(0);
    if (parsed != 0)
        PlayerPrefs::SetInt(key, parsed);
    else
        PlayerPrefs::SetString(key, valStr);
}

bool JxUtils::IsAnIntLargerThanZero(const std::string& valStr) {
    const auto parsed = ParseInt32(valStr);
    return parsed && *parsed > 0;
}

bool JxUtils::IsWideScreenDevice(float width, float height) {
    return height > 0 && width / height >= 1.5f;
}

bool JxUtils::IsSuperWideScreenDevice(float width, float height) {
    return height > 0 && width / height >= 1.9f;
}

}  // namespace corvana
