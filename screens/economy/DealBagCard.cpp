/*
 * Runs one bag offer from display to purchase. SetItem picks the bag kind and shows one of three
 * button states: open, countdown or price. Update keeps the countdown running and calls SetItem
 * again once the daily bag is free. Buy and the exchange retry both hand their result to Handle,
 * which opens the bag screen, asks for gold or opens the exchange box. num and discounted carry
 * the choice from one step to the next.
 */
#include "screens/economy/DealBagCard.h"

#include "economy/Currency.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "screens/economy/BagCard.h"
#include "screens/economy/CurrencyExchangeBox.h"
#include "screens/economy/OpenBag.h"
#include "screens/menu/TopNavBar.h"
#include "sound/GameSounds.h"
#include "state/Stats.h"
#include "state/TabChanger.h"
#include "state/VandrelUtils.h"
#include "team/CustomItems.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
void Show(const Ref<Text>& t, bool on) {
    if (Text* x = t.Get()) x->gameObject().SetActive(on);
}
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

// Fits a square into r and gives each point as a fraction of it: a 400 by 300 rect yields s = 300,
// starting 50 in from its x edge. Shapes are painted back to front, so the shadow has to come
// first and the coin last.
void DrawBagPicture(Painter& p, const Rect& r, Color color, float a) {
    const float s = std::min(r.w, r.h);
    const Vec2 o{r.center().x - s / 2, r.center().y - s / 2};
    auto at = [&](float x, float y) { return Vec2{o.x + x * s, o.y + y * s}; };
    const Color body = color.WithAlpha(a);
    p.FillEllipse(at(0.52f, 0.34f), {s * 0.40f, s * 0.31f}, Color{0, 0, 0, 0.3f * a});
    p.FillPolygon({at(0.3f, 0.92f), at(0.7f, 0.92f), at(0.6f, 0.66f), at(0.4f, 0.66f)}, Shade(body, 0.8f));
    p.FillEllipse(at(0.5f, 0.37f), {s * 0.40f, s * 0.31f}, body);
    p.FillRoundedRect({o.x + 0.36f * s, o.y + 0.62f * s, 0.28f * s, 0.07f * s}, 0.03f * s, theme::kGold.WithAlpha(a));
    p.FillEllipse(at(0.38f, 0.47f), {s * 0.1f, s * 0.07f}, Color{1, 1, 1, 0.25f * a});
    theme::DrawIcon(p, theme::Icon::Gold, {o.x + 0.37f * s, o.y + 0.2f * s, 0.26f * s, 0.26f * s}, a);
}

bool DealBagCard::Available() const {
    switch (num) {
        case DealBag::STANDARD: return DealBag::GetNumStandardBags() > 0;
        case DealBag::PREMIUM: return DealBag::GetNumPremiumBags() > 0;
        case DealBag::DAILY: return DealBag::GetNumDailyBags() > 0;
        default: return false;
    }
}

void DealBagCard::SetItem(int kind) {
    if (kind < DealBag::STANDARD || kind > DealBag::DAILY) kind = DealBag::STANDARD;
    num = kind;
    const int price = DealBag::goldPrices[static_cast<size_t>(kind)];
    // Everything is hidden first, so each branch below only turns on its own parts. Resetting
    // lastCountdown_ makes Update write the timer text again even if the seconds have not changed.
    Show(priceLabel, false);
    Show(goldPriceIcon, false);
    Show(cashPriceIcon, false);
    Show(openLabel, false);
    Show(timerLabel, false);
    Show(countBadge, false);
    lastCountdown_ = -1;
    if (Available()) {
        Show(openLabel, true);
        Show(countBadge, true);
        const int count = kind == DealBag::STANDARD  ? DealBag::GetNumStandardBags()
                          : kind == DealBag::PREMIUM ? DealBag::GetNumPremiumBags()
                                                     : DealBag::GetNumDailyBags();
        if (Text* t = countLabel.Get()) t->SetText(FormatN0(count));
    } else if (kind == DealBag::DAILY) {
        Show(timerLabel, true);
        // Fills the timer at once instead of a frame later. Update calls back into SetItem only
        // when a bag is available, and that path does not lead here, so the two do not loop.
        Update();
    } else {
        Show(priceLabel, true);
        // The sign names the currency: 50 is shown as 50 gold, -800 as 800 cash.
        if (Text* t = priceLabel.Get()) t->SetText(FormatN0(price > 0 ? price : -price));
        Show(price >= 1 ? goldPriceIcon : cashPriceIcon, true);
    }
    if (Text* t = titleLabel.Get()) t->SetText(std::string(DealBag::titles[static_cast<size_t>(kind)]) + "礼包");
    // Only the daily bag can lock its button. The others stay pressable, and a short balance is
    // dealt with in Handle.
    if (GameObject* b = buyButton.Get())
        if (auto* sel = b->GetComponent<Selectable>()) sel->interactable = kind != DealBag::DAILY || Available();
    for (size_t i = 0; i < exampleCards.size(); ++i)
        if (BagCard* card = exampleCards[i].Get()) {
            card->isPremiumBag = kind == DealBag::PREMIUM;
            card->ShowNewExample();
        }
}

