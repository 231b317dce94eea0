#pragma once
#include <functional>
#include <string>

#include "economy/ombrel/PrizeSlot.h"
#include "platform/Renderer.h"

namespace corvana {

/// The look of one kind of slot label, kept by the label holder per slot type.
struct PrizeSlotUITemplate {
    Color bgColor = Colors::White;
    Color labelColor = Colors::White;
    Color bgFlickerColor = Colors::White;
    Color labelFlickerColor = Colors::Black;
    /// Draws the prize's icon into a square of the label (none when empty).
    std::function<void(Painter&, const Rect&, float alpha)> drawIcon;
};

/// One slot's prize label, drawn in the world under the pegs: a rounded
/// plate with the prize's icon and amount. It flickers from the moment the
/// ball reaches its slot until the next rebuild destroys it.
class PrizeSlotUI : public Renderer {
public:
    static constexpr const char* TAG = "PrizeSlotUI";
    /// Label size in world units, centred on the object.
    static constexpr float kWidth = 0.78f;
    static constexpr float kHeight = 0.86f;

    std::string label;
    PrizeSlot::SlotType type = PrizeSlot::SlotType::NoPrize;
    Color labelColor = Colors::White, labelOrigColor = Colors::White, labelFlickerColor = Colors::Black;
    Color bgColor = Colors::White, bgOrigColor = Colors::White, bgFlickerColor = Colors::White;
    std::function<void(Painter&, const Rect&, float alpha)> drawIcon;
    bool reachedSlot = false;
    float secondsSinceFlicker = 0;
    bool showFlickerColor = false;
    float flickerSpeed = 0.15f;

    /// Takes the template's colours as the resting ones.
    void Apply(const PrizeSlotUITemplate& look);
    void BallReachedSlot();

    void FixedUpdate() override;
    void Draw(Painter& painter, const Camera& camera) override;

private:
    void ShowColors(bool flicker);
};

}  // namespace corvana
