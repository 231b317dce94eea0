#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace corvana {

using json = nlohmann::json;
/// Keeps members in insertion order, for records whose stored text lists its
/// fields in declaration order.
using ordered_json = nlohmann::ordered_json;

/// Parses a JSON text; nullopt (never an exception) when it is malformed.
template <class J = json>
std::optional<J> ParseJson(std::string_view text) {
    try {
        J value = J::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Writes a JSON value compactly; bytes that are not UTF-8 become U+FFFD
/// instead of throwing.
template <class J>
std::string DumpJson(const J& value, int indent = -1) {
    return value.dump(indent, ' ', false, J::error_handler_t::replace);
}

}  // namespace corvana
