/*
 * Offers two different random rewards for watching a video. The first enable decides through Stays
 * whether the box remains; if so, SetUp draws the rewards and covers the second. A finished video
 * leads to AdComplete, which pays both and starts ShowReward to uncover the second and bring the
 * continue button. Reward numbers link the parts: they index rewardAmounts and select the picture
 * and the payment.
 */
#include "screens/economy/CoachRewardBox.h"

#include "economy/Currency.h"
#include "economy/RewardNotice.h"
#include "economy/Supplies.h"
#include "economy/SupplyIcons.h"
#include "online/SdkController.h"
#include "online/YsPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "screens/career/TournamentView.h"
#include "screens/economy/WatchVideoButton.h"
#include "screens/menu/TopNavBar.h"
#include "sound/GameSounds.h"
#include "state/PlayerPrefsHelper.h"
#include "state/SessionVars.h"
#include "state/Stats.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

// Numbers outside the supply range are drawn as gold, matching GiveReward, which pays gold for 5
// and 6.
void DrawReward(Painter& p, int num, const Rect& r, float a) {
    if (num >= Supplies::OXYGEN && num <= Supplies::DRINK)
        DrawSupplyIcon(p, num, r, a);
    else
        theme::DrawIcon(p, theme::Icon::Gold, r, a);
}

}  // namespace

// The number that arrives with TimerComplete is dropped.
CoachRewardBox::CoachRewardBox() {
    OnMessage("AdComplete", [this] { AdComplete(); });
    OnMessageInt("TimerComplete", [this](int) { TimerComplete(); });
}

// Refuses before the first win, and then at random about one time in four. After a won game the
// box stays only on the session's first map view, with neither practice nor the leaderboard panel
// requested; a second map view after a win, for example, refuses it. After a loss, or without a
// session, those last conditions don't count.
bool CoachRewardBox::Stays() {
    if (Stats::GetNumWins() < 1) return false;
    if (Random::Range(0, 100) < 25) return false;
    const SessionVars* s = SessionVars::Instance();
    if (s && s->wonLastGame && (s->numMapViewsThisSession != 1 || s->goToPractice || TournamentView::showLeaderboardPanel))
        return false;
    return true;
}

// Decides once in the object's life: later enables return at once, so the rewards aren't drawn
// again and the counters don't move.
void CoachRewardBox::OnEnable() {
    if (decided_) return;
    decided_ = true;
    const int hidden = PlayerPrefs::GetInt(HIDDEN_KEY);
    const bool ready = SdkController::adReady(VIDEO_PLACE);
    Show(continueButton, false);
    if (!Stays()) {
        // Counts refusals in a row, since SetUp sets the key back to 0 when the offer shows.
        PlayerPrefsHelper::SetInt(HIDDEN_KEY, CheckedAdd(hidden, 1));
        gameObject().SetActive(false);
        return;
    }
    // With no video ready the box still opens, just without this button; the close button that
    // ShowYsMsg brings is then the way out.
    Show(watchButton, ready);
    // Announced only now that the offer really shows.
    if (ready) SdkController::VedioEvent(VIDEO_PLACE);
    SetUp();
}

// Stays lets a won game through only on the first map view, so with a session one of the two
// headings below applies. The heading given at building remains only when there is no session.
void CoachRewardBox::SetUp() {
    const SessionVars* s = SessionVars::Instance();
    if (Text* t = headerText.Get()) {
        if (s && s->numMapViewsThisSession == 1)
            t->SetText("欢迎回来！");
        else if (s && !s->wonLastGame)
            t->SetText("表现出色！");
    }
    PlayerPrefsHelper::SetInt(HIDDEN_KEY, 0);
    PlayerPrefsHelper::SetInt(OFFERED_KEY, CheckedAdd(PlayerPrefs::GetInt(OFFERED_KEY), 1));
    SetRewardItems();
    if (GameSounds* g = GameSounds::GetInstance()) g->Play_coin_glow_2();
    Show(closeButton, false);
    Show(reward2Hider, true);
    Show(starParticles, false);
    StartRoutine(ShowYsMsg());
}

// The close button appears 1.7 s after the box opens: 0.2 s before the panel is opened and 1.5 s
// after.
Routine CoachRewardBox::ShowYsMsg() {
    co_await WaitForSeconds(0.2f);
    if (YsPanel* p = ys_msg.Get()) p->OpenNativePanel(0.2f);
    co_await WaitForSeconds(1.5f);
    Show(closeButton, true);
}

