#pragma once

namespace corvana {

class Engine;

/// Builds the scene "GameResults": the score lines, the rows and totals, the
/// claim and double-rewards buttons, the champion award, the bonus and
/// level-up boxes, and the results component that drives them.
void BuildGameResultsScene(Engine& engine);

}  // namespace corvana
