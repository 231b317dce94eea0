/*
 * Builds the Tour tab's object tree in code and wires it up: the scrolling map with its pins, the
 * tournament panel, the practice card, the hints and the exit box. BuildTourTab creates the shared
 * tables first, then the map, then what lies over it. Later siblings cover earlier ones, so the
 * order of creation is also the stacking order. Click handlers that need a component capture a Ref
 * to it and test it at the tap. WireTourPlayButton receives the Play button from outside and must
 * run after BuildTourTab, because it finds the parts to connect by searching the engine's objects.
 */
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "career/Tournament.h"
#include "career/Tournaments.h"
#include "online/ExitBox.h"
#include "online/TimeUntilLeaderboardReset.h"
#include "online/YsPanel.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "screens/career/AbilityReqBox.h"
#include "screens/career/BracketRoundLabels.h"
#include "screens/career/CareerWidgets.h"
#include "screens/career/CoachMsgBox.h"
#include "screens/career/LiveEventBoard.h"
#include "screens/career/Map.h"
#include "screens/career/MapHintArrow.h"
#include "screens/career/PanelPlayerCard.h"
#include "screens/career/PlayButton.h"
#include "theme/ScrollRectScroller.h"
#include "screens/career/TourScreen.h"
#include "screens/career/TourTab.h"
#include "screens/career/TwoPlayerTab.h"
#include "screens/career/TournamentPin.h"
#include "screens/career/TournamentView.h"
#include "screens/career/TournamentWaitBox.h"
#include "screens/menu/MenuScreens.h"
#include "state/SessionVars.h"
#include "state/TabChanger.h"
#include "team/Players.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {
namespace {

using career_ui::PlacedLabel;
using theme::Icon;
using theme::Place;
using theme::TextSize;

// The strip is named with this in BuildTourTab and found by it in WireTourPlayButton, as no
// pointer is passed between the two.
constexpr const char* kTabAdName = "TourTabYsPanel";

// ---- the map ----

constexpr Vec2 kMapSize{8000, 1620};
// A full row ends at x = 200 + 31 * 244 = 7764, inside the map's width of 8000. Rows stand at y =
// 1380, 1000, 620 and 240, so four rows, or 128 elements, fit the height; more would need a larger
// map or closer spacing.
constexpr int kPinsPerRow = 32;
constexpr float kPinSpacing = 244;
constexpr float kPinSize = 120;
constexpr float kRowTop = 1380;
constexpr float kRowStep = 380;

// Pins are numbered one higher than tournaments because element 0 is the practice court.
constexpr int kLiveEventElement = Tournament::LIVE_EVENT_NUM + 1;
/// The live event opens early (after tournament 1's first title), so its
/// pin stands by the start of the road on a side path of its own, above the
/// gap between two stops so that it covers none of their badges.
constexpr Vec2 kLiveEventPoint{1054, 1530};

/// Element i of the map's pins (0 the practice court, n + 1 tournament n)
/// stands on a road that snakes down the map row by row.
Vec2 PinPoint(int element) {
    // Tested first, as the live event's pin has a place of its own instead of the one its number
    // would give on the grid.
    if (element == kLiveEventElement) return kLiveEventPoint;
    const int row = element / kPinsPerRow;
    const int k = element % kPinsPerRow;
    // Odd rows run from right to left, so the road turns at the edge instead of crossing the map.
    // Element 31 ends row 0 at (7764, 1380), and element 32 has k = 0 and along = 31, which puts
    // it at (7764, 1000), straight below.
    const int along = row % 2 == 0 ? k : kPinsPerRow - 1 - k;
    return {200 + kPinSpacing * float(along), kRowTop - kRowStep * float(row)};
}

// One pin for each tournament plus the practice court.
constexpr int kMapElements = Tournaments::NUM_TOURNAMENTS + 1;

// Paints from the back to the front: ground, land masses, side path, road, lane marks and stops.
// PinPoint works in map coordinates, so r.x and r.y are added to each point, and c.a is multiplied
// into the alphas so that the whole map fades together.
void DrawMapGround(Painter& p, const Rect& r, Color c, bool liveEventShown) {
    p.FillGradientRect(r, Color::RGB(0x12, 0x2A, 0x3A, int(255 * c.a)), Color::RGB(0x1D, 0x46, 0x5C, int(255 * c.a)));
    // Soft land masses, for a map's relief.
    for (int i = 0; i < 18; ++i) {
        // The steps with fmod scatter the ellipses without a random source, so the ground looks
        // the same on each draw. For i = 6 the sum is 0.07 + 1.038 = 1.108, which wraps to 0.108
        // of the width.
        const float x = r.x + r.w * std::fmod(0.07f + 0.173f * float(i), 1.f);
        const float y = r.y + r.h * std::fmod(0.21f + 0.377f * float(i), 1.f);
        p.FillEllipse({x, y}, {420 + 90 * float(i % 4), 230 + 50 * float(i % 3)}, Color{0.30f, 0.62f, 0.45f, 0.07f * c.a});
        p.StrokeEllipse({x, y}, {300 + 60 * float(i % 4), 160 + 30 * float(i % 3)}, Color{1, 1, 1, 0.04f * c.a}, 3);
    }
    // The side path to the live event, from tournament 1's stop, once the event is open.
    const Vec2 from = PinPoint(2), to = kLiveEventPoint;
    // Draws five dashes: k takes 0, 2, 4, 6 and 8, each dash covers one tenth of the way, and the
    // next tenth stays empty. While the event is hidden the condition fails at once and nothing is
    // drawn.
    for (int k = 0; liveEventShown && k < 10; k += 2) {
        const Vec2 a = from + (to - from) * (float(k) / 10), b = from + (to - from) * (float(k + 1) / 10);
        p.DrawLine({r.x + a.x, r.y + a.y}, {r.x + b.x, r.y + b.y}, theme::kPanelRaised.WithAlpha(c.a), 14);
    }
    std::vector<Vec2> road;
    // The road stops before the live event's element, whose point lies off the row and would pull
    // the line out of its course.
    for (int i = 0; i < kLiveEventElement; ++i) {
        const Vec2 pt = PinPoint(i);
        road.push_back({r.x + pt.x, r.y + pt.y});
    }
    // The dark line is drawn first and is 14 wider than the one on top, which leaves an edge of 7
    // on both sides of the road.
    p.StrokePolyline(road, Color{0.04f, 0.08f, 0.16f, 0.85f * c.a}, 52);
    p.StrokePolyline(road, theme::kPanelRaised.WithAlpha(c.a), 38);
    for (size_t i = 0; i + 1 < road.size(); ++i) {
        const Vec2 a = road[i], b = road[i + 1];
        // Two lane marks per stretch, kept clear of the pins. On a stretch of 244 the first begins
        // 73 from the stop's centre, beyond a pin's radius of 60, and the second ends 73 before
        // the next stop.
        p.DrawLine(a + (b - a) * 0.3f, a + (b - a) * 0.45f, Color{1, 1, 1, 0.35f * c.a}, 5);
        p.DrawLine(a + (b - a) * 0.55f, a + (b - a) * 0.7f, Color{1, 1, 1, 0.35f * c.a}, 5);
    }
    // Every stop of the road, also those still locked; a visible pin covers its own.
    for (const Vec2& stop : road) {
        p.FillCircle(stop, 22, theme::kPanelBorder.WithAlpha(c.a));
        p.FillCircle(stop, 14, theme::kTextDisabled.WithAlpha(c.a));
    }
}

Color RingOf(int look) {
    switch (look) {
        case TournamentPin::LOOK_WON_3: return theme::kGold;
        case TournamentPin::LOOK_WON_2: return Color::RGB(0xD6, 0xDE, 0xEC);
        case TournamentPin::LOOK_WON_1: return Color::RGB(0xD9, 0x8C, 0x4A);
        default: return theme::kText;
    }
}

// Shortens the name for the small label by cutting the common ending. The length test is strict,
// so a name made up of nothing but the ending is kept whole instead of becoming empty.
std::string PinName(const Tournament& t) {
    if (t.type == tournamentTypeEnum::LiveEvent) return "限时挑战";
    const std::string suffix = " 锦标赛";
    return t.name.size() > suffix.size() && t.name.ends_with(suffix) ? t.name.substr(0, t.name.size() - suffix.size())
                                                                       : t.name;
}

// Builds one pin with its hidden status marks and returns it; the caller still has to set map,
// scrollRectScroller and the views. t may be null for element 0 only, because the name of any
// other pin is read through it. The pin copies the number and keeps no pointer to the tournament.
TournamentPin& MakePin(Engine& engine, GameObject& content, int element, const Tournament* t) {
    const Vec2 at = PinPoint(element);
    // The object's name carries the tournament's number, not the element's: element 5 becomes
    // Pin4.
    GameObject& obj = CreateUiObject(engine, element == 0 ? "PracticePin" : "Pin" + std::to_string(element - 1), &content);
    Place(obj, {at.x / kMapSize.x, at.y / kMapSize.y}, {0, 0}, {kPinSize, kPinSize});
    auto& pin = obj.AddComponent<TournamentPin>();
    pin.isPractice = element == 0;
    pin.tournamentNum = t ? t->num : -1;
    Image& img = obj.AddComponent<Image>();
    const bool live = t && t->type == tournamentTypeEnum::LiveEvent;
    const Color fill = element == 0 ? theme::kCash : live ? theme::kDanger : theme::kSecondary;
    const Icon icon = live ? Icon::Xp : Icon::Ball;
    Ref<TournamentPin> ref(pin);
    // Fill and icon are fixed when the pin is built, but the look is read through the Ref on each
    // draw, so a changed unselectedGraphic shows without rebuilding the pin. A Ref that no longer
    // holds a pin draws as look 0.
    img.draw = [ref, fill, icon](Painter& p, const Rect& r, Color tint) {
        const int look = ref ? ref->unselectedGraphic : 0;
        const Vec2 m = r.center();
        const float rad = r.w / 2;
        p.FillCircle({m.x, m.y - 6}, rad, Color{0, 0, 0, 0.35f * tint.a});
        p.FillCircle(m, rad, RingOf(look).WithAlpha(tint.a));
        // The tint's colour reaches just the body; the shadow, ring, outline and icon take its
        // alpha. The body's radius is 9 smaller than the ring's, and that difference is the
        // visible width of the ring.
        const Color body{fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, tint.a};
        p.FillCircle(m, rad - 9, body);
        p.StrokeCircle(m, rad, theme::kPanelBorder.WithAlpha(tint.a), 3);
        const float in = rad * 0.62f;
        theme::DrawIcon(p, look > 0 ? Icon::Trophy : icon, Rect::FromCenter(m, {in * 2, in * 2}), tint.a);
    };
    auto& button = obj.AddComponent<theme::PressButton>();
    button.targetGraphic = &img;
    pin.button = &button;
    // The map is reached through the pin at the tap, since it is assigned after this method
    // returns. The sound comes first, then the move to the pin.
    theme::BindClick(button, [ref] {
        if (TournamentPin* p = ref.Get()) {
            if (p->map) p->map->PlaySelectSound(true);
            p->GoToPin(true);
        }
    });

    const std::string name = element == 0 ? "练习场" : PinName(*t);
    // The live event's name stands beside its pin: below it lie the road's badges.
    Text& label = live ? PlacedLabel(engine, obj, "Name", name, TextSize::Caption, {1, 0.5f}, {10, 0}, {200, 40},
                                     theme::kText, TextAnchor::MiddleLeft)
                       : PlacedLabel(engine, obj, "Name", name, TextSize::Caption, {0.5f, 0}, {0, -30}, {236, 40});
    label.outline = Color{0, 0, 0, 0.7f};
    if (t && t->isFemale) {
        GameObject& women = career_ui::Badge(engine, obj, "WomenBadge", "女子", Color::RGB(0xC0, 0x4E, 0xB8), {84, 40});
        Place(women, {0, 1}, {6, -2}, {84, 40});
    }
    // The three status marks start hidden and are handed to the pin through its fields. They sit
    // above the pin, at its upper right and at its lower left, so they can be shown together
    // without covering one another.
    GameObject& going = career_ui::Badge(engine, obj, "ContinueIcon", "进行中", theme::kPrimary, {112, 40});
    Place(going, {0.5f, 1}, {0, 40}, {112, 40});
    going.SetActive(false);
    pin.continueTournamentIcon = &going;
    Image& lock = theme::IconImage(engine, obj, "ReqIcon", Icon::Padlock, 52);
    Place(lock.gameObject(), {1, 1}, {-4, -4}, {52, 52});
    lock.gameObject().SetActive(false);
    pin.upradeReqTournamentIcon = &lock.gameObject();
    Image& clock = career_ui::ClockIcon(engine, obj, "WaitIcon", 48);
    Place(clock.gameObject(), {0, 0}, {8, 8}, {48, 48});
    clock.gameObject().SetActive(false);
    pin.waitingIcon = &clock.gameObject();
    return pin;
}

// ---- the tournament panel ----

constexpr float kSlotW = 290, kSlotH = 48, kSlotGap = 8, kColGap = 40;
// Three columns fit the width: the last starts at 24 + 2 * 330 = 684 and ends at 974 of 990. The
// slots begin at 440, below the round tags, and eight rows of 56 take 448, so the last slot,
// without a gap under it, ends exactly at the box's bottom.
constexpr float kBracketW = 990, kBracketH = 500;
// Slot tops are measured from the bracket box's bottom edge.
constexpr float kSlotTop = kBracketH - 60;

// Row (0 at the top) of each slot's box in its column, in quarter-final rows.
constexpr std::array<float, Tournament::NUM_SLOTS> kSlotRow{0, 0.5f, 1.5f, 1, 2.5f, 5.5f, 2, 4.5f, 3, 6.5f, 4, 5, 6, 7};
// These tables, the slot names and the view's slotTeam and slotScore share one index, so a change
// of order has to be made in all of them. Column 0 holds the quarter-finals, 1 the semi-finals and
// 2 the final.
constexpr std::array<int, Tournament::NUM_SLOTS> kSlotColumn{0, 1, 2, 0, 1, 2, 0, 1, 0, 1, 0, 0, 0, 0};
constexpr std::array<const char*, Tournament::NUM_SLOTS> kSlotNames{
    "slot1a", "slot1b", "slot1c", "slot2a", "slot2b", "slot2c", "slot3a",
    "slot3b", "slot4a", "slot4b", "slot5a", "slot6a", "slot7a", "slot8a"};

// A later round's slot sits midway between the two it follows.
Vec2 SlotTopLeft(int slot) {
    // Slot 9 is in column 1 at row 6.5, so its top left corner is (24 + 330, 440 - 6.5 * 56) =
    // (354, 76).
    return {24 + float(kSlotColumn[slot]) * (kSlotW + kColGap), kSlotTop - kSlotRow[slot] * (kSlotH + kSlotGap)};
}

/// The bracket's columns, with the lines joining each game to the next round.
void DrawBracketLines(Painter& p, const Rect& r, Color c) {
    const float top = kSlotTop;
    const Color line{0.69f, 0.76f, 0.90f, 0.55f * c.a};
    for (int col = 0; col < 2; ++col) {
        const int games = col == 0 ? 4 : 2;
        const float span = col == 0 ? 1 : 2;  // rows between the two slots of a game
        for (int g = 0; g < games; ++g) {
            // The rows of a game's upper slot follow from kSlotRow: 0, 2, 4, 6 in the first
            // column, 0.5 and 4.5 in the second. A change to that table must be repeated here.
            const float first = col == 0 ? float(2 * g) : float(4 * g) + 0.5f;
            // Both heights are slot centres. The second semi-final has first = 4.5, so yA is 440 -
            // 252 - 24 = 164 and yB is 164 - 112 = 52 above the box's bottom. Their middle, 108,
            // is the centre of slot 5, where the outgoing line ends.
            const float yA = r.y + top - first * (kSlotH + kSlotGap) - kSlotH / 2;
            const float yB = yA - span * (kSlotH + kSlotGap);
            const float x0 = r.x + 24 + float(col) * (kSlotW + kColGap) + kSlotW;
            const float xm = x0 + kColGap / 2;
            p.DrawLine({x0, yA}, {xm, yA}, line, 3);
            p.DrawLine({x0, yB}, {xm, yB}, line, 3);
            p.DrawLine({xm, yA}, {xm, yB}, line, 3);
            p.DrawLine({xm, (yA + yB) / 2}, {x0 + kColGap, (yA + yB) / 2}, line, 3);
        }
    }
    // The final: its two slots face each other across the trophy.
    const float xf = r.x + 24 + 2 * (kSlotW + kColGap) + kSlotW / 2;
    // The line runs from the bottom of the upper finalist's slot, at 440 - 84 - 48 = 308, to the
    // top of the lower one, at 440 - 308 = 132.
    const float y1 = r.y + top - 1.5f * (kSlotH + kSlotGap) - kSlotH;
    const float y2 = r.y + top - 5.5f * (kSlotH + kSlotGap);
    p.DrawLine({xf, y1}, {xf, y2}, line, 3);
}

// Carries pointers to the panel's main parts out of BuildTournamentPanel. The parts belong to the
// object tree, and the struct frees nothing.
struct PanelParts {
    TournamentView* view = nullptr;
    TournamentWaitBox* wait = nullptr;
    CoachMsgBox* coach = nullptr;
    GameObject* closeButton = nullptr;
};

// Fills the bracket's box from back to front: joining lines, round tags, path highlights, slots,
// dimmers and the champion's mark. The texts stay empty here; the view and the round labels
// receive pointers to what they have to fill or recolour. The images switch raycastTarget off so
// that the bracket takes no touches.
void BuildBracket(Engine& engine, GameObject& box, TournamentView& view) {
    Image& lines = box.AddComponent<Image>();
    lines.raycastTarget = false;
    lines.draw = DrawBracketLines;

    auto& labels = box.AddComponent<BracketRoundLabels>();
    labels.roundArrowColor = theme::kPanelRaised;
    labels.currentRoundArrowColor = theme::kPrimary;
    labels.completedRoundArrowColor = theme::kCash;
    labels.failedRoundArrowColor = theme::kDanger;
    labels.roundNameColor = theme::kTextSecondary;
    labels.currentRoundNameColor = theme::kText;
    labels.completedRoundNameColor = theme::kText;
    labels.failedRoundNameColor = theme::kText;
    view.bracketRoundLabels = &labels;
    static constexpr const char* kRounds[] = {"四分之一决赛", "半决赛", "冠军赛"};
    for (int k = 0; k < 3; ++k) {
        const float x = 24 + float(k) * (kSlotW + kColGap);
        GameObject& tag = CreateUiObject(engine, "Round" + std::to_string(k + 1), &box);
        Place(tag, {0, 1}, {x, 0}, {kSlotW, 48}, {0, 1});
        Image& arrow = tag.AddComponent<Image>();
        arrow.raycastTarget = false;
        arrow.draw = [](Painter& p, const Rect& r, Color c) {
            // An arrow pointing right, with a tip 24 deep. The label's right inset of 32 keeps the
            // round's name off that tip.
            p.FillPolygon({{r.x, r.y}, {r.xMax() - 24, r.y}, {r.xMax(), r.y + r.h / 2}, {r.xMax() - 24, r.yMax()},
                           {r.x, r.yMax()}},
                          c);
        };
        labels.roundArrows[k] = &arrow;
        Text& name = theme::Label(engine, tag, "Name", kRounds[k], TextSize::Caption, theme::kText);
        name.GetComponent<RectTransform>()->Stretch(12, 0, 32, 0);
        labels.roundNames[k] = &name;
    }
    // The user's way through the bracket lights up round by round.
    static constexpr int kUserPath[] = {13, 9, 5};
    // The highlights are created before the slots and are 6 larger on each side, so the slot
    // covers the middle and a coloured rim remains. They are pushed in round order, which makes
    // index 0 the quarter-final.
    for (int i = 0; i < 3; ++i) {
        const Vec2 tl = SlotTopLeft(kUserPath[i]);
        GameObject& glow = CreateUiObject(engine, "PathHighlight" + std::to_string(i + 1), &box);
        Place(glow, {0, 0}, {tl.x - 6, tl.y - kSlotH - 6}, {kSlotW + 12, kSlotH + 12}, {0, 0});
        Image& g = glow.AddComponent<Image>();
        g.raycastTarget = false;
        g.color = theme::kPrimary;
        g.cornerRadius = 16;
        view.highLights.push_back(&glow);
    }
    for (int slot = 0; slot < Tournament::NUM_SLOTS; ++slot) {
        const Vec2 tl = SlotTopLeft(slot);
        GameObject& s = CreateUiObject(engine, kSlotNames[slot], &box);
        Place(s, {0, 0}, {tl.x, tl.y - kSlotH}, {kSlotW, kSlotH}, {0, 0});
        Image& bg = s.AddComponent<Image>();
        bg.raycastTarget = false;
        // The same three slots as in kUserPath; both places have to change together if the user's
        // line in the bracket moves.
        const bool user = slot == 13 || slot == 9 || slot == 5;
        bg.color = user ? theme::kSecondaryPressed : theme::kPanelRaised;
        bg.cornerRadius = 12;
        bg.outlineColor = theme::kPanelBorder;
        bg.outlineWidth = 2;
        Text& team = PlacedLabel(engine, s, "Team", "", TextSize::Caption, {0, 0.5f}, {14, 0}, {kSlotW - 86, 44},
                                 theme::kText, TextAnchor::MiddleLeft);
        Text& score = PlacedLabel(engine, s, std::string(kSlotNames[slot]) + "Score", "", TextSize::Caption,
                                  {1, 0.5f}, {-12, 0}, {64, 44}, theme::kGold, TextAnchor::MiddleRight, true);
        view.slotTeam[slot] = &team;
        view.slotScore[slot] = &score;
    }
    // Over the slots, the dimmers shade every round but the one being played.
    for (int k = 0; k < 3; ++k) {
        GameObject& dim = CreateUiObject(engine, "RoundDimmer" + std::to_string(k + 1), &box);
        // Starts 6 below the slots and ends 6 above them, at 446, so a dimmer covers its column
        // along with the rim of a highlight but leaves the round's tag clear.
        Place(dim, {0, 0}, {24 + float(k) * (kSlotW + kColGap) - 6, -6}, {kSlotW + 12, kSlotTop + 12}, {0, 0});
        Image& dimImg = dim.AddComponent<Image>();
        dimImg.raycastTarget = false;
        dimImg.color = Color{0.06f, 0.10f, 0.20f, 0.45f};
        dimImg.cornerRadius = 14;
        labels.roundDimmers[k] = &dim;
    }
    // The champion's mark between the final's two slots.
    GameObject& champ = CreateUiObject(engine, "ChampionMark", &box);
    const Vec2 f = SlotTopLeft(2);
    // Centres the mark on the final's line: 356 - 112 - 24 = 220 is halfway between the slot edges
    // at 308 and 132. At 130 high it leaves 23 free above and below in the gap of 176.
    Place(champ, {0, 0}, {f.x + kSlotW / 2, f.y - 2 * (kSlotH + kSlotGap) - kSlotH / 2}, {130, 130}, {0.5f, 0.5f});
    Image& trophyGlow = champ.AddComponent<Image>();
    trophyGlow.raycastTarget = false;
    trophyGlow.draw = [](Painter& p, const Rect& r, Color c) {
        p.FillCircle(r.center(), r.w / 2, theme::kGold.WithAlpha(0.25f * c.a));
        theme::DrawIcon(p, Icon::Trophy, Rect::FromCenter(r.center(), {r.w * 0.7f, r.h * 0.7f}), c.a);
    };
    champ.SetActive(false);
    view.winnerHighlights.push_back(&champ);
}

// Builds the card for the starter or the backup. The backup flag picks the object's name, the role
// and the index in abilityReqBoxes, while the upgrade button is appended to a list. The starter
// must therefore be built first if upgradeButtons is to keep the same order as the boxes.
PanelPlayerCard& BuildPlayerCard(Engine& engine, GameObject& column, TournamentView& view, Players& players,
                                 bool backup, float y) {
    Image& card = theme::Panel(engine, column, backup ? "BackupCard" : "StarterCard", true);
    Place(card.gameObject(), {0, 1}, {0, y}, {540, 150}, {0, 1});
    auto& c = card.gameObject().AddComponent<PanelPlayerCard>();
    c.players = &players;
    c.isBackup = backup;
    c.roleText = &PlacedLabel(engine, card.gameObject(), "Role", "", TextSize::Caption, {0, 1}, {22, -28},
                              {120, 40}, theme::kTextSecondary, TextAnchor::MiddleLeft);
    c.nameText = &PlacedLabel(engine, card.gameObject(), "Name", "", TextSize::Body, {0, 0.5f}, {22, 2},
                              {270, 48}, theme::kText, TextAnchor::MiddleLeft);
    c.statText = &PlacedLabel(engine, card.gameObject(), "Stat", "", TextSize::Caption, {0, 0}, {22, 22},
                              {140, 40}, theme::kTextSecondary, TextAnchor::MiddleLeft);

    GameObject& req = CreateUiObject(engine, "ReqBox", &card.gameObject());
    // The box ends at 146 + 130 = 276, and the upgrade button begins at 540 - 14 - 240 = 286, so
    // the two can be shown side by side.
    Place(req, {0, 0}, {146, 14}, {130, 52}, {0, 0});  // clear of the upgrade button
    Image& reqBg = req.AddComponent<Image>();
    reqBg.raycastTarget = false;
    reqBg.color = theme::kDanger;
    reqBg.cornerRadius = 14;
    auto& reqBox = req.AddComponent<AbilityReqBox>();
    Image& lock = theme::IconImage(engine, req, "Lock", Icon::Padlock, 34);
    Place(lock.gameObject(), {0, 0.5f}, {24, 0}, {34, 34});
    reqBox.reqText = &PlacedLabel(engine, req, "Req", "", TextSize::Caption, {1, 0.5f}, {-10, 0}, {80, 44},
                                  theme::kText, TextAnchor::MiddleRight, true);
    // The current total stays on the card; the box names what is missing.
    reqBox.currentText = c.statText;
    req.SetActive(false);
    view.abilityReqBoxes[backup ? 1 : 0] = &reqBox;

    auto up = theme::SecondaryButton(engine, card.gameObject(), "UpgradeButton", "升级");
    Place(*up.object, {1, 0.5f}, {-14, 0}, {240, 120}, {1, 0.5f});
    up.object->SetActive(false);
    Ref<PanelPlayerCard> ref(c);
    // The card's kind and the active player are read at the tap, so the button follows whatever
    // the card shows by then. The choice is written to the session before the screen changes.
    theme::BindClick(*up.button, [ref] {
        PanelPlayerCard* card = ref.Get();
        SessionVars* session = SessionVars::Instance();
        if (!card || !session) return;
        session->showingFemales = card->showingFemales;
        session->showingBackups = card->isBackup;
        const int num = card->isBackup ? Players::GetActiveBackupNum(card->showingFemales)
                                       : Players::GetActiveStarterNum(card->showingFemales);
        // With no active player the number is negative, and the session keeps its earlier
        // selection.
        if (num >= 0) {
            // The conditional yields the session field itself, not a copy, so the assignment lands
            // in one of four fields: starter or backup, women or men.
            if (card->isBackup)
                (card->showingFemales ? session->selectedBackupFemaleNum : session->selectedBackupNum) = num;
            else
                (card->showingFemales ? session->selectedStarterFemaleNum : session->selectedStarterNum) = num;
        }
        TabChanger::currentBackAction = TabChanger::backAction::CurrentTab;
        if (TabChanger* nav = TabChanger::Find()) nav->SetToScreen(TabChanger::screenEnum::Upgrade);
    });
    view.upgradeButtons.push_back(up.object);
    return c;
}

// Builds the leaderboard: a heading, a scrolling list of rows made in advance, a separate row for
// the user's own place and a spinner. Names and scores stay empty and the rows hidden until the
// board fills them through the pointers stored in it.
LiveEventBoard& BuildLiveBoard(Engine& engine, GameObject& box) {
    Image& frame = theme::Panel(engine, box, "LiveBoard");
    // Down to the card's foot: the bracket's box ends above it, the board need not.
    constexpr float kBelowBox = 100;
    // The frame reaches from 100 below the box to 388 above its bottom. That leaves 112 at the top
    // for the description and the countdown, which ends at 104.
    Place(frame.gameObject(), {0, 0}, {24, -kBelowBox}, {kBracketW - 24, kBracketH - 112 + kBelowBox}, {0, 0});
    GameObject& boardObj = frame.gameObject();
    auto& board = boardObj.AddComponent<LiveEventBoard>();
    board.rowColor = theme::kPanelRaised;
    board.ownRowColor = theme::kSecondaryPressed;
    PlacedLabel(engine, boardObj, "Heading", "排行榜 · 点按查看完整榜单", TextSize::Caption, {0, 1}, {28, -30}, {600, 40},
                theme::kTextSecondary, TextAnchor::MiddleLeft);
    // A tap on the board opens the full leaderboard over the menu (found by name); a drag still scrolls it.
    Button& openFull = boardObj.AddComponent<Button>();
    openFull.targetGraphic = &frame;
    openFull.onClick.AddListener([] {
        // Searched for at the tap because the leaderboard belongs to another screen. An object
        // already marked for destruction is skipped, and if no object has the name the tap does
        // nothing.
        for (GameObject* o : Engine::Current().AllObjects())
            if (!o->IsMarkedForDestroy() && o->name() == "LeaderboardPanel") o->SetActive(true);
    });

    GameObject& viewport = CreateUiObject(engine, "BoardViewport", &boardObj);
    // The bottom inset of 92 leaves room for the user's own row, which reaches from 20 to 76, and
    // the top inset of 60 for the heading.
    viewport.GetComponent<RectTransform>()->Stretch(16, 92, 16, 60);
    viewport.AddComponent<RectMask2D>();
    Image& hit = viewport.AddComponent<Image>();
    // Invisible, but raycastTarget is left as it is, unlike on the row backgrounds, which switch
    // it off to let touches through.
    hit.color = Colors::Clear;
    auto& scroll = viewport.AddComponent<ScrollRect>();
    scroll.vertical = true;
    scroll.horizontal = false;
    GameObject& content = CreateUiObject(engine, "BoardContent", &viewport);
    constexpr int kRows = 100;
    constexpr float kRowH = 56;
    auto* crt = content.GetComponent<RectTransform>();
    // Anchored to the top edge with its pivot there, so the list starts at row 0 and extends
    // downwards. Its height is fixed at 100 * 56 = 5600, whatever number of rows is shown.
    crt->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, kRows * kRowH}).SetAnchoredPosition({0, 0});
    scroll.content = crt;
    // Makes one hidden row and returns the pointers to its parts. The list and the user's own row
    // share it, so they keep the same columns. Placing the row is left to the caller.
    const auto makeRow = [&](GameObject& parent, const std::string& name) {
        LiveEventBoard::Row row;
        GameObject& r = CreateUiObject(engine, name, &parent);
        Image& bg = r.AddComponent<Image>();
        bg.raycastTarget = false;
        bg.cornerRadius = 10;
        row.object = &r;
        row.background = &bg;
        row.rank = &PlacedLabel(engine, r, "Rank", "", TextSize::Caption, {0, 0.5f}, {14, 0}, {90, 44}, theme::kGold,
                                TextAnchor::MiddleLeft, true);
        row.name = &PlacedLabel(engine, r, "Team", "", TextSize::Caption, {0, 0.5f}, {110, 0}, {560, 44},
                                theme::kText, TextAnchor::MiddleLeft);
        row.score = &PlacedLabel(engine, r, "Score", "", TextSize::Caption, {1, 0.5f}, {-16, 0}, {220, 44},
                                 theme::kText, TextAnchor::MiddleRight, true);
        r.SetActive(false);
        return row;
    };
    for (int i = 0; i < kRows; ++i) {
        LiveEventBoard::Row row = makeRow(content, "Row" + std::to_string(i));
        // Row i hangs 56 * i below the top and is 50 high, which leaves a gap of 6; row 2 covers
        // 112 to 162.
        row.object->GetComponent<RectTransform>()
            ->SetAnchors({0, 1}, {1, 1})
            .SetPivot({0.5f, 1})
            .SetSizeDelta({0, kRowH - 6})
            .SetAnchoredPosition({0, -kRowH * float(i)});
        board.rows.push_back(row);
    }
    // A child of the board and not of the viewport, so the user's own place stays in view while
    // the list scrolls. The width is 32 less than the board's, which matches the viewport's insets
    // of 16.
    GameObject& own = CreateUiObject(engine, "OwnHolder", &boardObj);
    own.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetSizeDelta({-32, kRowH}).SetAnchoredPosition({0, 20});
    board.ownHolder = &own;
    board.ownRow = makeRow(own, "OwnRow");
    own.SetActive(false);
    Image& spin = career_ui::Spinner(engine, boardObj, "Loading", 72);
    Place(spin.gameObject(), {0.5f, 0.5f}, {0, 0}, {72, 72});
    board.loadingIcon = &spin.gameObject();
    return board;
}

