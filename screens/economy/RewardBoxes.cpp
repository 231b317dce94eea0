/*
 * Builds three reward boxes, initially hidden, and runs what happens once they are used. The bonus
 * box credits a bag or cash first, records which in rewardIsBag, then turns on the matching group.
 * The level-up box runs a timed routine that reads the level's rewards, picks one of three panels
 * and brings in the continue button last; its click loads the next scene. The double-rewards row
 * only makes a delayed choice of bubble. The builders store child references on the components,
 * and the methods test each reference before use, so a part that was not set is skipped.
 */
#include "screens/economy/RewardBoxes.h"

#include "economy/Currency.h"
#include "economy/DealBag.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "screens/economy/DealBagCard.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

namespace {

// Does nothing on an empty reference. BuildBonusReward leaves ysMsg_bonusResult empty, so the
// message goes out only once something else has set that field.
void OpenPanel(const Ref<GameObject>& panel, float delay) {
    if (GameObject* p = panel.Get()) p->SendMessage("OpenNativePanel", delay);
}
void ClosePanel(const Ref<GameObject>& panel) {
    if (GameObject* p = panel.Get()) p->SendMessage("CloseYsNativePanel");
}
GameSounds* Sounds() { return GameSounds::GetInstance(); }

}  // namespace

void BonusReward::GiveBagReward() {
    OpenPanel(ysMsg_bonusResult, 0.5f);
    DealBag::AddStandardBag("bonusReward");
    // Must be set before ShowAd, which calls ShowReward in the same call, and ShowReward reads the
    // flag to choose the group.
    rewardIsBag = true;
    ShowAd();
}

void BonusReward::GiveCashReward() {
    OpenPanel(ysMsg_bonusResult, 0.5f);
    // Rolled once and kept, because a second call could give another number and the label must
    // match what was credited.
    const int amount = GetCashAmount();
    Currency::AddCash(amount, "bonusReward");
    if (Text* t = cashAmount.Get()) t->SetText(FormatN0(amount));
    rewardIsBag = false;
    ShowAd();
}

int BonusReward::GetCashAmount() {
    SessionVars* s = SessionVars::Instance();
    // With no session the tutorial case is skipped and the amount is rolled.
    if (s && s->goToTutorial) return 2000;
    const int r = Random::Range(0, 100);
    // The tests run in ascending order, each relying on the earlier ones having failed. A roll of
    // 65 fails the tests for 30, 40, 50 and 60, passes the one for 70 and gives 115; a roll of 90
    // or more falls through to 200.
    return r < 30 ? 25 : r < 40 ? 50 : r < 50 ? 75 : r < 60 ? 100 : r < 70 ? 115 : r < 90 ? 125 : 200;
}

void BonusReward::ShowAd() {
    if (GameObject* b = closeAdButton.Get()) b->SetActive(false);
    // No small native ad loads in this edition: the reward shows straight away.
    ShowReward();
}

void BonusReward::ShowReward() {
    // Both groups follow the one flag in opposite senses, so a bag and an amount can't show
    // together, even if the box is used again for the other reward.
    if (GameObject* b = bag.Get()) b->SetActive(rewardIsBag);
    if (GameObject* c = cash.Get()) c->SetActive(!rewardIsBag);
    if (GameObject* s = starParticles.Get()) s->SetActive(true);
    if (GameSounds* g = Sounds()) g->Play_coin_glow_2();
}

void LevelUpScreen::Start() { StartRoutine(ShowLevel()); }

