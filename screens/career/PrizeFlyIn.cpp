/*
 * Launch creates the icon on the target's canvas, and from then on it runs itself: Play handles
 * the sounds, the balance update and the removal, while Update handles the movement. The two keep
 * time separately, so changing a wait in Play doesn't shift the start of the flight.
 */
#include "screens/career/PrizeFlyIn.h"

#include "platform/GameObject.h"
#include "sound/GameSounds.h"
#include "theme/Theme.h"

namespace corvana {

namespace {

theme::Icon IconOf(int currency) {
    switch (currency) {
        case PrizeFlyIn::XP: return theme::Icon::Xp;
        case PrizeFlyIn::GOLD: return theme::Icon::Gold;
        default: return theme::Icon::Cash;
    }
}

Vec2 ScreenCenter(const Graphic& g) {
    const auto* rt = g.GetComponent<RectTransform>();
    return rt ? rt->screenRect().center() : Vec2{};
}

/// A screen point in canvas units from the canvas's lower-left corner.
Vec2 OnCanvas(const Canvas& canvas, Vec2 screen) {
    const auto* rt = canvas.GetComponent<RectTransform>();
    // Subtracting the rect's minimum moves the origin to the corner: on a 1920 by 1080 canvas with
    // a centred pivot, local (0, 0) becomes (960, 540).
    return rt ? rt->ScreenToLocalPoint(screen) - rt->rect().min() : screen;
}

}  // namespace

PrizeFlyIn* PrizeFlyIn::Launch(int currency, const Graphic& from, const Graphic& to) {
    // A target outside any canvas gives null, and no icon is created.
    Canvas* canvas = to.gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return nullptr;
    Engine& engine = Engine::Current();
    auto& icon = theme::IconImage(engine, canvas->gameObject(), "PrizeFlyIn", IconOf(currency), 88);
    auto& rt = *icon.GetComponent<RectTransform>();
    // With both anchors in the lower-left corner, anchored positions use the same coordinates as
    // OnCanvas, which Update relies on.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetAnchoredPosition(OnCanvas(*canvas, ScreenCenter(from)) + kStartOffset);
    icon.raycastTarget = false;
    auto& fly = icon.gameObject().AddComponent<PrizeFlyIn>();
    // The Ref needs a non-const Graphic, but the target is only read.
    fly.destination = const_cast<Graphic*>(&to);
    return &fly;
}

void PrizeFlyIn::Start() { StartRoutine(Play()); }

Routine PrizeFlyIn::Play() {
    GameSounds* s = GameSounds::GetInstance();
    if (s) s->Play_ascend_chime_bright_2();
    co_await WaitForSeconds(0.75f);
    if ((s = GameSounds::GetInstance())) {
        s->Play_chime_2_beeps_2();
        s->Play_ascend_chime_bright_2();
    }
    co_await WaitForSeconds(0.25f);
    if ((s = GameSounds::GetInstance())) s->Play_chime_2_beeps_2();
    co_await WaitForSeconds(0.25f);
    if ((s = GameSounds::GetInstance())) s->Play_chime_2_beeps_2();
    // The waits add up to 0.75 + 0.25 + 0.25 + 1 = 2.25 s, the value of kLifetime, and have to be
    // changed together with it.
    co_await WaitForSeconds(1);
    if (GameObject* bar = Engine::Current().Find("TopNavBar")) bar->SendMessage("UpdateCurrencyDisplay");
    Engine::Current().Destroy(gameObject());
}

void PrizeFlyIn::Update() {
    timeSinceEnabled += Engine::Current().deltaTime();
    Graphic* target = destination.Get();
    auto* rt = GetComponent<RectTransform>();
    if (timeSinceEnabled <= kMoveDelay || !target || !rt) return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas) return;
    const Vec2 here = rt->anchoredPosition();
    // Worked out again each frame, so a target that moves is still followed.
    const Vec2 there = OnCanvas(*canvas, ScreenCenter(*target));
    const Vec2 d = there - here;
    const float len = d.Length();
    const float step = kMoveSpeed * Engine::Current().deltaTime();
    // Lands exactly on the target once it is within one step, which prevents overshooting and a
    // division by zero. At 0.02 s a frame the step is 20 units, so from 500 away the icon covers
    // 4% of the distance.
    rt->SetAnchoredPosition(len <= step ? there : here + d * (step / len));
}

}  // namespace corvana