// Fills the box that takes the bracket's place for the live event, from top to bottom: one line of
// description, the season's countdown and the board. The countdown gets separate labels for days
// and time, and a badge that is hidden until the season is over.
void BuildLiveEvent(Engine& engine, GameObject& box, TournamentView& view) {
    Text& about = PlacedLabel(engine, box, "About", "在限定时间内不断得分，冲击排行榜！每个赛季有两次免费机会。",
                              TextSize::Caption, {0, 1}, {24, -22}, {kBracketW - 24, 44}, theme::kTextSecondary,
                              TextAnchor::MiddleLeft);
    // Kept on one line, because the countdown starts directly below and a second line would run
    // into it.
    about.wrap = false;
    GameObject& season = CreateUiObject(engine, "SeasonCountdown", &box);
    Place(season, {0, 1}, {24, -48}, {kBracketW - 24, 56}, {0, 1});
    auto& countdown = season.AddComponent<TimeUntilLeaderboardReset>();
    countdown.label = &PlacedLabel(engine, season, "Label", "", TextSize::Caption, {0, 0.5f}, {0, 0}, {300, 48},
                                   theme::kTextSecondary, TextAnchor::MiddleLeft);
    countdown.labelText = "本赛季剩余";
    countdown.labelForZeroDaysText = "本赛季今日结束";
    countdown.days = &PlacedLabel(engine, season, "Days", "", TextSize::Body, {0, 0.5f}, {310, 0}, {120, 52},
                                  theme::kGold, TextAnchor::MiddleRight, true);
    countdown.daysSuffix = "天";
    countdown.hideDaysIfZero = true;
    countdown.hrMinSec = &PlacedLabel(engine, season, "Time", "", TextSize::Body, {0, 0.5f}, {450, 0}, {220, 52},
                                      theme::kGold, TextAnchor::MiddleLeft, true);
    GameObject& over = career_ui::Badge(engine, season, "SeasonOver", "本赛季已结束", theme::kDanger, {260, 48});
    Place(over, {1, 0.5f}, {0, 0}, {260, 48}, {1, 0.5f});
    over.SetActive(false);
    countdown.objectToShowWhenLeaderboardIsOver = &over;
    view.leaderboardEntries = &BuildLiveBoard(engine, box);
}

