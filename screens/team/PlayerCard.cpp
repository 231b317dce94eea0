/*
 * Builds player cards, gender tabs and hint arrows out of interface objects and wires them to the
 * components that do the work. MakePlayerCard lays its parts out from the top down, stores
 * pointers to them in the card's PlayerDetails and leaves names, numbers and button states to that
 * component's fill. Optional parts that are left out keep their pointers unset, which the fill
 * code checks for. MakeGenderTabs links two stacked tabs to a group of cards, while MakeHintArrow
 * works out its shape from the clock whenever it is painted. The star pictures are computed pixel
 * by pixel.
 */
#include "screens/team/PlayerCard.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "screens/menu/LockedButton.h"
#include "screens/team/CustomItemDisplay.h"
#include "screens/team/PlayerDetails.h"
#include "screens/team/PlayerFigure.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

using namespace theme;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr const char* kStatNames[] = {"身高", "速度", "弹跳", "投篮", "防守"};
constexpr int kStarPixels = 96;

// Folds the angle into one tenth of the star, so a single linear rule serves all ten. k is 0 at a
// point and 1 at a notch; halfway, at k = 0.5, the limit is 0.5 + 0.21 = 0.71.
bool InStar(float x, float y) {
    // A five-pointed star of outer radius 1 and inner 0.42, point up: the
    // allowed radius runs from the point to the notch across each tenth.
    const float sector = 2 * kPi / 5;
    // Taking off a quarter turn puts angle zero at the upward point. remainder then gives the
    // signed angle to the nearest point, at most half a sector, so t runs from 0 to pi / 5.
    const float a = std::atan2(y, x) - kPi / 2;
    const float t = std::fabs(std::remainder(a, sector));
    const float k = t / (kPi / 5);
    return std::hypot(x, y) <= 1 * (1 - k) + 0.42f * k;
}

Sprite StarSprite(bool half) {
    auto tex = Texture::Generate(kStarPixels, kStarPixels, [half](int x, int y) {
        // Pixel centres map into -1..1 on both axes, with v turned over so that row 0 is the top.
        // Column 0 gives 0.5 / 96 * 2 - 1, about -0.99, and column 95 gives about 0.99.
        const float u = (x + 0.5f) / kStarPixels * 2 - 1, v = 1 - (y + 0.5f) / kStarPixels * 2;
        // The factor 1.08 leaves a margin round the star. The 0.06 moves it down a little, because
        // its lower points reach only about 0.81 below the centre: the top lands at v = 0.87 and
        // the lower points at about -0.8.
        if (!InStar(u * 1.08f, v * 1.08f + 0.06f)) return Colors::Clear;
        // The half star keeps the whole outline, gold on the left and dim on the right, so it
        // takes the same room in a row as a full one.
        const bool lit = !half || u < 0;
        return lit ? Color{kGold.r, kGold.g, kGold.b, 1} : Color{0.3f, 0.36f, 0.5f, 1};
    });
    return Sprite::FromTexture(tex);
}

void Hide(GameObject& o) { o.SetActive(false); }

// A card button with an icon beside its label (price buttons).
ThemedButton IconButton(Engine& e, GameObject& parent, const std::string& name, const std::string& label, Icon icon,
                        ButtonKind kind, Vec2 size) {
    // The label's inset of 96 clears the icon, which is centred at 58 and 56 wide and so ends at
    // 86.
    ThemedButton b = MakeButton(e, parent, name, label, kind, size);
    b.label->GetComponent<RectTransform>()->Stretch(96, 12, 20, 4);
    Image& img = IconImage(e, *b.object, "Icon", icon, 56);
    Place(img.gameObject(), {0, 0.5f}, {58, 4}, {56, 56});
    return b;
}

}  // namespace

