/*
 * Builds the menu scene's economy dialogs as object trees in code, then joins them to one another,
 * to the deal and video cards that already exist, and to the top bar. Small card helpers fill the
 * free-gold box. Its click handlers either hold references into the same tree or look another box
 * up by name when pressed. BuildEconomyDialogs has to run before AttachEconomyToTopBar, because
 * the plus button is linked to the free-gold box found at that moment. The links are plain
 * references filled in after construction, so a new box or card also needs its linking step here.
 */
#include "screens/economy/EconomyOverlays.h"

#include <string>

#include "economy/FreeGold.h"
#include "economy/PurchaseGiver.h"
#include "economy/RewardNotice.h"
#include "online/ShowRemoveAdsButton.h"
#include "online/YsPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "screens/economy/BuyIapButton.h"
#include "screens/economy/CoachRewardBox.h"
#include "screens/economy/CurrencyExchangeBox.h"
#include "screens/economy/DealBagCard.h"
#include "screens/economy/DealPack.h"
#include "screens/economy/GetGoldBox.h"
#include "screens/economy/MessageBox.h"
#include "screens/economy/OfferBoxes.h"
#include "screens/economy/SpecilOffer.h"
#include "screens/economy/WatchVideoButton.h"
#include "screens/menu/TopNavBar.h"
#include "state/TabChanger.h"
#include "theme/PlayeAgainVideGetAwark.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Place;
using theme::TextSize;

// Scans the objects that exist at the time of the call and takes at most one T from each, so
// anything built later has to be linked separately. The pointers are borrowed from the objects,
// and an empty result just makes the linking loops do nothing.
template <class T>
std::vector<T*> AllOf(Engine& engine) {
    std::vector<T*> out;
    for (GameObject* o : engine.AllObjects())
        if (auto* c = o->GetComponent<T>()) out.push_back(c);
    return out;
}

// A claim card of the free-gold box: an icon, what it gives, and its button.
GameObject& ClaimCard(Engine& engine, GameObject& parent, const std::string& name, const std::string& title,
                      const std::string& reward, Vec2 pos) {
    // The "Title" and "Reward" child names matter to callers: OfferCard finds the reward text
    // again by its name.
    Image& card = theme::Panel(engine, parent, name, true);
    Place(card.gameObject(), {0.5f, 1}, pos, {370, 330}, {0.5f, 1});
    GameObject& c = card.gameObject();
    Text& head = theme::Label(engine, c, "Title", title, TextSize::Body, theme::kText, true);
    Place(head.gameObject(), {0.5f, 1}, {0, -36}, {340, 50});
    Image& coin = theme::IconImage(engine, c, "Coin", theme::Icon::Gold, 96);
    Place(coin.gameObject(), {0.5f, 1}, {-80, -108}, {96, 96});
    Text& amount = theme::Label(engine, c, "Reward", reward, TextSize::Heading, theme::kGold, true);
    // The left pivot pins the text's left edge 20 units left of the card's middle, so a longer
    // amount grows to the right and not back over the coin.
    Place(amount.gameObject(), {0.5f, 1}, {-20, -108}, {180, 64}, {0, 0.5f});
    amount.alignment = TextAnchor::MiddleLeft;
    return c;
}

// Sparkles around a claimed card for a moment.
GameObject& Stars(Engine& engine, GameObject& card) {
    GameObject& stars = CreateUiObject(engine, "StarParticles", &card);
    Image& img = stars.AddComponent<Image>();
    // The sparkles are added over the card's button, so they must not catch the taps meant for it.
    img.raycastTarget = false;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        // Unscaled time keeps the sparkles moving whatever the game's time scale is. With no
        // current engine the time is 0 and the picture stands still.
        const float t = Engine::HasCurrent() ? Engine::Current().unscaledTime() : 0;
        for (int i = 0; i < 14; ++i) {
            // Neighbouring icons are 0.45 radians apart and all advance by 2 radians a second. The
            // factor 1.3 in the vertical sine makes them wander instead of following a plain
            // ellipse.
            const float a = float(i) * 0.45f + t * 2;
            const Vec2 at{r.center().x + std::cos(a) * r.w * 0.45f, r.center().y + std::sin(a * 1.3f) * r.h * 0.42f};
            // The sine is moved from -1..1 to 0..1, so an icon fades between invisible and the
            // graphic's own alpha. Its index shifts the phase, which keeps the icons from blinking
            // together.
            theme::DrawIcon(p, theme::Icon::Xp, Rect::FromCenter(at, {34, 34}), c.a * (0.5f + 0.5f * std::sin(t * 8 + float(i))));
        }
    };
    stars.SetActive(false);
    return stars;
}