// Builds the panel for every kind of tournament at once and hands the pieces to TournamentView,
// which gets both the bracket and the live event's box. The play button is not set here:
// WireTourPlayButton adds it to the view and to the wait box later. The map is set by
// BuildTourTab.
PanelParts BuildTournamentPanel(Engine& engine, GameObject& tab, Tournaments& table, Players& players) {
    PanelParts parts;
    GameObject& root = CreateUiObject(engine, TournamentView::OBJECT_NAME, &tab);
    root.GetComponent<RectTransform>()->Stretch(0, 0, 0, 0);
    career_ui::Scrim(engine, root, "Scrim");
    Image& panel = theme::Panel(engine, root, "Card");
    // Opaque: the map's pins must not show through the panel.
    panel.color = theme::kPanel.WithAlpha(1);
    panel.GetComponent<RectTransform>()->Stretch(theme::kSafeMargin, 14, theme::kSafeMargin, 14);
    GameObject& card = panel.gameObject();
    auto& view = root.AddComponent<TournamentView>();
    parts.view = &view;
    view.tournaments = &table;
    view.players = &players;
    view.lightBlueColor = theme::kSecondary;
    view.redColor = theme::kDanger;

    // Heading: name, kind marks, the championship ribbon and the way back to the map.
    GameObject& heading = CreateUiObject(engine, "Heading", &card);
    // Stretches across the card with 12 free on both sides and ends 144 below its top, which
    // leaves 12 before the bracket's box at 156.
    heading.GetComponent<RectTransform>()->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-24, 132}).SetAnchoredPosition({0, -12});
    Image& headBg = heading.AddComponent<Image>();
    headBg.raycastTarget = false;
    headBg.cornerRadius = theme::kPanelRadius - 6;
    headBg.color = theme::kSecondary;
    view.headingBoxImage = &headBg;
    view.tName = &PlacedLabel(engine, heading, "TournamentName", "", TextSize::Heading, {0, 0.5f}, {28, 0},
                              {720, 72}, theme::kText, TextAnchor::MiddleLeft, true);
    view.tName->outline = theme::kPanelBorder;
    GameObject& women = career_ui::Badge(engine, heading, "WomenIcon", "女子", Color::RGB(0xC0, 0x4E, 0xB8), {110, 48});
    Place(women, {0, 0.5f}, {770, 0}, {110, 48}, {0, 0.5f});
    view.tWomenIcon = &women;
    GameObject& live = career_ui::Badge(engine, heading, "LiveEventIcon", "限时活动", theme::kPrimary, {160, 48});
    Place(live, {0, 0.5f}, {890, 0}, {160, 48}, {0, 0.5f});
    view.tLiveEventIcon = &live;
    Image& trophy = theme::IconImage(engine, heading, "RibbonIcon", Icon::Trophy, 76);
    Place(trophy.gameObject(), {1, 0.5f}, {-470, 0}, {76, 76});
    view.numWinsIcon = &trophy.gameObject();
    view.numWins = &PlacedLabel(engine, heading, "RibbonText", "", TextSize::Body, {1, 0.5f}, {-420, 0}, {150, 56},
                                theme::kGold, TextAnchor::MiddleLeft, true);
    auto close = theme::SecondaryButton(engine, heading, "CloseTournamentButton", "返回地图");
    Place(*close.object, {1, 0.5f}, {-8, 0}, {260, 120}, {1, 0.5f});
    close.image->color = Color{0.75f, 0.85f, 1, 1};
    Ref<TournamentView> viewRef(view);
    theme::BindClick(*close.button, [viewRef] {
        if (TournamentView* v = viewRef.Get()) v->CloseTournament();
    });
    parts.closeButton = close.object;

    // Left: the bracket, or the live event's board.
    GameObject& bracket = CreateUiObject(engine, "BracketBox", &card);
    Place(bracket, {0, 1}, {0, -156}, {kBracketW, kBracketH}, {0, 1});
    BuildBracket(engine, bracket, view);
    view.tBracketBox = &bracket;
    // Has the same place and size as the bracket's box. Both are left active here, and the view
    // holds a pointer to each.
    GameObject& liveBox = CreateUiObject(engine, "LiveEventBox", &card);
    Place(liveBox, {0, 1}, {0, -156}, {kBracketW, kBracketH}, {0, 1});
    BuildLiveEvent(engine, liveBox, view);
    view.tLiveEventBox = &liveBox;

    // Right: prizes and the user's two players.
    GameObject& column = CreateUiObject(engine, "RightColumn", &card);
    Place(column, {1, 1}, {-24, -150}, {540, 440}, {1, 1});
    Image& prizes = theme::Panel(engine, column, "Prizes", true);
    Place(prizes.gameObject(), {0, 1}, {0, 0}, {540, 120}, {0, 1});
    view.tPrizeBox = &prizes.gameObject();
    PlacedLabel(engine, prizes.gameObject(), "PrizesHeading", "冠军奖励", TextSize::Caption, {0, 1}, {22, -26},
                {200, 40}, theme::kTextSecondary, TextAnchor::MiddleLeft);
    // Adds one icon with its amount and returns both. Cash and XP need just the text, whereas for
    // gold the view also gets the icon's object.
    const auto prize = [&](const std::string& name, Icon icon, float x, Color color) {
        Image& i = theme::IconImage(engine, prizes.gameObject(), name + "Icon", icon, 50);
        Place(i.gameObject(), {0, 0}, {x + 25, 40}, {50, 50});
        Text& t = PlacedLabel(engine, prizes.gameObject(), name, "", TextSize::Body, {0, 0}, {x + 56, 40},
                              {120, 52}, color, TextAnchor::MiddleLeft, true);
        return std::pair{&i.gameObject(), &t};
    };
    view.tCashPrize = prize("CashPrize", Icon::Cash, 18, theme::kCash).second;
    view.tXpPrize = prize("XpPrize", Icon::Xp, 196, theme::kXp).second;
    auto [goldIcon, goldText] = prize("GoldPrize", Icon::Gold, 364, theme::kGold);
    view.tGoldIcon = goldIcon;
    view.tGoldPrize = goldText;
    // Starter first, then backup, which matches the indices in abilityReqBoxes. The cards start
    // 130 and 290 below the column's top and are 150 high, so gaps of 10 remain and the second
    // ends at 440, the column's height.
    view.playerDetails.push_back(&BuildPlayerCard(engine, column, view, players, false, -130));
    view.playerDetails.push_back(&BuildPlayerCard(engine, column, view, players, true, -290));

    // Bottom left: the warnings, the first-visit wait and the reloading note.
    // Left of the hint arrow that points down at the Players tab.
    GameObject& warnNoStarter = career_ui::Badge(engine, card, "WarningNoStarter", "请先签约一名首发球员",
                                                 theme::kDanger, {350, 56});
    Place(warnNoStarter, {0, 0}, {24, 24}, {350, 56}, {0, 0});
    GameObject& warnReq = career_ui::Badge(engine, card, "WarningRequirement", "球员能力未达到参赛要求",
                                           theme::kDanger, {350, 56});
    Place(warnReq, {0, 0}, {24, 24}, {350, 56}, {0, 0});
    // The order matters to the view: index 0 is the missing starter, index 1 the unmet
    // requirement. Both badges have the same place, so showing them together would put one over
    // the other.
    view.warningMsgs = {&warnNoStarter, &warnReq};

    Image& waitCard = theme::Panel(engine, card, "TournamentWaitBox", true);
    Place(waitCard.gameObject(), {0, 0}, {560, 14}, {520, 96}, {0, 0});
    auto& wait = waitCard.gameObject().AddComponent<TournamentWaitBox>();
    wait.tournamentView = &view;
    Image& clock = career_ui::ClockIcon(engine, waitCard.gameObject(), "Clock", 60);
    Place(clock.gameObject(), {0, 0.5f}, {50, 0}, {60, 60});
    PlacedLabel(engine, waitCard.gameObject(), "WaitLabel", "开赛倒计时", TextSize::Caption, {0, 0.5f}, {96, 0},
                {170, 44}, theme::kTextSecondary, TextAnchor::MiddleLeft);
    wait.timeText = &PlacedLabel(engine, waitCard.gameObject(), "WaitTime", "", TextSize::Heading, {1, 0.5f},
                                 {-24, 0}, {220, 64}, theme::kGold, TextAnchor::MiddleRight, true);
    waitCard.gameObject().SetActive(false);
    parts.wait = &wait;
    view.tournamentWaitBox = &wait;

    // Created after the card's other parts and stretched over the whole card, so while it is shown
    // its scrim covers them.
    GameObject& reloading = CreateUiObject(engine, "ReloadingBox", &card);
    reloading.GetComponent<RectTransform>()->Stretch(0, 0, 0, 0);
    Image& reloadScrim = reloading.AddComponent<Image>();
    reloadScrim.color = theme::kScrim;
    reloadScrim.cornerRadius = theme::kPanelRadius;
    Image& spin = career_ui::Spinner(engine, reloading, "Spinner", 110);
    Place(spin.gameObject(), {0.5f, 0.5f}, {0, 40}, {110, 110});
    PlacedLabel(engine, reloading, "Text", "正在重新抽签...", TextSize::Body, {0.5f, 0.5f}, {0, -60}, {600, 56});
    reloading.SetActive(false);
    view.reloadingBox = &reloading;

    // The coach's advice over the whole panel; arrow 1 points at the Players
    // tab (sign or upgrade players), arrow 2 at the way back to the map.
    CoachMsgBox* coach = &CoachMsgBox::Build(engine, root);
    GameObject& toPlayers = career_ui::HintArrow(engine, root, "HintPlayersTab");
    Place(toPlayers, {0.25f, 0}, {0, 64}, {96, 120});
    toPlayers.AddComponent<MapHintArrow>();
    toPlayers.SetActive(false);
    // Under the way back to the map, pointing up at it.
    GameObject& toMap = career_ui::HintArrow(engine, root, "HintCloseButton");
    // Centred under the close button: the heading's inset of 12, the button's margin of 8 and half
    // its width, 130, add up to 150 from the card's right edge.
    Place(toMap, {1, 1}, {-theme::kSafeMargin - 150, -226}, {96, 120});
    // The hint arrow points down as built, so it is turned by half a circle.
    toMap.transform().SetLocalRotation(180);
    toMap.AddComponent<MapHintArrow>();
    toMap.SetActive(false);
    // The empty first entry keeps the positions equal to the arrow numbers 1 and 2.
    coach->hintArrows = {Ref<GameObject>(), &toPlayers, &toMap};
    view.coachMsgBox = coach;
    parts.coach = coach;
    // Left shown: the panel hides itself when its scene starts.
    return parts;
}

