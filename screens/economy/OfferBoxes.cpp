/*
 * Sells two store products through dialogs over a dark scrim: the big wallet and the removal of
 * ads. Each Build function makes a hidden dialog and wires its labels and buttons to the
 * component; OnEnable fills in the prices when it is shown. Buying puts up a LoadingBox and hands
 * the product to PurchaseGiver, and the outcome comes back as a message, not as a return value.
 * The wallet box then hides itself, while the ads box swaps its offer panel for a thank-you panel.
 */
#include "screens/economy/OfferBoxes.h"

#include "economy/PurchaseGiver.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "screens/economy/LoadingBox.h"
#include "screens/menu/TopNavBar.h"
#include "sound/GameSounds.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using theme::Place;
using theme::TextSize;

namespace {

GameSounds* Sounds() { return GameSounds::GetInstance(); }

// Common frame of both offers: a scrim holder with a centred panel and a heading on it. The holder
// is returned because it is what gets shown and hidden; the panel comes back through the out
// parameter for the caller to fill. The holder is inactive before the caller adds its component,
// so OnEnable does not run with labels still unset.
GameObject& Dialog(Engine& engine, GameObject& root, const char* name, const char* heading, Vec2 size,
                   GameObject** panel) {
    GameObject& holder = CreateUiObject(engine, name, &root);
    holder.AddComponent<Image>().color = theme::kScrim;
    holder.SetActive(false);
    Image& p = theme::Panel(engine, holder, "Panel");
    Place(p.gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    Text& head = theme::Label(engine, p.gameObject(), "Heading", heading, TextSize::Title, theme::kGold, true);
    // The heading keeps 40 free on each side: a 900 wide panel gives it 820.
    Place(head.gameObject(), {0.5f, 1}, {0, -70}, {size.x - 80, 80});
    head.outline = Color{0, 0, 0, 0.5f};
    *panel = &p.gameObject();
    return holder;
}

// An old price struck through, then the price now.
void Prices(Engine& engine, GameObject& p, Ref<Text>& oldLabel, Ref<Text>& newLabel, float y) {
    // Both texts start empty, since the prices are filled in by OnEnable of the box that owns the
    // two refs.
    Text& old = theme::Label(engine, p, "OldPrice", "", TextSize::Heading, theme::kTextDisabled);
    Place(old.gameObject(), {0.5f, 0}, {-150, y}, {240, 64});
    GameObject& strike = CreateUiObject(engine, "Strike", &old.gameObject());
    // The insets leave a thin bar across the middle of the 64 high label. As a child of the label
    // it moves and hides with it.
    strike.GetComponent<RectTransform>()->Stretch(30, 28, 30, 28);
    strike.AddComponent<Image>().color = theme::kDanger;
    oldLabel = &old;
    Text& now = theme::Label(engine, p, "Price", "", TextSize::Title, theme::kGold, true);
    Place(now.gameObject(), {0.5f, 0}, {130, y}, {280, 80});
    newLabel = &now;
}

}  // namespace

BonusOfferMsgBox::BonusOfferMsgBox() {
    // The message is not checked for which product was bought, so a completed purchase of
    // something else closes this offer too.
    OnMessage("CompletedPurchase", [this] { gameObject().SetActive(false); });
}

// Amounts and prices are read again on each showing, so the labels follow what PurchaseGiver
// reports at that moment. The struck-through price is that of the first gold pack, not a former
// price of the wallet; the amounts are those of the first cash and gold packs.
void BonusOfferMsgBox::OnEnable() {
    if (Text* t = cashLabel.Get()) t->SetText("X " + FormatN0(PurchaseGiver::cashPackAmounts[0]));
    if (Text* t = goldLabel.Get()) t->SetText("X " + FormatN0(PurchaseGiver::goldPackAmounts[0]));
    if (Text* t = oldPriceLabel.Get()) t->SetText(PurchaseGiver::PriceText(StoreProduct::GoldPack1));
    if (Text* t = priceLabel.Get()) t->SetText(PurchaseGiver::PriceText(StoreProduct::BigWallet));
    if (GameSounds* s = Sounds()) s->Play_coin_glow();
}

void BonusOfferMsgBox::BuyButtonOnClick() {
    if (GameSounds* s = Sounds()) s->Play_select();
    // The overlay goes up before the purchase starts, so it is already there if the answer comes
    // at once. Show attaches it to the topmost parent, not to this dialog, so hiding the dialog
    // does not hide the overlay.
    LoadingBox::Show(gameObject().engine(), gameObject());
    PurchaseGiver::BuyProduct(StoreProduct::BigWallet);
}

void BonusOfferMsgBox::CloseButtonOnClick() {
    if (GameSounds* s = Sounds()) s->Play_select();
    gameObject().SetActive(false);
}

RemoveAdsMsgBox::RemoveAdsMsgBox() {
    OnMessage("RemovedAds", [this] { RemovedAds(); });
}

// Also undoes what RemovedAds and CloseButtonOnClick did to the two panels, which otherwise keep
// their last state while the holder is hidden. As in the wallet offer, the struck-through price is
// that of the first gold pack.
void RemoveAdsMsgBox::OnEnable() {
    // The offer again, not the thanks of an earlier purchase.
    if (GameObject* b = box.Get()) b->SetActive(true);
    if (GameObject* c = completedBox.Get()) c->SetActive(false);
    if (Text* t = oldPriceLabel.Get()) t->SetText(PurchaseGiver::PriceText(StoreProduct::GoldPack1));
    if (Text* t = priceLabel.Get()) t->SetText(PurchaseGiver::PriceText(StoreProduct::RemoveAds));
    if (GameSounds* s = Sounds()) s->Play_coin_glow();
}

void RemoveAdsMsgBox::BuyButtonOnClick() {
    if (GameSounds* s = Sounds()) s->Play_ball_dribble();
    LoadingBox::Show(gameObject().engine(), gameObject());
    PurchaseGiver::BuyProduct(StoreProduct::RemoveAds);
}

// Runs on the "RemovedAds" message. The holder stays active and just its panels are swapped, so
// the scrim remains behind the thanks. The top bar is refreshed because the offer text promises
// 100 gold with the purchase.
void RemoveAdsMsgBox::RemovedAds() {
    if (GameObject* b = box.Get()) b->SetActive(false);
    if (GameObject* c = completedBox.Get()) c->SetActive(true);
    if (GameSounds* s = Sounds()) s->Play_coin_glow();
    // BuildRemoveAdsMsgBox does not fill this ref, so it may be empty here.
    if (GameObject* b = removeAdsButton.Get()) b->SetActive(false);
    if (TopNavBar* bar = TopNavBar::Find()) bar->UpdateCurrencyDisplay();
}

// Serves both the offer's close button and the OK button of the thanks.
void RemoveAdsMsgBox::CloseButtonOnClick() {
    if (GameSounds* s = Sounds()) s->Play_select();
    if (GameObject* c = completedBox.Get()) c->SetActive(false);
    Engine& engine = gameObject().engine();
    // In MainUI hiding the dialog is enough. From another scene closing leads to MainUI: both
    // panels are hidden, but the holder with its scrim stays up while the load is requested.
    if (engine.ActiveSceneName() == "MainUI") {
        gameObject().SetActive(false);
        return;
    }
    if (GameObject* b = box.Get()) b->SetActive(false);
    engine.LoadScene("MainUI");
}

BonusOfferMsgBox& BuildBonusOfferMsgBox(Engine& engine, GameObject& root) {
    GameObject* p = nullptr;
    GameObject& holder = Dialog(engine, root, BonusOfferMsgBox::OBJECT_NAME, "超值钱包", {900, 680}, &p);
    BonusOfferMsgBox& box = holder.AddComponent<BonusOfferMsgBox>();
    Image& gold = theme::IconImage(engine, *p, "GoldIcon", theme::Icon::Gold, 110);
    Place(gold.gameObject(), {0.5f, 0.5f}, {-220, 90}, {110, 110});
    Text& goldNum = theme::Label(engine, *p, "GoldAmount", "", TextSize::Heading, theme::kGold, true);
    Place(goldNum.gameObject(), {0.5f, 0.5f}, {-40, 90}, {240, 70});
    box.goldLabel = &goldNum;
    Image& cash = theme::IconImage(engine, *p, "CashIcon", theme::Icon::Cash, 110);
    Place(cash.gameObject(), {0.5f, 0.5f}, {-220, -30}, {110, 110});
    Text& cashNum = theme::Label(engine, *p, "CashAmount", "", TextSize::Heading, theme::kCash, true);
    Place(cashNum.gameObject(), {0.5f, 0.5f}, {0, -30}, {320, 70});
    box.cashLabel = &cashNum;
    // The last argument is the height of the price row above the panel's bottom edge, here 190
    // against 80 for the buttons.
    Prices(engine, *p, box.oldPriceLabel, box.priceLabel, 190);
    auto buy = theme::PrimaryButton(engine, *p, "BuyWalletButton", "购买", {300, 130});
    Place(*buy.object, {0.5f, 0}, {-170, 80}, {300, 130});
    theme::BindClick(*buy.button, [&box] { box.BuyButtonOnClick(); });
    auto close = theme::SecondaryButton(engine, *p, "CloseWalletButton", "关闭", {300, 130});
    Place(*close.object, {0.5f, 0}, {170, 80}, {300, 130});
    theme::BindClick(*close.button, [&box] { box.CloseButtonOnClick(); });
    return box;
}

RemoveAdsMsgBox& BuildRemoveAdsMsgBox(Engine& engine, GameObject& root) {
    GameObject* p = nullptr;
    GameObject& holder = Dialog(engine, root, RemoveAdsMsgBox::OBJECT_NAME, "去除广告", {900, 640}, &p);
    RemoveAdsMsgBox& box = holder.AddComponent<RemoveAdsMsgBox>();
    // The ref is to the offer panel, not the holder, so RemovedAds can hide the offer and leave
    // the scrim.
    box.box = p;
    Text& what = theme::Label(engine, *p, "What", "永久去除广告, 另送100金币", TextSize::Body, theme::kText);
    Place(what.gameObject(), {0.5f, 0.5f}, {0, 70}, {780, 60});
    Prices(engine, *p, box.oldPriceLabel, box.priceLabel, 210);
    auto buy = theme::PrimaryButton(engine, *p, "BuyRemoveAdsButton", "购买", {300, 130});
    Place(*buy.object, {0.5f, 0}, {-170, 80}, {300, 130});
    theme::BindClick(*buy.button, [&box] { box.BuyButtonOnClick(); });
    auto close = theme::SecondaryButton(engine, *p, "CloseRemoveAdsButton", "关闭", {300, 130});
    Place(*close.object, {0.5f, 0}, {170, 80}, {300, 130});
    theme::BindClick(*close.button, [&box] { box.CloseButtonOnClick(); });
    // A sibling of the offer panel rather than its child, so it can show while the offer is
    // hidden.
    Image& done = theme::Panel(engine, holder, "CompletedBox");
    Place(done.gameObject(), {0.5f, 0.5f}, {0, 0}, {800, 480});
    Text& thanks = theme::Label(engine, done.gameObject(), "Thanks", "广告已去除!", TextSize::Title, theme::kCash, true);
    Place(thanks.gameObject(), {0.5f, 1}, {0, -110}, {700, 90});
    auto ok = theme::PrimaryButton(engine, done.gameObject(), "RemovedAdsOk", "确定", {300, 130});
    Place(*ok.object, {0.5f, 0}, {0, 90}, {300, 130});
    theme::BindClick(*ok.button, [&box] { box.CloseButtonOnClick(); });
    done.gameObject().SetActive(false);
    box.completedBox = &done.gameObject();
    return box;
}

}  // namespace corvana
