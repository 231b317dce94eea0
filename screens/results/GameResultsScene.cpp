/*
 * Builds the results screen in code: two canvases, the score card, the reward rows, the totals,
 * the claim buttons and the overlays, with GameResults given a reference to each part it drives.
 * The helpers at the top make one widget each and return it, so the builder can store it in the
 * matching field. Button clicks go back into GameResults through lambdas bound here. The results
 * object stays inactive until all fields are set and is then activated, which runs its start-up
 * against a finished screen. The claim row afterwards keeps its own layout each frame, following
 * whether the video button is active.
 */
#include "screens/results/GameResultsScene.h"

#include <array>
#include <string>

#include "career/Tournaments.h"
#include "economy/RewardNotice.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/economy/RewardBoxes.h"
#include "screens/replay/ReplayBox.h"
#include "screens/results/ChampAward_C.h"
#include "screens/results/GameResults.h"
#include "state/NotificationQueue.h"
#include "theme/CurrencyAnim.h"
#include "theme/PlayeAgainVideGetAwark.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"
#include "theme/VerticalStack.h"

namespace corvana {
namespace {

// The claim row: Claim beside the doubling video while it is offered, else
// alone in the middle; the video's hint goes with the video.
class ClaimRowLayout : public Component {
public:
    // A null or inactive doubleButton counts as not offered; claim and hint may be null and are
    // then skipped.
    Ref<GameObject> doubleButton, claim, hint;
    // The claim's x while the video is offered, taken from where the box builder first placed it.
    float besideX = 0;
    // Checked every frame rather than on an event, so whatever code switches the video button off
    // needs no knowledge of this row. LateUpdate comes after the frame's Update calls, so the
    // claim moves in the frame in which the button goes.
    void LateUpdate() override {
        const bool offered = doubleButton && doubleButton->activeSelf();
        if (GameObject* c = claim.Get())
            if (auto* rt = c->GetComponent<RectTransform>()) rt->SetAnchoredPosition({offered ? besideX : 0, 0});
        // The hint is only ever switched off here. If the video button comes back, the claim moves
        // aside again but the hint stays hidden until other code activates it.
        if (GameObject* h = hint.Get(); h && !offered && h->activeSelf()) h->SetActive(false);
    }
};

using theme::Icon;
using theme::Place;
using theme::TextSize;

// Also feeds the totals strip, the claim holder and the coins' target, so changing it moves all of
// them together.
constexpr float kBoxWidth = 1280;
// Seven rows of 56 with six gaps of 4 need 416; the rows area is 720 - 274 - 24 = 422 high. A
// taller row or an eighth one would no longer fit.
constexpr float kRowHeight = 56;

// Pointers into one built row. The scene objects own the parts; this struct only carries them to
// the builder.
struct RowParts {
    GameObject* row;
    Text* stat;
    Text* prize;
};

// One reward row: icon, label, the match's figure and the cash it pays.
RowParts MakeRow(Engine& engine, GameObject& rows, const char* name, const char* label, Icon icon, bool shaded) {
    // Icon and label hang from the row's left edge, the figure from its middle, and the cash icon
    // and prize from its right edge, so the columns line up from row to row whatever width the
    // rows get.
    GameObject& row = CreateUiObject(engine, name, &rows);
    Place(row, {0.5f, 1}, {0, 0}, {0, kRowHeight});
    Image& bg = row.AddComponent<Image>();
    // An unshaded row still gets its image, only fully transparent, so both kinds have the same
    // structure. Shading alternates by the caller's flag, not by position.
    bg.color = shaded ? Color{1, 1, 1, 0.05f} : Colors::Clear;
    theme::Rounded(bg, 12);
    bg.raycastTarget = false;
    Image& ic = theme::IconImage(engine, row, "Icon", icon, 44);
    Place(ic.gameObject(), {0, 0.5f}, {56, 0}, {44, 44});
    Text& l = theme::Label(engine, row, "Label", label, TextSize::Body, theme::kTextSecondary);
    Place(l.gameObject(), {0, 0.5f}, {100, 0}, {340, kRowHeight}, {0, 0.5f});
    l.alignment = TextAnchor::MiddleLeft;
    Text& stat = theme::Label(engine, row, "Stat", "", TextSize::Body);
    Place(stat.gameObject(), {0.5f, 0.5f}, {-20, 0}, {440, kRowHeight});
    Image& note = theme::IconImage(engine, row, "CashIcon", Icon::Cash, 44);
    Place(note.gameObject(), {1, 0.5f}, {-260, 0}, {44, 44});
    // The prize starts as "0" while the figure starts empty, so a row that is never filled still
    // shows a valid amount.
    Text& prize = theme::Label(engine, row, "Prize", "0", TextSize::Body, theme::kCash, true);
    Place(prize.gameObject(), {1, 0.5f}, {-40, 0}, {200, kRowHeight}, {1, 0.5f});
    prize.alignment = TextAnchor::MiddleRight;
    prize.outline = Color{0, 0, 0, 0.45f};
    return {&row, &stat, &prize};
}

// A total: icon and a bold, counting number in the currency's colour.
Text& MakeTotal(Engine& engine, GameObject& parent, const char* name, Icon icon, Color color, float x) {
    // The icon's object is named after the total plus "Icon"; the builder later looks up
    // "TotalGoldIcon" by that name, so the suffix must stay.
    Image& ic = theme::IconImage(engine, parent, std::string(name) + "Icon", icon, 64);
    Place(ic.gameObject(), {0, 0.5f}, {x, 0}, {64, 64});
    Text& t = theme::Label(engine, parent, name, "0", TextSize::Heading, color, true);
    // The icon is 64 wide around x and the number begins at x + 44, which leaves a gap of 12. For
    // cash at 640 the icon ends at 672 and the number starts at 684.
    Place(t.gameObject(), {0, 0.5f}, {x + 44, 0}, {220, 70}, {0, 0.5f});
    t.alignment = TextAnchor::MiddleLeft;
    t.outline = Color{0, 0, 0, 0.5f};
    return t;
}

// A "x2" tag beside a total, shown once the doubled reward is granted.
GameObject& MakeDoubledTag(Engine& engine, GameObject& parent, const char* name, Color color, float x, Text*& num) {
    GameObject& tag = CreateUiObject(engine, name, &parent);
    Place(tag, {0, 0.5f}, {x, 0}, {180, 56}, {0, 0.5f});
    Image& bg = tag.AddComponent<Image>();
    bg.color = theme::kPrimary;
    theme::Rounded(bg, 28);
    bg.raycastTarget = false;
    Text& t = theme::Label(engine, tag, "Num", "", TextSize::Caption, theme::kText, true);
    t.outline = Color{0, 0, 0, 0.35f};
    (void)color;
    // The label goes back through the reference parameter, as the return value is already taken by
    // the tag itself.
    num = &t;
    return tag;
}

// A cheerleader drawn in code: a figure with two pom-poms.
GameObject& Cheerleader(Engine& engine, GameObject& parent, const char* name, float x, Color pom) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    Place(obj, {0.5f, 0.5f}, {x, -40}, {200, 300});
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    // The colour is captured by value because the draw function runs long after this call has
    // returned. Everything is drawn from the rectangle's centre with y upwards: head at +95, feet
    // at -140.
    img.draw = [pom](Painter& p, const Rect& r, Color c) {
        Vec2 m = r.center();
        // Each shape takes its alpha from the image's colour, so fading the image fades the whole
        // figure evenly.
        Color body = Color::RGB(0xF4, 0xF6, 0xFF, int(255 * c.a));
        p.FillCircle(m + Vec2{0, 95}, 30, Color::RGB(0xE8, 0xB8, 0x90, int(255 * c.a)));
        p.FillPolygon({m + Vec2{-36, 60}, m + Vec2{36, 60}, m + Vec2{56, -60}, m + Vec2{-56, -60}}, body);
        p.FillRect({m.x - 56, m.y - 74, 112, 16}, pom.WithAlpha(c.a));
        p.DrawLine(m + Vec2{-30, 50}, m + Vec2{-80, 120}, body, 14);
        p.DrawLine(m + Vec2{30, 50}, m + Vec2{80, 120}, body, 14);
        // Drawn after the arms so that the pom-poms cover the line ends at the hands.
        p.FillCircle(m + Vec2{-84, 126}, 30, pom.WithAlpha(c.a));
        p.FillCircle(m + Vec2{84, 126}, 30, pom.WithAlpha(c.a));
        p.DrawLine(m + Vec2{-22, -60}, m + Vec2{-26, -140}, body, 16);
        p.DrawLine(m + Vec2{22, -60}, m + Vec2{26, -140}, body, 16);
    };
    return obj;
}

// Builds the championship overlay with both trophies in the same spot; ChampAward_C holds them as
// award1 (gold) and award2 (silver). The overlay is returned inactive.
ChampAward_C& BuildChampAward(Engine& engine, GameObject& root) {
    GameObject& award = CreateUiObject(engine, "ChampAward", &root);
    award.AddComponent<Image>().color = theme::kScrim;
    award.AddComponent<Animator>();
    ChampAward_C& c = award.AddComponent<ChampAward_C>();
    Text& title = theme::Label(engine, award, "Title", "冠军赛", TextSize::Title, theme::kGold, true);
    Place(title.gameObject(), {0.5f, 1}, {0, -160}, {900, 90});
    title.outline = Color{0, 0, 0, 0.5f};
    GameObject& anchor = CreateUiObject(engine, "CheerleaderAnchor", &award);
    // Both cheerleaders are children of this anchor, so moving or hiding it affects the pair at
    // once.
    c.cheerleaderAnchor = &anchor;
    c.cheerleaders = {&Cheerleader(engine, anchor, "Cheerleader0", -520, theme::kPrimary),
                      &Cheerleader(engine, anchor, "Cheerleader1", 520, theme::kSecondary)};
    Image& gold = theme::IconImage(engine, award, "Award1", Icon::Trophy, 360);
    Place(gold.gameObject(), {0.5f, 0.5f}, {0, -20}, {360, 360});
    Image& silver = theme::IconImage(engine, award, "Award2", Icon::Trophy, 300);
    Place(silver.gameObject(), {0.5f, 0.5f}, {0, -20}, {300, 300});
    // Replaces the drawing that IconImage set up for the gold trophy; only the alpha of the
    // image's colour is used.
    silver.draw = [](Painter& p, const Rect& r, Color c) { theme::DrawIcon(p, Icon::SilverTrophy, r, c.a); };
    // A child of the silver trophy, so the runner-up caption shows and hides with it.
    Text& second = theme::Label(engine, silver.gameObject(), "Label", "亚军", TextSize::Heading, theme::kTextSecondary, true);
    Place(second.gameObject(), {0.5f, 0}, {0, -40}, {300, 64});
    c.award1 = &gold.gameObject();
    c.award2 = &silver.gameObject();
    award.SetActive(false);
    return c;
}

}  // namespace

