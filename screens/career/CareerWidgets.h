#pragma once
#include <string>

#include "platform/Ui.h"
#include "theme/Theme.h"

namespace corvana {

class Engine;
class GameObject;

/// Small drawn pieces the career screens share, on top of the theme.
namespace career_ui {

/// A themed label placed in one call.
Text& PlacedLabel(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
                  theme::TextSize size, Vec2 anchor, Vec2 pos, Vec2 box, Color color = theme::kText,
                  TextAnchor align = TextAnchor::MiddleCenter, bool bold = false);
/// A rounded pill with a short caption (the women's and live-event marks).
GameObject& Badge(Engine& engine, GameObject& parent, const std::string& name, const std::string& text, Color fill,
                  Vec2 size);
/// A thick arrow pointing down (a hint for the control under it).
GameObject& HintArrow(Engine& engine, GameObject& parent, const std::string& name, float degrees = 0);
/// A clock face, for waits.
Image& ClockIcon(Engine& engine, GameObject& parent, const std::string& name, float size);
/// A spinning ring that shows a wait is alive.
Image& Spinner(Engine& engine, GameObject& parent, const std::string& name, float size);
/// A full-area scrim that takes presses, so what lies under a dialog stays put.
GameObject& Scrim(Engine& engine, GameObject& parent, const std::string& name);

}  // namespace career_ui
}  // namespace corvana
