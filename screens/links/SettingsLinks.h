#pragma once

namespace corvana {

class Engine;
class GameObject;

/// The settings screen's card of ways out of the game and of its own
/// switches: store rating, review request, support and suggestion mail with
/// the support id, the community link, the game-winner replay switch, and the
/// version line, under which developer builds hide the developer scene's button.
/// The card sits along the right of panel.
void BuildSettingsLinks(Engine& engine, GameObject& panel);

}  // namespace corvana