// Plays in three steps: the old level for one second, the new level for one second, then the
// rewards with the continue button. The references are read again after each wait, since an object
// may have gone in the meantime.
Routine LevelUpScreen::ShowLevel() {
    if (Text* t = newLevel.Get()) t->gameObject().SetActive(false);
    if (GameObject* r = rewards.Get()) r->SetActive(false);
    if (GameObject* c = continueButton.Get()) c->SetActive(false);
    // All four values are read before the first wait, so the panels and labels describe the same
    // level throughout the routine.
    const int level = Currency::GetCurrentXpLevel();
    const int gold = Currency::GetCurrentXpLevelGoldReward();
    const int cashReward = Currency::GetCurrentXpLevelCashReward();
    const int balls = Currency::GetCurrentXpLevelOmbrelsReward();
    // One panel by what the level gives: balls, else gold alone, else gold and cash.
    if (GameObject* o = oneItemOmbrelPanel.Get()) o->SetActive(balls > 0);
    // The three conditions exclude each other. With 2 balls only the ball panel shows, whatever
    // the cash; with 0 balls and 0 cash gold stands alone; with 0 balls and 500 cash the two-item
    // panel shows.
    if (GameObject* o = oneItemPanel.Get()) o->SetActive(balls <= 0 && cashReward <= 0);
    if (GameObject* o = twoItemPanel.Get()) o->SetActive(balls <= 0 && cashReward > 0);
    if (Text* t = ombrelsAmount.Get()) t->SetText("x" + FormatN0(balls));
    if (Text* t = goldAmount.Get()) t->SetText(FormatN0(gold));
    // Gold has a label in each of two panels. Both are filled whichever panel is on, so the choice
    // above doesn't matter here.
    if (Text* t = goldAmount2.Get()) t->SetText(FormatN0(gold));
    if (Text* t = cashAmount.Get()) t->SetText(FormatN0(cashReward));
    if (Text* t = prevLevel.Get()) {
        // The level has already been raised at this point, so the old one is derived: on reaching
        // 7 this shows 6.
        t->SetText(std::to_string(level - 1));
        t->gameObject().SetActive(true);
    }
    if (Text* t = newLevel.Get()) t->SetText(std::to_string(level));
    if (GameSounds* g = Sounds()) g->Play_trumpet_chime_3();
    co_await WaitForSeconds(1);
    if (GameSounds* g = Sounds()) g->Play_ascend_chime_bright();
    if (Text* t = prevLevel.Get()) t->gameObject().SetActive(false);
    if (Text* t = newLevel.Get()) {
        t->gameObject().SetActive(true);
        // The tween lasts 3.5 s but the text is hidden after 1 s. The usual OutExpo curve has by
        // then covered about 86% of the growth (1 - 2^(-10/3.5)), so the number looks settled.
        Tween::Scale(t->gameObject(), {2.5f, 2.5f}, 3.5f, Ease::OutExpo);
    }
    co_await WaitForSeconds(1);
    if (GameSounds* g = Sounds()) g->Play_dunk();
    if (Text* t = newLevel.Get()) t->gameObject().SetActive(false);
    if (GameObject* r = rewards.Get()) {
        r->SetActive(true);
        Tween::Scale(*r, {1.2f, 1.2f}, 0.5f, Ease::OutExpo);
    }
    // Comes last, so a click can't leave for the next scene while the level is still being told.
    if (GameObject* c = continueButton.Get()) c->SetActive(true);
}

void LevelUpScreen::ContinueOnClick() {
    if (GameSounds* g = Sounds()) {
        g->Play_one_dribble();
        g->Play_dunk();
    }
    ClosePanel(ysMsg_levelUp);
    // The ball count is read at the click, so balls credited while the box was open count too: 0
    // leads to the menu, 1 or more to the ball game.
    gameObject().engine().LoadScene(Currency::GetNumOmbrels() >= 1 ? "Ombrel" : "MainUI");
}

void DoubleRewardsBox::ShowBubbles(float seconds, int splitTestNum) { StartRoutine(Bubbles(seconds, splitTestNum)); }

// Split test 1 shows the plain bubble even with 0 seconds. For any other number, 30 seconds shows
// the timer bubble and 0 shows none. The seconds only decide whether it shows; they are not
// written to it here.
Routine DoubleRewardsBox::Bubbles(float seconds, int splitTestNum) {
    if (GameObject* b = bubble.Get()) b->SetActive(false);
    if (GameObject* b = bubbleWithTimer.Get()) b->SetActive(false);
    co_await WaitForSeconds(0.15f);
    if (splitTestNum == 1) {
        if (GameObject* b = bubble.Get()) b->SetActive(true);
    } else if (seconds > 0) {
        if (GameObject* b = bubbleWithTimer.Get()) b->SetActive(true);
    }
}

