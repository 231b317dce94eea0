/*
 * Gives the drawn ball its colours, its place and its shadow. BallVisual stores a normal look and
 * switches away from it while flicker time remains; ShowNormal brings it back when the flicker
 * stops or the component is disabled. IkBall moves the picture to its current target and tells the
 * character rigs whether their carried ball is being read. Shadow derives each frame's height and
 * scale from those it recorded at Start. BallSprites paints the pictures in code, once each, on
 * first use.
 */
#include "mechanics/BallVisual.h"

#include <algorithm>
#include <cmath>

#include "mechanics/CharacterRig.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/SameBits.h"
#include "platform/Time.h"
#include "team/CharacterSprites.h"
#include "team/CustomItems.h"

namespace corvana {

// ---------------------------------------------------------------- BallVisual

void BallVisual::ShowNormal() {
    if (!ball) return;
    ball->color = nonFlickeringColor;
    // A normal sprite without a texture means none has been taken yet, so the renderer keeps what
    // it shows.
    if (nonFlickeringSprite.texture) ball->sprite = nonFlickeringSprite;
    if (ballFill) {
        ballFill->sprite = nonFlickeringFillSprite;
        ballFill->color = nonFlickeringFillColor;
    }
}

// Update does not run while disabled, so the ball could otherwise be left in its bright phase. The
// remaining flicker time is kept.
void BallVisual::OnDisable() { ShowNormal(); }

void BallVisual::Update() {
    if (secondsToFlicker <= 0) {
        StopFlicker();
        return;
    }
    float dt = Time::deltaTime();
    flickerStopped = false;
    secondsToFlicker -= dt;
    flickerTimer += dt;
    // After an earlier flicker has ended, frames of 0.05 s show the bright look in frame 1, the
    // other look in frame 3 and the bright one again in frame 5. Time beyond flickerLength is
    // dropped, so long frames stretch the phases.
    if (flickerTimer >= flickerLength) {
        if (ball) {
            if (flickerBool) {
                ball->sprite = ballBlocked;
                ball->color = flickeringColor;
            } else if (flickerRed) {
                // In a red flicker the second phase is red on the same bright sprite, so the
                // normal look returns only when the flicker stops.
                ball->sprite = ballBlocked;
                ball->color = flickeringColorRed;
            } else {
                if (nonFlickeringSprite.texture) ball->sprite = nonFlickeringSprite;
                ball->color = nonFlickeringColor;
            }
        }
        flickerTimer = 0;
        flickerBool = !flickerBool;
    }
}

void BallVisual::SetVisual(const std::vector<Color>& clothingColors, const std::vector<Sprite>& ballFills,
                           const BallItemLook& item) {
    // Each part of the item is checked on its own: with six patterns, 0 to 5 are accepted, while 6
    // or -1 is logged and the colours can still change.
    auto valid = [](int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
    if (valid(item.color, clothingColors.size()))
        nonFlickeringColor = clothingColors[static_cast<size_t>(item.color)];
    else
        Log::Write("BallVisual.SetVisual: no clothing colour ", item.color);
    if (ball) nonFlickeringSprite = ball->sprite;
    if (valid(item.overlaySprite, ballFills.size()))
        nonFlickeringFillSprite = ballFills[static_cast<size_t>(item.overlaySprite)];
    else
        Log::Write("BallVisual.SetVisual: no ball pattern ", item.overlaySprite);
    if (valid(item.overlayColor, clothingColors.size()))
        nonFlickeringFillColor = clothingColors[static_cast<size_t>(item.overlayColor)];
    else
        Log::Write("BallVisual.SetVisual: no clothing colour ", item.overlayColor);
    ShowNormal();
}

void BallVisual::SetVisual(const CharacterSprites& sprites, CustomItems& customItems) {
    if (!ball) return;
    if (auto item = customItems.GetActiveItem(CustomItems::BALL))
        SetVisual(sprites.clothingColors, sprites.ballFills, {item->color, item->overlaySprite, item->overlayColor});
}

void BallVisual::SetSortingLayerName(const std::string& name) {
    if (ball) ball->SetSortingLayerName(name);
    if (ballFill) ballFill->SetSortingLayerName(name);
}

void BallVisual::FlickerRed() {
    // Calls add up: FlickerRed followed at once by ShortFlicker gives 1.2 s, all of it without
    // red, since the last call decides for the whole time left.
    secondsToFlicker += 0.75f;
    flickerRed = true;
}

void BallVisual::Flicker() {
    secondsToFlicker += 0.75f;
    flickerRed = false;
}

void BallVisual::ShortFlicker() {
    secondsToFlicker += 0.45f;
    flickerRed = false;
}

void BallVisual::StopFlicker() {
    // Update calls this in each frame without flicker time; the flag keeps it from rewriting the
    // renderers every time.
    if (flickerStopped) return;
    flickerTimer = 99;  // the next flicker changes the look in its first frame
    secondsToFlicker = 0;
    flickerBool = true;
    flickerStopped = true;
    ShowNormal();
}

// ---------------------------------------------------------------- IkBall

namespace {

// Transform::SetPosition and SetRotation, skipped when the object is there
// already: a set marks it moved, and the drawn ball and its shadow often
// hold still.
void PlaceAt(Transform& t, Vec2 world) {
    // Local values are compared, so an object carried along by its parent needs no set.
    const Transform* p = t.parent();
    const Vec2 local = p ? p->InverseTransformPoint(world) : world;
    if (!SameBits(t.localPosition(), local)) t.SetLocalPosition(local);
}
void TurnTo(Transform& t, float degrees) {
    const Transform* p = t.parent();
    const float local = degrees - (p ? p->rotation() : 0.f);
    if (!SameBits(t.localRotation(), local)) t.SetLocalRotation(local);
}

}  // namespace

void IkBall::Start() {
    if (!ballTrans) ballTrans = &transform();
}

void IkBall::Update() {
    GameObject* target = targetToFollow.Get();
    if (!target) return;
    if (!ballTrans) ballTrans = &gameObject().transform();
    Vec2 to = target->transform().position();
    if (fixedToTarget) {
        PlaceAt(*ballTrans, to);
    } else {
        float dt = Time::deltaTime();
        // From 4 units/s the cap of 9 is reached after 5/9 s, about 0.56 s.
        moveSpeed = std::min(moveSpeed + 9 * dt, 9.f);
        Vec2 from = ballTrans->position();
        Vec2 d = to - from;
        float step = moveSpeed * dt;
        // Within one step the ball lands exactly on the target, which prevents overshoot and keeps
        // a zero-length d away from Normalized. At 4.18 units/s and a 0.02 s frame, a step is
        // about 0.084 units. Arriving does not glue the ball, so a faster target can pull ahead
        // again.
        PlaceAt(*ballTrans, d.Length() <= step ? to : from + d.Normalized() * step);
    }
    TurnTo(*ballTrans, target->transform().rotation());
}

void IkBall::FixToTarget(GameObject& target) {
    targetToFollow = target;
    fixedToTarget = true;
    Retarget(target);
}

void IkBall::FollowTarget(GameObject& target) {
    moveSpeed = 4;
    fixedToTarget = false;
    targetToFollow = target;
    Retarget(target);
}

void IkBall::Retarget(GameObject& target) {
    // A carried ball sits beside its rig, under the character's body.
    CharacterRig* carrier = nullptr;
    if (GameObject* body = target.parent())
        for (GameObject* part : body->children()) {
            CharacterRig* rig = part->GetComponent<CharacterRig>();
            if (rig && rig->animatedBall == &target) {
                carrier = rig;
                break;
            }
        }
    // rig_ still names the previous carrier here. A target that no rig carries leaves carrier
    // null, so the old rig is released and none takes its place.
    CharacterRig* before = rig_.Get();
    if (!toldRigs_) {
        // The rigs showing learn that this ball reads their carried balls,
        // so those not followed stop placing them before their first catch.
        const std::vector<CharacterRig*> rigs = gameObject().engine().FindObjectsOfType<CharacterRig>();
        // Once the rigs have been told, later calls need to reach only the old and the new
        // carrier.
        toldRigs_ = !rigs.empty();
        for (CharacterRig* rig : rigs)
            if (rig != carrier) rig->SetBallFollowed(false);
    } else if (before && before != carrier) {
        before->SetBallFollowed(false);
    }
    if (carrier) carrier->SetBallFollowed(true);
    rig_ = carrier;
}

// ---------------------------------------------------------------- Shadow

void Shadow::Start() {
    if (!shadowTrans) shadowTrans = &transform();
    // Height and scale at this moment become the lasting reference, so the shadow must have its
    // resting place and size before Start runs.
    startingY = shadowTrans->position().y;
    Vec2 s = shadowTrans->localScale();
    startingScaleX = s.x;
    startingScaleY = s.y;
    startingScaleZ = 1;
}

void Shadow::Update() {
    GameObject* parent = parentTrans.Get();
    if (!parent) return;
    if (!shadowTrans) shadowTrans = &gameObject().transform();
    Vec2 p = shadowTrans->position();
    // The parent supplies only x. PlaceAt takes a world position, so this height holds even for a
    // shadow hanging under the moving parent.
    float wantedY = startingY + startingYOffset;
    const Vec2 parentAt = parent->transform().position();
    PlaceAt(*shadowTrans, {parentAt.x, p.y != wantedY ? wantedY : p.y});
    if (adjustSizeByY) {
        // Not clamped: a parent high enough above the floor shrinks it to nothing or less.
        float d = (parentAt.y - shadowTrans->position().y) * adjustSizeByMult;
        // The same amount comes off both axes: with a multiplier of 0.1 and a parent 2 units
        // above, a 1 by 0.5 shadow becomes 0.8 by 0.3.
        const Vec2 scale{startingScaleX - d, startingScaleY - d};
        if (!SameBits(shadowTrans->localScale(), scale)) shadowTrans->SetLocalScale(scale);
    }
}

// ---------------------------------------------------------------- BallSprites

namespace {
constexpr int kBallPixels = 64;
// This gives 160 pixels per unit, so the picture is 0.4 units wide; changing kBallPixels alters
// its sharpness, not its size.
constexpr float kBallPixelsPerUnit = kBallPixels / 0.4f;

// Distance from the centre in units of the radius, for pixel (x, y).
float RadiusAt(int x, int y) {
    float c = (kBallPixels - 1) / 2.f;
    float dx = (x - c) / (kBallPixels / 2.f), dy = (y - c) / (kBallPixels / 2.f);
    return std::sqrt(dx * dx + dy * dy);
}
// Softens the edge over one pixel, 1/32 of the radius: r = 1 gives 0, r = 0.984 about 0.5, and
// anything below about 0.969 gives 1.
float Coverage(float r) { return std::clamp((1.f - r) * kBallPixels / 2.f, 0.f, 1.f); }

Sprite MakeSprite(std::shared_ptr<Texture> t) { return Sprite::FromTexture(std::move(t), kBallPixelsPerUnit); }
}  // namespace

Sprite BallSprites::Plain() {
    static Sprite sprite = MakeSprite(Texture::Generate(kBallPixels, kBallPixels, [](int x, int y) {
        float r = RadiusAt(x, y);
        float a = Coverage(r);
        if (a <= 0) return Colors::Clear;
        float c = (kBallPixels - 1) / 2.f;
        float u = (x - c) / c, v = (c - y) / c;
        // Light from the top left; seams as thin dark curves.
        float shade = 0.78f + 0.22f * std::clamp(1.f - std::hypot(u + 0.35f, v - 0.35f), 0.f, 1.f);
        if (r > 0.9f) shade *= 0.8f;
        // Two straight seams cross at the centre. The two arcs belong to circles of radius 0.95
        // centred at u = 1.25 and -1.25, so they meet the horizontal seam at u = 0.3 and -0.3.
        bool seam = std::fabs(u) < 0.045f || std::fabs(v) < 0.045f ||
                    std::fabs(std::hypot(u - 1.25f, v) - 0.95f) < 0.04f ||
                    std::fabs(std::hypot(u + 1.25f, v) - 0.95f) < 0.04f;
        float g = seam ? 0.18f : shade;
        return Color{g, g, g, a};
    }));
    return sprite;
}

Sprite BallSprites::Blocked() {
    static Sprite sprite = MakeSprite(Texture::Generate(kBallPixels, kBallPixels, [](int x, int y) {
        float r = RadiusAt(x, y);
        float a = Coverage(r);
        if (a <= 0) return Colors::Clear;
        float g = 0.92f + 0.08f * (1 - r);
        return Color{g, g, g, a};
    }));
    return sprite;
}

// The position in this vector is the item's overlaySprite number, so reordering the patterns would
// change the look of existing items.
const std::vector<Sprite>& BallSprites::Fills() {
    static const std::vector<Sprite> fills = [] {
        std::vector<Sprite> out;
        // Turns a test on (u, v) into a sprite that is white where the test holds, so the
        // renderer's colour can tint it. Coverage softens only the ball's outline, not the
        // pattern's own edges.
        auto make = [](auto inside) {
            return MakeSprite(Texture::Generate(kBallPixels, kBallPixels, [inside](int x, int y) {
                float r = RadiusAt(x, y);
                float a = Coverage(r);
                float c = (kBallPixels - 1) / 2.f;
                float u = (x - c) / c, v = (c - y) / c;
                return a > 0 && inside(u, v) ? Color{1, 1, 1, a} : Colors::Clear;
            }));
        };
        out.push_back(make([](float, float) { return false; }));
        out.push_back(make([](float, float v) { return std::fabs(v) < 0.22f; }));
        out.push_back(make([](float, float v) { return std::fabs(std::fabs(v) - 0.45f) < 0.12f; }));
        out.push_back(make([](float u, float v) {
            // The cosine term repeats every 72 degrees, which makes a star with five points
            // reaching 0.55 and notches at 0.3.
            float ang = std::atan2(v, u), rr = std::hypot(u, v);
            return rr < 0.3f + 0.25f * std::fabs(std::cos(2.5f * ang));
        }));
        out.push_back(make([](float u, float v) {
            // Offsets from the nearest grid point, in cells a third of a unit wide: the dots have
            // a radius of 0.3 cells, or 0.1 in u and v.
            float fu = u * 3 - std::round(u * 3), fv = v * 3 - std::round(v * 3);
            return fu * fu + fv * fv < 0.09f;
        }));
        out.push_back(make([](float u, float v) { return u + v > 0; }));
        return out;
    }();
    return fills;
}

}  // namespace corvana
