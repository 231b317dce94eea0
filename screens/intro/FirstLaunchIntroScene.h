#pragma once

namespace corvana {

class Engine;

/// Builds the scene "FirstLaunchIntro": a short drawn welcome with the three
/// things a match asks of the player, and the button into the tutorial match.
void BuildFirstLaunchIntroScene(Engine& engine);

}  // namespace corvana
