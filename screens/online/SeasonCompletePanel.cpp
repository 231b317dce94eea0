#include "screens/online/SeasonCompletePanel.h"

#include "online/PlayFabManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/PrefStore.h"
#include "platform/Ui.h"
#include "sound/GameSounds.h"

namespace corvana {

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (GameObject* g = o.Get()) g->SetActive(shown);
}

GameSounds* Sounds() { return GameSounds::GetInstance(); }

}  // namespace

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
    claimed_ = false;
    Show(resultsBox, false);
    Show(prizeBox, false);
    Show(claimButton, false);
    if (GameObject* lb = leaderboardPanel.Get(); lb && lb->activeSelf()) lb->SetActive(false);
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
    if (GameSounds* s = Sounds()) s->Play_coin_glow_2();
    co_await WaitForSeconds(1);
    Show(claimButton, true);
}

void SeasonCompletePanel::ClaimOnClick() {
    // One claim per showing: a second tap before the panel closes grants nothing.
    if (claimed_ || PlayerPrefs::GetInt("SHOW_USER_SEASON_RESULTS") != 1) return;
    claimed_ = true;
    if (GameSounds* s = Sounds()) {
        s->Play_one_dribble();
        s->Play_dunk();
    }
    PlayFabManager* manager = PlayFabManager::Instance();
    auto addBags = [&](const char* key) {
        const int n = PlayerPrefs::GetInt(key) + prizeAmt;
        PlayerPrefs::SetInt(key, n);
        if (manager) manager->SetUserDataForKey(key, n);
    };
    if (prizeType == prizeTypeEnum::premiumBag) addBags("NUM_PREMIUM_BAGS");
    else if (prizeType == prizeTypeEnum::standardBag) addBags("NUM_STANDARD_BAGS");
    else PlayerPrefs::SetInt("GOLD", PlayerPrefs::GetInt("GOLD") + prizeAmt);
    PlayerPrefs::SetInt("GOLD", PlayerPrefs::GetInt("GOLD") + bonusPrizeAmt);
    if (manager) manager->SetUserDataForKey("GOLD", PlayerPrefs::GetInt("GOLD"));
    PlayerPrefs::SetInt("SHOW_USER_SEASON_RESULTS", 0);
    if (GameSounds* s = Sounds()) s->Play_dunk();
    if (GameObject* bar = topNavBar.Get()) bar->SendMessage("UpdateGoldDisplay");
    for (const auto& icon : numBagsIcons)
        if (GameObject* g = icon.Get(); g && g->activeInHierarchy()) g->SendMessage("UpdateNum");
    gameObject().SetActive(false);
}

}  // namespace corvana
