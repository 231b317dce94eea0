#pragma once
#include <bit>
#include <cstdint>

#include "platform/Vec2.h"

namespace corvana {

/// True when two floats are the very same value bit for bit: unlike ==, 0 and
/// -0 differ and a NaN matches itself. What a skipped recomputation or a
/// skipped set must check, so that skipping can never change a result.
inline bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
inline bool SameBits(Vec2 a, Vec2 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y); }

}  // namespace corvana