// Draws the second number again until it differs from the first; 3 and 3, for instance, repeats
// the second draw. Both are used directly as indexes into rewardAmounts.
void CoachRewardBox::SetRewardItems() {
    reward1 = Random::Range(1, 7);
    do reward2 = Random::Range(1, 7);
    while (reward2 == reward1);
    if (Text* t = reward1Amount.Get()) t->SetText("X " + std::to_string(rewardAmounts[static_cast<size_t>(reward1)]));
    if (Text* t = reward2Amount.Get()) t->SetText("X " + std::to_string(rewardAmounts[static_cast<size_t>(reward2)]));
    // The pictures capture copies of the numbers, so painting doesn't reach back into the box.
    const int r1 = reward1, r2 = reward2;
    if (Image* img = reward1Photo.Get()) img->draw = [r1](Painter& p, const Rect& r, Color c) { DrawReward(p, r1, r, c.a); };
    if (Image* img = reward2Photo.Get()) img->draw = [r2](Painter& p, const Rect& r, Color c) { DrawReward(p, r2, r, c.a); };
}

// Pays from the same table that the labels were written from, so the player gets the amount shown.
// A number that is neither a supply nor 5 or 6 gives nothing.
void CoachRewardBox::GiveReward(int n) {
    if (n >= Supplies::OXYGEN && n <= Supplies::DRINK)
        Supplies::AddItem(n, rewardAmounts[static_cast<size_t>(n)]);
    else if (n == 5 || n == 6)
        Currency::AddGold(rewardAmounts[static_cast<size_t>(n)], "rewVid");
}

// The answer may come after the box is gone, so the callback holds a Ref. A failed video changes
// nothing and leaves the button for another try. The extra 500 cash for playAgain doesn't need the
// box and is paid before the box is looked up.
void CoachRewardBox::WatchVideoOnClick() {
    Ref<CoachRewardBox> self(this);
    SdkController::creatVideoAd(VIDEO_PLACE, [self](bool success, bool playAgain) {
        if (!success) return;
        if (playAgain) {
            Currency::AddCash(500, "video");
            RewardNotice::Show("500现金");
        }
        CoachRewardBox* box = self.Get();
        if (!box) return;
        if (GameSounds* g = GameSounds::GetInstance()) g->Play_select();
        // Hidden before the rewards are paid, so the button can't start another video for the same
        // offer. The top bar is refreshed last, when the balances have changed.
        Show(box->watchButton, false);
        box->AdComplete();
        if (TopNavBar* bar = TopNavBar::Find()) bar->UpdateCurrencyDisplay();
    });
}

// Pays both rewards before the reveal starts, so closing the box during the animation loses
// nothing.
void CoachRewardBox::AdComplete() {
    WatchVideoButton::LogVideoView("COACH_REWARD");
    GiveReward(reward1);
    GiveReward(reward2);
    StartRoutine(ShowReward());
}

// Reveals in two steps of 1 s: first the second reward with its stars, then the continue button.
// With the time scale at 0 the waits are skipped and everything appears at once. The scale is read
// afresh before each wait.
Routine CoachRewardBox::ShowReward() {
    if (Text* t = bodyText.Get()) t->SetText("已获得礼包奖励!");
    if (Engine::Current().timeScale() > 0) co_await WaitForSeconds(1);
    Show(reward2Hider, false);
    Show(starParticles, true);
    if (GameSounds* g = GameSounds::GetInstance()) g->Play_coin_glow_2();
    if (Engine::Current().timeScale() > 0) co_await WaitForSeconds(1);
    Show(continueButton, true);
}

// Serves both the close and the continue button, so it also has to close the panel that ShowYsMsg
// opened.
void CoachRewardBox::CloseBox() {
    if (GameSounds* g = GameSounds::GetInstance()) g->Play_select();
    gameObject().SetActive(false);
    if (TopNavBar* bar = TopNavBar::Find()) bar->UpdateCurrencyDisplay();
    if (YsPanel* p = ys_msg.Get()) p->CloseYsNativePanel();
}

