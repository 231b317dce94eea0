#pragma once
#include <string>

#include "platform/Renderer.h"

namespace corvana {

/// The arena's banner on the wall behind the court, with the sign text of the
/// arena (the game's title), taken when the scene starts.
class GamePlaySign : public Renderer {
public:
    std::string signText;
    /// The banner's centre and size in world units.
    Vec2 centre{0, 2.05f};
    Vec2 size{4.2f, 0.52f};

    void Start() override;
    void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace corvana
