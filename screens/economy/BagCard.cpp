/*
 * Draws a bag card and runs its turning. A single Image callback paints the back or the front,
 * depending on front_, so the rest of the code changes state and leaves painting to it. Show lays
 * new contents face down, BackOnClick starts the turn, and Turn swaps the side halfway through
 * while AwardEffects runs alongside it. Example cards have no button: FixedUpdate turns them by a
 * timer and NewExample replaces their contents. flipped means that a turn has begun, front_ that
 * the front is being painted.
 */
#include "screens/economy/BagCard.h"

#include <cmath>
#include <string>

#include "economy/Supplies.h"
#include "economy/SupplyIcons.h"
#include "economy/SupplyShop.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Tween.h"
#include "screens/economy/CoinFlight.h"
#include "screens/economy/ItemPicture.h"
#include "screens/economy/OpenBag.h"
#include "sound/GameSounds.h"
#include "team/CharacterSprites.h"
#include "team/CustomItem.h"
#include "team/CustomItems.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Place;
using theme::TextSize;

GameSounds* Sounds() { return GameSounds::GetInstance(); }

const Color kBackBlue = Color::RGB(0x2C, 0x5F, 0xB3);
const Color kBackPurple = Color::RGB(0x6A, 0x3C, 0xC8);

// Every colour's alpha is multiplied by a, so back, lattice, emblem and question mark fade
// together.
void DrawBack(Painter& p, const Rect& r, bool premium, float a) {
    const Color base = premium ? kBackPurple : kBackBlue;
    theme::DrawShadowedRoundedRect(p, r, theme::kPanelRadius, base.WithAlpha(a), a);
    const Rect inner{r.x + 18, r.y + 18, r.w - 36, r.h - 36};
    p.StrokeRoundedRect(inner, theme::kPanelRadius * 0.6f, theme::kGold.WithAlpha(0.8f * a), 4);
    // A diamond lattice behind the emblem.
    p.PushClip(inner);
    // The slanted lines run a full panel height sideways, so d starts and ends well outside the
    // panel and the clip cuts the excess. On a 300x420 card the inner panel is 264x384; the line
    // at d = 592 starts beyond the right edge yet crosses the bottom at 208, inside it.
    for (float d = -r.h; d < r.w + r.h; d += 46) {
        p.DrawLine({inner.x + d, inner.y}, {inner.x + d - inner.h, inner.yMax()}, Color{1, 1, 1, 0.07f * a}, 3);
        p.DrawLine({inner.x + d - inner.h, inner.y}, {inner.x + d, inner.yMax()}, Color{1, 1, 1, 0.07f * a}, 3);
    }
    p.PopClip();
    const Vec2 c = r.center();
    p.FillCircle(c, r.w * 0.26f, Color{0, 0, 0, 0.25f * a});
    theme::DrawIcon(p, theme::Icon::Ball, Rect::FromCenter(c, {r.w * 0.42f, r.w * 0.42f}), a);
    TextStyle q;
    q.size = theme::kTitleSize;
    q.color = theme::kText.WithAlpha(a);
    q.outline = Color{0, 0, 0, 0.5f * a};
    p.DrawText("?", Rect::FromCenter(c + Vec2{0, -r.h * 0.3f}, {r.w, 80}), q);
}

void Caption(Painter& p, const std::string& text, const Rect& box, float size, Color color) {
    TextStyle s;
    s.size = size;
    s.color = color;
    s.wrap = false;
    s.outline = Color{0, 0, 0, 0.45f * color.a};
    p.DrawText(text, box, s);
}

