/*
 * Keeps one energy fill moving, sorts it into a full, medium or tired band, and draws it as a
 * scaled, coloured bar. Update first applies generate to fillPercent, then tests the band, so
 * colour and roster report follow this frame's value. The band flags make tint and report run only
 * on entering a band.
 */
#include "mechanics/SprintBar.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PrefStore.h"
#include "platform/Renderer.h"
#include "platform/SameBits.h"

namespace corvana {

void SprintBar::Start() {
    // Switched off for good: its handler no longer runs, so its bands stay false.
    if (gameObject().engine().prefs().GetInt(kSprintBarsOffKey) == 1) gameObject().SetActive(false);
    Reset();
}

void SprintBar::Reset() {
    // The band flags are left alone: with the fill at 1, the next Update enters the full band if
    // needed.
    Tint(fullColor);
    fillPercent = 1;
    if (fill) fill->transform().SetLocalScale({1, 1});
}

void SprintBar::Update() {
    bool regenerating = true;
    if (fillPercent >= 0.1f && fillPercent <= 1) {
        // Low hydration slows regeneration only; draining keeps its full rate.
        const bool slowed =
            generate > 0.2f && (isOpponent ? Match().ComputerLowOnHydration() : Match().RosterLowOnHydration());
        float rate = slowed ? decPercentPerSecond * 0.15f : decPercentPerSecond;
        float change = rate * generate;
        fillPercent = std::clamp(fillPercent + change * Engine::Current().deltaTime(), 0.1f, 1.f);
        // The 0.11 is per second: at the normal rate of 0.1, generate must reach about 1.1 for the
        // particles to show, and a full bar hides them.
        regenerating = change >= 0.11f && fillPercent < 1;
    }

    // A fill exactly at either limit counts as medium.
    if (fillPercent > full) {
        if (!isFull) {
            isTired = false, isFull = true, isMedium = false;
            Tint(fullColor);
            if (!isOpponent) Match().SprintBarInRed(false);
        }
    } else if (fillPercent < tired) {
        if (!isTired) {
            isTired = true, isFull = false, isMedium = false;
            Tint(lowColor);
            if (!isOpponent) Match().SprintBarInRed(true);
        }
    } else if (!isMedium) {
        isTired = false, isFull = false, isMedium = true;
        Tint(mediumColor);
        if (!isOpponent) Match().SprintBarInRed(false);
    }

    if (GreenParticles && GreenParticles->activeSelf() != regenerating) GreenParticles->SetActive(regenerating);
    if (fill) {
        // A set marks the fill moved; a full or resting bar keeps its scale.
        Transform& t = fill->transform();
        if (!SameBits(t.localScale(), {fillPercent, 1})) t.SetLocalScale({fillPercent, 1});
    }
}

void SprintBar::Tint(Color c) {
    if (fillRenderer) fillRenderer->color = c;
    if (leftEdgeFillRenderer) leftEdgeFillRenderer->color = c;
}

}  // namespace corvana
