#pragma once
#include "platform/Component.h"

namespace corvana {

/// The menu's navigator between tabs and full screens. Its statics live for
/// the whole process: they say which tab the menu opens on when it loads
/// again, which screen is open, what the back button does, where the Deals
/// tab starts and how long the bottom bar waits before it slides in. Other
/// subsystems set them before they switch to or load the menu.
class TabChanger : public Component {
public:
    enum class tabEnum { NotSet = -1, Home = 0, Players = 1, Supplies = 2, Deals = 3, TwoPlayer = 4, Tour = 5 };
    enum class screenEnum {
        NotSet = -1,
        Stats = 0,
        Settings = 1,
        Customize = 2,
        Upgrade = 3,
        TeamDetails = 4,
        Players = 5,
        OpenBag = 6
    };
    enum class backAction { None = 0, CurrentTab = 1, Settings = 2, Matchup = 3, StartingPlayers = 4 };

    static inline tabEnum currentTabNum = tabEnum::Home;
    static inline screenEnum currentScreenNum = screenEnum::NotSet;
    /// The back button is visible exactly while this is above None.
    static inline backAction currentBackAction = backAction::None;
    /// Deals tab section: 0 to 2 a bag, 3 and above deal pack (section - 3).
    static inline int subSection = 0;
    /// Seconds the next tab switch keeps the bottom bar hidden.
    static inline float bottomNavSlideInDelay = 0;

    /// The statics back to their start values (a fresh run, tests).
    static void ResetStatics() {
        currentTabNum = tabEnum::Home;
        currentScreenNum = screenEnum::NotSet;
        currentBackAction = backAction::None;
        subSection = 0;
        bottomNavSlideInDelay = 0;
    }
};

}  // namespace corvana
