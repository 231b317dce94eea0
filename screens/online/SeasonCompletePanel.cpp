/*
 * Turns a stored final rank and score into a prize, reveals it in stages and pays it out once.
 * Enabling the panel reads the stored result, fills in the texts and starts Reveal, which brings
 * up the results, the prize and lastly the claim button. ClaimOnClick then grants the amounts that
 * OnEnable left in the fields, clears the stored flag and hides the panel. The builder lays
 * everything out while the root is inactive and leaves it so, for the first enable to come from
 * elsewhere.
 */
#include "screens/online/SeasonCompletePanel.h"

#include "online/PlayFabManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}

GameSounds* Sounds() { return GameSounds::GetInstance(); }

}  // namespace

// Bounds are inclusive and tested from the best rank down, so the first match wins. Rank 10 gets
// 10 premium bags and rank 11 gets 10 standard ones, both with 10 bonus gold; rank 1000 gets 1
// gold plus the bonus, rank 1001 only the 1 gold.
SeasonCompletePanel::Prize SeasonCompletePanel::PrizeForRank(int rank) {
    Prize p;
    if (rank <= 1) p = {prizeTypeEnum::gold, 250, 0};
    else if (rank <= 10) p = {prizeTypeEnum::premiumBag, 10, 0};
    else if (rank <= 50) p = {prizeTypeEnum::standardBag, 10, 0};
    else if (rank <= 100) p = {prizeTypeEnum::gold, 20, 0};
    else if (rank <= 500) p = {prizeTypeEnum::gold, 15, 0};
    else p = {prizeTypeEnum::gold, 1, 0};
    p.bonusGold = rank <= 1000 ? 10 : 0;
    return p;
}

void SeasonCompletePanel::OnEnable() {
    Log::Write("SeasonCompletePanel Enabled");
    // Reset on each enable, since the same panel object can be shown again for a later season.
    claimed_ = false;
    Show(resultsBox, false);
    Show(prizeBox, false);
    Show(claimButton, false);
    if (GameObject* lb = leaderboardPanel.Get(); lb && lb->activeSelf()) lb->SetActive(false);
    // The stored position counts from 0 while PrizeForRank and the text count from 1: a stored 0
    // is shown as #1.
    const int rank = PlayerPrefs::GetInt("SEASON_COMPLETED_POS") + 1;
    score = PlayerPrefs::GetInt("SEASON_COMPLETED_SCORE");
    const Prize prize = PrizeForRank(rank);
    prizeType = prize.type;
    prizeAmt = prize.amount;
    bonusPrizeAmt = prize.bonusGold;
    if (Text* t = rankText.Get()) t->SetText("#" + FormatN0(rank));
    if (Text* t = scoreText.Get()) t->SetText("SCORE: " + FormatN0(score));
    if (Text* t = prizeText.Get()) t->SetText("X " + FormatN0(prizeAmt));
    if (Text* t = bonusPrizeText.Get()) t->SetText("X " + FormatN0(bonusPrizeAmt));
    Show(goldPrizeIcon, prizeType == prizeTypeEnum::gold);
    Show(standardBagPrizeIcon, prizeType == prizeTypeEnum::standardBag);
    Show(premiumBagPrizeIcon, prizeType == prizeTypeEnum::premiumBag);
    // Started last, when the texts and icons already hold the new result.
    StartRoutine(Reveal());
}

Routine SeasonCompletePanel::Reveal() {
    if (GameSounds* s = Sounds()) {
        s->Play_coin_glow();
        s->Play_trumpet_chime_3();
    }
    Show(resultsBox, true);
    co_await WaitForSeconds(2);
    Show(prizeBox, true);
    // Looked up again after the wait, because the sound object may have gone while the routine was
    // suspended.
    if (GameSounds* s = Sounds()) s->Play_coin_glow_2();
    co_await WaitForSeconds(1);
    Show(claimButton, true);
}

