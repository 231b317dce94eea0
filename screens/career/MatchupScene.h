#pragma once

namespace corvana {

class Engine;

/// The scene "Matchup": the last stop before a tournament or live-event game.
void BuildMatchupScene(Engine& engine);

}  // namespace corvana