namespace {

// Makes a scrim with a centred panel and a heading. It returns the panel for content, while the
// hidden scrim object is its parent; the builders put their component on that parent so that
// showing or hiding it covers the whole box.
GameObject& Box(Engine& engine, GameObject& parent, const char* name, Vec2 size, const char* heading) {
    GameObject& holder = CreateUiObject(engine, name, &parent);
    Image& scrim = holder.AddComponent<Image>();
    scrim.color = theme::kScrim;
    Image& panel = theme::Panel(engine, holder, "Panel");
    Place(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    Text& title = theme::Label(engine, panel.gameObject(), "Heading", heading, TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -70}, {size.x - 96, 90});
    title.outline = Color{0, 0, 0, 0.5f};
    // Hidden before the caller adds its component, so LevelUpScreen::Start waits until the box is
    // shown.
    holder.SetActive(false);
    return panel.gameObject();
}

}  // namespace

BonusReward& BuildBonusReward(Engine& engine, GameObject& parent) {
    GameObject& panel = Box(engine, parent, "BonusReward", {900, 640}, "额外奖励!");
    BonusReward& box = panel.parent()->AddComponent<BonusReward>();
    // The standard bag as the Deals tab draws it, with its name.
    GameObject& bag = CreateUiObject(engine, "Bag", &panel);
    Place(bag, {0.5f, 0.5f}, {0, 40}, {600, 260});
    GameObject& bagPicture = CreateUiObject(engine, "Picture", &bag);
    Place(bagPicture, {0.5f, 1}, {0, -100}, {200, 200});
    Image& sack = bagPicture.AddComponent<Image>();
    sack.raycastTarget = false;
    // Only the alpha of the image colour is used, so the picture keeps its own colours but still
    // fades with the image.
    sack.draw = [](Painter& p, const Rect& r, Color c) { DrawBagPicture(p, r, theme::kSecondary, c.a); };
    Text& bagName = theme::Label(engine, bag, "BagName", "普通礼包 X 1", TextSize::Heading, theme::kText, true);
    Place(bagName.gameObject(), {0.5f, 0}, {0, 20}, {560, 64});
    // The bag and cash groups are both built active over the same middle area. A Give call has to
    // run before the box is seen, as ShowReward turns one of them off.
    box.bag = &bag;
    GameObject& cash = CreateUiObject(engine, "Cash", &panel);
    Place(cash, {0.5f, 0.5f}, {0, 20}, {600, 220});
    Image& note = theme::IconImage(engine, cash, "Icon", theme::Icon::Cash, 180);
    Place(note.gameObject(), {0.5f, 0.5f}, {-140, 0}, {180, 180});
    Text& amount = theme::Label(engine, cash, "Amount", "0", TextSize::Title, theme::kCash, true);
    Place(amount.gameObject(), {0.5f, 0.5f}, {120, 0}, {300, 100});
    box.cash = &cash;
    box.cashAmount = &amount;
    auto claim = theme::PrimaryButton(engine, panel, "ClaimBonusButton", "领取", {360, 130});
    Place(*claim.object, {0.5f, 0}, {0, 110}, {360, 130});
    box.claimButton = claim.button;
    return box;
}

