/*
 * Draws a clothing item or ball as a small picture made of tinted layers. Make builds five groups,
 * one per item type, all hidden, and stores their images in the component. SetVisual then shows
 * the group that matches the item's type and colours its layers through the setters. Shorts, bands
 * and shoes are painted by draw callbacks, while the ball and jersey use sprites.
 */
#include "screens/team/CustomItemVisual.h"

#include "mechanics/BallVisual.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "team/CharacterSprites.h"
#include "team/CustomItem.h"
#include "team/CustomItems.h"
#include "team/PlayerVisual.h"

namespace corvana {

namespace {

// An image that is not set is skipped, so the setters can run on a visual that has only some of
// its layers.
void Tint(const Ref<Image>& img, Color c) {
    if (Image* i = img.Get()) i->color = c;
}
void Picture(const Ref<Image>& img, const Sprite& s) {
    if (Image* i = img.Get()) i->sprite = s;
}

Image& Layer(Engine& e, GameObject& parent, const char* name, Vec2 pos, Vec2 size) {
    GameObject& o = CreateUiObject(e, name, &parent);
    auto* rt = o.GetComponent<RectTransform>();
    // Both anchors sit at the parent's centre, so the size is absolute and the position is an
    // offset from the middle.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta(size).SetAnchoredPosition(pos);
    Image& img = o.AddComponent<Image>();
    // The picture takes no raycasts, leaving pointer input to the controls around it.
    img.raycastTarget = false;
    img.preserveAspect = true;
    return img;
}

}  // namespace

void CustomItemVisual::SetBallColor(Color c) { Tint(ball, c); }
void CustomItemVisual::SetBallFillSprite(const Sprite& s) { Picture(ballFill, s); }
void CustomItemVisual::SetBallFillColor(Color c) { Tint(ballFill, c); }
void CustomItemVisual::SetJerseySprite(const Sprite& s) { Picture(jersey, s); }
void CustomItemVisual::SetJerseyColor(Color c) { Tint(jersey, c); }
void CustomItemVisual::SetJerseyGraphicsSprite(const Sprite& s) { Picture(jerseyGraphics, s); }
void CustomItemVisual::SetJerseyGraphicsColor(Color c) { Tint(jerseyGraphics, c); }
void CustomItemVisual::SetArmBandColor(Color c) {
    for (auto& a : armbands) Tint(a, c);
}
void CustomItemVisual::SetPantsColor(Color c) {
    for (auto& p : pants) Tint(p, c);
}
void CustomItemVisual::SetShoesColor(Color c) { Tint(leftShoe, c); }
void CustomItemVisual::SetShoesFillColor(Color c) { Tint(leftShoeFill, c); }

void CustomItemVisual::SetVisual(const CustomItem& item) {
    // Groups are switched before the sprite lookup, so the right group shows even when no sprites
    // are found and the colours stay as they were.
    for (size_t t = 0; t < items.size(); ++t)
        if (GameObject* o = items[t].Get()) o->SetActive(int(t) == item.type);
    const CharacterSprites* s = CharacterSprites::Find(gameObject().engine());
    if (!s) return;
    auto C = [s](int n) { return PlayerVisual::ClothingColor(*s, n); };
    switch (item.type) {
        case CustomItems::BALL:
            SetBallColor(C(item.color));
            // An overlay index outside the list, such as a negative one, keeps the fill sprite
            // already set; only its colour changes.
            if (item.overlaySprite >= 0 && item.overlaySprite < int(s->ballFills.size()))
                SetBallFillSprite(s->ballFills[size_t(item.overlaySprite)]);
            SetBallFillColor(C(item.overlayColor));
            break;
        case CustomItems::JERSEY:
            SetJerseyColor(C(item.color));
            SetJerseyGraphicsSprite(PlayerVisual::JerseyGraphic(*s, item.overlaySprite));
            SetJerseyGraphicsColor(C(item.overlayColor));
            break;
        case CustomItems::ARM_BAND: SetArmBandColor(C(item.color)); break;
        case CustomItems::PANTS: SetPantsColor(C(item.color)); break;
        case CustomItems::SHOES:
            // Shoes swap the two colours compared with the ball and jersey: the overlay colour
            // goes on the body and the main colour on the fill.
            SetShoesColor(C(item.overlayColor));
            SetShoesFillColor(C(item.color));
            break;
        default: break;
    }
}

CustomItemVisual& CustomItemVisual::Make(Engine& engine, GameObject& parent, const std::string& name, float size) {
    GameObject& root = CreateUiObject(engine, name, &parent);
    root.GetComponent<RectTransform>()->SetSizeDelta({size, size});
    auto& v = root.AddComponent<CustomItemVisual>();
    // The order is the item type's number, because SetVisual compares a group's index with the
    // item's type. Reordering the names would show the wrong group.
    const char* names[] = {"Ball", "Jersey", "ArmBand", "Pants", "Shoes"};
    for (int t = 0; t < 5; ++t) {
        GameObject& o = CreateUiObject(engine, names[t], &root);
        o.SetActive(false);
        v.items[size_t(t)] = &o;
    }
    const float s = size;
    Image& ball = Layer(engine, *v.items[0], "BallImage", {0, 0}, {s * 0.8f, s * 0.8f});
    ball.sprite = BallSprites::Plain();
    v.ball = &ball;
    v.ballFill = &Layer(engine, *v.items[0], "BallFill", {0, 0}, {s * 0.8f, s * 0.8f});

    // Without character sprites no shirt layer is made and the jersey field stays unset, which
    // Tint tolerates.
    if (const CharacterSprites* cs = CharacterSprites::Find(engine)) {
        Image& body = Layer(engine, *v.items[1], "JerseyImage", {0, 0}, {s * 0.62f, s * 0.93f});
        body.sprite = cs->jersey;
        v.jersey = &body;
    }
    v.jerseyGraphics = &Layer(engine, *v.items[1], "JerseyGraphics", {0, 0}, {s * 0.62f, s * 0.93f});

    // Two wrist bands, one behind the other.
    for (int i = 0; i < 2; ++i) {
        // At size 100 the bands are 36 by 50, one at (-14, 8) and the other at (14, -8).
        Image& band = Layer(engine, *v.items[2], "Band", {i == 0 ? -s * 0.14f : s * 0.14f, i == 0 ? s * 0.08f : -s * 0.08f},
                            {s * 0.36f, s * 0.5f});
        band.cornerRadius = s * 0.1f;
        band.draw = [&band](Painter& p, const Rect& r, Color c) {
            p.FillRoundedRect(r, r.w * 0.28f, c);
            // A pale strip across the band. Its alpha is scaled by the band's own, so both fade
            // together.
            p.FillRoundedRect({r.x + r.w * 0.18f, r.y + r.h * 0.2f, r.w * 0.64f, r.h * 0.12f}, r.h * 0.05f,
                              Color{1, 1, 1, 0.3f * c.a});
        };
        v.armbands.push_back(&band);
    }

    Image& shorts = Layer(engine, *v.items[3], "Shorts", {0, 0}, {s * 0.8f, s * 0.7f});
    shorts.draw = [](Painter& p, const Rect& r, Color c) {
        // A pair of long shorts: waistband, two legs and a split between them.
        const float x = r.x, y = r.y, w = r.w, h = r.h;
        // Y grows upward here: the waist lies at y + h, the leg ends near y, and the point at 0.55
        // h is the top of the gap between the legs.
        p.FillPolygon({{x + w * 0.08f, y + h}, {x + w * 0.92f, y + h}, {x + w, y + h * 0.08f}, {x + w * 0.56f, y},
                       {x + w * 0.5f, y + h * 0.55f}, {x + w * 0.44f, y}, {x, y + h * 0.08f}},
                      c);
        // The waistband darkens the top 14 percent, from 0.86 h to the upper edge, and the seam
        // drawn next runs from the gap up to it.
        p.FillRect({x + w * 0.08f, y + h * 0.86f, w * 0.84f, h * 0.14f}, Color{0, 0, 0, 0.18f * c.a});
        p.DrawLine({x + w * 0.5f, y + h * 0.55f}, {x + w * 0.5f, y + h * 0.86f}, Color{0, 0, 0, 0.25f * c.a}, 3);
    };
    v.pants.push_back(&shorts);

    Image& shoe = Layer(engine, *v.items[4], "LeftShoe", {0, 0}, {s * 0.9f, s * 0.5f});
    shoe.draw = [](Painter& p, const Rect& r, Color c) {
        const float x = r.x, y = r.y, w = r.w, h = r.h;
        p.FillRoundedRect({x, y + h * 0.12f, w, h * 0.5f}, h * 0.22f, c);
        p.FillRoundedRect({x + w * 0.06f, y + h * 0.4f, w * 0.5f, h * 0.55f}, h * 0.25f, c);
        // The sole strip stays white for any item colour and borrows only the tint's alpha.
        p.FillRoundedRect({x, y, w, h * 0.16f}, h * 0.08f, Color{1, 1, 1, c.a});
    };
    v.leftShoe = &shoe;
    // Same size and centre as the shoe layer, so the fractions in both callbacks refer to the same
    // rectangle and the patch stays in place at any size.
    Image& fill = Layer(engine, *v.items[4], "LeftShoeFill", {0, 0}, {s * 0.9f, s * 0.5f});
    fill.draw = [](Painter& p, const Rect& r, Color c) {
        const float x = r.x, y = r.y, w = r.w, h = r.h;
        p.FillPolygon({{x + w * 0.15f, y + h * 0.3f}, {x + w * 0.8f, y + h * 0.36f}, {x + w * 0.56f, y + h * 0.6f},
                       {x + w * 0.2f, y + h * 0.7f}},
                      c);
    };
    v.leftShoeFill = &fill;
    return v;
}

}  // namespace corvana
