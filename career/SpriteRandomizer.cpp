/*
 * Hides every listed decoration, then switches a seeded random selection back on. The generator is
 * local to the call, so the same seed, limits and list length give the same selection at each
 * start.
 */
#include "career/SpriteRandomizer.h"

#include <algorithm>
#include <random>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace corvana {

void SpriteRandomizer::Start() {
    std::mt19937 gen(seed);
    int count = _minObjects < _maxObjects ? std::uniform_int_distribution<int>(_minObjects, _maxObjects - 1)(gen)
                                          : _minObjects;
    // The pool holds indexes, and each drawn one is erased, so no entry is picked twice. An empty
    // reference still uses up a draw.
    std::vector<size_t> pool;
    for (size_t i = 0; i < RandomObjects.size(); ++i) {
        if (GameObject* o = RandomObjects[i].Get()) o->SetActive(false);
        pool.push_back(i);
    }
    // More than there are objects would draw from an empty pool: show them all.
    if (count > static_cast<int>(pool.size())) {
        Log::Write("SpriteRandomizer: ", count, " asked of ", pool.size(), " objects; showing them all");
        count = static_cast<int>(pool.size());
    }
    for (int i = 0; i < count; ++i) {
        const size_t pick = std::uniform_int_distribution<size_t>(0, pool.size() - 1)(gen);
        if (GameObject* o = RandomObjects[pool[pick]].Get()) o->SetActive(true);
        pool.erase(pool.begin() + static_cast<long>(pick));
    }
}

}  // namespace corvana