// The order matters at both ends: the services come first, the results object is created inactive,
// every field is filled, and only then is it activated. New widgets that GameResults uses must be
// built and assigned before that activation.
void BuildGameResultsScene(Engine& engine) {
    NotificationQueue::EnsureExists();
    Tournaments& tournaments = engine.CreateObject("Tournaments").AddComponent<Tournaments>();

    Canvas& canvas = CreateCanvas(engine, "ResultsCanvas");
    GameObject& root = canvas.gameObject();
    theme::Backdrop(engine, root);

    // The results component wakes last, once everything it drives exists.
    GameObject& resultsObj = engine.CreateObject(GameResults::OBJECT_NAME);
    // Must come before AddComponent: on an active object Awake would run at once, with all the
    // references below still unset.
    resultsObj.SetActive(false);
    // The click lambdas below capture r by reference. It refers to the component itself, not to a
    // local copy, so they stay valid after this function returns for as long as the component
    // lives.
    GameResults& r = resultsObj.AddComponent<GameResults>();
    r.tournaments = &tournaments;

    Text& heading = theme::Label(engine, root, "Heading", "", TextSize::Title, theme::kGold, true);
    Place(heading.gameObject(), {0.5f, 1}, {0, -86}, {1200, 96});
    heading.outline = Color{0.35f, 0.2f, 0, 0.8f};
    r.heading = &heading;

    // The score card.
    Image& card = theme::Panel(engine, root, "ScoreCard");
    Place(card.gameObject(), {0.5f, 1}, {0, -222}, {1100, 130});
    // The pivot sits on the same side as the anchor, so x is the inset of the text's outer edge:
    // 40 from the left for player one, -40 from the right for player two. The explicit Text&
    // return type is needed, since a plain lambda would return a copy.
    auto scoreName = [&](const char* name, Vec2 anchor, Vec2 pivot, float x, TextAnchor align) -> Text& {
        Text& t = theme::Label(engine, card.gameObject(), name, "", TextSize::Body, theme::kTextSecondary);
        Place(t.gameObject(), anchor, {x, 0}, {330, 70}, pivot);
        t.alignment = align;
        return t;
    };
    r.p1Name = &scoreName("P1Name", {0, 0.5f}, {0, 0.5f}, 40, TextAnchor::MiddleLeft);
    r.p2Name = &scoreName("P2Name", {1, 0.5f}, {1, 0.5f}, -40, TextAnchor::MiddleRight);
    auto scoreNum = [&](const char* name, float x) -> Text& {
        Text& t = theme::Label(engine, card.gameObject(), name, "", TextSize::Title, theme::kText, true);
        Place(t.gameObject(), {0.5f, 0.5f}, {x, 0}, {260, 100});
        t.outline = Color{0, 0, 0, 0.5f};
        return t;
    };
    r.p1Score = &scoreNum("P1Score", -180);
    r.p2Score = &scoreNum("P2Score", 180);
    Text& vs = theme::Label(engine, card.gameObject(), "Vs", "VS", TextSize::Heading, theme::kPrimary, true);
    Place(vs.gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 70});

    // The results box with its rows, totals and buttons.
    Image& box = theme::Panel(engine, root, "MsgBox");
    // The box is 720 high and placed by its centre, so 360 is half its height and 40 the gap left
    // under it.
    Place(box.gameObject(), {0.5f, 0}, {0, 40 + 360}, {kBoxWidth, 720});
    GameObject& boxObj = box.gameObject();
    r.msgBox = &boxObj;
    GameObject& rows = CreateUiObject(engine, "Rows", &boxObj);
    rows.GetComponent<RectTransform>()->Stretch(24, 274, 24, 24);
    rows.AddComponent<VerticalStack>().spacing = 4;
    RowParts shooting = MakeRow(engine, rows, "ShootingRow", "投篮", Icon::Ball, true);
    RowParts rebounds = MakeRow(engine, rows, "ReboundsRow", "篮板", Icon::Ball, false);
    RowParts blocks = MakeRow(engine, rows, "BlocksRow", "盖帽", Icon::Player, true);
    RowParts steals = MakeRow(engine, rows, "StealsRow", "抢断", Icon::Player, false);
    RowParts seconds = MakeRow(engine, rows, "SecondsRow", "比赛时间", Icon::Clock, true);
    RowParts margin = MakeRow(engine, rows, "WinMarginRow", "胜分差", Icon::Xp, false);
    RowParts champ = MakeRow(engine, rows, "ChampionRow", "冠军奖金", Icon::Trophy, true);
    r.shootingStat = shooting.stat;
    r.shootingPrize = shooting.prize;
    r.reboundsStat = rebounds.stat;
    r.reboundsPrize = rebounds.prize;
    r.blocksStat = blocks.stat;
    r.blocksPrize = blocks.prize;
    r.stealsStat = steals.stat;
    r.stealsPrize = steals.prize;
    r.secondsStat = seconds.stat;
    r.secondsPrize = seconds.prize;
    // Only this row and the champion row are handed over as whole objects, so GameResults can
    // switch them as a unit; the other rows give it just their texts.
    r.winMarginRow = margin.row;
    r.winMarginStat = margin.stat;
    r.winMarginPrize = margin.prize;
    r.rowPrize = champ.row;
    // The champion row has no match figure, so its middle column carries the XP prize and is
    // recoloured to match.
    r.championXpPrize = champ.stat;
    champ.stat->color = theme::kXp;
    r.championCashPrize = champ.prize;

    // Totals.
    GameObject& totals = CreateUiObject(engine, "Totals", &boxObj);
    // The strip is 1280 - 48 = 1232 wide, leaving 24 at each side of the box. The x values of the
    // totals and tags below count from its left edge.
    Place(totals, {0.5f, 0}, {0, 216}, {kBoxWidth - 48, 96});
    Image& totalsBg = totals.AddComponent<Image>();
    totalsBg.color = Color{0.02f, 0.05f, 0.12f, 0.6f};
    theme::Rounded(totalsBg, theme::kButtonRadius);
    totalsBg.raycastTarget = false;
    Text& totalLabel = theme::Label(engine, totals, "TotalLabel", "总计", TextSize::Heading, theme::kText, true);
    Place(totalLabel.gameObject(), {0, 0.5f}, {40, 0}, {160, 70}, {0, 0.5f});
    totalLabel.alignment = TextAnchor::MiddleLeft;
    r.totalXp = &MakeTotal(engine, totals, "TotalXp", Icon::Xp, theme::kXp, 260);
    r.totalCash = &MakeTotal(engine, totals, "TotalCash", Icon::Cash, theme::kCash, 640);
    Text& gold = MakeTotal(engine, totals, "TotalGold", Icon::Gold, theme::kGold, 1000);
    r.totalGold = &gold;
    // MakeTotal returns only the number, so the icon is fetched by name; if it is not found the
    // reference stays null.
    r.totalGoldIcon = totals.transform().Find("TotalGoldIcon") ? &totals.transform().Find("TotalGoldIcon")->gameObject()
                                                             : nullptr;
    Text* xpDoubled = nullptr;
    Text* cashDoubled = nullptr;
    r.xpDoubledBox = &MakeDoubledTag(engine, totals, "XpDoubledBox", theme::kXp, 440, xpDoubled);
    r.cashDoubledBox = &MakeDoubledTag(engine, totals, "CashDoubledBox", theme::kCash, 830, cashDoubled);
    r.xpDoubledNum = xpDoubled;
    r.cashDoubledNum = cashDoubled;

    // Coins that fly from the rows into the cash total.
    for (int i = 0; i < 5; ++i) {
        Image& coin = theme::IconImage(engine, boxObj, "CurrencyAnim" + std::to_string(i), Icon::Cash, 64);
        // The coins start on a diagonal: the first at (360, 180), the fifth at (200, -20),
        // measured from the box's centre.
        Place(coin.gameObject(), {0.5f, 0.5f}, {360.f - 40.f * float(i), 180.f - 50.f * float(i)}, {64, 64});
        auto& anim = coin.gameObject().AddComponent<CurrencyAnim>();
        anim.img = &coin;
        anim.num = i;
        anim.delayTime = 1.2f;
        // The cash total's position converted to the box's centre-based coordinates: the strip's
        // left edge is at -640 + 24 = -616, the cash icon at 640 from there, and 32 more gives 56.
        // Moving the cash total means changing the 640 here too.
        anim.destX = -kBoxWidth / 2 + 24 + 640 + 32;
        // Half the box height down, then up by the strip's 216, which gives -144.
        anim.destY = -360 + 216;
        // Only the last coin gets the extra chime; the 4 must follow the loop's bound if the
        // number of coins changes.
        anim.playExtraChime = i == 4;
        r.currencyAnims.push_back(&coin.gameObject());
    }

    // The claim buttons, shown when the counts end.
    GameObject& holder = CreateUiObject(engine, "ClaimButtonsHolder", &boxObj);
    // Holds both forms of the claim, the doubling box and the plain button, so one switch on the
    // holder reveals whichever of them is active.
    Place(holder, {0.5f, 0}, {0, 90}, {kBoxWidth - 48, 140});
    r.claimButtonsHolder = &holder;
    DoubleRewardsBox& doubleBox = BuildDoubleRewardsBox(engine, holder);
    doubleBox.GetComponent<RectTransform>()->Stretch();
    r.doubleRewardsBox = &doubleBox;
    // A missing Button component leaves that button unbound instead of failing the build.
    if (auto* b = doubleBox.claimButton->GetComponent<Button>()) theme::BindClick(*b, [&r] { r.ClaimOnClick(); });
    if (auto* b = doubleBox.doubleRewardsButton->GetComponent<Button>())
        theme::BindClick(*b, [&r] { r.DoubleRewardsOnClick(); }, false);
    // A child of the doubling box, so the hint can never show without it.
    GameObject& hint = CreateUiObject(engine, "CashDoubledMessageBox", &doubleBox.gameObject());
    Place(hint, {0.5f, 0.5f}, {-530, 0}, {190, 96});
    Image& hintBg = hint.AddComponent<Image>();
    hintBg.color = theme::kGold;
    theme::Rounded(hintBg, theme::kButtonRadius);
    hintBg.raycastTarget = false;
    Text& hintText = theme::Label(engine, hint, "Text", "看视频\n奖励翻倍!", TextSize::Caption, theme::kBackdropBottom);
    hintText.GetComponent<RectTransform>()->Stretch(8, 4, 8, 4);
    r.cashDoubledMessageBox = &hint;
    auto& row = doubleBox.gameObject().AddComponent<ClaimRowLayout>();
    row.doubleButton = doubleBox.doubleRewardsButton;
    row.claim = doubleBox.claimButton;
    row.hint = &hint;
    // Read now, before the layout's first LateUpdate can move the button to the middle and lose
    // the original x. Without a RectTransform it stays 0.
    if (auto* rt = doubleBox.claimButton->GetComponent<RectTransform>()) row.besideX = rt->anchoredPosition().x;
    auto plain = theme::PrimaryButton(engine, holder, "PlainClaimButton", "领取", {380, 130});
    Place(*plain.object, {0.5f, 0.5f}, {0, 0}, {380, 130});
    // Calls the same handler as the box's claim button, so both ways of claiming share one path
    // and its guard against a second press.
    theme::BindClick(*plain.button, [&r] { r.ClaimOnClick(); });
    r.plainClaimButton = plain.object;

    // Overlays: award, replay, interstitial pause, boxes.
    Canvas& top = CreateCanvas(engine, "ResultsOverlay", 5);
    GameObject& over = top.gameObject();
    r.champAward = &BuildChampAward(engine, over);

    GameObject& replay = CreateUiObject(engine, "ReplayBox", &over);
    // Switched off before its contents are added, so the replay parts are built under an inactive
    // parent.
    replay.SetActive(false);
    replay.AddComponent<Image>().color = theme::kScrim;
    // The replay player with its save-and-share and cancel buttons on the left of the bottom row.
    BuildReplayBox(engine, replay);
    Image& replayTitle = theme::Panel(engine, replay, "Title", true);
    Place(replayTitle.gameObject(), {0.5f, 1}, {0, -0.08f * theme::kCanvasHeight + 4}, {360, 84});
    Text& replayTitleText = theme::Label(engine, replayTitle.gameObject(), "Text", "制胜一球", TextSize::Heading, theme::kGold, true);
    replayTitleText.GetComponent<RectTransform>()->Stretch(12, 6, 12, 6);
    auto replayContinue = theme::PrimaryButton(engine, replay, "ReplayContinueButton", "继续", {360, 120});
    // Set right of centre to keep clear of the replay box's own buttons on the left; with the
    // pivot at the bottom its lower edge rests on the safe margin.
    Place(*replayContinue.object, {0.5f, 0}, {300, theme::kSafeMargin}, {360, 120}, {0.5f, 0});
    theme::BindClick(*replayContinue.button, [&r] { r.ContinueFromReplayOnClick(); });
    r.replayBox = &replay;

    GameObject& pause = CreateUiObject(engine, "ContinueButtonHolder", &over);
    pause.AddComponent<Image>().color = theme::kScrim;
    auto cont = theme::PrimaryButton(engine, pause, "ContinueButton", "继续", {360, 130});
    Place(*cont.object, {0.5f, 0.5f}, {0, 0}, {360, 130});
    theme::BindClick(*cont.button, [&r] { r.ContinueButton(); });
    // The field refers to the whole dimmed holder, not to the button inside it, so activating it
    // brings up the scrim and the button together.
    r.continueButton = &pause;
    pause.SetActive(false);

    BonusReward& bonus = BuildBonusReward(engine, over);
    r.bonusReward = &bonus;
    if (Button* b = bonus.claimButton.Get()) theme::BindClick(*b, [&r] { r.ClaimBonusOnClick(); });
    r.levelUpScreen = &BuildLevelUpScreen(engine, over);
    PlayeAgainVideGetAwark& notice = BuildRewardNoticeBox(engine, over);
    r.getAwarkBox = &notice;
    // The notice is activated before InitUI so that its object is awake when the text and the
    // callback arrive. Installed ahead of the results object's waking, it is already in place for
    // a notice raised during that start-up.
    RewardNotice::SetPresenter(notice, [&notice](const std::string& text, std::function<void()> onOk) {
        notice.gameObject().SetActive(true);
        notice.InitUI(text, std::move(onOk));
    });

    // GameResults::Awake runs inside this call and computes, grants and displays the rewards, so
    // nothing it reads may be assigned after this line.
    resultsObj.SetActive(true);
    // Done after waking because the start-up fills the rows and may change which are active;
    // arranging earlier would lay them out in their old state.
    rows.GetComponent<VerticalStack>()->Arrange();
}

}  // namespace corvana
