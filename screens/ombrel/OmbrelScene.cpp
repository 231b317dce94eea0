/*
 * Builds the Ombrel scene in one pass: camera and backdrop, the board, the two side panels, the
 * large-prize effect and the dialogs, with the parts the game drives handed to
 * OmbrelGameController through its public references. The controller's object stays inactive
 * throughout and is switched on by the last statement, when its references are filled. Clicks run
 * from the buttons into the controller, the prize panel, the exit box or the store; the board
 * reports back through the hooks it is given. Groups that belong to a later phase start hidden.
 */
#include "screens/ombrel/OmbrelScene.h"

#include <cmath>
#include <numbers>

#include "economy/PurchaseGiver.h"
#include "economy/RewardNotice.h"
#include "economy/ombrel/Ombrel.h"
#include "economy/ombrel/OmbrelBoard.h"
#include "economy/ombrel/PrizeSlotHolder.h"
#include "online/ExitBox.h"
#include "online/YsPanel.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Renderer.h"
#include "platform/Ui.h"
#include "screens/menu/SceneChanger.h"
#include "screens/ombrel/BattlePrizeReward.h"
#include "screens/ombrel/OmbrelCamera.h"
#include "screens/ombrel/OmbrelGameController.h"
#include "theme/PlayeAgainVideGetAwark.h"
#include "theme/PressButton.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

using theme::Icon;
using theme::Place;
using theme::TextSize;
using L = OmbrelBoardLayout;

// Shared by both side panels and by the camera fit, so a wider panel also leaves the board less
// room on screen.
constexpr float kSideWidth = 340;
constexpr float kSideHeight = 780;

// A full-canvas dimmed holder with a centred themed panel; hidden.
GameObject& Dialog(Engine& engine, GameObject& root, const char* name, Vec2 size, GameObject** panelOut) {
    GameObject& holder = CreateUiObject(engine, name, &root);
    Image& scrim = holder.AddComponent<Image>();
    scrim.color = theme::kScrim;
    Image& panel = theme::Panel(engine, holder, "Panel");
    Place(panel.gameObject(), {0.5f, 0.5f}, {0, 0}, size);
    // Hiding the holder hides the scrim with the panel, so callers switch the holder and use
    // panelOut only as the parent for content.
    holder.SetActive(false);
    *panelOut = &panel.gameObject();
    return holder;
}

// Rays and sparks that turn behind a gold or bag prize.
void DrawLargePrize(Painter& p, const Rect& r, Color c) {
    // The animation depends on the clock alone and keeps no state between draws; without a current
    // engine it stands still at time 0.
    const float t = Engine::HasCurrent() ? Engine::Current().time() : 0;
    const Vec2 o = r.center();
    const float spin = t * 25;
    // 18 rays in steps of 20 degrees go once round the circle (18 * 20 = 360), and spin turns them
    // all by 25 degrees a second.
    for (int i = 0; i < 18; ++i)
        p.FillArc(o, r.w, spin + 20.f * float(i), 9, theme::kGold.WithAlpha(0.10f * c.a));
    const float pulse = 0.5f + 0.5f * std::sin(t * 6);
    p.FillCircle(o, 420 + 40 * pulse, theme::kGold.WithAlpha(0.10f * c.a));
    for (int i = 0; i < 24; ++i) {
        const float a = float(i) * 2.399963f + t * 0.8f;  // a golden-angle spiral of sparks
        // Each spark drifts outwards at 180 units a second from 260 and jumps back before reaching
        // 780. At time 0 spark 10 gives 730, which modulo 520 is 210, so it sits at 470.
        const float d = 260 + std::fmod(float(i) * 73.f + t * 180, 520.f);
        const Vec2 at{o.x + std::cos(a) * d, o.y + std::sin(a) * d * 0.75f};
        // The radius varies between 2 and 10, so it never turns negative.
        p.FillCircle(at, 6 + 4 * std::sin(t * 9 + float(i)), theme::kText.WithAlpha(0.8f * c.a));
    }
}

void DrawWorldBackdrop(Painter& p, const ShapeRenderer&) {
    p.FillGradientRect({-40, -20, 80, 40}, theme::kBackdropBottom, theme::kBackdropTop);
}

}  // namespace

