/*
 * Drives one supply card: it shows a pack for a chosen supply type, sells it or plays a video for
 * it, and updates the screens around it. SetType comes first, since it sets the type, the free
 * flag and the labels a purchase relies on. BuyPack leaves the purchase itself to SupplyShop and
 * reacts to the outcome; a video pack instead waits for the ad callback, which ends in VideoDone.
 * BuildSuppliesPack creates the card's objects and stores references to them, which are tested
 * before use.
 */
#include "economy/SuppliesPack.h"

#include <algorithm>
#include <cmath>

#include "economy/HotPurchaseBox.h"
#include "economy/RewardNotice.h"
#include "economy/SupplyIcons.h"
#include "economy/Supplies.h"
#include "online/SdkController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/Tween.h"
#include "state/NotificationSink.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Place;
using theme::TextSize;

void Sound(const char* clip) {
    if (GameObject* s = Engine::Current().Find(theme::kSoundPlayerName)) s->SendMessage(clip);
}

// Empty references are skipped, so a screen can leave out parts of the card.
void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
void Show(const Ref<Text>& t, bool on) {
    if (Text* x = t.Get()) x->gameObject().SetActive(on);
}

}  // namespace

void SuppliesPack::SetType(int type, bool free) {
    // A free pack's routine waits 0.65 s before showing its arrow; stopping it keeps that arrow
    // from appearing on a card that has since changed type.
    if (setTypeRoutine_) StopRoutine(setTypeRoutine_);
    setTypeRoutine_ = StartRoutine(SetTypeRoutine(type, free));
}

Routine SuppliesPack::SetTypeRoutine(int type, bool free) {
    priceMultiplier = SupplyShop::kPriceMultiplier;
    currentType = type;
    claimedFree = false;
    isFree = free;
    Show(notEnoughGold, false);
    // A video pack ignores type and shows the drink reward; for other packs type indexes amounts,
    // so it has to be a valid supply type.
    const int amount = pack.isVideoBuy ? SupplyShop::kVideoDrinks : pack.amounts[type];
    const int shownType = pack.isVideoBuy ? Supplies::DRINK : type;
    if (Image* img = picture.Get()) {
        // shownType is captured by value because drawing happens after this routine has moved on.
        img->draw = [shownType](Painter& p, const Rect& r, Color c) { DrawSupplyIcon(p, shownType, r, c.a); };
    }
    if (Text* t = amountLabel.Get()) t->SetText("x" + FormatN0(amount));
    if (Text* t = descriptionLabel.Get())
        t->SetText(pack.isVideoBuy ? std::string("看视频领") + SupplyShop::names[Supplies::DRINK]
                                   : std::string(SupplyShop::names[type]) + " " + pack.titles);
    if (free) {
        Show(priceLabel, false);
        Show(priceIcon, false);
        Show(priceText1, true);
        if (Text* t = priceText1.Get()) t->SetText("免费");
        co_await WaitForSeconds(0.65f);
        Show(hintArrow, true);
        co_return;
    }
    // Undoes what an earlier free setting left on the same card: the arrow, the free text and the
    // hidden price.
    Show(priceLabel, true);
    Show(priceText1, false);
    if (Text* t = priceLabel.Get()) t->SetText(pack.isVideoBuy ? "领取" : FormatN0(Price()));
    Show(priceIcon, true);
    Show(hintArrow, false);
}

void SuppliesPack::RefreshTopBar() {
    // The quick purchase box sets topBar to its own object; with none set, the bar is looked up by
    // name.
    GameObject* bar = topBar ? topBar.Get() : Engine::Current().Find("TopNavBar");
    if (bar) bar->SendMessage("UpdateCurrencyDisplay");
}

