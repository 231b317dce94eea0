/*
 * Animates five icons from a card to the top bar, then refreshes the balance there. Launch lays a
 * stretched layer that ignores presses over the root of the source object and fixes both end
 * points in screen space. Update only counts time, and the draw callback works out each icon's
 * place from elapsed.
 */
#include "screens/economy/CoinFlight.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "screens/menu/TopNavBar.h"
#include "theme/Icons.h"

namespace corvana {

namespace {

GameObject& RootOf(GameObject& o) {
    GameObject* g = &o;
    while (g->parent()) g = g->parent();
    return *g;
}

Vec2 CentreOf(const GameObject& o) {
    auto* rt = o.GetComponent<RectTransform>();
    return rt ? rt->screenRect().center() : Vec2{};
}

}  // namespace

void CoinFlight::Update() {
    elapsed += gameObject().engine().deltaTime();
    // The flight lasts 0.25 + 0.8 = 1.05 s. The bar is looked up only then, so one that has gone
    // meanwhile is skipped.
    if (elapsed < kDelay + kFlight) return;
    if (TopNavBar* bar = TopNavBar::Find()) cash ? bar->UpdateCashDisplay() : bar->UpdateGoldDisplay();
    gameObject().engine().Destroy(gameObject());
}

void CoinFlight::Launch(Engine& engine, GameObject& from, bool cash) {
    GameObject& layer = CreateUiObject(engine, "CoinFlight", &RootOf(from));
    layer.GetComponent<RectTransform>()->Stretch();
    CoinFlight& flight = layer.AddComponent<CoinFlight>();
    flight.cash = cash;
    flight.fromScreen = CentreOf(from);
    flight.toScreen = flight.fromScreen + Vec2{0, 600};
    if (TopNavBar* bar = TopNavBar::Find()) {
        Graphic* icon = cash ? bar->cashIcon.Get() : bar->goldIcon.Get();
        if (icon) flight.toScreen = CentreOf(icon->gameObject());
    }
    Image& img = layer.AddComponent<Image>();
    img.raycastTarget = false;
    Ref<CoinFlight> ref(flight);
    RectTransform* rt = layer.GetComponent<RectTransform>();
    img.draw = [ref, rt](Painter& p, const Rect&, Color c) {
        CoinFlight* f = ref.Get();
        if (!f) return;
        for (int i = 0; i < 5; ++i) {
            // Five coins, a little apart, on an arc that eases into the counter.
            const float t = std::clamp((f->elapsed - kDelay - 0.06f * float(i)) / kFlight, 0.f, 1.f);
            // Coin i starts at 0.25 + 0.06 * i seconds (coin 4 at 0.49 s) and is not drawn before
            // that.
            if (t <= 0) continue;
            const float e = 1 - (1 - t) * (1 - t);
            Vec2 s = f->fromScreen + (f->toScreen - f->fromScreen) * e;
            // The sideways bend is 0 at both ends and widest at e = 0.5: 80 for coin 0, -40 for
            // coin 4.
            s.x += std::sin(e * 3.14159f) * (80.f - 30.f * float(i));
            const Vec2 at = rt->ScreenToLocalPoint(s);
            const float size = 70 - 20 * e;
            theme::DrawIcon(p, f->cash ? theme::Icon::Cash : theme::Icon::Gold, Rect::FromCenter(at, {size, size}),
                            c.a * (1 - 0.3f * e));
        }
    };
}

}  // namespace corvana
