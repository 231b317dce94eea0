#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "state/NotificationSink.h"

namespace corvana {

class SessionVars;

/// One timed notice of the menu.
struct Notification {
    static constexpr int TAB_HOME = 0;
    static constexpr int TAB_PLAYERS = 1;
    static constexpr int TAB_STORE = 2;
    static constexpr int TAB_DEALS = 3;
    static constexpr int TAB_2_PLAYER = 4;
    static constexpr int TAB_TOUR = 5;
    static constexpr int UPGRADE_FINISHED = 6;

    /// Game-clock second from which the entry is due.
    int time = 0;
    float type = 10;
    /// The player's preference number for an upgrade; 0 for tab entries.
    int num = 0;
};

/// What the queue needs of the menu's notification panel (the component on
/// the object "NotificationsPanel").
class NotificationPanelHooks {
public:
    virtual ~NotificationPanelHooks() = default;
    virtual void ShowBoxNotification(const std::string& actionScene, int num) = 0;
    virtual void ShowTabNotification(int type, bool show) = 0;
};

/// The menu's timed notices: producers add an entry due at a game-clock
/// second; every 5 s, after each scene load and on every tab or screen switch
/// the queue hands the due ones to the notification panel. Lives on the
/// run-long object named and tagged "NotificationQueue" (a later copy removes
/// itself); entries are kept in three int-array preferences, written on every
/// change so an entry added outside the menu survives the process ending.
class NotificationQueue : public Component, public NotificationSink {
public:
    static constexpr const char* OBJECT_NAME = "NotificationQueue";
    static constexpr const char* TAG = "NotificationQueue";
    static constexpr const char* PREF_TIME = "NOTIFY_QUEUE_TIME";
    static constexpr const char* PREF_TYPE = "NOTIFY_QUEUE_TYPE";
    static constexpr const char* PREF_NUM = "NOTIFY_QUEUE_NUM";
    static constexpr const char* PANEL_NAME = "NotificationsPanel";
    static constexpr float kCheckEverySeconds = 5;

    /// The tab on screen, -1 while a full screen covers the tabs.
    int currentTabNum = -1;
    std::vector<Notification> notifications;
    SessionVars* sessionVars = nullptr;

    NotificationQueue();
    /// The queue of the run, or null; made on demand by EnsureExists.
    static NotificationQueue* Find();
    /// The run's queue, made on a kept object when there is none yet.
    static NotificationQueue& EnsureExists();

    void Awake() override;
    void Start() override;
    void OnSceneLoaded(const std::string& sceneName) override;

    void CheckForNotifications();
    void RemoveNotification(int type, int num);
    void Add(int completionTimeStamp, int type, int num) override;
    void RemovePersistedNotifications();
    static std::vector<Notification> GetPersistedNotifications();
    void PersistNotifications();
    static void StoreTimeStamp(int ts);
    static void StoreType(int type);
    static void StoreNum(int num);

private:
    Routine AfterSceneLoad();
    void EnsureLoaded();
    bool loaded_ = false;
};

}  // namespace corvana