LevelUpScreen& BuildLevelUpScreen(Engine& engine, GameObject& parent) {
    GameObject& panel = Box(engine, parent, "LevelUpScreen", {900, 700}, "等级提升!");
    LevelUpScreen& screen = panel.parent()->AddComponent<LevelUpScreen>();
    // Above the rewards row, which grows by a fifth as it appears.
    Image& star = theme::IconImage(engine, panel, "Star", theme::Icon::Xp, 230);
    Place(star.gameObject(), {0.5f, 0.5f}, {0, 80}, {230, 230});
    Text& prev = theme::Label(engine, star.gameObject(), "PrevLevel", "", TextSize::Title, theme::kText, true);
    prev.outline = theme::kSecondaryPressed;
    // Shares the star's centre with the old level, which works because ShowLevel hides one before
    // it shows the other.
    Text& next = theme::Label(engine, star.gameObject(), "NewLevel", "", TextSize::Title, theme::kText, true);
    next.outline = theme::kSecondaryPressed;
    screen.prevLevel = &prev;
    screen.newLevel = &next;
    GameObject& rewards = CreateUiObject(engine, "Rewards", &panel);
    // Grown to 1.2 by ShowLevel, the row measures 720 by 108, still inside the 900 wide panel.
    Place(rewards, {0.5f, 0}, {0, 250}, {600, 90});
    // One of three reward panels shows: balls, gold alone, or gold and cash.
    auto group = [&](const char* name) -> GameObject& {
        GameObject& g = CreateUiObject(engine, name, &rewards);
        g.GetComponent<RectTransform>()->Stretch();
        return g;
    };
    // Puts the icon 60 left of x and the amount 60 right of it. At x = -150 the pair spans -250 to
    // -10, and at x = 150 it spans 50 to 290, so two pairs fit the 600 wide row without touching.
    auto item = [&](GameObject& g, theme::Icon icon, float x, Color color) -> Text& {
        Image& img = theme::IconImage(engine, g, "Icon", icon, 80);
        Place(img.gameObject(), {0.5f, 0.5f}, {x - 60, 0}, {80, 80});
        Text& t = theme::Label(engine, g, "Amount", "", TextSize::Heading, color, true);
        Place(t.gameObject(), {0.5f, 0.5f}, {x + 60, 0}, {160, 80});
        return t;
    };
    GameObject& ombrelPanel = group("OneItemOmbrelPanel");
    screen.ombrelsAmount = &item(ombrelPanel, theme::Icon::Ball, 0, theme::kText);
    GameObject& goldPanel = group("OneItemPanel");
    screen.goldAmount = &item(goldPanel, theme::Icon::Gold, 0, theme::kGold);
    GameObject& twoPanel = group("TwoItemPanel");
    screen.goldAmount2 = &item(twoPanel, theme::Icon::Gold, -150, theme::kGold);
    screen.cashAmount = &item(twoPanel, theme::Icon::Cash, 150, theme::kCash);
    // The ball panel stays on for now; ShowLevel sets all three panels anew before it reveals the
    // row.
    goldPanel.SetActive(false);
    twoPanel.SetActive(false);
    screen.oneItemOmbrelPanel = &ombrelPanel;
    screen.oneItemPanel = &goldPanel;
    screen.twoItemPanel = &twoPanel;
    screen.rewards = &rewards;
    auto cont = theme::PrimaryButton(engine, panel, "LevelUpContinueButton", "继续", {360, 130});
    Place(*cont.object, {0.5f, 0}, {0, 110}, {360, 130});
    // The reference stays valid as long as the button does, because the screen component sits on
    // an ancestor of the button.
    theme::BindClick(*cont.button, [&screen] { screen.ContinueOnClick(); });
    screen.continueButton = cont.object;
    // It shows when the level has been told, not before.
    cont.object->SetActive(false);
    return screen;
}

DoubleRewardsBox& BuildDoubleRewardsBox(Engine& engine, GameObject& parent) {
    GameObject& row = CreateUiObject(engine, "DoubleRewardsBox", &parent);
    DoubleRewardsBox& box = row.AddComponent<DoubleRewardsBox>();
    auto doubleButton = theme::SecondaryButton(engine, row, "DoubleRewardsButton", "双倍奖励", {380, 130});
    // Two 380 wide buttons centred at -220 and 220 leave a gap of 60 between them.
    Place(*doubleButton.object, {0.5f, 0.5f}, {-220, 0}, {380, 130});
    auto claim = theme::PrimaryButton(engine, row, "ClaimButton", "领取", {380, 130});
    Place(*claim.object, {0.5f, 0.5f}, {220, 0}, {380, 130});
    // Only the objects are stored and no click is bound here. The bubbles, the timer and
    // dontDoubleButton are left empty.
    box.doubleRewardsButton = doubleButton.object;
    box.claimButton = claim.object;
    row.SetActive(false);
    return box;
}

}  // namespace corvana
