#pragma once
#include <string>
#include <vector>

#include "economy/DealBag.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace corvana {

class BagCard;
class DealBagCard;

/// The bag-opening screen (menu screen OpenBag): the bag waits to be tapped
/// open, its cards come out face down and are turned one by one, then the
/// close, customise and buy-one-more buttons appear. The bag was paid and
/// every card granted before this screen showed; it only reveals them.
class OpenBag : public Component {
public:
    std::vector<Ref<BagCard>> cards;
    bool isPremium = false;
    bool isDaily = false;
    bool openedBag = false;
    int numFlips = 0;
    std::string buyOneMoreBagHeadingTerm, buyOneMoreBagTerm;
    int buyOneMoreOrigPrice = 0, buyOneMoreDiscountPrice = 0;

    Ref<GameObject> bag, openLabel, openArrow, collectLabel, confetti;
    Ref<GameObject> closeButton, customizeButton, buyOneMoreButton;
    Ref<Text> title, buyOneMoreButtonLabel;
    Ref<GameObject> buyOneMoreDialog;
    Ref<Text> dialogHeading, dialogTitle, dialogFullPrice, dialogDiscountPrice;
    /// The Deals tab's bag card, which makes the buy-one-more purchase.
    Ref<DealBagCard> dealBag;

    /// Readies the screen for a bag whose cards were rolled and granted.
    void ShowOpenBagBox(const DealBag::Purchase& purchase, bool premium, bool daily, const std::string& headingTerm,
                        const std::string& bagTerm, int origPrice, int discountPrice);
    /// The bag is tapped: out come the cards (the first tap only).
    void BagOnClick();
    /// Each turned card reports; after the last, the end buttons come.
    void CardFlipped();
    void BuyOneMoreOnClick();
    /// The buy-one-more dialog's buy control: the discounted purchase.
    void BuyDiscountedOnClick();
    void CloseButtonOnClick();

private:
    Routine AfterLastFlip();
    std::vector<BagCardContents> pending_;
};

}  // namespace corvana
