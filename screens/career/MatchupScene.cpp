/*
 * Builds the pre-match screen's object tree in code and wires it to two components: Matchup, which
 * gets the headings, team cards, comparison bars and tip box, and SelectPowerupsScreen, which gets
 * the powerup cards and the Start button. The builders leave the names, records and values empty
 * and store references to the widgets, so those components can fill them later. Presses on the
 * powerup cards, the get-more buttons, Start and Help all go to SelectPowerupsScreen, which holds
 * a link back to Matchup. Index order is shared throughout: bar n is row n, and slot n is the same
 * powerup in each table, picture and button.
 */
#include "screens/career/MatchupScene.h"

#include <array>
#include <string>

#include "career/Tournaments.h"
#include "online/YsPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/career/CareerWidgets.h"
#include "screens/career/CoachMsgBox.h"
#include "screens/career/MapHintArrow.h"
#include "screens/career/Matchup.h"
#include "screens/career/SelectPowerupsScreen.h"
#include "team/Players.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {
namespace {

using career_ui::PlacedLabel;
using theme::Icon;
using theme::Place;
using theme::TextSize;

// A bar is 38 high in a 56 step, which leaves 18 units between neighbouring bars.
constexpr float kBarW = 1400, kBarH = 38, kRowStep = 56;
// Indexed by bar number, so the order has to match the stat bar arrays in Matchup, with the
// overall row first.
constexpr std::array<const char*, Matchup::NUM_BARS> kRowNames{"综合实力", "速度", "弹跳", "投篮", "防守"};
// Names and effects are indexed by slot, in the same order as the branches of DrawPowerup;
// reordering one means reordering all three.
constexpr std::array<const char*, SelectPowerupsScreen::NUM_SLOTS> kPowerupNames{"防滑喷雾", "镁粉", "能量棒"};
constexpr std::array<const char*, SelectPowerupsScreen::NUM_SLOTS> kPowerupEffects{"速度提升", "投篮提升",
                                                                                  "体力提升"};

// The three supplies drawn in code: a spray can, a chalk bag and an energy bar.
void DrawPowerup(Painter& p, int slot, const Rect& r, float a) {
    // Every shape is measured from the centre in fractions of the shorter side, so the picture
    // keeps its proportions in a rect that isn't square. In the 92 by 92 art rect the can comes
    // out 36.8 wide and 64.4 high.
    const Vec2 m = r.center();
    const float s = std::min(r.w, r.h);
    const Color ink = theme::kPanelBorder.WithAlpha(a);
    if (slot == 0) {
        const Rect can{m.x - s * 0.2f, m.y - s * 0.42f, s * 0.4f, s * 0.7f};
        p.FillRoundedRect(can, s * 0.08f, theme::kSecondary.WithAlpha(a));
        p.FillRect({can.x, can.y + can.h * 0.35f, can.w, can.h * 0.25f}, theme::kText.WithAlpha(a));
        // The nozzle starts 2 units inside the can, so no gap shows between them; the outline
        // stroked last then covers the join.
        p.FillRoundedRect({m.x - s * 0.1f, can.yMax() - 2, s * 0.2f, s * 0.12f}, 4, theme::kTextSecondary.WithAlpha(a));
        p.FillRect({m.x + s * 0.1f, can.yMax() + s * 0.05f, s * 0.12f, s * 0.04f}, theme::kTextSecondary.WithAlpha(a));
        // Three droplets step right from 0.3 to 0.42 of the size, with i % 2 lifting the middle
        // one. The last ends at 0.445, still inside the half width of 0.5.
        for (int i = 0; i < 3; ++i)
            p.FillCircle({m.x + s * (0.3f + 0.06f * float(i)), can.yMax() + s * (0.07f + 0.05f * float(i % 2))},
                         s * 0.025f, theme::kText.WithAlpha(0.7f * a));
        p.StrokeRoundedRect(can, s * 0.08f, ink, 3);
    } else if (slot == 1) {
        const Rect bag{m.x - s * 0.3f, m.y - s * 0.38f, s * 0.6f, s * 0.55f};
        p.FillRoundedRect(bag, s * 0.12f, theme::kDanger.WithAlpha(a));
        // Centred on the bag's top edge, so the pale chalk covers the straight rim and the bag
        // looks open.
        p.FillEllipse({m.x, bag.yMax()}, {s * 0.3f, s * 0.1f}, theme::kText.WithAlpha(a));
        for (int i = 0; i < 5; ++i)
            p.FillCircle({m.x - s * 0.2f + s * 0.1f * float(i), bag.yMax() + s * (0.12f + 0.04f * float(i % 2))},
                         s * 0.035f, theme::kText.WithAlpha(0.8f * a));
        p.StrokeRoundedRect(bag, s * 0.12f, ink, 3);
    } else {
        // The bar's coordinates are relative to the origin, so moving the origin to the centre
        // before rotating turns it about its own middle. Pop has to match Push, or the tilt would
        // carry over to whatever the painter draws next.
        p.Push();
        p.Translate(m);
        p.Rotate(20);
        const Rect bar{-s * 0.38f, -s * 0.13f, s * 0.76f, s * 0.26f};
        p.FillRoundedRect(bar, s * 0.06f, theme::kGold.WithAlpha(a));
        p.FillRect({-s * 0.15f, bar.y, s * 0.3f, bar.h}, theme::kPrimary.WithAlpha(a));
        p.StrokeRoundedRect(bar, s * 0.06f, ink, 3);
        p.Pop();
    }
}

// One comparison row: the user's full bar with the opponent's share laid over it from the right.
void BuildRow(Engine& engine, GameObject& parent, Matchup& matchup, int n, float y) {
    // Anchored and pivoted at the bottom, so y is the height of the row's lower edge above the
    // bottom of the parent.
    GameObject& row = CreateUiObject(engine, std::string("Row") + std::to_string(n), &parent);
    Place(row, {0.5f, 0}, {0, y}, {kBarW + 240, kRowStep - 8}, {0.5f, 0});
    // The overall row differs from the others in its label's size and colour alone; its bar is
    // built the same way.
    const bool overall = n == 0;
    PlacedLabel(engine, row, "Label", kRowNames[n], overall ? TextSize::Body : TextSize::Caption, {0, 0.5f},
                {0, 0}, {220, 50}, overall ? theme::kGold : theme::kTextSecondary, TextAnchor::MiddleLeft);
    GameObject& mine = CreateUiObject(engine, "MyBar", &row);
    // The 240 on the left is the extra width given to the row, so the bar ends flush with the
    // row's right edge: 240 + 1400 = 1640.
    Place(mine, {0, 0.5f}, {240, 0}, {kBarW, kBarH}, {0, 0.5f});
    Image& mineImg = mine.AddComponent<Image>();
    mineImg.raycastTarget = false;
    mineImg.color = Matchup::kBarColor;
    mineImg.cornerRadius = kBarH / 2;
    // A child of the user's bar, stretched over it and pivoted on its right edge, so scaling it in
    // x shrinks it towards the right. At a scale of 0.4 it covers the right 560 of 1400 units and
    // leaves 840 of the user's colour showing.
    GameObject& opp = CreateUiObject(engine, "OpponentBar", &mine);
    opp.GetComponent<RectTransform>()->SetPivot({1, 0.5f}).Stretch();
    Image& oppImg = opp.AddComponent<Image>();
    oppImg.raycastTarget = false;
    oppImg.color = theme::kSecondary;
    oppImg.cornerRadius = kBarH / 2;
    matchup.player1StatBars[n] = &mineImg;
    matchup.player2StatBars[n] = &oppImg;
    // The developer's numbers, over the bar's two ends.
    matchup.player1StatVal[n] = &PlacedLabel(engine, mine, "MyValue", "", TextSize::Caption, {0, 0.5f},
                                             {150, 0}, {120, 36}, theme::kText, TextAnchor::MiddleLeft, true);
    // Both numbers are children of the user's bar, not of the opponent's, whose scaling would
    // squash the text. They sit 126 units further in than the captions on the overall bar (150
    // against 24), which clears the captions' width of 120.
    matchup.player2StatVal[n] = &PlacedLabel(engine, mine, "OpponentValue", "", TextSize::Caption, {1, 0.5f},
                                             {-150, 0}, {120, 36}, theme::kText, TextAnchor::MiddleRight, true);
}

// Builds one team's card, mirrored by `left`, and stores its two texts in the caller's references,
// which here are fields of Matchup. The texts start empty.
GameObject& TeamCard(Engine& engine, GameObject& parent, const std::string& name, bool left, Ref<Text>& teamName,
                     Ref<Text>& record) {
    Image& card = theme::Panel(engine, parent, name, left);
    Place(card.gameObject(), {left ? 0.f : 1.f, 1}, {left ? theme::kSafeMargin : -theme::kSafeMargin, -160},
          {720, 150}, {left ? 0.f : 1.f, 1});
    // Turns an inward distance into a signed offset: 85 becomes +85 from the left edge or -85 from
    // the right one.
    const float side = left ? 1.f : -1.f;
    Image& icon = theme::IconImage(engine, card.gameObject(), "Icon", left ? Icon::Player : Icon::TwoPlayer, 110);
    Place(icon.gameObject(), {left ? 0.f : 1.f, 0.5f}, {side * 85, 0}, {110, 110});
    const TextAnchor align = left ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;
    teamName = &PlacedLabel(engine, card.gameObject(), "TeamName", "", TextSize::Heading, {left ? 0.f : 1.f, 0.5f},
                            {side * 170, 22}, {500, 64}, theme::kText, align, true);
    record = &PlacedLabel(engine, card.gameObject(), "Record", "", TextSize::Body, {left ? 0.f : 1.f, 0.5f},
                          {side * 170, -34}, {500, 50}, theme::kTextSecondary, align);
    return card.gameObject();
}

}  // namespace