// The card is first centred in parent; a caller that wants it elsewhere calls Place again on the
// result's object, as the customise screen does.
PlayerDetails& MakePlayerCard(Engine& engine, GameObject& parent, const std::string& name, Vec2 size,
                              const PlayerCardParts& parts) {
    Image& panel = Panel(engine, parent, name);
    Place(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    GameObject& card = panel.gameObject();
    PlayerDetails& details = card.AddComponent<PlayerDetails>();

    // Everything but the empty state's button goes in one group.
    GameObject& items = CreateUiObject(engine, "Contents", &card);
    // PlayerDetails::SetToEmpty switches this group off when there is no starter and on again when
    // there is one.
    details.guiItems.push_back(&items);
    // The button row is 120 high and centred at 84, so it ends at 144 and leaves 24 free below
    // this line at 168.
    const float bottom = parts.buttons ? 168.f : 24.f;
    const float leftW = parts.stats ? size.x * 0.4f : size.x;

    // The drawn player sits centred in a holder, so the size-stat scaling
    // moves it about the holder's middle.
    GameObject& holder = CreateUiObject(engine, "PlayerVisualHolder", &items);
    // Without stats the name (and stars) head the card above the figure.
    const float header = parts.stats ? 40.f : 110.f + (parts.stars ? 80.f : 0.f) + (parts.nameEntry ? 76.f : 0.f);
    // The figure gets the height that is left over. On the customise screen's 480 by 764 card,
    // without stats, stars, name entry or buttons, that is 764 - 24 - 110 = 630.
    const float figH = size.y - bottom - header;
    Place(holder, {0, 0}, {leftW / 2, bottom + figH / 2}, {leftW - 40, figH});
    PlayerFigure& figure = PlayerFigure::Make(engine, holder, "PlayerVisual");
    Place(figure.gameObject(), {0.5f, 0.5f}, {0, 0}, {leftW - 40, figH});
    details.playerVisual = &figure;

    const float rightX = parts.stats ? leftW + 8 : 40;
    const float rightW = size.x - rightX - 40;
    Text& nameText = Label(engine, items, "FullName", "", TextSize::Heading, kText, true);
    Place(nameText.gameObject(), {0, 1}, {rightX, -36}, {rightW, 60}, {0, 1});
    nameText.alignment = parts.stats ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    nameText.outline = Color{0, 0, 0, 0.4f};
    details.fullName = &nameText;
    if (!parts.stats) {
        nameText.GetComponent<RectTransform>()->SetAnchoredPosition({(size.x - rightW) / 2 - rightX + rightX, -24});
    }

    // y is the top of the next free band, measured from the card's upper edge and growing more
    // negative. Each optional part takes its own height off, so a part that is left out leaves no
    // gap.
    float y = -110;
    if (parts.nameEntry) {
        GameObject& entry = CreateUiObject(engine, "NameEntry", &items);
        Place(entry, {0, 1}, {rightX, y}, {rightW * 0.7f, 60}, {0, 1});
        Image& bg = entry.AddComponent<Image>();
        bg.color = Color{0, 0, 0, 0.35f};
        bg.cornerRadius = 12;
        InputField& field = entry.AddComponent<InputField>();
        field.characterLimit = 16;
        Text& t = Label(engine, entry, "Text", "", TextSize::Caption);
        t.GetComponent<RectTransform>()->Stretch(16, 4, 16, 4);
        t.alignment = TextAnchor::MiddleLeft;
        field.textComponent = &t;
        field.onEndEdit.AddListener([&details](const std::string&) { details.SavePlayerName(); });
        details.fullNameInputField = &field;
        y -= 76;
    }

    if (parts.stars) {
        details.starIconSprite = StarSprite(false);
        details.starHalfIconSprite = StarSprite(true);
        const float star = 52;
        for (int row = 0; row < 2; ++row) {
            // Both rows of five occupy the same band. SetStars hides them all and then shows the
            // first icons of the row that matches the count, odd or even, so the order of creation
            // matters.
            auto& icons = row == 0 ? details.starIconsEven : details.starIconsOdd;
            for (int i = 0; i < 5; ++i) {
                Image& s = CreateUiObject(engine, row == 0 ? "StarEven" : "StarOdd", &items).AddComponent<Image>();
                s.raycastTarget = false;
                s.preserveAspect = true;
                // Beside the stats the stars run from the left edge. Under a centred
                // name they grow outward from the middle, the even row about its
                // gap and the odd one about its first star, so that any count
                // shown from the first icon on is centred with the last one,
                // the half star, on the right.
                const float pitch = star + 6;
                float x = rightX + star / 2 + i * pitch;
                if (!parts.stats) {
                    // With a pitch of 58 the even row's offsets from the middle are -29, 29, -87,
                    // 87 and -145, and the odd row's are 0, -58, 58, -116 and 116. Three stars
                    // therefore sit at 0, -58 and 58.
                    const float side = row == 0 ? (i % 2 == 0 ? -1.f : 1.f) : (i % 2 == 1 ? -1.f : 1.f);
                    const float steps = row == 0 ? float(i / 2) + 0.5f : float((i + 1) / 2);
                    x = size.x / 2 + side * steps * pitch;
                }
                Place(s.gameObject(), {0, 1}, {x, y - star / 2}, {star, star});
                Hide(s.gameObject());
                icons.push_back(&s);
            }
        }
        // This star and its value share the band with the two rows; SetStars uses them instead of
        // the rows for values above 5.
        Image& single = CreateUiObject(engine, "StarIcon", &items).AddComponent<Image>();
        single.sprite = details.starIconSprite;
        single.raycastTarget = false;
        // "X 5.5" beside one star: from the left edge, or about the middle under a centred name.
        const float singleX = parts.stats ? rightX : size.x / 2 - 100;
        Place(single.gameObject(), {0, 1}, {singleX + star / 2, y - star / 2}, {star, star});
        Hide(single.gameObject());
        details.starIcon = &single.gameObject();
        Text& value = Label(engine, items, "StarValue", "", TextSize::Body, kGold, true);
        Place(value.gameObject(), {0, 1}, {singleX + star + 12, y - star / 2}, {200, star}, {0, 0.5f});
        value.alignment = TextAnchor::MiddleLeft;
        details.starValue = &value;
        y -= star + 20;
    }

    if (parts.stats) {
        Text& caption = Label(engine, items, "KelvoCaption", "总评", TextSize::Caption, kTextSecondary);
        Place(caption.gameObject(), {0, 1}, {rightX, y - 30}, {100, 48}, {0, 0.5f});
        caption.alignment = TextAnchor::MiddleLeft;
        Text& kelvo = Label(engine, items, "KelvoValue", "", TextSize::Title, kText, true);
        Place(kelvo.gameObject(), {0, 1}, {rightX + 100, y - 30}, {140, 72}, {0, 0.5f});
        kelvo.alignment = TextAnchor::MiddleRight;
        details.kelvoValue = &kelvo;
        Text& max = Label(engine, items, "KelvoMaxValue", "", TextSize::Body, kTextSecondary, true);
        Place(max.gameObject(), {0, 1}, {rightX + 250, y - 36}, {160, 48}, {0, 0.5f});
        max.alignment = TextAnchor::MiddleLeft;
        details.kelvoMaxValue = &max;
        y -= 84;

        auto& stats = items.AddComponent<PlayerStatsDisplay>();
        // y is negative here, so the sum is the room between the overall value and the bottom
        // area. On a card 764 high with stars and buttons, y is -266 and (764 - 266 - 168 - 12) /
        // 5 = 63.6, which is capped at 60. With the name entry as well it comes to 48.4.
        const float rowH = std::min(60.f, (size.y + y - bottom - 12) / 5);
        for (int k = 0; k < 5; ++k) {
            const float ry = y - rowH * (k + 0.5f);
            Text& label = Label(engine, items, "StatName", kStatNames[k], TextSize::Caption, kTextSecondary);
            Place(label.gameObject(), {0, 1}, {rightX, ry}, {90, rowH}, {0, 0.5f});
            label.alignment = TextAnchor::MiddleLeft;
            Text& value = Label(engine, items, "StatValue", "", TextSize::Caption, kText, true);
            Place(value.gameObject(), {0, 1}, {rightX + 90, ry}, {70, rowH}, {0, 0.5f});
            value.alignment = TextAnchor::MiddleRight;
            // Values, tracks and both kinds of fill are pushed in the same order, because
            // UpdateDisplay pairs them by index and takes that index as the stat number.
            // kStatNames has to follow the same order.
            stats.statValues.push_back(&value);
            GameObject& bg = CreateUiObject(engine, "StatBarBg", &items);
            Place(bg, {0, 1}, {rightX + 176, ry}, {rightW - 190, 22}, {0, 0.5f});
            Image& bgImg = bg.AddComponent<Image>();
            bgImg.color = Color{0, 0, 0, 0.4f};
            bgImg.cornerRadius = 11;
            stats.statBarBg.push_back(bg.GetComponent<RectTransform>());
            for (int layer = 0; layer < 2; ++layer) {
                GameObject& fill = CreateUiObject(engine, layer == 0 ? "StatMaxBarFill" : "StatBarFill", &bg);
                // The fill is stretched over its track, so its size delta is a difference from the
                // track's size: 0 is full width and a negative number is shorter. The pivot at the
                // left keeps that end still while UpdateDisplay changes the width, and the -6
                // makes the fill thinner than the track.
                fill.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1}).SetPivot({0, 0.5f}).SetSizeDelta({0, -6});
                fill.GetComponent<RectTransform>()->SetAnchoredPosition({3, 0});
                Image& img = fill.AddComponent<Image>();
                img.color = layer == 0 ? kXp.WithAlpha(0.3f) : kXp;
                img.cornerRadius = 8;
                (layer == 0 ? stats.statMaxBarFills : stats.statBarFills).push_back(fill.GetComponent<RectTransform>());
            }
        }
        details.playerStatsDisplay = &stats;
    }

    if (parts.buttons) {
        const Vec2 bs{300, 120};
        const float slotY = 84;
        // Places 320 apart for buttons 300 wide leave gaps of 20. The outer buttons reach 470 from
        // the middle, so the row needs a card at least 940 wide.
        const float slot[3] = {size.x / 2 - 320, size.x / 2, size.x / 2 + 320};
        auto place = [&](GameObject& o, int s) { Place(o, {0, 0}, {slot[s], slotY}, bs); };

        // Slot 0 is shared by both buy buttons, the activate button, the active label and the
        // lock. FillPlayer hides them and then shows what fits the player, so a new control placed
        // here has to be hidden there too.
        ThemedButton buy = IconButton(engine, items, "BuyButton", "", Icon::Gold, ButtonKind::Primary, bs);
        place(*buy.object, 0);
        BindClick(*buy.button, [&details] { details.BuyPlayer(); }, false);
        details.buyButton = buy.object;
        details.price = buy.label;
        buy.label->color = kText;
        ThemedButton buyCash = IconButton(engine, items, "BuyButtonCash", "", Icon::Cash, ButtonKind::Primary, bs);
        place(*buyCash.object, 0);
        BindClick(*buyCash.button, [&details] { details.BuyPlayer(); }, false);
        details.buyButtonCash = buyCash.object;
        details.priceCash = buyCash.label;
        ThemedButton activate = SecondaryButton(engine, items, "ActivateButton", "设为出场", bs);
        place(*activate.object, 0);
        details.activateButton = activate.object;
        GameObject& active = CreateUiObject(engine, "ActiveLabel", &items);
        place(active, 0);
        Image& pill = active.AddComponent<Image>();
        pill.color = kCash.WithAlpha(0.9f);
        pill.cornerRadius = kButtonRadius;
        pill.raycastTarget = false;
        Label(engine, active, "Label", "出场中", TextSize::Body, kText, true).outline = Color{0, 0, 0, 0.3f};
        details.activeLabel = &active;

        // Upgrade and deal can share slot 1 because FillPlayer shows the first for active or owned
        // players and the second only for players not owned.
        ThemedButton upgrade = SecondaryButton(engine, items, "UpgradeButton", "升级", bs);
        place(*upgrade.object, 1);
        BindClick(*upgrade.button, [&details] { details.GoToUpgradeScreenForThisPlayer(); });
        details.upgradeButton = upgrade.object;
        ThemedButton deal = IconButton(engine, items, "ViewDealButton", "超值礼包", Icon::Bag, ButtonKind::Secondary, bs);
        place(*deal.object, 1);
        BindClick(*deal.button, [&details] { details.ViewDeal(); }, false);
        details.viewDealButton = deal.object;
        ThemedButton customize = SecondaryButton(engine, items, "CustomizeButton", "定制", bs);
        place(*customize.object, 2);
        BindClick(*customize.button, [&details] { details.ShowCustomizeBoxForThisPlayer(false); });
        details.customizeButton = customize.object;
        // A won item waiting to be seen marks the way to the customise screen.
        GameObject& fresh = CreateUiObject(engine, "NewIcon", customize.object);
        Place(fresh, {1, 1}, {-14, -14}, {44, 44});
        Image& dot = fresh.AddComponent<Image>();
        dot.raycastTarget = false;
        // Of the image's colour only the alpha is used, so fading the image fades the mark without
        // changing its own colours.
        dot.draw = [](Painter& p, const Rect& r, Color c) {
            p.FillCircle(r.center(), r.w / 2, kDanger.WithAlpha(c.a));
            p.StrokeCircle(r.center(), r.w / 2 - 2, Color{1, 1, 1, c.a}, 4);
        };
        Label(engine, fresh, "Label", "!", TextSize::Caption, kText, true);
        customize.object->AddComponent<CustomizeButton>().newIcon = &fresh;
        fresh.SetActive(false);

        // The lock covers the buy buttons while the team's level is too low.
        GameObject& lockSlot = CreateUiObject(engine, "LockSlot", &items);
        place(lockSlot, 0);
        // The lock starts with an empty rule and no text; FillPlayer writes the player's required
        // XP into it before showing it.
        details.lockedButton = &AddLockOverlay(engine, lockSlot, "", LockRule{});
        // The first fill decides which of these appear, so none of them shows before a player is
        // known.
        for (GameObject* o : {buy.object, buyCash.object, activate.object, &active, upgrade.object, deal.object,
                              customize.object})
            Hide(*o);
    }

    // The empty state: no starter of this gender yet.
    ThemedButton players = PrimaryButton(engine, card, "PlayersButton", "签约球员", {360, 120});
    Place(*players.object, {0.5f, 0.5f}, {0, 0}, {360, 120});
    BindClick(*players.button, [&details] { details.ShowPlayersScreen(); }, false);
    details.playersButton = players.object;
    Hide(*players.object);
    return details;
}

