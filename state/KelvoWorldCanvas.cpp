/*
 * Fits world canvases and interface elements to the screen shape when they awake or start. The
 * canvas multiplies its scale by the factor from ScaleFor; an adjuster shifts its element if one
 * of its enabled shape tests passes.
 */
#include "state/KelvoWorldCanvas.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Ui.h"
#include "state/JxUtils.h"
#include "state/SessionVars.h"

namespace corvana {

float KelvoWorldCanvas::ScaleFor(float width, float height, bool twoPlayer) {
    if (width <= 0) return 1;
    // 1920 by 1080 gives 0.56 and keeps 1; 1024 by 768 gives 0.75, so 1.12, or 0.93 with two
    // players.
    const float r = height / width;
    if (r < 0.7f) return 1;
    if (r >= 0.73f || twoPlayer) return twoPlayer ? 0.93f : 1.12f;
    return 1.07f;
}

void KelvoWorldCanvas::Awake() {
    sessionVars = SessionVars::Instance();
    const InputState& in = gameObject().engine().input();
    const float f = ScaleFor(float(in.screenWidth()), float(in.screenHeight()), sessionVars && sessionVars->twoPlayerMode);
    transform().SetLocalScale(transform().localScale() * f);
}

bool InterfacePositionAdjuster::AppliesTo(float width, float height) const {
    return (iPhoneX && JxUtils::IsIosDeviceWithiPhoneXStyleScreen()) ||
           (superWideScreen && JxUtils::IsSuperWideScreenDevice(width, height)) ||
           (wideScreen && JxUtils::IsWideScreenDevice(width, height));
}

void InterfacePositionAdjuster::Start() {
    const InputState& in = gameObject().engine().input();
    if (!AppliesTo(float(in.screenWidth()), float(in.screenHeight()))) return;
    auto* rt = GetComponent<RectTransform>();
    if (rt) rt->SetAnchoredPosition(rt->anchoredPosition() + Vec2{addX, addY});
    else transform().SetLocalPosition(transform().localPosition() + Vec2{addX, addY});
    // The offset was added to the position, but this scale replaces the old one; a zero on either
    // axis leaves the scale untouched.
    if (rt && scaleX != 0 && scaleY != 0) transform().SetLocalScale({scaleX, scaleY});
}

}  // namespace corvana
