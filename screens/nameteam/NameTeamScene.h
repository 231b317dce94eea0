#pragma once

namespace corvana {

class Engine;

/// Builds the scene "NameTeam": a suggested name (and a button for another),
/// a field to type one, and the confirm button that stores it and opens the
/// menu on the Tour tab.
void BuildNameTeamScene(Engine& engine);

}  // namespace corvana
