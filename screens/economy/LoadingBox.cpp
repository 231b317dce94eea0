/*
 * Blocks the screen while a purchase is awaited and gives the player a way out if the wait drags
 * on. Show builds the overlay under the topmost parent; FixedUpdate then adds up time and, past
 * kCloseAfter, sets userCanClose and reveals the caption. OnClick ignores taps until that flag is
 * set, then destroys the overlay.
 */
#include "screens/economy/LoadingBox.h"

#include <cmath>

#include "economy/PurchaseGiver.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "theme/Theme.h"

namespace corvana {

void LoadingBox::OnEnable() {
    timeEnabled = 0;
    userCanClose = false;
    if (GameObject* t = tapToContinue.Get()) t->SetActive(false);
}

void LoadingBox::FixedUpdate() {
    timeEnabled += gameObject().engine().deltaTime();
    // The comparison is strict and the flag lets this run once per enabling: with 0.5 s steps,
    // step 20 reaches 10 and does nothing, step 21 reaches 10.5 and allows closing.
    if (timeEnabled > kCloseAfter && !userCanClose) {
        userCanClose = true;
        if (GameObject* t = tapToContinue.Get()) t->SetActive(true);
    }
}

void LoadingBox::OnClick() {
    if (userCanClose) gameObject().engine().Destroy(gameObject());
}

LoadingBox& LoadingBox::Show(Engine& engine, GameObject& parent) {
    GameObject* root = &parent;
    while (root->parent()) root = root->parent();
    GameObject& holder = CreateUiObject(engine, "LoadingBox", root);
    holder.SetTag(PurchaseGiver::LOADING_BOX_TAG);
    Image& scrim = holder.AddComponent<Image>();
    scrim.color = theme::kScrim;
    LoadingBox& box = holder.AddComponent<LoadingBox>();
    auto& tap = holder.AddComponent<Button>();
    tap.targetGraphic = &scrim;
    tap.onClick.AddListener([&box] { box.OnClick(); });
    GameObject& spinner = CreateUiObject(engine, "Spinner", &holder);
    theme::Place(spinner, {0.5f, 0.5f}, {0, 40}, {160, 160});
    Image& spin = spinner.AddComponent<Image>();
    spin.raycastTarget = false;
    spin.draw = [](Painter& p, const Rect& r, Color c) {
        // Unscaled time keeps the arc turning, one turn a second, even when game time is slowed or
        // stopped.
        const float t = Engine::HasCurrent() ? Engine::Current().unscaledTime() : 0;
        p.FillArc(r.center(), r.w / 2, -t * 360, 270, theme::kPrimary.WithAlpha(c.a), r.w / 2 - 16);
    };
    Text& wait = theme::Label(engine, holder, "Wait", "请稍候...", theme::TextSize::Heading, theme::kText, true);
    theme::Place(wait.gameObject(), {0.5f, 0.5f}, {0, -100}, {600, 64});
    Text& tapText = theme::Label(engine, holder, "TapToContinue", "点击任意处继续", theme::TextSize::Body,
                                 theme::kTextSecondary);
    theme::Place(tapText.gameObject(), {0.5f, 0.5f}, {0, -180}, {600, 56});
    box.tapToContinue = &tapText.gameObject();
    // tapToContinue was still empty when the component was added, so the caption is hidden here as
    // well.
    tapText.gameObject().SetActive(false);
    return box;
}

}  // namespace corvana