// Builds the dialog that TourScreen opens, hidden at first. The two buttons stand 170 to either
// side of the middle and are 280 wide, which keeps 60 between leaving and staying.
ExitBox& BuildExitBox(Engine& engine, GameObject& tab) {
    GameObject& root = CreateUiObject(engine, "ExitBox", &tab);
    career_ui::Scrim(engine, root, "Scrim");
    Image& card = theme::Panel(engine, root, "Card");
    // Opaque, as the map's pin names would read through it.
    card.color = theme::kPanel.WithAlpha(1);
    Place(card.gameObject(), {0.5f, 0.5f}, {0, 60}, {900, 420});
    auto& box = root.AddComponent<ExitBox>();
    PlacedLabel(engine, card.gameObject(), "Question", "确定要退出游戏吗？", TextSize::Heading, {0.5f, 1}, {0, -90},
                {800, 72});
    auto quit = theme::DangerButton(engine, card.gameObject(), "ExitGameButton", "退出");
    Place(*quit.object, {0.5f, 0}, {-170, 110}, {280, 120});
    Ref<ExitBox> ref(box);
    theme::BindClick(*quit.button, [ref] {
        if (ExitBox* b = ref.Get()) b->ExitGame();
    });
    auto stay = theme::SecondaryButton(engine, card.gameObject(), "ExitCancelButton", "继续游戏");
    Place(*stay.object, {0.5f, 0}, {170, 110}, {280, 120});
    theme::BindClick(*stay.button, [ref] {
        if (ExitBox* b = ref.Get()) {
            // The native strip is closed explicitly before the box is hidden, rather than leaving
            // that to the deactivation.
            b->CloseYsAd();
            b->gameObject().SetActive(false);
        }
    });
    // The native strip under the question; the box opens it after 1 s itself.
    YsPanel& ad = YsPanel::AttachTo(root, -1, {0.5f, 0}, {0.5f, 0}, {0, 8}, {900, 150});
    box.ysMsg_exit = &ad.gameObject();
    root.SetActive(false);
    return box;
}

}  // namespace