// Paints one prize, the first that applies in the order gold, cash, supply, item; AwardEffects
// tests amounts in the same order, so picture and effect agree. The rare tag and the premium badge
// are independent of that choice and sit in opposite lower corners, so both can show.
void DrawFront(Painter& p, const Rect& r, const BagCard& card, float a) {
    const BagCardContents& c = card.contents;
    const Color face = card.isPremiumBag ? theme::kPanelRaised : theme::kPanel;
    theme::DrawShadowedRoundedRect(p, r, theme::kPanelRadius, face.WithAlpha(a), a);
    p.StrokeRoundedRect(r, theme::kPanelRadius, (c.premiumIcon ? theme::kGold : theme::kSecondary).WithAlpha(a),
                        c.premiumIcon ? 6.f : 3.f);
    // Light behind a large prize.
    if (c.playChime)
        for (int i = 0; i < 4; ++i)
            p.FillCircle({r.center().x, r.y + r.h * 0.6f}, r.w * (0.44f - 0.08f * float(i)), theme::kGold.WithAlpha(0.09f * a));
    const Rect pic = Rect::FromCenter({r.center().x, r.y + r.h * 0.6f}, {r.w * 0.56f, r.w * 0.56f});
    const Rect amountBox{r.x, r.y + r.h * 0.17f, r.w, 70};
    if (c.goldAmount > 0 || c.cashAmount > 0) {
        const theme::Icon icon = c.goldAmount > 0 ? theme::Icon::Gold : theme::Icon::Cash;
        // On a 300 wide card pic is 168 wide and s about 104, so the upper two icons sit about 33
        // to either side of the centre. The lower one is drawn last and overlaps them.
        if (c.largeAmount) {
            // The large picture: a heap instead of one.
            const float s = pic.w * 0.62f;
            theme::DrawIcon(p, icon, Rect::FromCenter(pic.center() + Vec2{-s * 0.32f, -s * 0.18f}, {s, s}), a);
            theme::DrawIcon(p, icon, Rect::FromCenter(pic.center() + Vec2{s * 0.32f, -s * 0.18f}, {s, s}), a);
            theme::DrawIcon(p, icon, Rect::FromCenter(pic.center() + Vec2{0, s * 0.28f}, {s, s}), a);
        } else {
            theme::DrawIcon(p, icon, pic, a);
        }
        Caption(p, "X " + FormatN0(c.goldAmount > 0 ? c.goldAmount : c.cashAmount), amountBox, theme::kHeadingSize,
                (c.goldAmount > 0 ? theme::kGold : theme::kCash).WithAlpha(a));
    } else if (c.supplyAmount > 0) {
        // supplyType also indexes SupplyShop::names below, so it must be a valid supply number
        // whenever supplyAmount is positive.
        DrawSupplyIcon(p, c.supplyType, pic, a);
        Caption(p, "X " + FormatN0(c.supplyAmount), amountBox, theme::kHeadingSize, theme::kText.WithAlpha(a));
        Caption(p, SupplyShop::names[c.supplyType], {r.x, r.yMax() - 70, r.w, 50}, theme::kCaptionSize,
                theme::kTextSecondary.WithAlpha(a));
    } else if (c.customItem) {
        // Drawing can happen with no current engine; sprites is then null and is handed on like
        // that.
        Engine* e = Engine::HasCurrent() ? &Engine::Current() : nullptr;
        const CharacterSprites* sprites = e ? CharacterSprites::Find(*e) : nullptr;
        const Rect itemPic = Rect::FromCenter({r.center().x, r.y + r.h * 0.58f}, {r.w * 0.6f, r.w * 0.6f});
        DrawItemPicture(p, *c.customItem, sprites, itemPic, a);
        Caption(p, ItemTypeName(c.customItem->type), {r.x, r.yMax() - 70, r.w, 50}, theme::kCaptionSize,
                theme::kTextSecondary.WithAlpha(a));
    }
    if (c.rareIcon) {
        const Rect tag{r.x + 14, r.yMax() - 64, 96, 44};
        p.FillRoundedRect(tag, 14, theme::kDanger.WithAlpha(a));
        Caption(p, "稀有", tag, theme::kCaptionSize, theme::kText.WithAlpha(a));
    }
    if (c.premiumIcon)
        theme::DrawIcon(p, theme::Icon::Xp, {r.xMax() - 70, r.yMax() - 70, 56, 56}, a);
}

}  // namespace

// Leaves contents alone, so the caller has to replace them. Example cards have no activate button
// or label, hence the null checks.
void BagCard::Reset() {
    flipped = false;
    front_ = false;
    if (GameObject* b = activateButton.Get()) b->SetActive(false);
    if (GameObject* l = activeLabel.Get()) l->SetActive(false);
}

// The scale is put back to full because a turn narrows the card. isPremiumBag is kept beside
// contents since the back is painted from it and NewExample rolls with it.
void BagCard::Show(const BagCardContents& rolled) {
    Reset();
    contents = rolled;
    isPremiumBag = rolled.isPremiumBag;
    secShowingExampleCard = 0;
    transform().SetLocalScale({1, 1});
}

// The flipped check lets a card be counted by its bag and play its effects once per Show. flipped
// is set at the tap, not at the end of the turn, so a second tap during the animation does
// nothing. Example cards turn without sound, count or effects.
void BagCard::BackOnClick() {
    if (flipped) return;
    if (!isExampleCard) {
        if (GameSounds* s = Sounds()) s->Play_tap();
        if (OpenBag* bag = openBag.Get()) bag->CardFlipped();
        StartRoutine(AwardEffects());
    }
    flipped = true;
    StartRoutine(Turn());
}

// Narrows the card to a twentieth of its width, swaps the side there, where the change is hardest
// to see, and widens it again: 0.15 s each way, 0.3 s in all.
Routine BagCard::Turn() {
    Tween::Scale(gameObject(), {0.05f, 1}, kTurnTime, Ease::InOutQuad);
    co_await WaitForSeconds(kTurnTime);
    front_ = true;
    // The button waits for the front, so it doesn't give the item away early. Its wording depends
    // on whether the item is a ball, an arm band or something else.
    if (contents.customItem && !isExampleCard) {
        if (Text* t = activateText.Get()) {
            const int type = contents.customItem->type;
            t->SetText(type == CustomItems::BALL ? "使用" : type == CustomItems::ARM_BAND ? "佩戴" : "穿戴");
        }
        if (GameObject* b = activateButton.Get()) b->SetActive(true);
    }
    Tween::Scale(gameObject(), {1, 1}, kTurnTime, Ease::InOutQuad);
}