void BuildOmbrelScene(Engine& engine) {
    GameObject& controllerObj = engine.CreateObject(OmbrelGameController::OBJECT_NAME);
    controllerObj.SetActive(false);  // wired first, started after
    OmbrelGameController& game = controllerObj.AddComponent<OmbrelGameController>();

    Canvas& canvas = CreateCanvas(engine, "OmbrelCanvas");
    GameObject& root = canvas.gameObject();

    GameObject& camObj = engine.CreateObject("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.transform().SetPosition({0, (L::kFrameBottom + L::kFrameTop) / 2});
    Camera& cam = camObj.AddComponent<Camera>();
    cam.backgroundColor = theme::kBackdropBottom;
    OmbrelCamera& fit = camObj.AddComponent<OmbrelCamera>();
    fit.canvas = &canvas;
    // The extra 0.6 world units leave a margin beside the frame.
    fit.boardWidth = L::kFrameRight - L::kFrameLeft + 0.6f;
    // In canvas units; OmbrelCamera scales this and takes it off both sides of the screen. The 32
    // is a gap between panel and board.
    fit.sidePanelWidth = kSideWidth + theme::kSafeMargin + 32;
    GameObject& backdrop = engine.CreateObject("WorldBackdrop");
    auto& bg = backdrop.AddComponent<ShapeRenderer>();
    bg.shape = Shape::Custom;
    bg.draw = DrawWorldBackdrop;
    bg.sortingOrder = -100;

    // The controller goes in as the board's hooks, which is how a landing ball gets to
    // ReachedSlot.
    OmbrelBoardParts board = BuildOmbrelBoard(engine, &game);
    game.ombrel = board.ball;
    game.prizeSlotHolder = board.prizeSlotHolder;

    // Left: what the player holds.
    Image& left = theme::Panel(engine, root, "InfoPanel");
    // The last argument puts the pivot on the panel's left edge, so the offset is the margin
    // itself; the right panel mirrors this.
    Place(left.gameObject(), {0, 0.5f}, {theme::kSafeMargin, 0}, {kSideWidth, kSideHeight}, {0, 0.5f});
    Text& heading = theme::Label(engine, left.gameObject(), "Heading", "Ombrel", TextSize::Title, theme::kGold, true);
    Place(heading.gameObject(), {0.5f, 1}, {0, -70}, {kSideWidth - 40, 80});
    heading.outline = Color{0, 0, 0, 0.5f};
    game.headingText = &heading;
    Text& sub = theme::Label(engine, left.gameObject(), "Subtitle", "弹珠大奖", TextSize::Body, theme::kTextSecondary);
    Place(sub.gameObject(), {0.5f, 1}, {0, -135}, {kSideWidth - 40, 48});
    Text& ballsLabel = theme::Label(engine, left.gameObject(), "BallsLabel", "剩余球数", TextSize::Caption,
                                    theme::kTextSecondary);
    Place(ballsLabel.gameObject(), {0.5f, 1}, {0, -215}, {kSideWidth - 40, 40});
    auto balls = theme::MakeCounterBox(engine, left.gameObject(), "BallsBox", Icon::Ball, {250, 84});
    Place(*balls.object, {0.5f, 1}, {18, -275}, {250, 84});
    game.ballsText = balls.number;
    Text& best = theme::Label(engine, left.gameObject(), "BestScore", "最佳: 0", TextSize::Body, theme::kText);
    Place(best.gameObject(), {0.5f, 1}, {0, -365}, {kSideWidth - 40, 48});
    game.bestScoreText = &best;
    Text& hint = theme::Label(engine, left.gameObject(), "Hint", "每个格子都有奖品!\n金币和礼包是大奖", TextSize::Caption,
                              theme::kTextSecondary);
    Place(hint.gameObject(), {0.5f, 1}, {0, -450}, {kSideWidth - 40, 90});
    game.ysMsg_ombrel = &YsPanel::AttachTo(left.gameObject(), -1, {0.5f, 0}, {0.5f, 0}, {0, 24}, {300, 200});

    // Right: the drop button, or the out-of-balls offers.
    Image& right = theme::Panel(engine, root, "ActionPanel");
    Place(right.gameObject(), {1, 0.5f}, {-theme::kSafeMargin, 0}, {kSideWidth, kSideHeight}, {1, 0.5f});
    auto drop = theme::PrimaryButton(engine, right.gameObject(), "DropBallButton", "投球!", {280, 160});
    Place(*drop.object, {0.5f, 0.5f}, {0, 40}, {280, 160});
    drop.label->fontSize = theme::kTitleSize;
    // The capture refers to the component, not to a local of this function, so it holds for as
    // long as the component exists.
    theme::BindClick(*drop.button, [&game] { game.DropBall(); });
    drop.object->SetActive(false);
    game.dropBallButton = drop.object;
    Text& dropHint = theme::Label(engine, right.gameObject(), "DropHint", "看准时机投下!", TextSize::Caption,
                                  theme::kTextSecondary);
    Place(dropHint.gameObject(), {0.5f, 0.5f}, {0, -90}, {kSideWidth - 40, 40});

    // The controller switches this group as a whole, and the video and continue buttons separately
    // inside it; the pack buttons follow the group alone.
    GameObject& out = CreateUiObject(engine, "OutOfBalls", &right.gameObject());
    out.GetComponent<RectTransform>()->Stretch();
    Text& outText = theme::Label(engine, out, "OutOfBallsText", "球已用完!", TextSize::Heading, theme::kDanger, true);
    Place(outText.gameObject(), {0.5f, 1}, {0, -70}, {kSideWidth - 40, 64});
    auto video = theme::PrimaryButton(engine, out, "WatchVideoForBalls", "看视频 +2球", {280, 130});
    Place(*video.object, {0.5f, 1}, {0, -200}, {280, 130});
    theme::BindClick(*video.button, [&game] { game.ShowVideoAddOmbrels(); }, false);
    game.buyMoreButton5 = video.object;
    struct Pack {
        const char* name;
        StoreProduct product;
        const char* label;
    };
    const Pack packs[] = {{"BuyOmbrels5", StoreProduct::Ombrels5, "5个球"}, {"BuyOmbrels15", StoreProduct::Ombrels15, "15个球"}};
    // The packs stack downwards by 136, which leaves 16 between buttons 120 high: they sit at -340
    // and -476.
    float y = -340;
    for (const Pack& p : packs) {
        auto buy = theme::SecondaryButton(engine, out, p.name, "", {280, 120});
        Place(*buy.object, {0.5f, 1}, {0, y}, {280, 120});
        // The price is read once, while the scene is built.
        buy.label->SetText(std::string(p.label) + "  " + PurchaseGiver::PriceText(p.product));
        // Copied out because p refers to the local packs array, which is gone by the time of a
        // click.
        const StoreProduct product = p.product;
        theme::BindClick(*buy.button, [product] { PurchaseGiver::BuyProduct(product); }, false);
        y -= 136;
    }
    auto cont = theme::SecondaryButton(engine, out, "ContinueButton", "继续", {280, 120});
    Place(*cont.object, {0.5f, 0}, {0, 100}, {280, 120});
    auto& changer = cont.object->AddComponent<SceneChanger>();
    changer.scene = "MainUI";
    game.continueButton = cont.object;
    out.SetActive(false);
    game.outOfBallsGroup = &out;

    // The large-prize effect, under the prize panel.
    GameObject& effect = CreateUiObject(engine, "LargePrizeEffect", &root);
    Image& rays = effect.AddComponent<Image>();
    // The rays may still be lit when the next drop button appears, so they must let clicks
    // through.
    rays.raycastTarget = false;
    rays.draw = DrawLargePrize;
    Text& big = theme::Label(engine, effect, "LargePrizeText", "大奖!", TextSize::Title, theme::kGold, true);
    Place(big.gameObject(), {0.5f, 1}, {0, -90}, {600, 100});
    big.fontSize = 96;
    big.outline = theme::kPrimaryPressed;
    effect.SetActive(false);
    game.largePrizeEffect = &effect;

    // The prize panel.
    GameObject* prizePanel = nullptr;
    GameObject& prize = Dialog(engine, root, "BattlePrizeReward", {720, 600}, &prizePanel);
    // Sits on the holder, so when Close deactivates its object the scrim goes with the panel.
    BattlePrizeReward& reward = prize.AddComponent<BattlePrizeReward>();
    Text& won = theme::Label(engine, *prizePanel, "Heading", "恭喜获得!", TextSize::Title, theme::kGold, true);
    Place(won.gameObject(), {0.5f, 1}, {0, -70}, {640, 90});
    won.outline = Color{0, 0, 0, 0.5f};
    reward.cashIcon = &theme::IconImage(engine, *prizePanel, "CashIcon", Icon::Cash, 200).gameObject();
    reward.goldIcon = &theme::IconImage(engine, *prizePanel, "GoldIcon", Icon::Gold, 200).gameObject();
    reward.bagIcon = &theme::IconImage(engine, *prizePanel, "BagIcon", Icon::Bag, 200).gameObject();
    // All three share one place, as SetReward shows the one that matches the prize type and hides
    // the others.
    for (GameObject* icon : {reward.cashIcon.Get(), reward.goldIcon.Get(), reward.bagIcon.Get()})
        Place(*icon, {0.5f, 0.5f}, {-130, 30}, {200, 200});
    Text& amount = theme::Label(engine, *prizePanel, "Amount", "", TextSize::Title, theme::kText, true);
    Place(amount.gameObject(), {0.5f, 0.5f}, {160, 30}, {300, 110});
    amount.fontSize = 88;
    amount.alignment = TextAnchor::MiddleLeft;
    reward.amount = &amount;
    Text& kind = theme::Label(engine, *prizePanel, "PrizeKind", "", TextSize::Body, theme::kTextSecondary);
    Place(kind.gameObject(), {0.5f, 0.5f}, {160, -50}, {300, 48});
    kind.alignment = TextAnchor::MiddleLeft;
    reward.kindText = &kind;
    auto claim = theme::PrimaryButton(engine, *prizePanel, "ClaimPrizeButton", "领取", {320, 130});
    Place(*claim.object, {0.5f, 0}, {0, 115}, {320, 130});
    // The prize was credited at landing, so claiming only closes the panel and moves on. The panel
    // hides after 0.15 s, well before the next drop button can show at 0.85 s. Further clicks in
    // between are stopped by closing_ and prizeShowing_.
    theme::BindClick(*claim.button, [&reward, &game] {
        reward.CloseOnClick();
        game.ClosedBattlePrizeReward();
    });
    game.battlePrizeReward = &reward;

    // The reward notice after a video with the replay bonus.
    PlayeAgainVideGetAwark& notice = BuildRewardNoticeBox(engine, root);
    game.getawark = &notice;
    Ref<PlayeAgainVideGetAwark> noticeRef(notice);
    // The presenter holds a Ref and tests it, so a call after the notice is gone does nothing. The
    // object is activated before InitUI, the same order the controller uses.
    RewardNotice::SetPresenter(notice, [noticeRef](const std::string& text, std::function<void()> onOk) {
        if (PlayeAgainVideGetAwark* n = noticeRef.Get()) {
            n->gameObject().SetActive(true);
            n->InitUI(text, std::move(onOk));
        }
    });

    // The exit prompt (the key A).
    GameObject* exitPanel = nullptr;
    GameObject& exitObj = Dialog(engine, root, "ExitBox", {760, 560}, &exitPanel);
    ExitBox& exitBox = exitObj.AddComponent<ExitBox>();
    Text& ask = theme::Label(engine, *exitPanel, "Question", "确定要退出游戏吗?", TextSize::Heading, theme::kText, true);
    Place(ask.gameObject(), {0.5f, 1}, {0, -80}, {680, 70});
    // ExitBox keeps the panel's object, whereas the controller keeps the YsPanel component itself.
    exitBox.ysMsg_exit = &YsPanel::AttachTo(*exitPanel, -1, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {560, 160}).gameObject();
    auto quit = theme::DangerButton(engine, *exitPanel, "ExitGameButton", "退出", {260, 120});
    Place(*quit.object, {0.5f, 0}, {-150, 50}, {260, 120});
    theme::BindClick(*quit.button, [&exitBox] { exitBox.ExitGame(); }, false);
    auto stay = theme::SecondaryButton(engine, *exitPanel, "CancelExitButton", "取消", {260, 120});
    Place(*stay.object, {0.5f, 0}, {150, 50}, {260, 120});
    theme::BindClick(*stay.button, [&exitBox, &exitObj] {
        exitBox.CloseYsAd();
        exitObj.SetActive(false);
    }, false);
    game.exitBox = &exitBox;

    // Start goes straight into NewGame, and the controller skips references that are null, so one
    // assigned too late would show up as a missing step, not as an error.
    controllerObj.SetActive(true);
}

}  // namespace corvana
