#pragma once
#include <string>

namespace corvana {

/// Grouped thousands with commas and no decimals: 1234567 -> "1,234,567".
std::string FormatN0(long long value);
/// Grouped thousands and one decimal: 1234.5 -> "1,234.5". The value is first
/// taken to 15 significant digits and then rounded half away from zero, so
/// 1.05 shows as "1.1" as a player expects.
std::string FormatN1(double value);
/// Rounds to the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4);
/// saturates outside the range of long long; NaN gives 0.
long long RoundHalfEven(double value);
/// a + b for balances: saturates at the int limits and logs instead of
/// wrapping.
int CheckedAdd(int a, int b);
/// a - b with the same saturation.
int CheckedSub(int a, int b);

}  // namespace corvana