// Puts the BuyGoldButton on the card itself and hands it two parts that share one spot: the claim
// part with the button, and a countdown pill that starts hidden. Both are placed at {0, 68}, so
// showing one in place of the other moves nothing on the card.
BuyGoldButton& ClaimButton(Engine& engine, GameObject& card, int id, bool video) {
    BuyGoldButton& b = card.AddComponent<BuyGoldButton>();
    b.buttonId = id;
    b.isVideo = video;
    GameObject& claim = CreateUiObject(engine, "ClaimPart", &card);
    claim.GetComponent<RectTransform>()->Stretch();
    auto button = theme::PrimaryButton(engine, claim, video ? "VideoGoldButton" : "FreeGoldButton",
                                       video ? "看视频" : "领取", {280, 110});
    Place(*button.object, {0.5f, 0}, {0, 68}, {280, 110});
    // The handlers keep a reference to b, which belongs to the card that is the button's ancestor,
    // so the button does not outlive it when the card is destroyed as a whole. A video claim goes
    // through awakeVideoBuy, a free one straight to Buy.
    if (video)
        theme::BindClick(*button.button, [&b] { b.awakeVideoBuy(); }, false);
    else
        theme::BindClick(*button.button, [&b] { b.Buy(); }, false);
    b.vidoe_obj = &claim;
    b.videoControl = button.object;
    GameObject& down = CreateUiObject(engine, "DownTime", &card);
    Place(down, {0.5f, 0}, {0, 68}, {300, 110});
    Image& pill = down.AddComponent<Image>();
    pill.color = Color{0.02f, 0.05f, 0.12f, 0.8f};
    pill.cornerRadius = 30;
    Text& time = theme::Label(engine, down, "Time", "", TextSize::Heading, theme::kText, true);
    time.GetComponent<RectTransform>()->Stretch();
    b.DownTime_txt = &time;
    b.DownTime_obj = &down;
    down.SetActive(false);
    b.starParticles = &Stars(engine, card);
    return b;
}

// Reuses the claim card with an empty reward text, because the amounts are written through the
// SpecilOffer's text references and not here.
SpecilOffer& OfferCard(Engine& engine, GameObject& parent, const char* name, const char* title,
                       const FreeGold::Offer& offer, Vec2 pos) {
    GameObject& c = ClaimCard(engine, parent, name, title, "", pos);
    SpecilOffer& o = c.AddComponent<SpecilOffer>();
    o.offer = offer;
    o.GoldText = c.transform().Find("Reward")->gameObject().GetComponent<Text>();
    // The cash row exists only for offers that give cash: the new player offer with 3000 gets it,
    // the daily one with 0 does not. manneyText is then left unset, so code using it must allow
    // for that.
    if (offer.awakeManneyNum > 0) {
        Text& cash = theme::Label(engine, c, "Cash", "", TextSize::Body, theme::kCash, true);
        Place(cash.gameObject(), {0.5f, 1}, {-20, -180}, {180, 44}, {0, 0.5f});
        cash.alignment = TextAnchor::MiddleLeft;
        Image& note = theme::IconImage(engine, c, "CashIcon", theme::Icon::Cash, 56);
        Place(note.gameObject(), {0.5f, 1}, {-60, -180}, {56, 56});
        o.manneyText = &cash;
    }
    auto watch = theme::PrimaryButton(engine, c, std::string(name) + "Button", "", {280, 110});
    Place(*watch.object, {0.5f, 0}, {0, 68}, {280, 110});
    theme::BindClick(*watch.button, [&o] { o.OnGetawardButtonClick(); }, false);
    // The button is built without a caption; its label is handed over so that the offer can write
    // it.
    o.videoText = watch.label;
    o.starParticles = &Stars(engine, c);
    return o;
}

