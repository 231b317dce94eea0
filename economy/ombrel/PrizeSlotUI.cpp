/*
 * Draws one prize label and, once its slot is reached, flickers it between two colour pairs. Apply
 * stores the resting and flicker pairs, ShowColors copies one of them into labelColor and bgColor,
 * and Draw paints the plate and text from those.
 */
#include "economy/ombrel/PrizeSlotUI.h"

#include "platform/Engine.h"

namespace corvana {

void PrizeSlotUI::Apply(const PrizeSlotUITemplate& look) {
    labelColor = labelOrigColor = look.labelColor;
    bgColor = bgOrigColor = look.bgColor;
    labelFlickerColor = look.labelFlickerColor;
    bgFlickerColor = look.bgFlickerColor;
    drawIcon = look.drawIcon;
}

void PrizeSlotUI::BallReachedSlot() {
    showFlickerColor = true;
    reachedSlot = true;
    ShowColors(true);
}

void PrizeSlotUI::FixedUpdate() {
    // The timer also runs before the hit, so a label older than flickerSpeed passes the check on
    // its first step after it; that step shows the flicker pair again, and the resting pair
    // follows one interval later.
    secondsSinceFlicker += Engine::Current().deltaTime();
    if (secondsSinceFlicker <= flickerSpeed || !reachedSlot) return;
    secondsSinceFlicker = 0;
    ShowColors(showFlickerColor);
    showFlickerColor = !showFlickerColor;
}

void PrizeSlotUI::ShowColors(bool flicker) {
    labelColor = flicker ? labelFlickerColor : labelOrigColor;
    bgColor = flicker ? bgFlickerColor : bgOrigColor;
}

void PrizeSlotUI::Draw(Painter& p, const Camera&) {
    const Rect plate = Rect::FromCenter({0, 0}, {kWidth, kHeight});
    p.FillRoundedRect({plate.x + 0.03f, plate.y - 0.04f, plate.w, plate.h}, 0.14f, Tinted(Color{0, 0, 0, 0.35f}));
    p.FillRoundedRect(plate, 0.14f, Tinted(bgColor));
    p.StrokeRoundedRect(plate, 0.14f, Tinted(Color{1, 1, 1, 0.25f}), 0.025f);
    const float icon = 0.36f;
    // The plate's top is at 0.43, so the icon spans 0.01 to 0.37 and clears the text line, which
    // ends at -0.05.
    if (drawIcon) drawIcon(p, Rect::FromCenter({0, plate.yMax() - 0.06f - icon / 2}, {icon, icon}), color.a);
    TextStyle style;
    style.size = 0.3f;
    style.wrap = false;
    // A drop shadow a hair below; the painter's outline ring is sized for canvas units.
    const Rect line{plate.x, plate.y + 0.04f, plate.w, 0.34f};
    style.color = Tinted(Color{0, 0, 0, 0.4f});
    p.DrawText(label, {line.x + 0.015f, line.y - 0.02f, line.w, line.h}, style);
    style.color = Tinted(labelColor);
    p.DrawText(label, line, style);
}

}  // namespace corvana
