#pragma once
#include <string>

#include "platform/Painter.h"
#include "platform/Ui.h"
#include "platform/Vec2.h"
#include "theme/Icons.h"

namespace corvana {

class Engine;
class GameObject;

/// The one visual language of every screen: colours, shapes, type, layout
/// and motion values, and themed widgets built on the interface layer.
/// Screens take every look value from here, never as a literal.
namespace theme {

// ---- palette ----
inline constexpr Color kBackdropBottom = Color::RGB(0x15, 0x23, 0x3F);
inline constexpr Color kBackdropTop = Color::RGB(0x2C, 0x48, 0x78);
inline constexpr Color kPanel = Color::RGB(0x1E, 0x2F, 0x52, 235);  // 92 % opacity
inline constexpr Color kPanelBorder = Color::RGB(0x0E, 0x18, 0x30);
inline constexpr Color kPanelRaised = Color::RGB(0x2A, 0x41, 0x70);
inline constexpr Color kPrimary = Color::RGB(0xFF, 0x8A, 0x1F);
inline constexpr Color kPrimaryPressed = Color::RGB(0xD9, 0x6E, 0x0C);
inline constexpr Color kSecondary = Color::RGB(0x3C, 0x7B, 0xE0);
inline constexpr Color kSecondaryPressed = Color::RGB(0x2C, 0x5F, 0xB3);
inline constexpr Color kGold = Color::RGB(0xFF, 0xC9, 0x3C);
inline constexpr Color kCash = Color::RGB(0x3C, 0xCB, 0x6B);
inline constexpr Color kXp = Color::RGB(0x4F, 0xA3, 0xFF);
inline constexpr Color kDanger = Color::RGB(0xE8, 0x4A, 0x4A);
inline constexpr Color kDangerPressed = Color::RGB(0xB8, 0x34, 0x34);
inline constexpr Color kText = Color::RGB(0xFF, 0xFF, 0xFF);
inline constexpr Color kTextSecondary = Color::RGB(0xAF, 0xC2, 0xE6);
inline constexpr Color kTextDisabled = Color::RGB(0x6C, 0x7C, 0x99);
/// Dims what lies under a dialog.
inline constexpr Color kScrim = Color::RGB(0x05, 0x0A, 0x18, 170);

// ---- shapes ----
inline constexpr float kPanelRadius = 24;
inline constexpr float kButtonRadius = 18;
inline constexpr float kBorderWidth = 3;
inline constexpr float kShadowSize = 8;
inline constexpr float kShadowAlpha = 0.35f;

// ---- type (canvas pixels); nothing smaller than caption ----
inline constexpr float kTitleSize = 64;
inline constexpr float kHeadingSize = 48;
inline constexpr float kBodySize = 36;
inline constexpr float kCaptionSize = 28;
enum class TextSize { Title, Heading, Body, Caption };
float SizeOf(TextSize size);

// ---- layout (canvas pixels on the 1920x1080 canvas) ----
inline constexpr float kCanvasWidth = 1920;
inline constexpr float kCanvasHeight = 1080;
inline constexpr float kSafeMargin = 48;
inline constexpr float kTopBarHeight = 120;
inline constexpr float kBottomBarHeight = 150;
inline constexpr int kTabCount = 6;
inline constexpr float kButtonMinWidth = 240;
inline constexpr float kButtonMinHeight = 120;
inline constexpr float kGap = 24;

// ---- motion (seconds) ----
inline constexpr float kPressScale = 0.95f;
inline constexpr float kPressTime = 0.08f;
/// Screens and panels slide or fade in over this, ease-out.
inline constexpr float kEnterTime = 0.25f;
/// A wait longer than this shows something alive.
inline constexpr float kAliveAfter = 0.5f;

/// The click every themed button plays on a press, sent by name to the sound player.
inline constexpr const char* kClickMessage = "Play_select";
inline constexpr const char* kSoundPlayerName = "GameSounds";

enum class ButtonKind { Primary, Secondary, Danger };
Color FillOf(ButtonKind kind);
Color PressedFillOf(ButtonKind kind);

// ---- drawing on its own (for custom graphics) ----
/// A vertical gradient as flat bands (bottom colour to top colour): to the
/// eye the same, and far cheaper to fill than colours blended per pixel.
void FillBandedGradient(Painter& p, const Rect& r, Color bottom, Color top, int bands = 16);
/// A filled rounded rectangle, cheap to draw at any size.
void FillRoundRect(Painter& p, const Rect& r, float radius, Color color);
/// A rounded rectangle with the soft drop shadow under it.
void DrawShadowedRoundedRect(Painter& p, const Rect& r, float radius, Color fill, float alpha);
/// The backdrop gradient over r.
void DrawBackdrop(Painter& p, const Rect& r, float alpha);

// ---- themed widgets ----
/// Places obj's rectangle: a box of size whose pivot sits pos from the anchor
/// point of the parent (anchor and pivot 0..1 each axis).
RectTransform& Place(GameObject& obj, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f});

/// Draws img as a rounded box of its colour (with an optional outline),
/// through FillRoundRect.
Image& Rounded(Image& img, float radius, Color outline = Colors::Clear, float outlineWidth = 0);

/// The full-canvas backdrop gradient, stretched over parent.
GameObject& Backdrop(Engine& engine, GameObject& parent, const std::string& name = "Backdrop");
/// A rounded panel with border and shadow (stretched over parent until placed).
/// raised picks the selected-card colour.
Image& Panel(Engine& engine, GameObject& parent, const std::string& name, bool raised = false);
/// A typing field: a dark rounded box, the typed text at heading size and a
/// placeholder, both left-aligned. Place it through its object.
InputField& TextField(Engine& engine, GameObject& parent, const std::string& name, const std::string& placeholder);
/// A label in one of the four sizes; numbers pass bold for the heavier face.
Text& Label(Engine& engine, GameObject& parent, const std::string& name, const std::string& text,
            TextSize size = TextSize::Body, Color color = kText, bool bold = false);

/// A themed button: rounded, shadowed, at least 240x120, a centred label,
/// the press scale and click (see PressFeedback). Size it with Place.
struct ThemedButton {
    GameObject* object = nullptr;
    Button* button = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
};
/// inset draws the button that much inside its touch rectangle (a button
/// in a bar of its own height).
ThemedButton MakeButton(Engine& engine, GameObject& parent, const std::string& name, const std::string& label,
                        ButtonKind kind = ButtonKind::Primary, Vec2 size = {kButtonMinWidth, kButtonMinHeight},
                        float inset = 0);
inline ThemedButton PrimaryButton(Engine& e, GameObject& parent, const std::string& name, const std::string& label,
                                  Vec2 size = {kButtonMinWidth, kButtonMinHeight}) {
    return MakeButton(e, parent, name, label, ButtonKind::Primary, size);
}
inline ThemedButton SecondaryButton(Engine& e, GameObject& parent, const std::string& name,
                                    const std::string& label, Vec2 size = {kButtonMinWidth, kButtonMinHeight}) {
    return MakeButton(e, parent, name, label, ButtonKind::Secondary, size);
}
inline ThemedButton DangerButton(Engine& e, GameObject& parent, const std::string& name, const std::string& label,
                                 Vec2 size = {kButtonMinWidth, kButtonMinHeight}) {
    return MakeButton(e, parent, name, label, ButtonKind::Danger, size);
}

/// A drawn icon as an interface object of the given square size.
Image& IconImage(Engine& engine, GameObject& parent, const std::string& name, Icon icon, float size);

/// A balance box: a dark pill with the currency's icon at its left and the
/// number bold and right-aligned. The icon is the target coins fly to.
struct CounterBox {
    GameObject* object = nullptr;
    Image* icon = nullptr;
    Text* number = nullptr;
};
CounterBox MakeCounterBox(Engine& engine, GameObject& parent, const std::string& name, Icon icon,
                          Vec2 size = {300, 84});

}  // namespace theme
}  // namespace corvana