CoachRewardBox& BuildCoachRewardBox(Engine& engine, GameObject& root) {
    GameObject& holder = CreateUiObject(engine, CoachRewardBox::OBJECT_NAME, &root);
    holder.AddComponent<Image>().color = theme::kScrim;
    // Switched off before the component is added, so the single decision in OnEnable waits until
    // the finished box is activated and its references are filled.
    holder.SetActive(false);
    CoachRewardBox& box = holder.AddComponent<CoachRewardBox>();
    Image& panel = theme::Panel(engine, holder, "Panel");
    Place(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, {1000, 760});
    GameObject& p = panel.gameObject();
    Text& head = theme::Label(engine, p, "Header", "教练奖励", TextSize::Title, theme::kGold, true);
    Place(head.gameObject(), {0.5f, 1}, {0, -70}, {900, 80});
    head.outline = Color{0, 0, 0, 0.5f};
    box.headerText = &head;
    Text& body = theme::Label(engine, p, "Body", "观看视频, 领取两份礼物!", TextSize::Body, theme::kTextSecondary);
    Place(body.gameObject(), {0.5f, 1}, {0, -140}, {900, 56});
    box.bodyText = &body;
    for (int i = 0; i < 2; ++i) {
        Image& slot = theme::Panel(engine, p, i == 0 ? "Reward1" : "Reward2", true);
        Place(slot.gameObject(), {0.5f, 0.5f}, {i == 0 ? -190.f : 190.f, 40}, {320, 300});
        GameObject& pic = CreateUiObject(engine, "Photo", &slot.gameObject());
        Place(pic, {0.5f, 1}, {0, -110}, {150, 150});
        Image& photo = pic.AddComponent<Image>();
        photo.raycastTarget = false;
        Text& amount = theme::Label(engine, slot.gameObject(), "Amount", "", TextSize::Heading, theme::kText, true);
        Place(amount.gameObject(), {0.5f, 0}, {0, 56}, {280, 60});
        (i == 0 ? box.reward1Photo : box.reward2Photo) = &photo;
        (i == 0 ? box.reward1Amount : box.reward2Amount) = &amount;
        // Only the second reward gets a cover and stars; the first is visible from the start.
        if (i == 1) {
            GameObject& hider = CreateUiObject(engine, "Reward2Hider", &slot.gameObject());
            hider.GetComponent<RectTransform>()->Stretch();
            Image& cover = hider.AddComponent<Image>();
            cover.raycastTarget = false;
            cover.draw = [](Painter& pt, const Rect& r, Color c) {
                pt.FillRoundedRect(r, theme::kPanelRadius, Color::RGB(0x6A, 0x3C, 0xC8, int(255 * c.a)));
                TextStyle q;
                q.size = 120;
                q.color = theme::kText.WithAlpha(c.a);
                pt.DrawText("?", r, q);
            };
            box.reward2Hider = &hider;
            GameObject& stars = CreateUiObject(engine, "StarParticles", &slot.gameObject());
            stars.GetComponent<RectTransform>()->Stretch(-30, -30, -30, -30);
            Image& sparkle = stars.AddComponent<Image>();
            sparkle.raycastTarget = false;
            sparkle.draw = [](Painter& pt, const Rect& r, Color c) {
                // Unscaled time keeps the stars circling while the game's clock is stopped.
                const float t = Engine::HasCurrent() ? Engine::Current().unscaledTime() : 0;
                for (int k = 0; k < 10; ++k) {
                    // Ten steps of 0.63 radians make 6.3, about a full circle, so the stars are
                    // spread evenly. At 2 radians a second a round takes a little over 3 s.
                    const float a = float(k) * 0.63f + t * 2;
                    const Vec2 at{r.center().x + std::cos(a) * r.w * 0.46f, r.center().y + std::sin(a) * r.h * 0.46f};
                    theme::DrawIcon(pt, theme::Icon::Xp, Rect::FromCenter(at, {36, 36}), c.a);
                }
            };
            stars.SetActive(false);
            box.starParticles = &stars;
        }
    }
    auto watch = theme::PrimaryButton(engine, p, "CoachWatchButton", "看视频领取", {360, 130});
    Place(*watch.object, {0.5f, 0}, {0, 100}, {360, 130});
    theme::BindClick(*watch.button, [&box] { box.WatchVideoOnClick(); }, false);
    box.watchButton = watch.object;
    auto cont = theme::PrimaryButton(engine, p, "CoachContinueButton", "继续", {360, 130});
    // Uses the same spot as the watch button, which the video callback hides before this one
    // appears.
    Place(*cont.object, {0.5f, 0}, {0, 100}, {360, 130});
    theme::BindClick(*cont.button, [&box] { box.CloseBox(); });
    cont.object->SetActive(false);
    box.continueButton = cont.object;
    // In the corner, clear of the heading.
    auto close = theme::SecondaryButton(engine, p, "CoachCloseButton", "关闭", {180, 100});
    Place(*close.object, {1, 1}, {-116, -66}, {180, 100});
    theme::BindClick(*close.button, [&box] { box.CloseBox(); });
    close.object->SetActive(false);
    box.closeButton = close.object;
    box.ys_msg = &YsPanel::AttachTo(p, -1, {0.5f, 0}, {0.5f, 0}, {0, 10}, {700, 30});
    return box;
}

}  // namespace corvana