// Runs beside Turn: the chime comes at 0.1 s, before the side changes at 0.15 s, and the coins or
// the thump at 0.2 s, when the prize is already visible.
Routine BagCard::AwardEffects() {
    co_await WaitForSeconds(0.1f);
    if (contents.playChime)
        if (GameSounds* s = Sounds()) s->Play_coin_glow_2();
    co_await WaitForSeconds(0.1f);
    if (contents.goldAmount > 0)
        CoinFlight::Launch(gameObject().engine(), gameObject(), false);
    else if (contents.cashAmount > 0)
        CoinFlight::Launch(gameObject().engine(), gameObject(), true);
    else if (contents.supplyAmount > 0)
        if (GameSounds* s = Sounds()) s->Play_thump_on_floor_2();
}

// The label takes the button's place after the item is put on, so the same card can't be activated
// twice in a row.
void BagCard::ActivateOnClick() {
    if (!contents.customItem) return;
    contents.customItem->SetToActive(true);
    if (GameSounds* s = Sounds()) s->Play_select();
    if (GameObject* b = activateButton.Get()) b->SetActive(false);
    if (GameObject* l = activeLabel.Get()) l->SetActive(true);
}

// The first example turns after 0.8 s and is replaced after 5 s. NewExample leaves flipped true,
// so later examples skip the 0.8 s step and simply change every 5 s. While changing_ is set the
// timer stands still.
void BagCard::FixedUpdate() {
    if (!isExampleCard || changing_) return;
    secShowingExampleCard += gameObject().engine().deltaTime();
    if (secShowingExampleCard > kExampleFlipAfter && !flipped) BackOnClick();
    if (secShowingExampleCard > kExampleChangeAfter) ShowNewExample();
}

void BagCard::ShowNewExample() {
    secShowingExampleCard = 0;
    // Set before the routine starts, so the next FixedUpdate can't begin a second change during
    // the 0.15 s wait.
    changing_ = true;
    StartRoutine(NewExample());
}

// Rolls the new contents while the card is narrow, so one front becomes another without showing
// the back. Clearing changing_ at the end restarts the timer, which ShowNewExample has set to 0.
Routine BagCard::NewExample() {
    Tween::Scale(gameObject(), {0.05f, 1}, kTurnTime, Ease::InOutQuad);
    co_await WaitForSeconds(kTurnTime);
    BagCardContents next;
    // Three examples in four show an item.
    const bool force = Random::Range(0, 100) > 24;
    BagCardRoll::SetCardItem(next, isPremiumBag, force, true, CustomItems::Find(gameObject().engine()));
    contents = next;
    flipped = true;
    front_ = true;
    Tween::Scale(gameObject(), {1, 1}, kTurnTime, Ease::InOutQuad);
    changing_ = false;
}

// Leaves openBag empty for the caller to set; until then BackOnClick skips the bag's count.
BagCard& BuildBagCard(Engine& engine, GameObject& parent, const std::string& name, bool example) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, {0, 0}, {300, 420});
    BagCard& card = obj.AddComponent<BagCard>();
    card.isExampleCard = example;
    Image& img = obj.AddComponent<Image>();
    Ref<BagCard> ref(card);
    // Holds a Ref instead of the card itself, so drawing stops quietly once the card is gone. The
    // side is looked up at each draw, so changing front_ is enough to turn the card.
    img.draw = [ref](Painter& p, const Rect& r, Color c) {
        BagCard* k = ref.Get();
        if (!k) return;
        if (k->frontShowing())
            DrawFront(p, r, *k, c.a);
        else
            DrawBack(p, r, k->isPremiumBag, c.a);
    };
    if (!example) {
        auto& button = obj.AddComponent<Button>();
        button.targetGraphic = &img;
        button.onClick.AddListener([ref] {
            if (BagCard* k = ref.Get()) k->BackOnClick();
        });
        auto activate = theme::PrimaryButton(engine, obj, "ActivateButton", "穿戴", {240, 120});
        Place(*activate.object, {0.5f, 0}, {0, -80}, {240, 120});
        theme::BindClick(*activate.button, [ref] {
            if (BagCard* k = ref.Get()) k->ActivateOnClick();
        });
        activate.object->SetActive(false);
        card.activateButton = activate.object;
        card.activateText = activate.label;
        Text& active = theme::Label(engine, obj, "ActiveLabel", "已装备", TextSize::Body, theme::kCash, true);
        Place(active.gameObject(), {0.5f, 0}, {0, -60}, {240, 60});
        active.gameObject().SetActive(false);
        card.activeLabel = &active.gameObject();
    } else {
        // Without a button the picture must not catch touches either.
        img.raycastTarget = false;
    }
    return card;
}

}  // namespace corvana
