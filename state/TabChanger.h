#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class GameObject;
class NotificationQueue;
class SessionVars;

/// The menu's navigator between tabs and full screens, on the menu object
/// "BottomNavBar". Its statics live for the whole process: they say which tab
/// the menu opens on when it loads again, which screen is open, what the back
/// button does, where the Deals tab starts and how long the bottom bar waits
/// before it slides in. Other subsystems set them before they switch to or
/// load the menu.
///
/// Parts above this layer are reached by message: the top bar gets
/// "HideTitle"; a tab's native-ad panel gets "OpenNativePanel" (float delay)
/// and "CloseYsNativePanel"; a screen gets "ShowYsMsg" when it opens and the
/// settings screen "CloseYsmsg" from CloseYsAd's callers.
class TabChanger : public Component {
public:
    static constexpr const char* OBJECT_NAME = "BottomNavBar";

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
    static constexpr int kTabCount = 6;
    static constexpr int kScreenCount = 7;

    static inline tabEnum currentTabNum = tabEnum::Home;
    static inline screenEnum currentScreenNum = screenEnum::NotSet;
    /// The back button is visible exactly while this is above None.
    static inline backAction currentBackAction = backAction::None;
    /// Deals tab section: 0 to 2 a bag, 3 and above deal pack (section - 3).
    static inline int subSection = 0;
    /// Seconds the next tab switch keeps the bottom bar hidden.
    static inline float bottomNavSlideInDelay = 0;

    /// The navigator of the menu scene, or null.
    static TabChanger* Find();

    /// The statics back to their start values (a fresh run, tests).
    static void ResetStatics() {
        currentTabNum = tabEnum::Home;
        currentScreenNum = screenEnum::NotSet;
        currentBackAction = backAction::None;
        subSection = 0;
        bottomNavSlideInDelay = 0;
    }

    // Scene references; any entry may be empty.
    std::vector<Ref<GameObject>> tabs;             ///< indexed by tabEnum
    std::vector<Ref<GameObject>> tab_ysMsg;        ///< each tab's native-ad panel, parallel to tabs
    std::vector<Ref<GameObject>> screens;          ///< indexed by screenEnum
    Ref<GameObject> screen_Setting;                ///< the settings screen
    std::vector<Ref<Graphic>> tabButtonImages;     ///< parallel to tabs
    Color tabButtonImageSelectedColor = Colors::White;
    Color tabButtonImageUnselectedColor = Colors::Gray;
    Ref<GameObject> topNavBar;
    Ref<GameObject> playButton;                    ///< shown only on the Tour tab
    std::array<Ref<GameObject>, 2> backgrounds;
    Ref<GameObject> topNavSettingsButton;
    Ref<GameObject> topNavBackButton;
    Ref<GameObject> bottomNavBarContent;
    std::vector<Ref<GameObject>> hintArrows;
    std::vector<Ref<GameObject>> objectsToHideWhenNoNav;

    /// Shows the offer network's placement of a tab (Tour has none); set by the scene.
    std::function<void(tabEnum)> showOfferPlacement;

    screenEnum screenType = screenEnum::NotSet;
    tabEnum tabtypeNow = tabEnum::NotSet;
    SessionVars* sessionVars = nullptr;
    Ref<NotificationQueue> notificationQueue;

    void Start() override;
    /// The back key and the A key.
    void Update() override;

    /// Starts the tab switch; its first step runs inside this call.
    void SetToTab(tabEnum tab);
    /// The tab switch routine, not started (the flag is accepted and ignored).
    Routine SetToTab(tabEnum tab, bool slideInBottomNav);
    /// Opens a full screen at once.
    void SetToScreen(screenEnum screen);
    /// Closes the native-ad panel of every active tab.
    void CloseYsAd();
    void HideHintArrows();

    /// Whether a delayed slide-in of the bottom bar is waiting.
    bool slideInPending() const;

private:
    void CheckNotifications(int tab);
    /// Ends a waiting slide-in and brings back what it hid; the switch that
    /// cancels it decides what shows.
    void CancelSlideIn();
    RoutineId slideIn_;
};

}  // namespace corvana
