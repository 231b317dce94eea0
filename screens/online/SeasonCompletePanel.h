#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace corvana {

class Engine;
class Text;

/// The end-of-season panel: the player's final rank and score in the live
/// event's finished season, revealed in stages, and the claim of its prize.
class SeasonCompletePanel : public Component {
public:
    enum class prizeTypeEnum { gold = 0, standardBag = 1, premiumBag = 2 };
    struct Prize {
        prizeTypeEnum type = prizeTypeEnum::gold;
        int amount = 0;
        int bonusGold = 0;
    };
    /// The prize of a final rank (1 is the best).
    static Prize PrizeForRank(int rank);

    Ref<GameObject> topNavBar;
    std::vector<Ref<GameObject>> numBagsIcons;
    Ref<GameObject> resultsBox, prizeBox, claimButton;
    Ref<Text> rankText, scoreText, prizeText, bonusPrizeText;
    Ref<GameObject> goldPrizeIcon, standardBagPrizeIcon, premiumBagPrizeIcon;
    Ref<GameObject> leaderboardPanel;
    int score = 0;
    prizeTypeEnum prizeType = prizeTypeEnum::gold;
    int prizeAmt = 0;
    int bonusPrizeAmt = 0;

    void OnEnable() override;
    virtual void ClaimOnClick();

private:
    Routine Reveal();
    bool claimed_ = false;
};

/// The panel, hidden, over parent (the whole menu canvas); the top bar shows
/// it when the season's results are due, and its claim updates topNavBar.
SeasonCompletePanel& BuildSeasonCompletePanel(Engine& engine, GameObject& parent, GameObject* topNavBar);

}  // namespace corvana
