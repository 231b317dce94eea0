#include "screens/team/PlayerFigure.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "team/CharacterArt.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"
#include "team/HeadVisual.h"

namespace corvana {

namespace {
// The figure's height in its own units, feet to the top of the head, and the ball's size.
constexpr float kFigureUnits = 1.72f;
constexpr float kFeetMargin = 0.06f;
constexpr float kBallRadius = CharacterArt::kBallUnits / 2;
// How far the hair reaches behind the figure's middle.
constexpr float kBackUnits = 0.3f;
// A card may scale its figure up by the size stat, up to 1.05 squared.
constexpr float kSizeSlack = 1.12f;
}  // namespace

void PlayerFigure::SetVisual(const CharacterSprites& sprites, CustomItems& items) {
    auto ball = items.GetActiveItem(CustomItems::BALL);
    if (!ball) return;
    ballColor = PlayerVisual::ClothingColor(sprites, ball->color);
    ballFillColor = PlayerVisual::ClothingColor(sprites, ball->overlayColor);
    ballFill = ball->overlaySprite >= 0 && ball->overlaySprite < int(sprites.ballFills.size())
                   ? sprites.ballFills[size_t(ball->overlaySprite)]
                   : Sprite{};
}

void PlayerFigure::Update() { clock_ += Time::unscaledDeltaTime(); }

void PlayerFigure::Draw(Painter& p, const Rect& r, Color tint) const {
    // A slow breath: the figure stands holding the ball, shifting a little.
    PoseInputs in;
    in.hasBall = showBall;
    CharacterPose pose = PoseFor(in, 0);
    pose.crouch = 0.02f + 0.015f * std::sin(clock_ * 2.2f);
    // The ball held out makes the figure lopsided: fit both the height and
    // the width from the back of the head to the far side of the ball, with
    // room for the largest size stat's scale, and centre that span.
    PoseInputs still;
    still.hasBall = showBall;
    const float right = showBall ? CharacterRig::FrontHandOf(PoseFor(still, 0)).x + 0.06f + kBallRadius : kBackUnits;
    const float span = (kBackUnits + right) * kSizeSlack;
    const float s = std::min(r.h / (kFigureUnits + kFeetMargin), r.w / span);
    p.Push();
    p.Translate({r.center().x + (kBackUnits - right) / 2 * s, r.y + (kFeetMargin - CharacterRig::kFeetY) * s});
    p.Scale({s, s});
    CharacterRig::DrawFigure(p, look, pose, 1, false, tint);
    if (showBall) {
        const Vec2 at = CharacterRig::FrontHandOf(pose) + Vec2{0.06f, 0.1f};
        p.FillCircle(at, kBallRadius, Color{ballColor.r * tint.r, ballColor.g * tint.g, ballColor.b * tint.b, tint.a});
        p.StrokeCircle(at, kBallRadius * 0.97f, Color{0, 0, 0, 0.35f * tint.a}, 0.012f);
        if (ballFill.texture) {
            p.Push();
            p.Translate(at);
            p.DrawSprite(ballFill, Color{ballFillColor.r, ballFillColor.g, ballFillColor.b, tint.a});
            p.Pop();
        }
        p.DrawLine(at - Vec2{kBallRadius, 0}, at + Vec2{kBallRadius, 0}, Color{0, 0, 0, 0.4f * tint.a}, 0.014f);
        p.DrawLine(at - Vec2{0, kBallRadius}, at + Vec2{0, kBallRadius}, Color{0, 0, 0, 0.4f * tint.a}, 0.014f);
    }
    p.Pop();
}

PlayerFigure& PlayerFigure::Make(Engine& engine, GameObject& parent, const std::string& name) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    auto& figure = obj.AddComponent<PlayerFigure>();
    Image& img = obj.AddComponent<Image>();
    img.raycastTarget = false;
    img.draw = [&figure](Painter& p, const Rect& r, Color c) { figure.Draw(p, r, c); };
    auto& head = obj.AddComponent<HeadVisual>();
    head.layers = &figure.look.head;
    auto& visual = obj.AddComponent<PlayerVisual>();
    visual.body = &figure.look.body;
    visual.headVisual = &head;
    visual.ballVisual = &figure;
    figure.visual = &visual;
    figure.head = &head;
    return figure;
}

HeadVisual& MakeUiHead(Engine& engine, GameObject& parent, const std::string& name, float size) {
    GameObject& obj = CreateUiObject(engine, name, &parent);
    obj.GetComponent<RectTransform>()->SetSizeDelta({size, size});
    auto& head = obj.AddComponent<HeadVisual>();
    auto layer = [&](const char* part) {
        Image& img = CreateUiObject(engine, part, &obj).AddComponent<Image>();
        img.raycastTarget = false;
        img.color = Colors::Clear;
        return &img;
    };
    head.hairBehindUiImage = layer("HairBehind");
    head.headUiImage = layer("Head");
    head.headOutlineUiImage = layer("HeadOutline");
    // The mouth keeps its picture's own size: a holder scales one picture
    // pixel of a 64-pixel mouth to one 64th of the head, and the mouth's own
    // scale (22.5 or 45 by its picture's width) does the rest.
    GameObject& holder = CreateUiObject(engine, "MouthHolder", &obj);
    const float unit = size / 64 / 45;
    holder.transform().SetLocalScale({unit, unit});
    GameObject& mouthObj = CreateUiObject(engine, "Mouth", &holder);
    mouthObj.GetComponent<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta({128, 128});
    Image& mouth = mouthObj.AddComponent<Image>();
    mouth.raycastTarget = false;
    mouth.color = Colors::Clear;
    mouth.draw = [&mouth](Painter& p, const Rect& r, Color c) {
        if (!mouth.sprite.texture) return;
        const Vec2 px{float(mouth.sprite.texture->width()), float(mouth.sprite.texture->height())};
        p.DrawTexture(*mouth.sprite.texture, Rect::FromCenter(r.center(), px), c);
    };
    head.mouthUiImage = &mouth;
    head.faceUiImage = layer("Face");
    head.hairUiImage = layer("Hair");
    head.eyesUiImage = layer("Eyes");
    head.noseUiImage = layer("Nose");
    head.browsUiImage = layer("Brows");
    return head;
}

}  // namespace corvana
