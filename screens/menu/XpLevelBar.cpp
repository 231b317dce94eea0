/*
 * Draws a level bar with a star, a level number and an XP text, and builds the objects it consists
 * of. The bar takes its values from Currency when it is enabled and doesn't animate or follow
 * later changes, so it must be enabled again to show new XP. The builder relies on this by keeping
 * the root hidden until the references are set.
 */
#include "screens/menu/XpLevelBar.h"

#include <algorithm>

#include "economy/Currency.h"
#include "platform/GameObject.h"
#include "platform/NumberFormat.h"
#include "theme/Theme.h"

namespace corvana {

void XpLevelBar::OnEnable() {
    // The floor keeps a sliver of the fill visible at the start of a level.
    const float p = std::max(Currency::GetCurrentXpLevelProgress(), kMinFill);
    if (GameObject* fill = xpLevelBarFill.Get()) xpRectTransform = fill->GetComponent<RectTransform>();
    // The width is a difference from the background's: 400 wide at 0.4 gives -240. The height part
    // is passed through unchanged, which keeps the inset set by the builder.
    if (RectTransform* fill = xpRectTransform.Get(); fill && xpLevelBarBg)
        fill->SetSizeDelta({-(xpLevelBarBg->rect().w * (1 - p)), fill->sizeDelta().y});
    const std::string level = FormatN0(Currency::GetCurrentXpLevel());
    if (Text* t = xpLevelNum.Get()) t->SetText(level);
    if (Text* t = xpLevelNum2.Get()) t->SetText(level);
    if (Text* t = currentXp.Get())
        t->SetText(std::to_string(Currency::GetCurrentXp() % Currency::XP_PER_LEVEL) + "/500 经验");
}

XpLevelBar& BuildXpLevelBar(Engine& engine, GameObject& parent, float width) {
    GameObject& root = CreateUiObject(engine, "XpLevelBar", &parent);
    theme::Place(root, {0.5f, 0.5f}, {0, 0}, {width, 110});
    // Built hidden so the bar first draws itself with its parts in place.
    root.SetActive(false);
    Image& star = theme::IconImage(engine, root, "Star", theme::Icon::Xp, 110);
    theme::Place(star.gameObject(), {0, 0.5f}, {55, 0}, {110, 110});
    Text& level = theme::Label(engine, star.gameObject(), "Level", "1", theme::TextSize::Body, theme::kText, true);
    level.outline = theme::kSecondaryPressed;
    level.GetComponent<RectTransform>()->Stretch(0, 8, 0, 0);
    GameObject& bg = CreateUiObject(engine, "BarBg", &root);
    // Starts 130 from the left, clear of the 110-wide star, and ends 10 short of the right edge:
    // with a width of 600 it runs from 130 to 590.
    theme::Place(bg, {0, 0.5f}, {130, -14}, {width - 140, 40}, {0, 0.5f});
    Image& bgImg = bg.AddComponent<Image>();
    bgImg.color = Color{0.02f, 0.05f, 0.12f, 0.85f};
    theme::Rounded(bgImg, 20, theme::kPanelBorder, 2);
    GameObject& fill = CreateUiObject(engine, "BarFill", &bg);
    // The left pivot makes the fill shrink from its right end when OnEnable narrows it.
    fill.GetComponent<RectTransform>()->SetPivot({0, 0.5f}).Stretch(4, 4, 4, 4);
    Image& fillImg = fill.AddComponent<Image>();
    fillImg.color = theme::kXp;
    theme::Rounded(fillImg, 16);
    Text& xp = theme::Label(engine, root, "CurrentXp", "", theme::TextSize::Caption, theme::kTextSecondary);
    theme::Place(xp.gameObject(), {0, 0.5f}, {130, 30}, {width - 140, 40}, {0, 0.5f});
    xp.alignment = TextAnchor::MiddleLeft;
    XpLevelBar& bar = root.AddComponent<XpLevelBar>();
    bar.xpLevelNum = &level;
    bar.xpLevelBarBg = bg.GetComponent<RectTransform>();
    bar.xpLevelBarFill = &fill;
    bar.currentXp = &xp;
    // This runs OnEnable, which needs the four references assigned just above; activating earlier
    // would leave the bar undrawn.
    root.SetActive(true);
    return bar;
}

}  // namespace corvana