// The stored flag outlives the panel, so opening it again after a claim grants nothing even though
// claimed_ has been reset.
void SeasonCompletePanel::ClaimOnClick() {
    // One claim per showing: a second tap before the panel closes grants nothing.
    if (claimed_ || PlayerPrefs::GetInt("SHOW_USER_SEASON_RESULTS") != 1) return;
    claimed_ = true;
    if (GameSounds* s = Sounds()) {
        s->Play_one_dribble();
        s->Play_dunk();
    }
    PlayFabManager* manager = PlayFabManager::Instance();
    // Raises the stored count by the prize and sends the back-end the new total, not the increase.
    // Without a manager the bags are still added locally.
    auto addBags = [&](const char* key) {
        const int n = PlayerPrefs::GetInt(key) + prizeAmt;
        PlayerPrefs::SetInt(key, n);
        if (manager) manager->SetUserDataForKey(key, n);
    };
    if (prizeType == prizeTypeEnum::premiumBag) addBags("NUM_PREMIUM_BAGS");
    else if (prizeType == prizeTypeEnum::standardBag) addBags("NUM_STANDARD_BAGS");
    else PlayerPrefs::SetInt("GOLD", PlayerPrefs::GetInt("GOLD") + prizeAmt);
    // Reads GOLD again so that the bonus adds to a gold prize just stored. Rank 1 with 500 gold
    // goes to 750, then 760, and only the final figure is sent.
    PlayerPrefs::SetInt("GOLD", PlayerPrefs::GetInt("GOLD") + bonusPrizeAmt);
    if (manager) manager->SetUserDataForKey("GOLD", PlayerPrefs::GetInt("GOLD"));
    // Cleared only after the prize has been written to the store.
    PlayerPrefs::SetInt("SHOW_USER_SEASON_RESULTS", 0);
    if (GameSounds* s = Sounds()) s->Play_dunk();
    if (GameObject* bar = topNavBar.Get()) bar->SendMessage("UpdateGoldDisplay");
    // Icons that are not on show are skipped.
    for (const auto& icon : numBagsIcons)
        if (GameObject* g = icon.Get(); g && g->activeInHierarchy()) g->SendMessage("UpdateNum");
    gameObject().SetActive(false);
}

namespace {

using theme::Icon;
using theme::Place;
using theme::TextSize;

// Anchor and pivot are both at the top centre, so top is the distance from the card's upper edge
// to the box's, given as a negative number.
Image& Box(Engine& engine, GameObject& card, const std::string& name, float top, float height) {
    Image& box = theme::Panel(engine, card, name, true);
    Place(box.gameObject(), {0.5f, 1}, {0, top}, {1000, height}, {0.5f, 1});
    return box;
}

Text& Caption(Engine& engine, GameObject& parent, const std::string& text, Vec2 anchor, Vec2 pos, float width) {
    Text& t = theme::Label(engine, parent, "Caption", text, TextSize::Body, theme::kTextSecondary);
    Place(t.gameObject(), anchor, pos, {width, 52});
    return t;
}

// A prize icon with the kind of prize written under it.
GameObject& PrizeIcon(Engine& engine, GameObject& parent, const std::string& name, Icon icon, const char* kind) {
    Image& img = theme::IconImage(engine, parent, name, icon, 104);
    Place(img.gameObject(), {0.5f, 0.5f}, {-150, 12}, {104, 104});
    // A null kind leaves out the caption, as for gold, whose icon needs none; the two bag prizes
    // share one icon and are told apart only by it.
    if (kind) {
        Text& t = theme::Label(engine, img.gameObject(), "Kind", kind, TextSize::Caption, theme::kText, true);
        Place(t.gameObject(), {0.5f, 0}, {0, -22}, {140, 40});
    }
    return img.gameObject();
}

}  // namespace