// Assembles the tab under the given panel. The order is binding: the tournament table has to be
// filled before the pins read it, and the panel and practice card have to exist before the pins
// are linked to them. The exit box comes last, so it lies over everything else here.
void BuildTourTab(Engine& engine, GameObject& panel) {
    GameObject& data = CreateUiObject(engine, "TourData", &panel);
    auto& table = data.AddComponent<Tournaments>();
    table.InstantiateTournaments();
    auto& players = data.AddComponent<Players>();

    // The map: a scroll view over the drawn road with its pins.
    GameObject& mapObj = CreateUiObject(engine, Map::OBJECT_NAME, &panel);
    mapObj.AddComponent<RectMask2D>();
    auto& scroll = mapObj.AddComponent<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = true;
    GameObject& content = CreateUiObject(engine, "MapContent", &mapObj);
    auto* crt = content.GetComponent<RectTransform>();
    // Anchor and pivot are the bottom left corner, which is also the origin of PinPoint's
    // coordinates.
    crt->SetAnchors({0, 0}, {0, 0}).SetPivot({0, 0}).SetSizeDelta(kMapSize).SetAnchoredPosition({0, 0});
    Image& ground = content.AddComponent<Image>();
    // The ground's draw function is set before the live event's pin exists. Both sides share this
    // Ref, which the loop below fills in; until then, and while the pin is inactive, the side path
    // is not drawn.
    auto livePin = std::make_shared<Ref<TournamentPin>>();
    ground.draw = [livePin](Painter& p, const Rect& r, Color c) {
        const TournamentPin* pin = livePin->Get();
        DrawMapGround(p, r, c, pin && pin->gameObject().activeSelf());
    };
    scroll.content = crt;
    auto& scroller = mapObj.AddComponent<ScrollRectScroller>();
    scroller.scrollRect = &scroll;
    auto& map = mapObj.AddComponent<Map>();
    map.tournaments = &table;
    map.players = &players;
    map.scroller = &scroller;

    // The tab's native strip, bottom left clear of Play, under the panel and
    // the dialogs; the navigator opens and closes it with the tab.
    YsPanel& tabAd = YsPanel::AttachTo(panel, -1, {0, 0}, {0, 0}, {theme::kSafeMargin, 24}, {640, 170});
    tabAd.gameObject().SetName(kTabAdName);

    PanelParts parts = BuildTournamentPanel(engine, panel, table, players);
    parts.view->map = &mapObj;
    PracticeView& practice = BuildPracticeView(engine, panel);
    // Over the map the practice card is opaque too, like the tournament panel.
    for (Image* img : practice.gameObject().GetComponentsInChildren<Image>(true))
        if (img->gameObject().name() == "PracticeCard") img->color = theme::kPanel.WithAlpha(1);
    // Under the practice card and left of Play, so it covers neither.
    practice.ysMsg = &YsPanel::AttachTo(practice.gameObject(), -1, {0.5f, 0}, {0.5f, 0}, {-40, 6}, {1000, 84});
    for (int element = 0; element < kMapElements; ++element) {
        // Element 0 has no tournament and passes null; the others look up element - 1. The raw
        // pointer is used just for the call to MakePin.
        const Tournament* t = element == 0 ? nullptr : table.GetTournament(element - 1).get();
        TournamentPin& pin = MakePin(engine, content, element, t);
        pin.map = &map;
        pin.scrollRectScroller = &scroller;
        pin.tournamentView = parts.view;
        if (element == 0) pin.practiceView = &practice.gameObject();
        // Pins are stored in element order, so pins[0] is the practice court and pins[n + 1] is
        // tournament n.
        map.pins.push_back(&pin);
        if (element == kLiveEventElement) *livePin = &pin;
    }

    CoachMsgBox* mapCoach = &CoachMsgBox::Build(engine, panel);
    mapCoach->gameObject().SetName("MapCoachMsgBox");
    map.coachMsgBox = mapCoach;
    // Points the new team at tournament 0's pin.
    GameObject& arrow = career_ui::HintArrow(engine, content, "MapHintArrow");
    const Vec2 first = PinPoint(1);
    // A child of the map's content, so it scrolls along with the pin it points at; it stands 150
    // above that pin's centre.
    Place(arrow, {first.x / kMapSize.x, first.y / kMapSize.y}, {0, 150}, {96, 120});
    arrow.AddComponent<MapHintArrow>();
    arrow.SetActive(false);
    map.hintArrow = &arrow;

    auto testButton = theme::SecondaryButton(engine, panel, "ShowAllPinsButton", "显示全部");
    // Half the width is added to the margin, as the position is the button's centre; its left edge
    // then lies on the safe margin.
    Place(*testButton.object, {0, 0}, {theme::kSafeMargin + 130, 80}, {260, 120});
    Ref<Map> mapRef(map);
    theme::BindClick(*testButton.button, [mapRef] {
        if (Map* m = mapRef.Get()) m->setTesButton();
    });
    testButton.object->SetActive(false);
    map.testButton = testButton.object;

    auto& tour = panel.AddComponent<TourScreen>();
    tour.tournamentPanel = &parts.view->gameObject();
    tour.exitBox = &BuildExitBox(engine, panel);
}

