#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Ui.h"
#include "state/NotificationQueue.h"
#include "state/TabChanger.h"

namespace corvana {

class Engine;
class GameSounds;
class Player;
class Players;
class SessionVars;

/// The menu's notification panel (object "NotificationsPanel"): the "NEW"
/// badges of the bottom-bar tabs and the box telling that a player's stat
/// upgrade has finished, with a button to that player's upgrade screen.
class NotificationsPanel : public Component, public NotificationPanelHooks {
public:
    static constexpr const char* OBJECT_NAME = "NotificationsPanel";
    Ref<GameObject> ysmsg;
    bool ignoreNotifications = false;
    Ref<GameObject> alertMessagePanel;
    Ref<Text> alertMessage;
    Ref<GameObject> headVisual;
    /// One badge per tab, by tab number (slot 3 is never used).
    std::array<Ref<GameObject>, TabChanger::kTabCount> tabNotifications;
    std::array<Ref<Text>, TabChanger::kTabCount> tabNotificationsText;
    Ref<TabChanger> tabChanger;
    Ref<Players> players;
    std::shared_ptr<Player> player;
    std::string actionScene;
    SessionVars* sessionVars = nullptr;
    GameSounds* gameSounds = nullptr;

    void Awake() override;
    void ShowBoxNotification(const std::string& actionScene, int num) override;
    void ShowTabNotification(int type, bool show) override;
    void HideNotifications();
    void ContinueOnClick();
    void ActionOnClick();
    void OnModifyAlertMessageLocalization();
};

/// A count on an icon: the background and the number show only above 0.
class CountBadge : public Component {
public:
    Ref<GameObject> bg;
    Ref<Text> num;
    CountBadge();
    /// Shows n, or nothing at 0 and below.
    void Show(int n);
    virtual void UpdateNum() = 0;
};

/// Bags waiting to be opened, of the kinds chosen.
class NumBagsIcon : public CountBadge {
public:
    bool includeDailyBags = false, includeStandardBags = false, includePremiumBags = false;
    void Start() override;
    void Update() override;
    void UpdateNum() override;
};

/// Gold videos ready to watch (0 or 1).
class NumGoldVidsIcon : public CountBadge {
public:
    /// Given by the free-gold video button; none counts 0.
    static inline std::function<int()> numGoldVids;
    void OnEnable() override;
    void UpdateNum() override;
};

/// Any int preference.
class NumItemIcon : public CountBadge {
public:
    std::string playerPref;
    void OnEnable() override;
    void UpdateNum() override;
};

/// The panel with its box and the tab badges over the bottom bar's tabs.
NotificationsPanel& BuildNotificationsPanel(Engine& engine, GameObject& root, TabChanger& nav);
/// A red count badge at the upper right of icon, of the kind T, built
/// hidden: set its fields, then show badge.gameObject().
template <class T>
T& AddCountBadge(Engine& engine, GameObject& icon, const std::string& name);

struct CountBadgeParts {
    GameObject* holder = nullptr;
    GameObject* bg = nullptr;
    Text* num = nullptr;
};
CountBadgeParts MakeCountBadge(Engine& engine, GameObject& icon, const std::string& name);

template <class T>
T& AddCountBadge(Engine& engine, GameObject& icon, const std::string& name) {
    CountBadgeParts parts = MakeCountBadge(engine, icon, name);
    T& badge = parts.holder->template AddComponent<T>();
    badge.bg = parts.bg;
    badge.num = parts.num;
    return badge;
}

}  // namespace corvana