SeasonCompletePanel& BuildSeasonCompletePanel(Engine& engine, GameObject& parent, GameObject* topNavBar) {
    GameObject& root = CreateUiObject(engine, "SeasonCompletePanel", &parent);
    // Inactive before the component is added, otherwise OnEnable would run with its references
    // unset and start the reveal during the build.
    root.SetActive(false);
    root.AddComponent<Image>().color = theme::kScrim;
    SeasonCompletePanel& panel = root.AddComponent<SeasonCompletePanel>();
    panel.topNavBar = topNavBar;

    Image& card = theme::Panel(engine, root, "Card");
    card.color = theme::kPanel.WithAlpha(1);
    // Centred under the top bar, which stays readable above it.
    Place(card.gameObject(), {0.5f, 0.5f}, {0, -theme::kTopBarHeight / 2}, {1160, 820});
    GameObject& c = card.gameObject();
    Place(theme::IconImage(engine, c, "Trophy", Icon::Trophy, 104).gameObject(), {0.5f, 1}, {-250, -80}, {104, 104});
    Text& title = theme::Label(engine, c, "Title", "赛季结束!", TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 1}, {60, -80}, {480, 90});

    // The boxes are stacked by hand: this one spans 160 to 370 below the card's top, the prize box
    // 394 to 634, and the claim button starts at 642 (820 - 48 - 130). Changing one height means
    // moving whatever lies below it.
    Image& results = Box(engine, c, "ResultsBox", -160, 210);
    GameObject& r = results.gameObject();
    Caption(engine, r, "你的最终排名", {0.25f, 1}, {0, -52}, 420);
    Text& rank = theme::Label(engine, r, "RankText", "", TextSize::Title, theme::kGold, true);
    Place(rank.gameObject(), {0.25f, 0}, {0, 70}, {420, 90});
    Caption(engine, r, "本赛季最高分", {0.75f, 1}, {0, -52}, 420);
    Text& score = theme::Label(engine, r, "ScoreText", "", TextSize::Heading, theme::kText, true);
    Place(score.gameObject(), {0.75f, 0}, {0, 70}, {440, 80});
    panel.resultsBox = &r;
    panel.rankText = &rank;
    panel.scoreText = &score;

    Image& prizes = Box(engine, c, "PrizeBox", -394, 240);
    GameObject& p = prizes.gameObject();
    Caption(engine, p, "赛季奖励", {0.25f, 1}, {0, -44}, 420);
    GameObject& prizeSlot = CreateUiObject(engine, "Prize", &p);
    Place(prizeSlot, {0.25f, 0.5f}, {0, -20}, {460, 150});
    // The three icons share one place in the slot; OnEnable shows the one that matches prizeType
    // and hides the others.
    panel.goldPrizeIcon = &PrizeIcon(engine, prizeSlot, "GoldPrizeIcon", Icon::Gold, nullptr);
    panel.standardBagPrizeIcon = &PrizeIcon(engine, prizeSlot, "StandardBagPrizeIcon", Icon::Bag, "普通礼包");
    panel.premiumBagPrizeIcon = &PrizeIcon(engine, prizeSlot, "PremiumBagPrizeIcon", Icon::Bag, "高级礼包");
    Text& prizeText = theme::Label(engine, prizeSlot, "PrizeText", "", TextSize::Title, theme::kText, true);
    // Left-aligned so that the amount starts at the same distance from the icon whatever its
    // number of digits.
    prizeText.alignment = TextAnchor::MiddleLeft;
    Place(prizeText.gameObject(), {0.5f, 0.5f}, {60, 12}, {260, 90});
    panel.prizeText = &prizeText;
    Caption(engine, p, "前1000名奖励", {0.75f, 1}, {0, -44}, 420);
    GameObject& bonusSlot = CreateUiObject(engine, "Bonus", &p);
    Place(bonusSlot, {0.75f, 0.5f}, {0, -20}, {460, 150});
    PrizeIcon(engine, bonusSlot, "BonusGoldIcon", Icon::Gold, nullptr);
    Text& bonus = theme::Label(engine, bonusSlot, "BonusPrizeText", "", TextSize::Title, theme::kText, true);
    bonus.alignment = TextAnchor::MiddleLeft;
    Place(bonus.gameObject(), {0.5f, 0.5f}, {60, 12}, {260, 90});
    panel.prizeBox = &p;
    panel.bonusPrizeText = &bonus;

    auto claim = theme::PrimaryButton(engine, c, "ClaimSeasonPrizeButton", "领取奖励", {400, 130});
    Place(*claim.object, {0.5f, 0}, {0, 48}, {400, 130}, {0.5f, 0});
    claim.label->fontSize = theme::kHeadingSize;
    // The handler holds a Ref instead of a bare pointer, so a click that comes after the panel is
    // destroyed does nothing.
    Ref<SeasonCompletePanel> ref(panel);
    theme::BindClick(*claim.button, [ref] {
        if (ref) ref->ClaimOnClick();
    });
    panel.claimButton = claim.object;
    return panel;
}

}  // namespace corvana