GetGoldBox& BuildGetGoldBox(Engine& engine, GameObject& root) {
    GameObject& holder = CreateUiObject(engine, GetGoldBox::OBJECT_NAME, &root);
    holder.AddComponent<Image>().color = theme::kScrim;
    // The holder is switched off before GetGoldBox is added. That component's OnEnable plays a
    // sound and collects credits, which should wait until the box is opened and its message box is
    // linked.
    holder.SetActive(false);
    GetGoldBox& box = holder.AddComponent<GetGoldBox>();
    Image& panel = theme::Panel(engine, holder, "Panel");
    Place(panel.gameObject(), {0.5f, 0.5f}, {0, -20}, {1700, 880});
    GameObject& p = panel.gameObject();
    Text& title = theme::Label(engine, p, "Title", "获取金币", TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -64}, {700, 80});
    title.outline = Color{0, 0, 0, 0.5f};
    auto close = theme::SecondaryButton(engine, p, "CloseGetGoldBox", "关闭", {240, 120});
    Place(*close.object, {1, 1}, {-160, -84}, {240, 110});
    theme::BindClick(*close.button, [&box] { box.Close(); });
    auto wallet = theme::SecondaryButton(engine, p, "BigWalletButton", "超值钱包", {260, 120});
    Place(*wallet.object, {0, 1}, {170, -84}, {260, 110});
    // The offer boxes are built after this one, so there is nothing to capture yet and the target
    // is looked up by name at each press. Renaming the object breaks the button without a compile
    // error.
    theme::BindClick(*wallet.button, [&engine] {
        for (GameObject* o : engine.AllObjects())
            if (o->name() == "BonusOfferMsgBox") o->SetActive(true);
    }, false);
    // The remove-ads offer, until anything was bought.
    auto noAds = theme::SecondaryButton(engine, p, "RemoveAdsButton", "去除广告", {260, 110});
    Place(*noAds.object, {1, 1}, {-440, -84}, {260, 110});
    noAds.object->AddComponent<ShowRemoveAdsButton>();
    theme::BindClick(*noAds.button, [&engine] {
        for (GameObject* o : engine.AllObjects())
            if (o->name() == RemoveAdsMsgBox::OBJECT_NAME) o->SetActive(true);
    }, false);
    auto earn = theme::SecondaryButton(engine, p, "EarnButton", "更多金币", {260, 120});
    Place(*earn.object, {0, 1}, {450, -84}, {260, 110});
    EarnButton& earnButton = earn.object->AddComponent<EarnButton>();
    theme::BindClick(*earn.button, [&earnButton] { earnButton.DisplayOffers(); });

    // The four cards share this top edge and stand 400 units apart from -600 to 600. At 370 wide
    // that leaves gaps of 30, and the row spans -785 to 785 inside the 1700 wide panel.
    const float y = -160;
    ClaimButton(engine, ClaimCard(engine, p, "FreeGoldCard", "免费金币", "+" + std::to_string(FreeGold::kFreeGold),
                                  {-600, y}),
                FreeGold::kFreeButton, false);
    ClaimButton(engine, ClaimCard(engine, p, "VideoGoldCard", "视频金币", "+" + std::to_string(FreeGold::kVideoGold),
                                  {-200, y}),
                FreeGold::kVideoButton, true);
    // The box keeps the offers in this list and refreshes them on each of its currency checks; an
    // offer card not added here would miss that.
    box.speciloffer.push_back(&OfferCard(
        engine, p, "NewPlayerOffer", "新手礼包",
        {.offer_ID = 0, .isNewPlayer = true, .videoNum = 3, .awakeGoldNum = 30, .awakeManneyNum = 3000}, {200, y}));
    box.speciloffer.push_back(&OfferCard(
        engine, p, "ShopOffer", "每日特惠",
        {.offer_ID = 1, .isNewPlayer = false, .videoNum = 5, .awakeGoldNum = 25, .awakeManneyNum = 0}, {600, y}));

    Text& store = theme::Label(engine, p, "StoreHeading", "金币商店", TextSize::Heading, theme::kText, true);
    Place(store.gameObject(), {0.5f, 0}, {0, 355}, {600, 44});
    // The order has to match PurchaseGiver::goldPackAmounts, as one index picks both the product
    // and the amount shown for it. Index 0 is GoldPack1, also in the object's name.
    const StoreProduct packs[6] = {StoreProduct::GoldPack1, StoreProduct::GoldPack2, StoreProduct::GoldPack3,
                                   StoreProduct::GoldPack4, StoreProduct::GoldPack5, StoreProduct::GoldPack6};
    for (int i = 0; i < 6; ++i) {
        BuyIapButton& pack = BuildGoldPackCard(engine, p, "GoldPack" + std::to_string(i + 1), packs[i],
                                               PurchaseGiver::goldPackAmounts[static_cast<size_t>(i)]);
        // Centres six cards around the middle: index 0 gives -2.5 * 270 = -675 and index 5 gives
        // 675. A different number of packs needs another offset than 2.5.
        Place(pack.gameObject(), {0.5f, 0}, {(float(i) - 2.5f) * 270.f, 178}, {250, 280});
    }
    box.ysMsg_GetGold = &YsPanel::AttachTo(p, -1, {0.5f, 0}, {0.5f, 0}, {0, 6}, {700, 30});
    return box;
}

}  // namespace

