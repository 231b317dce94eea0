#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace corvana {

/// The game's random source. Seedable so a run repeats exactly; tests can
/// queue the next rolls. Int ranges exclude the upper bound, float ranges
/// include both ends.
class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    static float Value();
    /// The next Range(int, int) calls return these values (clamped into the asked range).
    static void QueueInts(std::initializer_list<int> values);
    /// The next Range(float, float) and Value calls return these values (clamped).
    static void QueueFloats(std::initializer_list<float> values);
    static void ClearQueues();

private:
    static std::mt19937_64& Gen();
    static std::deque<int>& IntQueue();
    static std::deque<float>& FloatQueue();
};

}  // namespace corvana
