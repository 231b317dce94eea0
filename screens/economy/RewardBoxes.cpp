#include "screens/economy/RewardBoxes.h"

#include "economy/Currency.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "sound/GameSounds.h"
#include "state/SessionVars.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

void BonusReward::GiveBagReward() {
    // The bag itself arrives with the bags of the shop; the box already shows it.
    Log::Line("BonusReward.GiveBagReward: bonus bag shown");
    rewardIsBag = true;
    ShowReward();
}

void BonusReward::GiveCashReward() {
    const int amount = GetCashAmount();
    Currency::AddCash(amount, "bonusReward");
    if (Text* t = cashAmount.Get()) t->SetText(FormatN0(amount));
    rewardIsBag = false;
    ShowReward();
}

int BonusReward::GetCashAmount() {
    SessionVars* s = SessionVars::Instance();
    if (s && s->goToTutorial) return 2000;
    const int r = Random::Range(0, 100);
    return r < 30 ? 25 : r < 40 ? 50 : r < 50 ? 75 : r < 60 ? 100 : r < 70 ? 115 : r < 90 ? 125 : 200;
}

void BonusReward::ShowReward() {
    if (GameObject* b = bag.Get()) b->SetActive(rewardIsBag);
    if (GameObject* c = cash.Get()) c->SetActive(!rewardIsBag);
    if (GameObject* s = starParticles.Get()) s->SetActive(true);
    if (GameSounds* g = GameSounds::GetInstance()) g->Play_coin_glow_2();
}

void LevelUpScreen::Start() { StartRoutine(ShowLevel()); }

Routine LevelUpScreen::ShowLevel() {
    const int level = Currency::GetCurrentXpLevel();
    if (Text* t = prevLevel.Get()) t->SetText(std::to_string(level - 1));
    if (Text* t = newLevel.Get()) {
        t->SetText(std::to_string(level));
        t->gameObject().SetActive(false);
    }
    if (Text* t = ombrelsAmount.Get()) t->SetText("x" + std::to_string(Currency::GetCurrentXpLevelOmbrelsReward()));
    if (GameObject* r = rewards.Get()) r->SetActive(false);
    if (GameObject* c = continueButton.Get()) c->SetActive(false);
    co_await WaitForSeconds(1);
    if (Text* t = prevLevel.Get()) t->gameObject().SetActive(false);
    if (Text* t = newLevel.Get()) t->gameObject().SetActive(true);
    co_await WaitForSeconds(1);
    if (GameObject* r = rewards.Get()) r->SetActive(true);
    if (GameObject* c = continueButton.Get()) c->SetActive(true);
}

void LevelUpScreen::ContinueOnClick() {
    gameObject().engine().LoadScene(Currency::GetNumOmbrels() >= 1 ? "Ombrel" : "MainUI");
}

namespace {

GameObject& Box(Engine& engine, GameObject& parent, const char* name, Vec2 size, const char* heading) {
    GameObject& holder = CreateUiObject(engine, name, &parent);
    Image& scrim = holder.AddComponent<Image>();
    scrim.color = theme::kScrim;
    Image& panel = theme::Panel(engine, holder, "Panel");
    Place(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    Text& title = theme::Label(engine, panel.gameObject(), "Heading", heading, TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -70}, {size.x - 96, 90});
    title.outline = Color{0, 0, 0, 0.5f};
    holder.SetActive(false);
    return panel.gameObject();
}

}  // namespace

BonusReward& BuildBonusReward(Engine& engine, GameObject& parent) {
    GameObject& panel = Box(engine, parent, "BonusReward", {900, 640}, "额外奖励!");
    BonusReward& box = panel.parent()->AddComponent<BonusReward>();
    Image& bag = theme::IconImage(engine, panel, "Bag", theme::Icon::Bag, 220);
    Place(bag.gameObject(), {0.5f, 0.5f}, {0, 20}, {220, 220});
    box.bag = &bag.gameObject();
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
    Image& star = theme::IconImage(engine, panel, "Star", theme::Icon::Xp, 260);
    Place(star.gameObject(), {0.5f, 0.5f}, {0, 60}, {260, 260});
    Text& prev = theme::Label(engine, star.gameObject(), "PrevLevel", "", TextSize::Title, theme::kText, true);
    prev.outline = theme::kSecondaryPressed;
    Text& next = theme::Label(engine, star.gameObject(), "NewLevel", "", TextSize::Title, theme::kText, true);
    next.outline = theme::kSecondaryPressed;
    screen.prevLevel = &prev;
    screen.newLevel = &next;
    GameObject& rewards = CreateUiObject(engine, "Rewards", &panel);
    Place(rewards, {0.5f, 0}, {0, 250}, {600, 90});
    Image& ball = theme::IconImage(engine, rewards, "Ombrel", theme::Icon::Ball, 80);
    Place(ball.gameObject(), {0.5f, 0.5f}, {-60, 0}, {80, 80});
    Text& balls = theme::Label(engine, rewards, "OmbrelsAmount", "x1", TextSize::Heading, theme::kText, true);
    Place(balls.gameObject(), {0.5f, 0.5f}, {60, 0}, {160, 80});
    screen.rewards = &rewards;
    screen.ombrelsAmount = &balls;
    auto cont = theme::PrimaryButton(engine, panel, "LevelUpContinueButton", "继续", {360, 130});
    Place(*cont.object, {0.5f, 0}, {0, 110}, {360, 130});
    cont.button->onClick.AddListener([&screen] { screen.ContinueOnClick(); });
    screen.continueButton = cont.object;
    return screen;
}

DoubleRewardsBox& BuildDoubleRewardsBox(Engine& engine, GameObject& parent) {
    GameObject& row = CreateUiObject(engine, "DoubleRewardsBox", &parent);
    DoubleRewardsBox& box = row.AddComponent<DoubleRewardsBox>();
    auto doubleButton = theme::SecondaryButton(engine, row, "DoubleRewardsButton", "双倍奖励", {380, 130});
    Place(*doubleButton.object, {0.5f, 0.5f}, {-220, 0}, {380, 130});
    auto claim = theme::PrimaryButton(engine, row, "ClaimButton", "领取", {380, 130});
    Place(*claim.object, {0.5f, 0.5f}, {220, 0}, {380, 130});
    box.doubleRewardsButton = doubleButton.object;
    box.claimButton = claim.object;
    row.SetActive(false);
    return box;
}

}  // namespace corvana