// Turns the given button into the tab's Play button and connects it to the parts that control or
// watch it. A part that is not found simply stays unconnected, so calling this before BuildTourTab
// would leave Play without a tournament view.
void WireTourPlayButton(Engine& engine, const theme::ThemedButton& button) {
    auto& play = button.object->AddComponent<PlayButton>();
    play.text = button.label;
    play.image = button.image;
    play.enabledColor = Colors::White;
    // Faded rather than re-coloured: the orange of Play still shows what it is.
    play.disabledColor = Color{0.7f, 0.7f, 0.7f, 0.45f};
    Ref<PlayButton> ref(play);
    theme::BindClick(*button.button, [ref] {
        if (PlayButton* p = ref.Get()) p->OnClick();
    });
    // The Tour tab was built first; its parts find the button here.
    for (GameObject* o : engine.AllObjects()) {
        // Objects about to be destroyed are left out, so Play is not tied to a panel that is going
        // away. If several views remain, the last one found becomes the button's own.
        if (o->IsMarkedForDestroy()) continue;
        if (auto* view = o->GetComponent<TournamentView>()) {
            view->playButton = &play;
            // The link goes both ways: the view can reach the button, and the button can reach the
            // view. The wait box is reached through the view, as its own object needs no search.
            play.tournamentView = view;
            if (TournamentWaitBox* wait = view->tournamentWaitBox.Get()) wait->playButton = &play;
        }
        if (auto* map = o->GetComponent<Map>()) map->playButton = &play;
        // The practice view and the countdown take the button's object, while the view, the wait
        // box and the map take its PlayButton component.
        if (auto* practice = o->GetComponent<PracticeView>()) practice->playButton = button.object;
        if (auto* countdown = o->GetComponent<TimeUntilLeaderboardReset>()) countdown->playButton = button.object;
        // Registers the native strip with the navigator under the Tour tab's index. The size is
        // tested first, so a list too short for that index is left unchanged.
        if (o->name() == kTabAdName)
            if (TabChanger* nav = TabChanger::Find(); nav && nav->tab_ysMsg.size() > size_t(TabChanger::tabEnum::Tour))
                nav->tab_ysMsg[size_t(TabChanger::tabEnum::Tour)] = o;
    }
}

}  // namespace corvana
