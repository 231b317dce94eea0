#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Ui.h"

namespace corvana {

class PlayerFigure;

class MessageBox;

/// The video-pack card of the Deals tab (object "DealPack"): what a pack
/// gives, its progress in videos, the roster player of a star pack, and the
/// watch button, shown only while the pack's video is ready.
class DealPack : public Component {
public:
    static constexpr const char* OBJECT_NAME = "DealPack";
    int num = 0;
    /// The pack's player is owned already.
    bool dealExpired = false;
    Ref<GameObject> buyButton, completedBadge, playerCard, storeButton;
    Ref<Text> clickText, titleText, playerName, playerNote, storePrice;
    /// The pack's player, drawn as the roster cards draw players.
    Ref<PlayerFigure> playerFigure;
    /// One row per supply in the deal table's order (grip, chalk, protein, drink, oxygen).
    std::array<Ref<GameObject>, 5> supplyRows;
    std::array<Ref<Text>, 5> supplyAmounts;
    Ref<MessageBox> messageBox;

    DealPack();
    void SetItem(int pack);
    /// The watch button: a rewarded video at the pack's place.
    void Buy();
    /// The store's deal for the shown star pack (paid, through the store).
    void BuyFromStore();
    /// The message after a deal grant.
    void RecievedDeal(int dealNum);

private:
    void SetVideoShow(bool first);
    void VideoDone(bool success, bool playAgain);
};

/// On a roster player's card: leads to the pack that gives that player.
class ViewDealButton : public Component {
public:
    int num = 0;
    Ref<Text> label;
    void SetDeal(int pack);
    void OnClick();
};

}  // namespace corvana
