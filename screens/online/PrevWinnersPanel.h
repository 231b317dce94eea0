#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace corvana {

class Engine;
class LeaderboardEntries;

/// The previous season's top three. It hides itself while no board version
/// is known, since there is no previous season to ask for then.
class PrevWinnersPanel : public Component {
public:
    Ref<LeaderboardEntries> leaderboardEntries;
    void OnEnable() override;
};

/// The panel, shown, in area (placed by the caller).
PrevWinnersPanel& BuildPrevWinnersPanel(Engine& engine, GameObject& area);

}  // namespace corvana
