/*
 * Holds timed notices in memory, mirrors them to three preference arrays and hands the due ones to
 * the menu's panel. Add and RemoveNotification change the list and store it; CheckForNotifications
 * walks it, shows what is due and stores what remains. Stored entries are merged in on first use,
 * which is why these methods call EnsureLoaded before they touch the list. Checks are started by a
 * repeating timer, by scene loads and by tab or screen switches, and end early outside the menu
 * scene.
 */
#include "state/NotificationQueue.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "state/SessionVars.h"

namespace corvana {
namespace {

// "RECEIVED_SAMPLE_" + the drink's supply id: the free drink pack has been claimed.
constexpr const char* kFreeDrinkClaimedKey = "RECEIVED_SAMPLE_4";
constexpr const char* kMenuScene = "MainUI";

void Append(const char* key, int value) {
    std::vector<int> values = PlayerPrefs::GetIntArray(key);
    values.push_back(value);
    PlayerPrefs::SetIntArray(key, values);
}

}  // namespace

NotificationQueue::NotificationQueue() {
    // The name must stay equal to the string that Start gives InvokeRepeating.
    OnMessage("CheckForNotifications", [this] { CheckForNotifications(); });
}

NotificationQueue* NotificationQueue::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    GameObject* obj = Engine::Current().Find(OBJECT_NAME);
    return obj ? obj->GetComponent<NotificationQueue>() : nullptr;
}

// Needs a current engine when no queue is found; Find alone copes without one.
NotificationQueue& NotificationQueue::EnsureExists() {
    if (NotificationQueue* q = Find()) return *q;
    GameObject& obj = Engine::Current().CreateObject(OBJECT_NAME);
    obj.SetTag(TAG);
    return obj.AddComponent<NotificationQueue>();
}

void NotificationQueue::Awake() { Engine::Current().ClaimInstance(*this); }

void NotificationQueue::Start() {
    sessionVars = SessionVars::Instance();
    EnsureLoaded();
    InvokeRepeating("CheckForNotifications", 0, kCheckEverySeconds);
}

void NotificationQueue::OnSceneLoaded(const std::string&) {
    Log::Line("LEVEL WAS LOADED!");
    StartRoutine(AfterSceneLoad());
}

Routine NotificationQueue::AfterSceneLoad() {
    // The short wait puts the check after the scene-load callback has returned.
    co_await WaitForSeconds(0.01f);
    CheckForNotifications();
}

void NotificationQueue::EnsureLoaded() {
    // A second load would append the stored entries again and double them.
    if (loaded_) return;
    // Entries added before the first load are kept after the stored ones.
    std::vector<Notification> added = std::move(notifications);
    notifications = GetPersistedNotifications();
    notifications.insert(notifications.end(), added.begin(), added.end());
    loaded_ = true;
}

void NotificationQueue::CheckForNotifications() {
    Engine& engine = gameObject().engine();
    if (engine.ActiveSceneName() != kMenuScene) return;
    EnsureLoaded();
    if (!sessionVars) sessionVars = SessionVars::Instance();
    // Without the session object there is no clock to judge entries by, so the list stays
    // untouched.
    if (!sessionVars) return;
    const int now = sessionVars->currentTimestamp;

    NotificationPanelHooks* panel = nullptr;
    std::vector<Notification> kept;
    kept.reserve(notifications.size());
    // A copy, so a panel call that adds or removes entries cannot upset the pass.
    const std::vector<Notification> pass = notifications;
    for (const Notification& n : pass) {
        // An entry is due from its own second on: with now at 1000, a time of 1000 is handled and
        // 1001 waits.
        if (n.time > now) {
            kept.push_back(n);
            continue;
        }
        // Looked up at the first due entry, so a pass with nothing due does no search; without a
        // panel, due entries wait for a later pass.
        if (!panel)
            if (GameObject* obj = engine.Find(PANEL_NAME)) panel = obj->GetComponent<NotificationPanelHooks>();
        if (!panel) {
            kept.push_back(n);
            continue;
        }
        const int type = static_cast<int>(std::lround(n.type));
        switch (type) {
            case Notification::UPGRADE_FINISHED:
                // Not put into kept, so the box is shown once.
                panel->ShowBoxNotification("PlayerUpgrade", n.num);
                break;
            case Notification::TAB_HOME:
            case Notification::TAB_PLAYERS:
            case Notification::TAB_2_PLAYER:
            case Notification::TAB_TOUR:
                // Opening the tab clears its mark and drops the entry. On another tab the mark is
                // shown and the entry kept, so later passes show it again; -1 matches no tab.
                if (currentTabNum == type) {
                    panel->ShowTabNotification(type, false);
                } else {
                    panel->ShowTabNotification(type, true);
                    kept.push_back(n);
                }
                break;
            case Notification::TAB_STORE:
                // Being on the store tab is not enough: the entry stays until the free drink is
                // claimed as well.
                if (currentTabNum == Notification::TAB_STORE && PlayerPrefs::GetInt(kFreeDrinkClaimedKey) != 0) {
                    panel->ShowTabNotification(Notification::TAB_STORE, false);
                } else {
                    panel->ShowTabNotification(Notification::TAB_STORE, true);
                    kept.push_back(n);
                }
                break;
            default:
                // Types without a case, such as TAB_DEALS or the default 10, stay queued and show
                // nothing.
                kept.push_back(n);
                break;
        }
    }
    notifications = std::move(kept);
    PersistNotifications();
}

