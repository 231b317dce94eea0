/*
 * Switches the menu between its tabs and its full screens, keeping the navigation bars,
 * backgrounds, native panels and notices in step. A tab switch is a routine, because it may hold
 * back the bottom bar for a while; a screen switch is a plain call. Both first cancel a bar still
 * waiting to slide in, then record the new state and report it to the notification queue.
 */
#include "state/TabChanger.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "state/NotificationQueue.h"
#include "state/SessionVars.h"

namespace corvana {
namespace {

// An empty reference is skipped, so optional objects may be left unassigned.
void SetShown(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* o = obj.Get()) o->SetActive(shown);
}

void Tint(const std::vector<Ref<Graphic>>& images, size_t i, Color c) {
    if (i < images.size())
        if (Graphic* g = images[i].Get()) g->color = c;
}

// Gives null past the end, so the list may be shorter than tabs.
GameObject* At(const std::vector<Ref<GameObject>>& list, size_t i) { return i < list.size() ? list[i].Get() : nullptr; }

}  // namespace

TabChanger* TabChanger::Find() {
    if (!Engine::HasCurrent()) return nullptr;
    GameObject* obj = Engine::Current().Find(OBJECT_NAME);
    return obj ? obj->GetComponent<TabChanger>() : nullptr;
}

void TabChanger::Start() {
    sessionVars = SessionVars::Instance();
    if (GameObject* q = gameObject().engine().Find(NotificationQueue::OBJECT_NAME))
        notificationQueue = q->GetComponent<NotificationQueue>();
    // Without the queue the menu still opens; only the notices are missing.
    if (!notificationQueue) Log::Line("TabChanger.Start: no NotificationQueue; the menu shows no notices");
    // Comes after the queue lookup because the switch reports to it. The tab opened is whatever
    // currentTabNum holds by now.
    SetToTab(currentTabNum);
}

void TabChanger::Update() {
    const InputState& in = gameObject().engine().input();
    // Escape returns to the Tour tab from another tab; with a full screen open, or on Tour
    // already, it does nothing here.
    if (in.GetKeyDown(Key::Escape) && currentScreenNum == screenEnum::NotSet && currentTabNum != tabEnum::Tour) {
        SetToTab(tabEnum::Tour);
        return;
    }
    if (in.GetKeyDown(Key::A)) SetToTab(tabEnum::Tour);
}

void TabChanger::SetToTab(tabEnum tab) {
    // An older routine left running would wake after its wait and show the bar over the new state.
    CancelSlideIn();
    slideIn_ = StartRoutine(SetToTab(tab, false));
}

bool TabChanger::slideInPending() const {
    // The handle stays set after the routine has ended, so the engine is asked whether it still
    // runs.
    return slideIn_ && gameObject().engine().RoutineRunning(slideIn_);
}

void TabChanger::CancelSlideIn() {
    // With nothing pending, bottomNavSlideInDelay is left alone, so a delay set before SetToTab
    // takes effect.
    if (!slideInPending()) return;
    StopRoutine(slideIn_);
    slideIn_ = {};
    // The wait is over: the next switch shows the bar at once, and what the
    // wait hid comes back (a screen switch hides its own part again).
    bottomNavSlideInDelay = 0;
    for (auto& o : objectsToHideWhenNoNav) SetShown(o, true);
}

void TabChanger::CheckNotifications(int tab) {
    if (NotificationQueue* q = notificationQueue.Get()) {
        // Set before the check, which compares due entries with this number; tabEnum values
        // therefore have to agree with the TAB_ constants of Notification.
        q->currentTabNum = tab;
        q->CheckForNotifications();
    }
}