GameObject& MakeHintArrow(Engine& engine, GameObject& parent, const std::string& name, Vec2 pos, float angle,
                          Vec2 size) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, pos, size);
    obj.transform().SetLocalRotation(angle);
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.draw = [](Painter& p, const Rect& r, Color c) {
        // Bobs toward what it points at, once a second.
        const float bob = 14 * std::fabs(std::sin(Time::unscaledTime() * kPi));
        // At rest the tip is 22 from r.y, and at the full bob of 14 it is 8 from it. The tail
        // subtracts the same bob, so the arrow moves without changing its length.
        const Vec2 tip{r.center().x, r.y + 8 - bob + 14};
        const float w = r.w * 0.5f;
        std::vector<Vec2> arrow{tip, {tip.x + w, tip.y + w}, {tip.x + w * 0.4f, tip.y + w},
                                {tip.x + w * 0.4f, r.yMax() - bob}, {tip.x - w * 0.4f, r.yMax() - bob},
                                {tip.x - w * 0.4f, tip.y + w}, {tip.x - w, tip.y + w}};
        std::vector<Vec2> shadow = arrow;
        for (Vec2& v : shadow) v += Vec2{4, -6};
        p.FillPolygon(shadow, Color{0, 0, 0, 0.3f * c.a});
        p.FillPolygon(arrow, kPrimary.WithAlpha(c.a));
        p.StrokePolyline(arrow, Color{1, 1, 1, 0.9f * c.a}, 4, true);
    };
    obj.SetActive(false);
    return obj;
}