void NotificationQueue::RemoveNotification(int type, int num) {
    EnsureLoaded();
    // Drops every entry with this type and number, whatever its time; Add does not filter
    // duplicates, so there may be several.
    std::erase_if(notifications, [&](const Notification& n) { return std::lround(n.type) == type && n.num == num; });
    PersistNotifications();
}

void NotificationQueue::Add(int completionTimeStamp, int type, int num) {
    Log::Write("NotificationQueue.Add(", completionTimeStamp, ", ", type, ", ", num, ")");
    EnsureLoaded();
    // The time must not be 0, because GetPersistedNotifications skips such entries at the next
    // load.
    notifications.push_back({completionTimeStamp, static_cast<float>(type), num});
    // Stored at once: an entry added outside the menu must outlive the process.
    PersistNotifications();
}

// Resets the stored arrays to their empty form, a single 0 each; the list in memory is not
// changed.
void NotificationQueue::RemovePersistedNotifications() {
    PlayerPrefs::SetIntArray(PREF_TIME, {0});
    PlayerPrefs::SetIntArray(PREF_TYPE, {0});
    PlayerPrefs::SetIntArray(PREF_NUM, {0});
}

std::vector<Notification> NotificationQueue::GetPersistedNotifications() {
    const std::vector<int> times = PlayerPrefs::GetIntArray(PREF_TIME);
    const std::vector<int> types = PlayerPrefs::GetIntArray(PREF_TYPE);
    const std::vector<int> nums = PlayerPrefs::GetIntArray(PREF_NUM);
    std::vector<Notification> out;
    for (size_t i = 0; i < times.size(); ++i) {
        // Index i across the three arrays makes one entry. Times {0, 500}, types {0, 6} and nums
        // {0, 12} give the single entry 500, 6, 12; a time without a partner in both other arrays
        // is skipped.
        if (times[i] == 0 || i >= types.size() || i >= nums.size()) continue;
        out.push_back({times[i], static_cast<float>(types[i]), nums[i]});
    }
    return out;
}

// Replaces the stored arrays with the list in memory, so the stored entries must have been loaded
// first or they are lost. The leading 0 keeps the arrays non-empty and is skipped on reading.
void NotificationQueue::PersistNotifications() {
    // The same three arrays the appenders build, written once each.
    std::vector<int> times{0}, types{0}, nums{0};
    for (const Notification& n : notifications) {
        times.push_back(n.time);
        types.push_back(static_cast<int>(std::lround(n.type)));
        nums.push_back(n.num);
    }
    PlayerPrefs::SetIntArray(PREF_TIME, times);
    PlayerPrefs::SetIntArray(PREF_TYPE, types);
    PlayerPrefs::SetIntArray(PREF_NUM, nums);
}

// One entry takes one call to each of these three; leaving one out shifts the later values of that
// array against the other two.
void NotificationQueue::StoreTimeStamp(int ts) { Append(PREF_TIME, ts); }
void NotificationQueue::StoreType(int type) { Append(PREF_TYPE, type); }
void NotificationQueue::StoreNum(int num) { Append(PREF_NUM, num); }

}  // namespace corvana
