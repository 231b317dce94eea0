/*
 * Carries a message argument as one of a few types and reads it back leniently: a reader tries its
 * own type, then any conversions it lists, and otherwise yields zero, false or empty text.
 */
#pragma once
#include <string>
#include <variant>

namespace corvana {

class GameObject;

/// The one optional argument of a message sent by method name.
using Value = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;

inline int ValueAsInt(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    // Truncates toward zero: 2.9 gives 2, -2.9 gives -2.
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}
inline float ValueAsFloat(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    // A bool lands here too, so true reads as 0, unlike in ValueAsInt.
    return 0.f;
}
inline bool ValueAsBool(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return ValueAsInt(v) != 0;
}
inline std::string ValueAsString(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

}  // namespace corvana