// Both tabs lie at the holder's centre. A tab is labelled with the roster it switches to, so the
// women's tab is the one on view while the cards show men. The same list of cards goes to both
// tabs.
GenderTabs MakeGenderTabs(Engine& engine, GameObject& parent, const std::vector<PlayerDetails*>& cards, Vec2 size) {
    GenderTabs out;
    out.holder = &CreateUiObject(engine, "GenderTabs", &parent);
    GameObject* tabs[2] = {};
    for (int g = 0; g < 2; ++g) {
        const bool female = g == 1;
        ThemedButton tab = SecondaryButton(engine, *out.holder, female ? "FemaleGenderTab" : "MaleGenderTab",
                                           female ? "女子球员" : "男子球员", size);
        Place(*tab.object, {0.5f, 0.5f}, {0, 0}, size);
        auto& gender = tab.object->AddComponent<PlayerGenderTab>();
        gender.female = female;
        for (PlayerDetails* card : cards) gender.playerDetails.push_back(card);
        gender.text = tab.label;
        if (female) {
            GameObject& locked = CreateUiObject(engine, "Locked", tab.object);
            Place(locked, {0.5f, 0.5f}, {0, 4}, {size.x - 40, size.y - 20});
            Image& pad = IconImage(engine, locked, "Padlock", Icon::Padlock, 56);
            Place(pad.gameObject(), {0, 0.5f}, {48, 0}, {56, 56});
            Text& why = Label(engine, locked, "Label", "尚无女子首发", TextSize::Body, kTextSecondary, true);
            Place(why.gameObject(), {0.5f, 0.5f}, {30, 0}, {size.x - 150, size.y - 40});
            gender.lockIcon = &locked;
        }
        // gender names the tab's component, so the capture still refers to it after the loop pass
        // has ended.
        BindClick(*tab.button, [&gender] { gender.OnClick(); }, false);
        tabs[g] = tab.object;
        (female ? out.female : out.male) = &gender;
    }
    // The tabs are linked after the loop because each needs the other's object, and the second
    // does not exist yet during the first pass.
    out.female->otherTab = tabs[0];
    out.male->otherTab = tabs[1];
    tabs[0]->SetActive(false);
    return out;
}

}  // namespace corvana
