/*
 * Offers gold for watching a video, with a badge while one is available and a countdown otherwise.
 * Availability comes from comparing a stored timestamp with the session clock, and Setup turns the
 * result into what the button shows. A click only opens the gold box; the payout follows when an
 * AdComplete message arrives. A second, small component shows an offer wall button only while that
 * wall is available.
 */
#include "screens/economy/WatchVideoButton.h"

#include "online/AdMediation.h"
#include "online/YsPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "screens/economy/GetGoldBox.h"
#include "sound/GameSounds.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "state/VandrelUtils.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

WatchVideoButton::WatchVideoButton() {
    // Both methods are reached by message name, so the strings have to match what the senders use.
    // The number sent with TimerComplete is ignored.
    OnMessage("AdComplete", [this] { AdComplete(); });
    OnMessageInt("TimerComplete", [this](int) { TimerComplete(); });
}

int WatchVideoButton::GoldForSplitTest(int arm) {
    constexpr int kGold[] = {3, 5, 10, 3, 5, 10};
    // Arm 4 gives 5, and an arm outside 0 to 5 gives 3 instead of reading past the table.
    return arm >= 0 && arm < 6 ? kGold[arm] : 3;
}

void WatchVideoButton::Start() { amount = GoldForSplitTest(PlayerPrefs::GetInt(GOLD_VID_KEY)); }

int WatchVideoButton::SecondsUntilGoldVidAvailable() {
    const SessionVars* s = SessionVars::Instance();
    // A stored time of 1000 with the clock at 940 leaves 60 seconds, and a time already past gives
    // a negative number. Without a session the clock counts as 0.
    return CheckedSub(PlayerPrefs::GetInt(NEXT_GOLD_VID_TS_KEY), s ? s->currentTimestamp : 0);
}

// Counts a video as available slightly early: 2 seconds left gives 1, 3 seconds left gives 0.
int WatchVideoButton::GetNumGoldVids() { return SecondsUntilGoldVidAvailable() < 3 ? 1 : 0; }

int WatchVideoButton::GetNumVidMilestone() {
    const int n = PlayerPrefs::GetInt(NUM_VIDEO_ADS_KEY);
    // Rounds the count down to the last milestone reached, with 1 as the least: 0 gives 1, 7 gives
    // 5 and 250 gives 200.
    return n < 2 ? 1 : n < 5 ? 2 : n < 10 ? 5 : n < 25 ? 10 : n < 50 ? 25 : n < 100 ? 50 : n < 200 ? 100 : 200;
}

void WatchVideoButton::LogVideoView(const std::string&) {
    GetNumVidMilestone();
    PlayerPrefsHelper::SetInt(NUM_VIDEO_ADS_KEY, CheckedAdd(PlayerPrefs::GetInt(NUM_VIDEO_ADS_KEY), 1));
}

void WatchVideoButton::OnEnable() {
    numGoldVids = GetNumGoldVids();
    Setup();
}

void WatchVideoButton::Setup() {
    if (GameObject* badge = numGoldVidsIcon.Get()) badge->SetActive(numGoldVids > 0);
    if (Text* b = badgeText.Get()) b->SetText(std::to_string(numGoldVids));
    if (numGoldVids <= 0) {
        if (Text* t = timer.Get()) t->gameObject().SetActive(true);
        counting_ = true;
        // Called directly so the label has its text at once. If the time is already over, this
        // re-enters Setup through TimerComplete; it goes no deeper, because a time that is over
        // also makes GetNumGoldVids return 1.
        Update();
        if (Selectable* s = button.Get()) s->interactable = allowInteractingIfNoAd;
        return;
    }
    counting_ = false;
    if (Text* t = timer.Get()) t->gameObject().SetActive(false);
    if (Selectable* s = button.Get()) s->interactable = true;
}

void WatchVideoButton::Update() {
    if (!counting_) return;
    const int left = SecondsUntilGoldVidAvailable();
    if (Text* t = timer.Get()) t->SetText(VandrelUtils::GetTimeFromSeconds(left));
    if (left <= 0) {
        // Cleared first, so the end of the countdown is handled once.
        counting_ = false;
        TimerComplete();
    }
}

