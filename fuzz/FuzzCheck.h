#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

namespace corvana::fuzz {

/// A property every input must keep: when it fails the input is a finding,
/// reported as a crash so libFuzzer saves it.
inline void Require(bool holds, const char* property, const std::string& detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property failed: %s %s\n", property, detail.c_str());
    std::abort();
}

}  // namespace corvana::fuzz
