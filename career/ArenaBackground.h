#pragma once
#include <cstdint>

#include "platform/Renderer.h"

namespace corvana {

class Engine;
class GameObject;

/// The kinds of scene drawn behind a court.
enum class Backdrop : uint8_t {
    Blank, Basic, Indoor, City, Beach, Desert, Mountains, Park, Alien, Hell, Snow, Autumn, Playground, Farm,
    FerrisWheel, Halloween, Christmas,
};

/// A background template: its kind, palette and the seed of its props.
/// Building it makes the backdrop and its decorations under a parent: slow
/// clouds or flyers, a random set of props, and the holiday decorations that
/// show only on their holiday.
class ArenaBackground {
public:
    Backdrop kind = Backdrop::Basic;
    Color skyBottom = Colors::White, skyTop = Colors::White;
    /// The far and near layers (walls, skylines, hills) and the highlight colour (lights, sun, windows).
    Color far = Colors::Gray, near = Colors::Gray, accent = Colors::White;
    bool night = false;
    uint32_t seed = 1;

    /// A copy of the template under parent; the caller keeps it at the world
    /// position the template was made for (the world origin).
    GameObject& Instantiate(Engine& engine, GameObject& parent) const;
};

/// The drawn backdrop of a background: sky, far and near layers for its kind.
class ArenaBackdrop : public Renderer {
public:
    ArenaBackground look;
    void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace corvana