// Call this once the cards it links exist, since the loops at the end reach only components
// present by then. The free-gold box comes early because the remove-ads box takes a button from
// inside it.
void BuildEconomyDialogs(Engine& engine, GameObject& root) {
    RegisterEconomyTerms();
    CurrencyExchangeBox& exchange = CurrencyExchangeBox::Build(engine, root);
    GetGoldBox& goldBox = BuildGetGoldBox(engine, root);
    BuildBonusOfferMsgBox(engine, root);
    RemoveAdsMsgBox& removeAds = BuildRemoveAdsMsgBox(engine, root);
    // The path repeats the object names given in BuildGetGoldBox. If either changes, the lookup
    // finds nothing and removeAdsButton stays unset.
    if (Transform* button = goldBox.gameObject().transform().Find("Panel/RemoveAdsButton"))
        removeAds.removeAdsButton = &button->gameObject();
    BuildCoachRewardBox(engine, root);
    // Built last, so it is drawn over (and takes the taps before) the boxes whose purchases it confirms.
    MessageBox& messageBox = BuildMessageBox(engine, root);
    // From here on rewards can be shown; without this link RewardGold still credits the gold but
    // shows no message.
    goldBox.messageBox = &messageBox;
    for (DealBagCard* card : AllOf<DealBagCard>(engine)) card->exchangeBox = &exchange;
    for (DealPack* pack : AllOf<DealPack>(engine)) pack->messageBox = &messageBox;
    for (WatchVideoButton* w : AllOf<WatchVideoButton>(engine)) w->getGoldBox = &goldBox;
}

// Needs the free-gold box to be built already. The notice is set up first, so it works even on a
// bar that has no gold icon and gets no plus button.
void AttachEconomyToTopBar(Engine& engine, TopNavBar& bar) {
    // The bar's reward notice, over everything, and the menu's notice for the economy's videos.
    if (!bar.getawakeBox)
        if (GameObject* root = bar.gameObject().parent()) bar.getawakeBox = &BuildRewardNoticeBox(engine, *root);
    if (PlayeAgainVideGetAwark* notice = bar.getawakeBox.Get()) {
        Ref<PlayeAgainVideGetAwark> ref(notice);
        // The presenter may be called long after this function returns, so it holds a Ref and
        // checks it on each call. The notice is activated before InitUI fills in its text and
        // callback.
        RewardNotice::SetPresenter(*notice, [ref](const std::string& text, std::function<void()> onOk) {
            if (PlayeAgainVideGetAwark* n = ref.Get()) {
                n->gameObject().SetActive(true);
                n->InitUI(text, std::move(onOk));
            }
        });
    }
    Graphic* goldIcon = bar.goldIcon.Get();
    if (!goldIcon) return;
    GameObject* goldBox = goldIcon->gameObject().parent();
    GameObject& plus = CreateUiObject(engine, GetGoldButton::OBJECT_NAME, goldBox);
    // Stretching over the icon's parent makes the whole counter the touch area, while the draw
    // function paints only the badge.
    plus.GetComponent<RectTransform>()->Stretch();
    Image& hit = plus.AddComponent<Image>();
    // The whole counter takes the press; a "+" badge at its right end says so.
    hit.draw = [](Painter& p, const Rect& r, Color c) {
        const Vec2 at{r.x + r.h * 0.95f, r.y + 16};
        p.FillCircle(at, 20, theme::kPrimary.WithAlpha(c.a));
        p.StrokeCircle(at, 20, theme::kText.WithAlpha(c.a), 3);
        p.FillRect(Rect::FromCenter(at, {20, 6}), theme::kText.WithAlpha(c.a));
        p.FillRect(Rect::FromCenter(at, {6, 20}), theme::kText.WithAlpha(c.a));
    };
    auto& press = plus.AddComponent<theme::PressButton>();
    press.targetGraphic = &hit;
    press.clickMessage = theme::kClickMessage;
    GetGoldButton& opener = plus.AddComponent<GetGoldButton>();
    press.onClick.AddListener([&opener] { opener.ShowGetGoldBox(); });
    // If there were several boxes, the last one found would win. With none, the reference stays
    // empty and pressing the button opens nothing.
    for (GetGoldBox* box : AllOf<GetGoldBox>(engine)) opener.getGoldBox = box;
}

}  // namespace corvana
