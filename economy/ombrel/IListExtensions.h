#pragma once
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace corvana::IListExtensions {

/// Forward Fisher-Yates in place: position i swaps with a uniform j in [i, n).
/// Draws n - 1 rolls; a list of fewer than two items is left as it is.
template <class T>
void Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) {
        const int j = Random::Range(i, n);
        if (j != i) std::swap(list[i], list[j]);
    }
}

}  // namespace corvana::IListExtensions
