#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class GameObject;

/// Shows a random set of distinct decorations out of its objects when it starts.
class SpriteRandomizer : public Component {
public:
    std::vector<Ref<GameObject>> RandomObjects;
    /// The count is drawn from _minObjects up to, not including, _maxObjects.
    int _minObjects = 0, _maxObjects = 0;
    /// Decorations draw from their own stream, so they never shift the match's rolls.
    uint32_t seed = 1;

    void Start() override;
};

}  // namespace corvana
