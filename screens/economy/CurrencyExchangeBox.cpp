/*
 * Shows how much cash a purchase lacks and what that costs in gold, and passes the player's
 * consent back to the screen that asked. Build creates the dialog hidden and wires its two
 * buttons; an opener then activates it and calls SetCashPrice. ExchangeOnClick takes no payment
 * itself: it finds the opener by checking which screen is active and lets it retry.
 */
#include "screens/economy/CurrencyExchangeBox.h"

#include "economy/Currency.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "screens/team/PlayerDetails.h"
#include "screens/team/UpgradeScreen.h"
#include "sound/GameSounds.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

void CurrencyExchangeBox::Start() { gameSounds = GameSounds::GetInstance(); }

void CurrencyExchangeBox::SetCashPrice(int price, int goldPrice) {
    // Expects price to exceed the cash held: a price of 500 with 320 in hand gives 180, and only
    // these 180 are priced in gold.
    const int missing = price - Currency::GetCurrentCash();
    if (Text* t = cashAmount.Get()) t->SetText(FormatN0(missing));
    if (Text* t = goldAmount.Get()) t->SetText(FormatN0(Currency::GetCashGoldPrice(missing, goldPrice)));
}

// The order decides who gets the retry. dealBag stays set after use, so it has to come after the
// two screens: a bag offer made earlier would otherwise take over a purchase begun on one of them.
void CurrencyExchangeBox::ExchangeOnClick() {
    if (UpgradeScreen* s = upgradeScreen.Get(); s && s->gameObject().activeInHierarchy())
        s->ExchangeGoldForCashAndBuyUpgrade();
    else if (PlayerDetails* d = playersScreenPlayerDetails.Get(); d && d->gameObject().activeInHierarchy())
        d->ExchangeGoldForCashAndBuyPlayer();
    else if (dealBag)
        dealBag();
    else
        Log::Write("CurrencyExchangeBox.ExchangeOnClick: no purchase to retry");
}

void CurrencyExchangeBox::CloseCurrencyExchangeBox() {
    // gameSounds is null until Start has run; closing before that is silent.
    if (gameSounds) gameSounds->Play_select();
    gameObject().SetActive(false);
}

CurrencyExchangeBox& CurrencyExchangeBox::Build(Engine& engine, GameObject& parent) {
    using namespace theme;
    GameObject& root = CreateUiObject(engine, "CurrencyExchangeBox", &parent);
    Image& scrim = root.AddComponent<Image>();
    scrim.color = kScrim;  // and it stops presses reaching the screen under it
    auto& box = root.AddComponent<CurrencyExchangeBox>();

    Image& card = Panel(engine, root, "Panel");
    Place(card.gameObject(), {0.5f, 0.5f}, {0, 0}, {900, 560});
    box.panel = &card.gameObject();
    GameObject& c = card.gameObject();
    Text& heading = Label(engine, c, "Heading", "现金不足", TextSize::Heading);
    Place(heading.gameObject(), {0.5f, 1}, {0, -70}, {800, 64});
    Text& ask = Label(engine, c, "Question", "用金币兑换缺少的现金？", TextSize::Body, kTextSecondary);
    Place(ask.gameObject(), {0.5f, 1}, {0, -140}, {800, 48});

    // The two counters differ only in name, icon, colour and x. The number label returned here is
    // the one SetCashPrice writes to.
    auto amount = [&](const char* name, Icon icon, Color color, float x) -> Text& {
        CounterBox b = MakeCounterBox(engine, c, name, icon, {320, 96});
        Place(*b.object, {0.5f, 0.5f}, {x, 10}, {320, 96});
        b.number->color = color;
        return *b.number;
    };
    box.cashAmount = &amount("MissingCash", Icon::Cash, kCash, -210);
    Text& equals = Label(engine, c, "Equals", "=", TextSize::Title);
    Place(equals.gameObject(), {0.5f, 0.5f}, {0, 10}, {80, 80});
    box.goldAmount = &amount("GoldPrice", Icon::Gold, kGold, 210);

    ThemedButton exchange = PrimaryButton(engine, c, "ExchangeButton", "兑换", {320, 120});
    Place(*exchange.object, {0.5f, 0}, {180, 110}, {320, 120});
    BindClick(*exchange.button, [&box] { box.ExchangeOnClick(); }, false);
    ThemedButton close = SecondaryButton(engine, c, "CloseExchangeButton", "取消", {320, 120});
    Place(*close.object, {0.5f, 0}, {-180, 110}, {320, 120});
    BindClick(*close.button, [&box] { box.CloseCurrencyExchangeBox(); });
    root.SetActive(false);
    return box;
}

}  // namespace corvana