void DealBagCard::Update() {
    if (num != DealBag::DAILY) return;
    Text* t = timerLabel.Get();
    if (!t || !t->gameObject().activeInHierarchy()) return;
    if (Available()) {
        SetItem(num);
        return;
    }
    if (Stats::GetNumWins() < DealBag::kDailyBagMinWins) {
        t->SetText("赢得2场比赛后解锁");
        return;
    }
    const int left = DealBag::SecondsUntilDailyBagAvailable();
    // Update runs every frame, but the text is rebuilt only when the second changes.
    if (left == lastCountdown_) return;
    lastCountdown_ = left;
    t->SetText(VandrelUtils::GetTimeFromSeconds(left) + " 后免费");
}

void DealBagCard::Buy(bool useDiscount) {
    // Kept so that a retry from the exchange box asks for the same price.
    discounted = useDiscount;
    if (GameSounds* s = GameSounds::GetInstance()) s->Play_one_dribble();
    Handle(DealBag::Buy(num, useDiscount, CustomItems::Find(gameObject().engine())));
}

void DealBagCard::ExchangeGoldForCashAndBuy() {
    Handle(DealBag::ExchangeGoldForCashAndBuy(num, discounted, CustomItems::Find(gameObject().engine())));
}

void DealBagCard::Handle(const DealBag::Purchase& purchase) {
    Engine& engine = gameObject().engine();
    switch (purchase.outcome) {
        case DealBag::Outcome::Opened:
            if (CurrencyExchangeBox* box = exchangeBox.Get()) box->gameObject().SetActive(false);
            SetItem(num);
            ShowPurchasedBag(purchase);
            if (TopNavBar* bar = TopNavBar::Find()) bar->UpdateCurrencyDisplay();
            break;
        case DealBag::Outcome::NeedGold:
            if (GameObject* plus = engine.Find("PlusButton")) plus->SendMessage("ShowGetGoldBox");
            break;
        case DealBag::Outcome::NeedCash:
            if (CurrencyExchangeBox* box = exchangeBox.Get()) {
                // The callback stays in the box, so it holds a Ref and does nothing once this card
                // is gone. The retry's result comes back through Handle, whose Opened case hides
                // the box.
                Ref<DealBagCard> self(this);
                box->dealBag = [self] {
                    if (DealBagCard* card = self.Get()) card->ExchangeGoldForCashAndBuy();
                };
                box->gameObject().SetActive(true);
                box->SetCashPrice(purchase.price, 0);
            }
            break;
        case DealBag::Outcome::NotAvailable: Log::Write("DealBag.Buy: no bag of kind ", num, " to open now"); break;
    }
}

void DealBagCard::ShowPurchasedBag(const DealBag::Purchase& purchase) {
    if (TabChanger* nav = TabChanger::Find()) nav->SetToScreen(TabChanger::screenEnum::OpenBag);
    OpenBag* screen = openBag.Get();
    if (!screen) return;
    const size_t k = static_cast<size_t>(num);
    // The daily bag is followed by an offer for the premium bag, with that bag's title and prices;
    // the other kinds offer themselves again.
    if (num == DealBag::DAILY)
        screen->ShowOpenBagBox(purchase, false, true, "疯狂促销", DealBag::titles[DealBag::PREMIUM],
                               DealBag::goldPrices[DealBag::PREMIUM], DealBag::goldPricesDiscounted[DealBag::PREMIUM]);
    else
        screen->ShowOpenBagBox(purchase, num == DealBag::PREMIUM, false, "疯狂促销", DealBag::titles[k],
                               DealBag::goldPrices[k], DealBag::goldPricesDiscounted[k]);
}

}  // namespace corvana
