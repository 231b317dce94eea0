#pragma once

namespace corvana {

class Engine;

/// The "Ombrel" scene: the peg board in the world, its director on the
/// object "OmbrelGame", and the panels around it (balls held and best, the
/// drop button, the out-of-balls offers, the prize panel, the large-prize
/// effect, the reward notice and the exit prompt).
void BuildOmbrelScene(Engine& engine);

}  // namespace corvana
