#include "platform/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/Log.h"

namespace corvana {
namespace {

/// A run of decimal digits with a comma every three.
std::string GroupDigits(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string Grouped(unsigned long long magnitude) { return GroupDigits(std::to_string(magnitude)); }

}  // namespace

std::string FormatN0(long long value) {
    // Negating LLONG_MIN overflows, so work on the unsigned magnitude.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return (value < 0 ? "-" : "") + Grouped(magnitude);
}

std::string FormatN1(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    unsigned long long tenths = 0;
    if (magnitude >= 1e15) {
        // Beyond 15 digits there is no fraction left to round.
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", magnitude);
        return (negative ? "-" : "") + GroupDigits(buf) + ".0";
    }
    // 15 significant digits, as d.dddddddddddddde±x.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    std::string mantissa;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa.push_back(*p);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    // Digits of magnitude * 10 before its decimal point.
    const int whole = exponent + 2;
    if (whole > 0) {
        for (int i = 0; i < whole && i < static_cast<int>(mantissa.size()); ++i) tenths = tenths * 10 + (mantissa[i] - '0');
        for (int i = static_cast<int>(mantissa.size()); i < whole; ++i) tenths *= 10;
        if (whole < static_cast<int>(mantissa.size()) && mantissa[whole] >= '5') ++tenths;
    } else if (whole == 0 && mantissa[0] >= '5') {
        tenths = 1;
    }
    std::string out = Grouped(tenths / 10) + "." + std::to_string(tenths % 10);
    return (negative && tenths != 0 ? "-" : "") + out;
}

long long RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is the first double past the range.
    if (value >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
    if (value < -9223372036854775808.0) return std::numeric_limits<long long>::min();
    // Worked out by hand rather than through the FPU rounding mode, which
    // other code could have changed.
    const double down = std::floor(value);
    const double frac = value - down;
    const double rounded = frac > 0.5 ? down + 1 : frac < 0.5 ? down : (std::fmod(down, 2.0) == 0 ? down : down + 1);
    if (rounded >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
    return static_cast<long long>(rounded);
}

int CheckedAdd(int a, int b) {
    int out;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    Log::Write("CheckedAdd: ", a, " + ", b, " overflows; held at the limit");
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int CheckedSub(int a, int b) {
    int out;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    Log::Write("CheckedSub: ", a, " - ", b, " overflows; held at the limit");
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace corvana