void BuildMatchupScene(Engine& engine) {
    Canvas& canvas = CreateCanvas(engine, "MatchupCanvas");
    GameObject& root = canvas.gameObject();
    theme::Backdrop(engine, root);
    GameObject& data = CreateUiObject(engine, "MatchupData", &root);
    // Both data components sit on an object beside the screen, and Matchup gets references to
    // them, so MatchupData has to stay alive as long as the screen uses them.
    auto& table = data.AddComponent<Tournaments>();
    auto& players = data.AddComponent<Players>();

    GameObject& screen = CreateUiObject(engine, "Matchup", &root);
    auto& matchup = screen.AddComponent<Matchup>();
    matchup.tournaments = &table;
    matchup.players = &players;
    matchup.lightBlueColor = theme::kSecondary;
    matchup.redColor = theme::kDanger;

    // Heading: the tournament and round, and the kind marks.
    GameObject& heading = CreateUiObject(engine, "Heading", &screen);
    // The anchors span the full width, so the negative size delta takes one safe margin off each
    // side, while 108 is the actual height because both anchors share the same y. The +16 lifts
    // the box's top edge 16 units into the margin.
    heading.GetComponent<RectTransform>()->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta(
        {-2 * theme::kSafeMargin, 108}).SetAnchoredPosition({0, -theme::kSafeMargin + 16});
    Image& headBg = heading.AddComponent<Image>();
    headBg.raycastTarget = false;
    headBg.cornerRadius = theme::kPanelRadius;
    matchup.headingBoxImage1 = &headBg;
    matchup.tournamentNameTxt = &PlacedLabel(engine, heading, "TournamentName", "", TextSize::Heading, {0.5f, 0.5f},
                                             {0, 0}, {1200, 72}, theme::kText, TextAnchor::MiddleCenter, true);
    matchup.tournamentNameTxt->outline = theme::kPanelBorder;
    GameObject& women = career_ui::Badge(engine, heading, "WomenIcon", "女子", Color::RGB(0xC0, 0x4E, 0xB8), {110, 48});
    // Anchor and pivot are both on the left edge, so the badge covers 40 to 150 from the heading's
    // left end. The live-event badge mirrors this on the right, covering 40 to 200.
    Place(women, {0, 0.5f}, {40, 0}, {110, 48}, {0, 0.5f});
    matchup.tWomenIcon = &women;
    GameObject& live = career_ui::Badge(engine, heading, "LiveEventIcon", "限时活动", theme::kPrimary, {160, 48});
    Place(live, {1, 0.5f}, {-40, 0}, {160, 48}, {1, 0.5f});
    matchup.tLiveEventIcon = &live;

    // The two teams, and the round medallion between them.
    TeamCard(engine, screen, "MyTeam", true, matchup.player1Name, matchup.player1Record);
    TeamCard(engine, screen, "OpponentTeam", false, matchup.player2Name, matchup.player2Record);
    GameObject& vs = CreateUiObject(engine, "Versus", &screen);
    // 235 down is the middle height of the two team cards: they start 160 down and are 150 high,
    // so 160 + 75.
    Place(vs, {0.5f, 1}, {0, -235}, {150, 150});
    Image& vsBg = vs.AddComponent<Image>();
    vsBg.raycastTarget = false;
    // The disc is filled with the colour passed in, so setting this image's color recolours it
    // while the shadow and the border stay the same. The shadow is drawn first, 6 units lower, so
    // that just its lower rim shows.
    vsBg.draw = [](Painter& p, const Rect& r, Color c) {
        p.FillCircle({r.center().x, r.center().y - 6}, r.w / 2, Color{0, 0, 0, 0.35f});
        p.FillCircle(r.center(), r.w / 2, c);
        p.StrokeCircle(r.center(), r.w / 2, theme::kPanelBorder, 4);
    };
    matchup.headingBoxImage2 = &vsBg;
    PlacedLabel(engine, vs, "Text", "VS", TextSize::Title, {0.5f, 0.5f}, {0, 0}, {150, 90}, theme::kText,
                TextAnchor::MiddleCenter, true);

    // The comparison, overall bar on top.
    GameObject& bars = CreateUiObject(engine, "Comparison", &screen);
    Place(bars, {0.5f, 0}, {0, 470}, {kBarW + 240, 5 * kRowStep}, {0.5f, 0});
    // Rows are placed from the bottom up, so n = 0 lands at 4 * 56 = 224 on top and n = 4 at 0.
    // The 4 here and the 5 in the container's height are written for five bars and have to change
    // along with NUM_BARS.
    for (int n = 0; n < Matchup::NUM_BARS; ++n) BuildRow(engine, bars, matchup, n, float(4 - n) * kRowStep);
    // Whose bar is whose, on the two ends of the overall bar.
    if (Image* overall = matchup.player1StatBars[0].Get()) {
        // Needs BuildRow to have run for row 0, since that is what fills player1StatBars[0].
        PlacedLabel(engine, overall->gameObject(), "MineCaption", "我方", TextSize::Caption, {0, 0.5f}, {24, 0},
                    {120, 36}, theme::kText, TextAnchor::MiddleLeft);
        PlacedLabel(engine, overall->gameObject(), "OpponentCaption", "对手", TextSize::Caption, {1, 0.5f},
                    {-24, 0}, {120, 36}, theme::kText, TextAnchor::MiddleRight);
    }

    // The powerups, paid with supplies when the match starts.
    GameObject& powerObj = CreateUiObject(engine, "SelectPowerups", &screen);
    auto& powerups = powerObj.AddComponent<SelectPowerupsScreen>();
    powerups.matchup = &matchup;
    // The colours have to be set before the loop below, because each card takes its starting
    // colour from unselectedColor.
    powerups.unselectedColor = theme::kPanel;
    powerups.selectedColor = theme::kPanelRaised;
    powerups.amountColor = theme::kSecondaryPressed;
    powerups.amountEmptyColor = theme::kDanger;
    // The click handlers outlive this function, so they copy this handle instead of capturing the
    // local reference. Get() is tested at each press, and a press does nothing once the component
    // is gone.
    Ref<SelectPowerupsScreen> ref(powerups);
    for (int slot = 0; slot < SelectPowerupsScreen::NUM_SLOTS; ++slot) {
        // The columns are 300 apart and start 150 after the margin. Cards 270 wide leave 30
        // between them, and the get-more button and hint arrow reuse the same x to stay in line
        // with their card.
        const float x = theme::kSafeMargin + 150 + float(slot) * 300;
        GameObject& item = CreateUiObject(engine, std::string("Powerup") + std::to_string(slot), &powerObj);
        Place(item, {0, 0}, {x, 268}, {270, 180});
        Image& img = item.AddComponent<Image>();
        img.color = powerups.unselectedColor;
        img.draw = [](Painter& p, const Rect& r, Color c) {
            theme::DrawShadowedRoundedRect(p, r, theme::kPanelRadius, c, 1);
            p.StrokeRoundedRect(r, theme::kPanelRadius, theme::kPanelBorder, theme::kBorderWidth);
        };
        auto& button = item.AddComponent<theme::PressButton>();
        button.targetGraphic = &img;
        // `slot` is captured by value; by the time of a press the loop variable no longer exists.
        theme::BindClick(button, [ref, slot] {
            if (SelectPowerupsScreen* s = ref.Get()) s->SelectItem(slot);
        });
        powerups.typeButtonImages[slot] = &img;
        GameObject& art = CreateUiObject(engine, "Art", &item);
        Place(art, {0.5f, 1}, {0, -56}, {92, 92});
        Image& artImg = art.AddComponent<Image>();
        artImg.raycastTarget = false;
        // Just the alpha of the image's colour is passed on, so the picture can be faded but not
        // tinted.
        artImg.draw = [slot](Painter& p, const Rect& r, Color c) { DrawPowerup(p, slot, r, c.a); };
        // This is the picture's own object, so whatever is done to it leaves the card, its texts
        // and its count in place.
        powerups.typeAnimators[slot] = &art;
        PlacedLabel(engine, item, "Name", kPowerupNames[slot], TextSize::Caption, {0.5f, 0}, {0, 56}, {250, 38});
        PlacedLabel(engine, item, "Effect", kPowerupEffects[slot], TextSize::Caption, {0.5f, 0}, {0, 22}, {250, 38},
                    theme::kTextSecondary);
        GameObject& count = CreateUiObject(engine, "Count", &item);
        Place(count, {1, 1}, {-6, -6}, {84, 56}, {1, 1});
        Image& countBg = count.AddComponent<Image>();
        countBg.raycastTarget = false;
        // Half of the 56 height, which makes the badge a pill with fully round ends.
        countBg.cornerRadius = 28;
        powerups.typeAmountIcons[slot] = &countBg;
        Text& amount = theme::Label(engine, count, "Amount", "0", TextSize::Caption, theme::kText, true);
        amount.GetComponent<RectTransform>()->Stretch(4, 0, 4, 0);
        powerups.typeAmounts[slot] = &amount;
        Image& check = theme::IconImage(engine, item, "Check", Icon::Check, 64);
        Place(check.gameObject(), {0, 1}, {40, -40}, {64, 64});
        // Hidden at first, matching the card's unselected colour; the object is handed over so
        // that SelectPowerupsScreen can show it.
        check.gameObject().SetActive(false);
        powerups.typeCheckMarks[slot] = &check.gameObject();
        // A sibling of the card, not a child, so it has its own place below the card and can be
        // shown or hidden independently of it.
        auto more = theme::SecondaryButton(engine, powerObj, std::string("GetMore") + std::to_string(slot), "获取");
        Place(*more.object, {0, 0}, {x, 108}, {250, 120});
        theme::BindClick(*more.button, [ref, slot] {
            if (SelectPowerupsScreen* s = ref.Get()) s->GetMore(slot);
        });
        more.object->SetActive(false);
        powerups.getMoreButtons[slot] = more.object;
        GameObject& arrow = career_ui::HintArrow(engine, powerObj, std::string("PowerupArrow") + std::to_string(slot));
        Place(arrow, {0, 0}, {x, 418}, {76, 90});
        arrow.AddComponent<MapHintArrow>();
        arrow.SetActive(false);
        // Pushed in slot order, so a slot's arrow has the slot's index. The Start arrow is pushed
        // after the loop and must stay the last entry.
        powerups.hintArrows.push_back(&arrow);
    }
    GameObject& selectAll = career_ui::Badge(engine, powerObj, "SelectPowerupsMsg", "请选择全部道具", theme::kDanger,
                                             {420, 52});
    // Centred on the next column after the cards: a further slot would have x = margin + 150 + 3 *
    // 300 = margin + 1050.
    Place(selectAll, {0, 0}, {theme::kSafeMargin + 1050, 268}, {420, 52});
    selectAll.SetActive(false);
    powerups.selectPowerupsMsg = &selectAll;

    auto start = theme::PrimaryButton(engine, powerObj, "StartMatchButton", "开始比赛", {440, 170});
    Place(*start.object, {1, 0}, {-theme::kSafeMargin - 220, 300}, {440, 170});
    start.label->fontSize = theme::kHeadingSize;
    // Start goes through SelectPowerupsScreen instead of calling Matchup, so that component
    // decides whether the match may begin.
    theme::BindClick(*start.button, [ref] {
        if (SelectPowerupsScreen* s = ref.Get()) s->TryToStartMatch();
    });
    powerups.startButtonImg = start.image;
    GameObject& startArrow = career_ui::HintArrow(engine, powerObj, "StartArrow");
    Place(startArrow, {1, 0}, {-theme::kSafeMargin - 220, 432}, {76, 90});
    startArrow.AddComponent<MapHintArrow>();
    startArrow.SetActive(false);
    powerups.hintArrows.push_back(&startArrow);
    auto help = theme::SecondaryButton(engine, powerObj, "HelpButton", "说明");
    Place(*help.object, {1, 0}, {-theme::kSafeMargin - 220, 120}, {260, 120});
    theme::BindClick(*help.button, [ref] {
        if (SelectPowerupsScreen* s = ref.Get()) s->ShowHelp();
    });

    // The native strip between the supplies and Start; the screen opens it itself.
    YsPanel& ad = YsPanel::AttachTo(screen, -1, {0.5f, 0}, {0.5f, 0}, {190, theme::kSafeMargin}, {420, 320});
    matchup.ysMsg_matchup = &ad.gameObject();

    // Built under the root, not under the Matchup object, so the message box doesn't depend on
    // that object being active.
    powerups.coachMsgBox = &CoachMsgBox::Build(engine, root);

    // Shown once Start is pressed, while the match loads.
    GameObject& tip = CreateUiObject(engine, "TipBox", &root);
    career_ui::Scrim(engine, tip, "Scrim");
    Image& tipCard = theme::Panel(engine, tip, "Card");
    Place(tipCard.gameObject(), {0.5f, 0.5f}, {0, 0}, {900, 260});
    matchup.tipText = &PlacedLabel(engine, tipCard.gameObject(), "Tip", "", TextSize::Title, {0.5f, 0.5f}, {0, 30},
                                   {800, 90});
    Image& spin = career_ui::Spinner(engine, tipCard.gameObject(), "Spinner", 64);
    Place(spin.gameObject(), {0.5f, 0}, {0, 60}, {64, 64});
    // Switched off after its children are built. Matchup holds both the box and its text, which is
    // still empty here and needs filling when the box is shown.
    tip.SetActive(false);
    matchup.tipBox = &tip;
}

}  // namespace corvana
