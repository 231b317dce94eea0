/*
 * Hands out random ints and floats from one process-wide 64-bit Mersenne Twister, whose fixed
 * first seed makes unseeded runs repeat too. Queued values are served first, oldest first, and the
 * generator does not advance for them.
 */
#include "platform/Random.h"

#include <algorithm>

namespace corvana {

std::mt19937_64& Random::Gen() {
    static std::mt19937_64 gen(1);
    return gen;
}
std::deque<int>& Random::IntQueue() {
    static std::deque<int> q;
    return q;
}
std::deque<float>& Random::FloatQueue() {
    static std::deque<float> q;
    return q;
}

void Random::Seed(uint64_t seed) {
    Gen().seed(seed);
    // Leftover queued rolls would otherwise come ahead of the new sequence.
    ClearQueues();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    if (auto& q = IntQueue(); !q.empty()) {
        int v = q.front();
        q.pop_front();
        return std::clamp(v, minInclusive, maxExclusive - 1);
    }
    // Reduce by hand: std::uniform_int_distribution differs between libraries.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Range(3, 7) has span 4, so a draw of 10 leaves 2 and returns 5.
    uint64_t r = Gen()() % span;
    return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (auto& q = FloatQueue(); !q.empty()) {
        float v = q.front();
        q.pop_front();
        return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
    }
    // The top 53 bits fit a double exactly; dividing by 2^53 - 1 lets u reach 1, which makes the
    // upper end possible.
    double u = static_cast<double>(Gen()() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

float Random::Value() { return Range(0.f, 1.f); }

void Random::QueueInts(std::initializer_list<int> values) {
    for (int v : values) IntQueue().push_back(v);
}
void Random::QueueFloats(std::initializer_list<float> values) {
    for (float v : values) FloatQueue().push_back(v);
}
void Random::ClearQueues() {
    IntQueue().clear();
    FloatQueue().clear();
}

}  // namespace corvana