Routine TabChanger::SetToTab(tabEnum tab, bool /*slideInBottomNav*/) {
    Engine& engine = gameObject().engine();
    currentTabNum = tab;
    currentScreenNum = screenEnum::NotSet;
    screenType = screenEnum::NotSet;
    // Undoes a slowed or stopped time scale left from before.
    engine.SetTimeScale(1);
    for (auto& s : screens) SetShown(s, false);
    SetShown(topNavSettingsButton, true);
    SetShown(topNavBackButton, currentBackAction > backAction::None);
    if (GameObject* bar = topNavBar.Get()) bar->SendMessage("HideTitle");
    HideHintArrows();
    CheckNotifications(static_cast<int>(tab));

    // The enum value is the index into tabs, tab_ysMsg and tabButtonImages, so all three must
    // follow the order of tabEnum.
    const size_t selected = static_cast<size_t>(tab);
    for (size_t i = 0; i < tabs.size(); ++i) {
        GameObject* t = tabs[i].Get();
        GameObject* ad = At(tab_ysMsg, i);
        if (i == selected) {
            if (t) t->SetActive(true);
            Tint(tabButtonImages, i, tabButtonImageSelectedColor);
            if (ad) ad->SendMessage("OpenNativePanel", 0.2f);
        } else {
            // Sent before the tab is switched off, and only if it was on, so hidden tabs get no
            // repeated close.
            if (t && t->activeSelf() && ad) ad->SendMessage("CloseYsNativePanel");
            if (t) t->SetActive(false);
            Tint(tabButtonImages, i, tabButtonImageUnselectedColor);
        }
    }
    SetShown(playButton, tab == tabEnum::Tour);
    SetShown(backgrounds[0], tab == tabEnum::Home || tab == tabEnum::Players || tab == tabEnum::Supplies);
    SetShown(backgrounds[1], tab == tabEnum::Deals || tab == tabEnum::TwoPlayer);
    tabtypeNow = tab;
    if (showOfferPlacement && tab != tabEnum::Tour && tab != tabEnum::NotSet) showOfferPlacement(tab);

    // With a delay of 2, the bar is hidden for 2 seconds and the objects in objectsToHideWhenNoNav
    // return half a second after it, at 2.5. With 0 the bar is shown at once and the routine ends.
    if (!(bottomNavSlideInDelay > 0)) {
        if (GameObject* bar = bottomNavBarContent.Get(); bar && !bar->activeInHierarchy()) bar->SetActive(true);
        co_return;
    }
    SetShown(bottomNavBarContent, false);
    for (auto& o : objectsToHideWhenNoNav) SetShown(o, false);
    co_await WaitForSeconds(bottomNavSlideInDelay);
    SetShown(bottomNavBarContent, true);
    co_await WaitForSeconds(0.5f);
    for (auto& o : objectsToHideWhenNoNav) SetShown(o, true);
    // The delay serves one switch; the next one shows the bar without waiting.
    bottomNavSlideInDelay = 0;
}

void TabChanger::SetToScreen(screenEnum screen) {
    CancelSlideIn();
    currentScreenNum = screen;
    screenType = screen;
    gameObject().engine().SetTimeScale(1);
    for (size_t i = 0; i < tabs.size(); ++i) {
        GameObject* t = tabs[i].Get();
        if (!t) continue;
        if (GameObject* ad = At(tab_ysMsg, i); ad && t->activeSelf()) ad->SendMessage("CloseYsNativePanel");
        t->SetActive(false);
    }
    // Also drops a delay that was set but not yet used, which CancelSlideIn leaves in place.
    bottomNavSlideInDelay = 0;
    SetShown(bottomNavBarContent, false);
    SetShown(topNavSettingsButton, false);
    SetShown(topNavBackButton, currentBackAction > backAction::None);
    HideHintArrows();
    // No tab has the number -1, so due tab entries show their marks and stay queued.
    CheckNotifications(-1);
    for (size_t i = 0; i < screens.size(); ++i) {
        GameObject* s = screens[i].Get();
        if (!s) continue;
        // As with tabs, the position in screens must match the screenEnum value.
        if (static_cast<int>(i) == static_cast<int>(screen)) {
            s->SetActive(true);
            s->SendMessage("ShowYsMsg");
        } else {
            s->SetActive(false);
        }
    }
    SetShown(backgrounds[0], screen != screenEnum::OpenBag);
    SetShown(backgrounds[1], screen == screenEnum::OpenBag);
}

void TabChanger::CloseYsAd() {
    // Tests activeInHierarchy, so a tab that is on beneath a hidden parent gets no message.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (GameObject* t = tabs[i].Get(); t && t->activeInHierarchy())
            if (GameObject* ad = At(tab_ysMsg, i)) ad->SendMessage("CloseYsNativePanel");
}

void TabChanger::HideHintArrows() {
    for (auto& a : hintArrows) SetShown(a, false);
}

}  // namespace corvana