void SuppliesPack::BuyPack() {
    // Blocks further taps after a free claim until SetType resets the flag.
    if (claimedFree) return;
    if (pack.isVideoBuy) {
        // The card may be destroyed while the video plays, so the callback holds a reference that
        // can be tested. A finished video still reaches SupplyShop then, without the notice or the
        // screen updates.
        Ref<SuppliesPack> self(this);
        SdkController::creatVideoAd(SupplyShop::kVideoPlace, [self](bool success, bool playAgain) {
            if (SuppliesPack* p = self.Get()) p->VideoDone(success, playAgain);
            else if (success) SupplyShop::VideoWatched(playAgain);
        });
        return;
    }
    Show(notEnoughGold, false);
    int total = 0;
    const SupplyShop::Outcome outcome = SupplyShop::BuyPack(pack, currentType, isFree, &total);
    if (outcome == SupplyShop::Outcome::NotEnoughGold) {
        if (hasGetGoldButton)
            if (GameObject* plus = Engine::Current().Find("PlusButton")) plus->SendMessage("ShowGetGoldBox");
        if (notEnoughGold) {
            Sound("Play_pinball_beep");
            Show(notEnoughGold, true);
        }
        RefreshTopBar();
        return;
    }
    Sound("Play_catch_ball");
    Sound("Play_ascend_chime_bright");
    Sound("Play_thump_on_floor_2");
    // The total minus the bought amount is the count before the purchase: with 17 owned after
    // buying 5, the label runs from 12 to 17.
    if (currentType >= 0 && currentType < static_cast<int>(buttonAmounts.size()) && buttonAmounts[currentType])
        StartRoutine(CountUp(buttonAmounts[currentType], total - pack.amounts[currentType], pack.amounts[currentType]));
    if (onSuppliesChanged) onSuppliesChanged();
    RefreshTopBar();
    if (outcome == SupplyShop::Outcome::ClaimedFree) {
        if (Text* t = priceText1.Get()) t->SetText("已领取");
        claimedFree = true;
        Show(hintArrow, false);
        if (GameObject* q = Engine::Current().Find("NotificationQueue")) q->SendMessage("CheckForNotifications");
    }
}

Routine SuppliesPack::CountUp(Ref<Text> label, int previous, int amount) {
    // 25 steps of 0.02 s, by the clock rather than by frames, so it lasts 0.5 s at any frame rate.
    if (Text* t = label.Get()) t->outline = t->color.WithAlpha(0.9f);
    long long last = -1;
    float elapsed = 0;
    for (int i = 0; i < 25;) {
        co_await NextFrame();
        elapsed += Engine::Current().deltaTime();
        // A slow frame can skip steps, and the cap makes the last one land on 25. After 0.25 s i
        // is 12, so a run from 12 to 17 is at 14.4 and shows 14; at 25 it shows exactly previous
        // plus amount.
        i = std::min(25, static_cast<int>(elapsed / 0.02f));
        const long long shown = RoundHalfEven(previous + static_cast<double>(i) / 25.0 * amount);
        // Many steps round to the same number; the text is set only when it changes.
        if (shown != last)
            if (Text* t = label.Get()) t->SetText(std::to_string(shown));
        last = shown;
    }
    if (Text* t = label.Get()) t->outline = Colors::Clear;
}

void SuppliesPack::VideoDone(bool success, bool playAgain) {
    if (!success) return;
    HotPurchaseBox* box = hotBox.Get();
    // The native panel is closed before the notice appears and reopened by its OK.
    if (playAgain && box) box->closeYsAd();
    SupplyShop::VideoWatched(playAgain);
    if (playAgain) {
        // Held as a reference because the box may be gone when OK is pressed. With no notice box
        // registered, the OK action runs at once.
        Ref<HotPurchaseBox> boxRef(box);
        RewardNotice::Show(SupplyShop::kVideoBonusText, [boxRef] {
            if (HotPurchaseBox* b = boxRef.Get()) b->OpenYsAfter(0.1f);
        });
    }
    // Runs after VideoWatched, so a listener that rereads the counts does so once the video has
    // been handled.
    if (onSuppliesChanged) onSuppliesChanged();
}