void WatchVideoButton::FixedUpdate() {
    checkForVidTimer += gameObject().engine().deltaTime();
    // Limits the check to about once every 2 seconds. It only ever shows the button and never
    // hides it.
    if (checkForVidTimer < 2) return;
    checkForVidTimer = 0;
    if (AdMediation::IsVidAvail() || numGoldVids == 0)
        if (Selectable* s = button.Get()) s->gameObject().SetActive(true);
    // Restarts the countdown display if no video is held and nothing is counting.
    if (numGoldVids == 0 && !counting_) Setup();
}

void WatchVideoButton::WatchAd() {
    GetGoldBox* box = getGoldBox.Get();
    if (box) {
        // The box is activated before its panel is told to open. Without a box, the click only
        // plays the sound.
        box->gameObject().SetActive(true);
        if (YsPanel* p = box->ysMsg_GetGold.Get()) p->OpenNativePanel(0.5f);
    }
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_select();
}

void WatchVideoButton::AdComplete() {
    UseGoldVid();
    if (GetGoldBox* box = getGoldBox.Get()) box->AdComplete(amount);
    LogVideoView("GOLD_VIDEO");
}

void WatchVideoButton::UseGoldVid() {
    numGoldVids = 0;
    // 1 lies in the past for any running clock: at 1000 the difference is -999, so the Setup below
    // finds the next video available straight away.
    PlayerPrefsHelper::SetInt(NEXT_GOLD_VID_TS_KEY, 1);
    Setup();
}

void WatchVideoButton::TimerComplete() {
    numGoldVids = GetNumGoldVids();
    Setup();
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_light_click_2();
}

void EarnButton::OnEnable() {
    AdMediation* hub = AdMediation::Instance();
    // Once this has switched the object off, the wall is not checked again until something else
    // activates it.
    gameObject().SetActive(hub && hub->IsTjpOfferWallAvail());
}

void EarnButton::DisplayOffers() {
    if (AdMediation* hub = AdMediation::Instance()) hub->ShowTjpOfferWall();
}

WatchVideoButton& BuildWatchVideoButton(Engine& engine, GameObject& parent) {
    auto b = theme::PrimaryButton(engine, parent, WatchVideoButton::OBJECT_NAME, "看视频领金币", {420, 120});
    b.label->GetComponent<RectTransform>()->Stretch(100, 12, 20, 4);
    WatchVideoButton& w = b.object->AddComponent<WatchVideoButton>();
    w.button = b.button;
    // The component sits on the button's own object, so the captured reference lasts as long as
    // the click binding.
    theme::BindClick(*b.button, [&w] { w.WatchAd(); });
    Image& coin = theme::IconImage(engine, *b.object, "GoldIcon", theme::Icon::Gold, 72);
    // Spans 24 to 96 from the left edge, just inside the 100 the label leaves free.
    Place(coin.gameObject(), {0, 0.5f}, {60, 4}, {72, 72});
    Text& timer = theme::Label(engine, *b.object, "Countdown", "", TextSize::Caption, theme::kText, true);
    Place(timer.gameObject(), {0.5f, 0}, {0, 22}, {300, 36});
    w.timer = &timer;
    GameObject& badge = CreateUiObject(engine, "NumGoldVidsIcon", b.object);
    Place(badge, {1, 1}, {-8, -8}, {56, 56});
    Image& dot = badge.AddComponent<Image>();
    dot.raycastTarget = false;
    dot.draw = [](Painter& p, const Rect& r, Color c) {
        p.FillCircle(r.center(), r.w / 2, theme::kDanger.WithAlpha(c.a));
        p.StrokeCircle(r.center(), r.w / 2, theme::kText.WithAlpha(c.a), 3);
    };
    Text& count = theme::Label(engine, badge, "Count", "1", TextSize::Caption, theme::kText, true);
    count.GetComponent<RectTransform>()->Stretch();
    w.badgeText = &count;
    w.numGoldVidsIcon = &badge;
    return w;
}

}  // namespace corvana
