#pragma once
#include <string>

#include "platform/Renderer.h"

namespace corvana {

/// The arena's sign: the sign text of the arena (the game's title), taken
/// when the scene starts, painted on the hardwood in front of the court.
class GamePlaySign : public Renderer {
public:
    std::string signText;
    /// Where the lettering sits and the box it fits, in world units.
    Vec2 centre{0, -4.35f};
    Vec2 size{4.6f, 0.75f};

    void Start() override;
    void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace corvana