SuppliesPack& BuildSuppliesPack(Engine& engine, GameObject& parent, const std::string& name,
                                const SupplyShop::Pack& kind) {
    Image& card = theme::Panel(engine, parent, name);
    GameObject& obj = card.gameObject();
    // A default position; BuildHotPurchaseBox places the card again in its row.
    Place(obj, {0.5f, 0.5f}, {0, 0}, {300, 470});
    SuppliesPack& pack = obj.AddComponent<SuppliesPack>();
    pack.pack = kind;

    GameObject& pic = CreateUiObject(engine, "Picture", &obj);
    Place(pic, {0.5f, 1}, {0, -115}, {170, 170});
    Image& img = pic.AddComponent<Image>();
    img.raycastTarget = false;
    pack.picture = &img;
    Text& amount = theme::Label(engine, obj, "Amount", "", TextSize::Heading, theme::kText, true);
    Place(amount.gameObject(), {0.5f, 1}, {0, -232}, {270, 60});
    pack.amountLabel = &amount;
    Text& desc = theme::Label(engine, obj, "Description", "", TextSize::Caption, theme::kTextSecondary);
    Place(desc.gameObject(), {0.5f, 1}, {0, -282}, {280, 40});
    pack.descriptionLabel = &desc;

    auto buy = theme::PrimaryButton(engine, obj, "BuyButton", "", {270, 120});
    Place(*buy.object, {0.5f, 0}, {0, 80}, {270, 120});
    // The button's own label stays empty; Price and FreeText below take its place, one at a time.
    buy.label->SetText("");
    pack.buyButton = buy.object;
    Image& coin = theme::IconImage(engine, *buy.object, "PriceIcon", theme::Icon::Gold, 64);
    Place(coin.gameObject(), {0, 0.5f}, {58, 4}, {64, 64});
    if (kind.isVideoBuy) {
        // A video pack costs a video: a play mark where the coin would be.
        coin.draw = [](Painter& p, const Rect& r, Color c) {
            p.FillCircle(r.center(), r.w / 2, theme::kText.WithAlpha(0.95f * c.a));
            const Vec2 o = r.center();
            // At a width of 64, s is about 14, so the triangle reaches from 10 left of the centre
            // to 15 right of it.
            const float s = r.w * 0.22f;
            p.FillPolygon({{o.x - s * 0.7f, o.y - s}, {o.x + s * 1.1f, o.y}, {o.x - s * 0.7f, o.y + s}},
                          theme::kPrimaryPressed.WithAlpha(c.a));
        };
    }
    pack.priceIcon = &coin.gameObject();
    Text& price = theme::Label(engine, *buy.object, "Price", "", TextSize::Heading, theme::kText, true);
    price.GetComponent<RectTransform>()->Stretch(84, 12, 16, 4);
    price.outline = Color::RGB(0x80, 0x40, 0x06);
    pack.priceLabel = &price;
    Text& freeText = theme::Label(engine, *buy.object, "FreeText", "免费", TextSize::Heading, theme::kText, true);
    freeText.GetComponent<RectTransform>()->Stretch(16, 12, 16, 4);
    freeText.outline = Color::RGB(0x80, 0x40, 0x06);
    // Starts hidden, like the shortage text and the arrow; SetTypeRoutine and BuyPack show them
    // when needed.
    freeText.gameObject().SetActive(false);
    pack.priceText1 = &freeText;
    theme::BindClick(*buy.button, [&pack] { pack.BuyPack(); }, false);

    Text& shortage = theme::Label(engine, obj, "NotEnoughGold", "金币不足", TextSize::Caption, theme::kDanger, true);
    Place(shortage.gameObject(), {0.5f, 0}, {0, 168}, {270, 36});
    shortage.gameObject().SetActive(false);
    pack.notEnoughGold = &shortage;

    // A bouncing arrow just over the free pack's card.
    GameObject& arrow = CreateUiObject(engine, "HintArrow", &obj);
    Place(arrow, {0.5f, 1}, {0, 56}, {80, 70});
    Image& arrowImg = arrow.AddComponent<Image>();
    arrowImg.raycastTarget = false;
    arrowImg.draw = [](Painter& p, const Rect& r, Color c) {
        // Swings 8 units each way, about once a second (6 radians per second), on unscaled time;
        // with no engine the offset is 0.
        const float bob = 8 * std::sin((Engine::HasCurrent() ? Engine::Current().unscaledTime() : 0) * 6);
        const Rect a{r.x, r.y + bob, r.w, r.h};
        p.FillPolygon({{a.x + a.w * 0.5f, a.y}, {a.xMax(), a.y + a.h * 0.5f}, {a.x + a.w * 0.68f, a.y + a.h * 0.5f},
                       {a.x + a.w * 0.68f, a.yMax()}, {a.x + a.w * 0.32f, a.yMax()}, {a.x + a.w * 0.32f, a.y + a.h * 0.5f},
                       {a.x, a.y + a.h * 0.5f}},
                      theme::kGold.WithAlpha(c.a));
    };
    arrow.SetActive(false);
    pack.hintArrow = &arrow;
    return pack;
}

}  // namespace corvana
